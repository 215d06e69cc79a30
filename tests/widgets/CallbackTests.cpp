// What the controls promise their callback, beyond what reaches the host.
#include "tests/support/Checks.h"
#include "tests/support/Mouse.h"
#include "widgets/QGImageKnob.h"
#include "widgets/QGImageKnob2.h"
#include "widgets/QGMultiSwitch.h"
#include "widgets/QvorSlider.h"

namespace vora::test
{
namespace
{

// Appends a word for each call, so one string shows both which calls came and in what order. Each
// word ends in a space, and so must the expected text.
struct Recorder final : QGUICallback
{
    void controlValueChanged (EComponent*, int, float) override { calls += "changed "; }
    void controlMouseEnter (EComponent*, int) override { calls += "enter "; }
    void controlMouseExit (EComponent*, int) override { calls += "exit "; }
    void controlPressed (EComponent*, int, juce::Point<float>) override { calls += "pressed "; }
    void controlReleased (EComponent*, int) override { calls += "released "; }
    void beginParameterGesture (EComponent*, int) override { calls += "begin "; }
    void endParameterGesture (EComponent*, int) override { calls += "end "; }

    std::string take() { return std::exchange (calls, {}); }

    std::string calls;
};

template <typename Control>
struct PressableControl : testing::Test
{
};

using PressableControls = testing::Types<QvorSlider, QGImageKnob2, QGImageKnob>;
// The empty last argument keeps compilers from warning about a variadic macro called without its
// optional part.
TYPED_TEST_SUITE (PressableControl, PressableControls, );

TYPED_TEST (PressableControl, ReportsInOrderUnlessDisabledAndWorksWithoutACallback)
{
    TypeParam control;
    control.setSize (60, 60);
    Mouse mouse (control);

    mouse.drag ({ 30, 30 }, 0, -200);
    mouse.doubleClick ({ 30, 30 });
    // Without a callback the drag has still moved the value to 1, and the double-click has left it
    // there.
    EXPECT_FALSE (control.updateFromParameter (true));
    EXPECT_EQ (control.getValue(), 1.0f);

    Recorder recorder;
    control.callback = &recorder;
    mouse.hover ({ 30, 30 });
    // The value is already 1 when this drag starts, and the gesture still reports a change.
    mouse.drag ({ 30, 30 }, 0, -200);
    EXPECT_EQ (recorder.take(), "enter exit begin pressed changed released end ");

    // The false keeps this change from the callback: the calls taken below hold only the hover,
    // which a disabled control still reports.
    control.setValue (0.25f, false);
    control.setEnabled (false);
    mouse.hover ({ 30, 30 });
    mouse.drag ({ 30, 30 }, 0, -200);
    mouse.doubleClick ({ 30, 30 });
    mouse.turnWheel ({ 30, 30 }, 1.0f);
    EXPECT_EQ (recorder.take(), "enter exit ");
    EXPECT_EQ (control.getValue(), 0.25f);

    // The silent change to 0.25 is reported by the first update, even while disabled, and the
    // second finds nothing new.
    EXPECT_TRUE (control.updateFromParameter (true));
    EXPECT_FALSE (control.updateFromParameter (true));
    EXPECT_EQ (recorder.take(), "changed ");
}

TEST (QGMultiSwitch, WithThreeStatesTheReleaseChoosesAThirdOfTheWidth)
{
    Recorder recorder;
    QGMultiSwitch control;
    // None of these pictures exists, so the control must work without images and paint nothing, as
    // the transparent pixel below shows.
    control.setup (&recorder, 0, 3, { "no", "such", "pictures" });
    control.setSize (90, 20);
    Mouse mouse (control);

    // Thirds of 90 begin at 0, 30 and 60. Here 29 picks the first state, which is already set, so
    // nothing is reported.
    mouse.click ({ 29, 10 });
    EXPECT_EQ (recorder.take(), "");

    mouse.click ({ 60, 10 });
    EXPECT_EQ (recorder.take(), "begin changed end ");
    // The third state is worth 2/3 and not 1, because the index is divided by the number of
    // states.
    EXPECT_EQ (control.getValue(), 2.0f / 3.0f);
    EXPECT_TRUE (control.createComponentSnapshot (control.getLocalBounds()).getPixelAt (45, 10).isTransparent());
}

} // namespace
} // namespace vora::test
