// The "Vor" slider: a round thumb that carries its value. The track and the scale belong to the window.
#pragma once

#include "widgets/ContinuousControl.h"

namespace vora
{

class QvorSlider final : public ContinuousControl
{
public:
    QvorSlider() { value = 0.5f; }

    void paint (juce::Graphics&) override;

    static constexpr float thumbSize = 27.0f; // half the side of the thumb's box
    static constexpr float markMargin = 7.0f; // the room beside that box for the mark that points at the scale

    bool horizontal = false;
    int modeFlag = 0; // 1 for tamsine

private:
    float valueChangeFor (juce::Point<int> movement, float fineness) const override;
};

} // namespace vora
