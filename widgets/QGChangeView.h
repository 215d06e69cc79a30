// A one-line popup that fades in and out, and lets the mouse through.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vora
{

class QGChangeView final : public juce::Component
{
public:
    QGChangeView();

    void setText (const juce::String&);
    const juce::String& getText() const { return text; }

    /** Moves the opacity one step towards `showing`. A whole fade takes 13 steps. */
    void stepFade();

    void paint (juce::Graphics&) override;

    bool showing = false;

private:
    juce::String text;
    float fade = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QGChangeView)
};

} // namespace vora
