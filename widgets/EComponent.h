// The base of every control: a normalised value, the parameter it stands for, and who is told about it.
#pragma once

#include "widgets/QGUICallback.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vora
{

class EComponent : public juce::Component
{
public:
    /** Stores the value as it is, and tells nobody. */
    virtual void setValue (float newValue, bool repaintNow);
    virtual void setValueAndRepaint (float newValue) { setValue (newValue, true); }
    virtual float getValue() const { return value; }

    /** Takes over the parameter's value, and returns whether that was a change. */
    virtual bool updateFromParameter (bool notifyCallback);

    // Nothing calls these.
    virtual void setCallback (QGUICallback* newCallback) { callback = newCallback; }
    virtual void setParameterIndex (int newIndex) { parameterIndex = newIndex; }
    virtual int getParameterIndex() const { return parameterIndex; }
    virtual float getValueForwarder() const { return getValue(); }
    virtual void parameterValueChanged (int, float newValue) { setValueAndRepaint (newValue); }
    virtual int reservedQueryA() { return 0; }
    virtual int reservedQueryB() { return 0; }
    virtual void reservedHookA() {}
    virtual void reservedHookB() {}

    QGUICallback* callback = nullptr; // not owned, and may stay null
    int parameterIndex = -1;

protected:
    EComponent() = default;

    // Each of these tells the callback, if there is one.
    void reportMouseEnter();
    void reportMouseExit();
    void reportPress(); // opens a gesture
    void reportValue();
    void reportRelease(); // closes it

    /** What a drag's pixels are divided by: the control's length, unless that would make it twitchy. */
    static float dragSpan (int length)
    {
        constexpr int minimumDragSpan = 60;
        return (float) std::max (minimumDragSpan, length);
    }

    float value = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EComponent)
};

} // namespace vora
