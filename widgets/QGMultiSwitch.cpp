/*
 * Turns a release inside the control into a new state and shows that state's picture. The stored
 * value becomes a state again through stateAt, for painting as for choosing. A new value is stored
 * first, then reported within a gesture.
 */
#include "widgets/QGMultiSwitch.h"

#include "resources/EmbeddedResources.h"

namespace vora
{

void QGMultiSwitch::setup (QGUICallback* newCallback, int index, int stateCount,
                           std::initializer_list<const char*> pictureNames)
{
    callback = newCallback;
    parameterIndex = index;
    numStates = stateCount;

    // The state number indexes this list, so the names must come in state order.
    for (const auto* name : pictureNames)
        stateImages.add (loadResourceImage (name));
}

void QGMultiSwitch::mouseUp (const juce::MouseEvent& event)
{
    if (callback != nullptr && getLocalBounds().contains (event.getPosition()))
        chooseStateAt (event.x);

    repaint();
}

void QGMultiSwitch::paint (juce::Graphics& g)
{
    g.drawImage (stateImages[stateAt (value)], getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

int QGMultiSwitch::stateAt (float proportion) const
{
    // With four states a value of 1 gives 4, which is cut to the last state, 3.
    return std::max (0, std::min ((int) (proportion * (float) numStates), numStates - 1));
}

void QGMultiSwitch::chooseStateAt (int x)
{
    // Two states toggle. Any other number of them share the width, from left to right.
    const auto current = stateAt (value);
    // Of four states, x = 80 in a width of 100 gives 3.2, so state 3 and the value 0.75.
    const auto chosen = numStates == 2 ? 1 - current : stateAt ((float) x / (float) getWidth());

    if (chosen == current)
        return;

    setValue ((float) chosen / (float) numStates, true);
    callback->beginParameterGesture (this, parameterIndex);
    reportValue();
    callback->endParameterGesture (this, parameterIndex);
}

} // namespace vora
