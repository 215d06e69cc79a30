/*
 * Runs a two-way switch whose pointer drags freely but whose value changes on release. The press
 * copies the value to dragValue, the drag moves that copy, and mouseUp picks 0 or 1 from it. The
 * callback hears of the new value only then.
 */
#include "widgets/QGImageKnob.h"

#include "widgets/Colours.h"
#include "widgets/Pointer.h"

namespace vora
{

namespace
{

constexpr float typeSwitchDragScale = 0.75f;
constexpr double typeSwitchClickTolerance = 0.03;

} // namespace

void QGImageKnob::setup (QGUICallback* newCallback)
{
    callback = newCallback;
    parameterIndex = typeParameterIndex;
}

void QGImageKnob::mouseDown (const juce::MouseEvent& event)
{
    dragValue = value;
    dragging = true;

    if (! isEnabled())
        return;

    lastMousePosition = event.getMouseDownPosition();
    reportPress();
}

void QGImageKnob::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    const auto rise = (float) (lastMousePosition.y - event.y);
    lastMousePosition = event.getPosition();
    // On a switch up to 60 pixels high, 36 pixels up from 0 give 36 * 0.75 / 60 = 0.45, which
    // falls back on release; 44 give 0.55 and tip it over.
    dragValue = juce::jlimit (0.0f, 1.0f, dragValue + rise * typeSwitchDragScale / dragSpan (getHeight()));
    repaint();
}

void QGImageKnob::mouseUp (const juce::MouseEvent&)
{
    dragging = false;

    if (! isEnabled())
        return;

    // A push against the end of the travel moves nothing, so that toggles too.
    const auto isClick = std::abs (dragValue - value) < typeSwitchClickTolerance;
    // With the same span, 2 pixels give 0.025, still a click, and 3 give 0.0375, a drag.
    const auto toTamsine = isClick ? value <= 0.5f : dragValue > 0.5f;

    setValueAndRepaint (toTamsine ? 1.0f : 0.0f);
    reportValue();
    reportRelease();
}

void QGImageKnob::paint (juce::Graphics& g)
{
    g.drawImage (pipTamsine, { 62.0f, 0.0f, 8.0f, 8.0f }, juce::RectanglePlacement::stretchToFit);
    g.drawImage (pipVora, { 67.0f, 22.0f, 8.0f, 8.0f }, juce::RectanglePlacement::stretchToFit);

    const auto isTamsine = value >= 0.5f;
    const auto position = dragging ? dragValue : (isTamsine ? 1.0f : 0.0f);
    // Position 0 points straight right, at the lower mark, and 1 lies half a radian, about 29
    // degrees, above it.
    const auto angle = (float) (position * 0.5f + juce::MathConstants<double>::halfPi);
    const juce::Rectangle<float> disc (0.0f, 1.0f, 50.0f, 50.0f);

    g.setColour (modeColour (isTamsine));
    g.fillEllipse (disc);
    drawPointer (g, disc.getCentre(), angle, 25.0f, 32.0f, 2.5f);
}

} // namespace vora
