// What the host hears when the window is played with.
#include "tests/editor/Window.h"

namespace vora::test
{
namespace
{

TEST_F (Window, OpeningAndFollowingTheHostTellsTheHostNothing)
{
    rig.set ({ 0.7f, 1.0f, 1.0f, 0.2f });
    tick (3);

    EXPECT_EQ (find<QvorSlider>().getValue(), 0.7f);
    EXPECT_EQ (find<QGImageKnob>().getValue(), 1.0f);
    EXPECT_EQ (find<QGMultiSwitch>().getValue(), 1.0f);
    EXPECT_EQ (find<QGImageKnob2>().getValue(), 0.2f);

    editor.reset();
    // Read after the window is gone, so anything sent while closing would show up too.
    EXPECT_THAT (host.take(), IsEmpty());
}

TEST_F (Window, TheSliderMovesOneHundredAndSeventyThirdAPixelAlongItsLength)
{
    mouse.press (slider);
    // Up 50 pixels from 0.1 is 0.1 + 50 / 173 = 0.389, and the 40 sideways do not count. With Alt
    // a pixel is worth a tenth: 10 down take off 1 / 173, which leaves 0.3832.
    mouse.dragBy (40, -50);
    mouse.holdAlt (true);
    mouse.dragBy (0, 10);
    mouse.holdAlt (false);
    mouse.dragBy (0, -500);
    // Already at the end, yet the value is sent again. The overshoot is not remembered either: the
    // 500 pixels back count from 1 and reach 0.
    mouse.dragBy (0, -1);
    mouse.dragBy (0, 500);
    mouse.release();
    EXPECT_THAT (host.take(),
                 ElementsAre ("begin Vor", "Vor 0.389", "Vor 0.3832", "Vor 1", "Vor 1", "Vor 0", "end Vor"));

    editor->setSize (548, 335);
    // In the wide layout the slider lies on its side, so the 50 pixels to the right give 50 / 173
    // = 0.289 and the 30 upwards nothing.
    mouse.drag ({ 400, 226 }, 50, -30);
    EXPECT_THAT (host.take(), ElementsAre ("begin Vor", "Vor 0.289", "end Vor"));
}

TEST_F (Window, TheKnobFollowsOnlyVerticalMovement)
{
    mouse.press (knob);
    // A pixel is worth 0.0075, and a tenth of that with Alt: 0.5 + 10 * 0.0075 = 0.575, then 0.575
    // - 0.0075 = 0.5675.
    mouse.dragBy (25, -10);
    mouse.holdAlt (true);
    mouse.dragBy (0, 10);
    mouse.release();

    EXPECT_THAT (host.take(), ElementsAre ("begin Output", "Output 0.575", "Output 0.5675", "end Output"));
}

TEST_F (Window, TheWheelStepsWithoutAGestureAndADoubleClickResetsInOne)
{
    // A whole turn of 1 is worth 0.2, so 0.5 takes Vor from 0.1 to 0.2. The knob's -5 would take
    // off 1 and stops at 0, and Alt cuts the last step from 0.1 to 0.01.
    mouse.turnWheel (slider, 0.5f);
    mouse.turnWheel (knob, -5.0f);
    mouse.holdAlt (true);
    mouse.turnWheel (slider, -0.5f);
    EXPECT_THAT (host.take(), ElementsAre ("Vor 0.2", "Output 0", "Vor 0.19"));

    // Each of the two clicks opens and closes a gesture of its own, and the reset follows in a
    // third.
    mouse.doubleClick (slider);
    EXPECT_THAT (host.take(),
                 ElementsAre ("begin Vor", "end Vor", "begin Vor", "end Vor", "begin Vor", "Vor 0.1", "end Vor"));

    mouse.doubleClick (knob);
    EXPECT_EQ (rig.getSettings()[outputIndex], 0.5f);
}

TEST_F (Window, TheTypeSwitchCommitsOnRelease)
{
    const struct
    {
        float from;
        int down;
        const char *heard, *why;
    } cases[] {
        { 0.0f, 0, "Type 1", "a click toggles" },
        { 1.0f, 0, "Type 0", "a click toggles" },
        { 0.5f, 0, "Type 1", "a click on one half goes up" },
        { 0.0f, -2, "Type 1", "two pixels are still a click" },
        { 0.0f, -3, "Type 0", "three are a drag that falls back" },
        { 1.0f, 39, "Type 1", "short of half way" },
        { 1.0f, 40, "Type 0", "half way" },
        { 1.0f, -30, "Type 0", "a push past the end toggles" },
    };

    for (const auto& [from, down, heard, why] : cases)
    {
        automate (typeIndex, from);
        tick();

        mouse.press (typeSwitch);
        // The 200 pixels sideways count for nothing, not even in telling a click from a drag.
        mouse.dragBy (200, down);
        EXPECT_THAT (host.take(), ElementsAre ("begin Type")) << why;
        mouse.release();
        // A value is sent even when the switch falls back to where it was, as in the drag of -3
        // from 0.
        EXPECT_THAT (host.take(), ElementsAre (heard, "end Type")) << why;
    }
}

TEST_F (Window, TheBypassButtonTogglesBetweenZeroAndOneHalfOnAReleaseInside)
{
    for (const auto& [from, heard] :
         { std::pair (0.0f, "Bypass 0.5"), { 0.49f, "Bypass 0.5" }, { 0.5f, "Bypass 0" }, { 1.0f, "Bypass 0" } })
    {
        automate (bypassIndex, from);
        tick();

        // From the centre of a button 24 pixels wide, 12 to the right is just outside, while 11 to
        // the right and 12 up is still its corner pixel.
        mouse.drag (bypass, 12, 0);
        EXPECT_THAT (host.take(), IsEmpty());

        mouse.drag (bypass, 11, -12);
        EXPECT_THAT (host.take(), ElementsAre ("begin Bypass", heard, "end Bypass")) << from;
    }
}

TEST_F (Window, ThePopupShowsTheOutputGainAboveThePressedControl)
{
    auto& popup = find<QGChangeView>();
    EXPECT_TRUE (popup.getBounds().isEmpty());

    // Up to one half the gain is twice the value: 0.25 gives a gain of 0.5, or -6.02 dB. 0.000005
    // gives 0.00001, or -100 dB, which already reads as -inf.
    for (const auto& [value, text] : { std::pair (0.5f, "0.00 dB"),
                                       { 0.4999f, "-0.00 dB" },
                                       { 0.25f, "-6.02 dB" },
                                       { 1.0f, "6.00 dB" },
                                       { 0.000005f, "-inf dB" },
                                       { 0.0f, "-inf dB" } })
    {
        automate (outputIndex, value);
        tick();
        mouse.click (knob);
        EXPECT_EQ (popup.getText(), text);
    }

    // The loop left the knob at 0, so a quarter turn brings it to 0.05, a gain of 0.1.
    mouse.turnWheel (knob, 0.25f);
    EXPECT_EQ (popup.getText(), "-20.00 dB");
    // Centred over the knob at 67 427 36 36, with its lower edge 8 pixels above it: 401 + 18 + 8 =
    // 427.
    EXPECT_EQ (popup.getBounds().toString(), "63 401 44 18");
    EXPECT_NE (editor->getComponentAt (popup.getBounds().getCentre()), &popup) << "clicks pass through it";

    mouse.press (slider);
    // Pressing the slider moves the popup above it in the same way but does not make it show.
    EXPECT_EQ (popup.getBounds().toString(), "305 203 44 18");
    EXPECT_FALSE (popup.showing);
    mouse.release();
}

} // namespace
} // namespace vora::test
