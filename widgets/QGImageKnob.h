// The "Type" switch: a disc that points at one of two marks. Clicked or dragged, it reports 0 or 1 on release.
#pragma once

#include "resources/EmbeddedResources.h"
#include "widgets/EComponent.h"

namespace vora
{

class QGImageKnob final : public EComponent
{
public:
    /** Binds the switch to "Type". */
    void setup (QGUICallback*);

    void mouseEnter (const juce::MouseEvent&) override { reportMouseEnter(); }
    void mouseExit (const juce::MouseEvent&) override { reportMouseExit(); }
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    static constexpr int typeParameterIndex = 1;

private:
    const juce::Image pipVora = loadResourceImage ("plupp_vora");
    const juce::Image pipTamsine = loadResourceImage ("plupp_tamsine");

    bool dragging = false;
    float dragValue = 0.0f; // where the pointer stands while the button is held
    juce::Point<int> lastMousePosition;
};

} // namespace vora
