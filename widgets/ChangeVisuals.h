// The level shape: a circle that is squashed against one edge as the level rises.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vora
{

class ChangeVisuals final : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    bool horizontal = false; // the fixed edge is the right one, not the bottom
    int modeFlag = 0;        // 1 for tamsine
    float level = 0.0f;      // 0 to 1
};

} // namespace vora
