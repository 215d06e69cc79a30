// A switch with a picture for each state. With two states it is the bypass button.
#pragma once

#include "widgets/EComponent.h"

namespace vora
{

/** State k of N has the value k / N, so a two-state switch is on at 0.5. It acts on a release inside it. */
class QGMultiSwitch final : public EComponent
{
public:
    void setup (QGUICallback*, int index, int stateCount, std::initializer_list<const char*> pictureNames);

    void mouseDown (const juce::MouseEvent&) override { repaint(); }
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    int stateAt (float proportion) const;
    void chooseStateAt (int x);

    int numStates = 0;
    juce::Array<juce::Image> stateImages;
};

} // namespace vora
