// The level bar: a picture of a stem, and a bar that grows along it.
#pragma once

#include "resources/EmbeddedResources.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace vora
{

class QvorPin final : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    float level = 0.0f;      // 0 to 1
    int modeFlag = 0;        // 1 for tamsine
    bool horizontal = false; // the bar grows to the right, not downwards

private:
    const juce::Image pipHorizTamsine = loadResourceImage ("pip_horiz_tamsine");
    const juce::Image pipHorizVora = loadResourceImage ("pip_horiz_vora");
    const juce::Image pipVertTamsine = loadResourceImage ("pip_vert_tamsine");
    const juce::Image pipVertVora = loadResourceImage ("pip_vert_vora");
};

} // namespace vora
