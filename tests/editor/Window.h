// A real editor on a real processor, with a mouse, a listening host and a screen.
#pragma once

#include "editor/QVorAudioProcessorEditor.h"
#include "tests/support/Checks.h"
#include "tests/support/Mouse.h"
#include "tests/support/OpenEditor.h"

namespace vora::test
{

struct Window : testing::Test
{
    // The middle of each control in the tall layout.
    static constexpr Mouse::Point slider { 331, 315 }, knob { 85, 445 }, typeSwitch { 85, 315 }, bypass { 394, 21 };

    Window() { editor->setBufferedToImage (true); }

    /** No message loop runs, so time passes only here. */
    void tick (int count = 1)
    {
        for (int i = 0; i < count; ++i)
            dynamic_cast<juce::Timer&> (*editor).timerCallback();
    }

    /** Like a real screen, it shows a change only where a repaint was asked for. */
    juce::Image screen()
    {
        juce::Image image (juce::Image::ARGB, editor->getWidth(), editor->getHeight(), true);
        juce::Graphics g (image);
        editor->getCachedComponentImage()->paint (g);
        return image;
    }

    juce::uint32 pixelAt (Mouse::Point point) { return screen().getPixelAt (point.x, point.y).getARGB(); }

    template <typename Widget>
    Widget& find()
    {
        for (auto* child : editor->getChildren())
            if (auto* widget = dynamic_cast<Widget*> (child))
                return *widget;

        throw std::logic_error ("the window has no such widget");
    }

    void automate (int index, float value) { rig.processor.parameter (index).setValue (value); }

    Rig rig;
    HostEar host { rig.processor };
    OpenEditor editor = openEditor (rig.processor);
    Mouse mouse { *editor };
};

} // namespace vora::test
