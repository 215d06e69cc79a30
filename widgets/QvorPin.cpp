/*
 * Draws the picture for the direction and mode, stretched over the whole component, then strokes a
 * bar over it whose length follows the level.
 */
#include "widgets/QvorPin.h"

#include "widgets/Colours.h"

namespace vora
{

void QvorPin::paint (juce::Graphics& g)
{
    constexpr float barStart = 32.0f, endMargin = 4.0f, thickness = 6.0f;

    const auto isTamsine = modeFlag != 0;
    const auto bounds = getLocalBounds().toFloat();
    const auto& picture = horizontal ? (isTamsine ? pipHorizTamsine : pipHorizVora) //
                                     : (isTamsine ? pipVertTamsine : pipVertVora);

    g.setColour (juce::Colour (isTamsine ? tamsinePinColour : voraPinColour));
    g.drawImage (picture, bounds, juce::RectanglePlacement::stretchToFit);

    // With a length of 100 the travel is 64, so level 0.5 ends the bar at 64. The round cap adds 3
    // more, for which the end margin of 4 leaves room.
    const auto travel = (horizontal ? bounds.getWidth() : bounds.getHeight()) - barStart - endMargin;
    const auto pointAt = [&] (float along)
    { return horizontal ? bounds.getCentre().withX (along) : bounds.getCentre().withY (along); };

    juce::Path bar;
    bar.startNewSubPath (pointAt (barStart));
    bar.lineTo (pointAt (travel * level + barStart));
    g.strokePath (bar, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
}

} // namespace vora
