/*
 * Maps upward movement to a rising value, and draws the disc and its tick in a square as wide as
 * the control.
 */
#include "widgets/QGImageKnob2.h"

#include "widgets/Pointer.h"

namespace vora
{

float QGImageKnob2::valueChangeFor (juce::Point<int> movement, float fineness) const
{
    constexpr float outputKnobDragScale = 0.45f;
    return (float) -movement.y * outputKnobDragScale * fineness / dragSpan (getHeight());
}

void QGImageKnob2::paint (juce::Graphics& g)
{
    constexpr auto pi = juce::MathConstants<double>::pi;
    constexpr auto tickLength = 4.0f;

    const auto size = (float) getWidth();
    const auto radius = size * 0.5f;
    // Value 0 gives 135 degrees, down to the left, 0.5 the top, and 1 gives -135. Adding pi suits
    // drawPointer, which measures from straight down.
    const auto angleFromTop = (float) ((1.0f - value) * pi * 1.5 - pi * 0.75);

    g.setColour (colour);
    g.fillEllipse (juce::Rectangle<float> (size, size).reduced (tickLength));
    drawPointer (g, { radius, radius }, (float) (angleFromTop + pi), radius, radius - tickLength, 1.5f);
}

} // namespace vora
