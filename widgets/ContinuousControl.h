// What the slider and the knob share: drag, wheel, fine steps with Alt, and a double-click back to the default.
#pragma once

#include "widgets/EComponent.h"

namespace vora
{

class ContinuousControl : public EComponent
{
public:
    void mouseEnter (const juce::MouseEvent&) override { reportMouseEnter(); }
    void mouseExit (const juce::MouseEvent&) override { reportMouseExit(); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    /** How much a mouse movement raises the value. `fineness` scales the pixels: it is 1, or less with Alt. */
    virtual float valueChangeFor (juce::Point<int> movement, float fineness) const = 0;

private:
    void moveTo (float newValue);

    juce::Point<int> lastMousePosition;
};

} // namespace vora
