// The "Output" knob: a disc with a tick that sweeps 270 degrees. It is dragged up and down.
#pragma once

#include "widgets/Colours.h"
#include "widgets/ContinuousControl.h"

namespace vora
{

class QGImageKnob2 final : public ContinuousControl
{
public:
    void paint (juce::Graphics&) override;

    juce::Colour colour { voraModeColour };

private:
    float valueChangeFor (juce::Point<int> movement, float fineness) const override;
};

} // namespace vora
