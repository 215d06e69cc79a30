/*
 * Turns mouse input into a value from 0 to 1 and reports it to the callback. Drag and wheel go
 * through moveTo, while a double-click asks the callback for the default. A disabled control
 * ignores all three.
 */
#include "widgets/ContinuousControl.h"

namespace vora
{

namespace
{

constexpr float fineAdjustFactor = 0.1f;
constexpr double wheelStep = 0.2;
constexpr double fineWheelStep = 0.02;

} // namespace

void ContinuousControl::mouseDown (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    lastMousePosition = event.getMouseDownPosition();
    reportPress();
}

void ContinuousControl::mouseDrag (const juce::MouseEvent& event)
{
    if (! isEnabled())
        return;

    // Measured from the last event, not from the press, so pressing Alt midway affects only the
    // movement that follows.
    const auto movement = event.getPosition() - lastMousePosition;
    lastMousePosition = event.getPosition();
    moveTo (value + valueChangeFor (movement, event.mods.isAltDown() ? fineAdjustFactor : 1.0f));
}

void ContinuousControl::mouseUp (const juce::MouseEvent&)
{
    if (isEnabled())
        reportRelease();
}

void ContinuousControl::mouseDoubleClick (const juce::MouseEvent&)
{
    if (! isEnabled() || callback == nullptr)
        return;

    setValueAndRepaint (callback->getParameterDefaultValue (parameterIndex));
    reportPress();
    reportValue();
    reportRelease();
}

void ContinuousControl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (isEnabled())
        moveTo ((float) (value + wheel.deltaY * (event.mods.isAltDown() ? fineWheelStep : wheelStep)));
}

// The excess beyond 0 or 1 is dropped, so a drag that overshoots responds at once when it turns
// back.
void ContinuousControl::moveTo (float newValue)
{
    setValueAndRepaint (juce::jlimit (0.0f, 1.0f, newValue));
    reportValue();
}

} // namespace vora
