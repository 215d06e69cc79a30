// All that a control knows of the world outside: who hears its events and tells it parameter values.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vora
{

class EComponent;

/** Values are normalised. Each operation names the control that calls, if it needs to, and its parameter index. */
class QGUICallback
{
public:
    virtual ~QGUICallback() = default;

    virtual void controlValueChanged (EComponent*, int, float /*newValue*/) {}
    virtual void controlMouseEnter (EComponent*, int) {}
    virtual void controlMouseExit (EComponent*, int) {}
    virtual void controlPressed (EComponent*, int, juce::Point<float> /*position*/) {}
    virtual void controlReleased (EComponent*, int) {}

    // No control calls these four.
    virtual void reservedNotificationA() {}
    virtual void reservedNotificationB() {}
    virtual juce::String getValueText (int) { return "strVal"; }
    virtual juce::String getParameterName (int parameterIndex) { return "PAR" + juce::String (parameterIndex); }

    virtual float getParameterDefaultValue (int) { return 0.0f; }
    virtual float getParameterValue (int) { return 0.0f; }

    /** These two bracket every change made with a mouse button. Wheel steps come without them. */
    virtual void beginParameterGesture (EComponent*, int) {}
    virtual void endParameterGesture (EComponent*, int) {}
};

} // namespace vora
