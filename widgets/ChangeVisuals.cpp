/*
 * Draws the shape as a 50-point polygon, worked out along and across the squash and turned into x
 * and y point by point; the public fields are read at each paint, and setting them does not itself
 * repaint.
 */
#include "widgets/ChangeVisuals.h"

#include "widgets/Colours.h"

namespace vora
{

void ChangeVisuals::paint (juce::Graphics& g)
{
    constexpr int numPoints = 50;
    constexpr float angleStep = 0.12822828f; // 2 pi / 49: the last point falls on the first

    // "Along" runs towards the fixed edge.
    const auto length = horizontal ? getWidth() : getHeight();
    const auto breadth = horizontal ? getHeight() : getWidth();
    const auto restRadius = (float) length * 0.5f;

    // With a length of 100 and level 1 the radii are 45 along and 55 across. The shift of 5 makes
    // the outline run from 10 to 100, so it stays on the fixed edge.
    const auto squash = level * 0.1f;
    const auto radiusAlong = (1.0f - squash) * restRadius;
    const auto radiusAcross = (1.0f + squash) * restRadius;
    const auto shiftAlong = restRadius - radiusAlong;
    const auto shiftAcross = (float) (breadth - length) * 0.5f;

    juce::Path outline;
    auto angle = juce::MathConstants<float>::pi;

    for (int i = 0; i < numPoints; ++i, angle += angleStep)
    {
        const auto along = std::cos (angle) * radiusAlong + restRadius + shiftAlong;
        const auto across = std::sin (angle) * radiusAcross + restRadius + shiftAcross;
        const auto point = horizontal ? juce::Point (along, across) : juce::Point (across, along);

        if (i == 0)
            outline.startNewSubPath (point);
        else
            outline.lineTo (point);
    }

    outline.closeSubPath();
    g.setColour (modeColour (modeFlag != 0));
    g.fillPath (outline);
}

} // namespace vora
