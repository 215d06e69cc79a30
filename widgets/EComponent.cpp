/*
 * Keeps storing a value apart from telling others about it. A new value has to be stored before
 * reportValue, which sends what is stored. Without a callback the reports do nothing beyond the
 * repaint on enter and exit.
 */
#include "widgets/EComponent.h"

namespace vora
{

void EComponent::setValue (float newValue, bool repaintNow)
{
    value = newValue;

    if (repaintNow)
        repaint();
}

bool EComponent::updateFromParameter (bool notifyCallback)
{
    if (callback == nullptr)
        return false;

    const auto parameterValue = callback->getParameterValue (parameterIndex);

    // The exact comparison keeps repeated calls from repainting or reporting when nothing has
    // changed.
    if (parameterValue == value)
        return false;

    setValueAndRepaint (parameterValue);

    if (notifyCallback)
        reportValue();

    return true;
}

void EComponent::reportMouseEnter()
{
    if (callback != nullptr)
        callback->controlMouseEnter (this, parameterIndex);

    repaint();
}

void EComponent::reportMouseExit()
{
    if (callback != nullptr)
        callback->controlMouseExit (this, parameterIndex);

    repaint();
}

void EComponent::reportPress()
{
    if (callback == nullptr)
        return;

    callback->beginParameterGesture (this, parameterIndex);
    callback->controlPressed (this, parameterIndex, {});
}

void EComponent::reportValue()
{
    if (callback != nullptr)
        callback->controlValueChanged (this, parameterIndex, value);
}

void EComponent::reportRelease()
{
    if (callback == nullptr)
        return;

    // Mirrors reportPress: the gesture opens before the press is told and closes after the
    // release.
    callback->controlReleased (this, parameterIndex);
    callback->endParameterGesture (this, parameterIndex);
}

} // namespace vora
