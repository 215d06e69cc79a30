// What the window shows.
#include "tests/editor/Window.h"

namespace vora::test
{
namespace
{

// The plain pair colours the shape and the controls, the light pair the bar.
constexpr juce::uint32 rust = 0xffba5b3b, lightRust = 0xffc6785e, green = 0xff679f8d, lightGreen = 0xff80b0a1;

TEST_F (Window, TheHeightChoosesTheLayoutAndTheLayoutIsCentred)
{
    const auto childBoundsAt = [this] (int width, int height)
    {
        editor->setSize (width, height);
        juce::StringArray bounds;

        // Children with empty bounds are passed over, as the popup is until a control is pressed.
        for (auto* child : editor->getChildren())
            if (! child->getBounds().isEmpty())
                bounds.add (child->getBounds().toString());

        return bounds.joinIntoString (", ").toStdString();
    };

    EXPECT_EQ (editor->getBounds().toString(), "0 0 414 528");
    EXPECT_FALSE (editor->isResizable());
    EXPECT_EQ (find<juce::Label>().getText(), "v1.1.1");

    // From the back: shape, bar, bypass, slider, switch, knob, version.
    const auto tall =
        "87 51 240 180, 175 224 64 159, 382 9 24 24, 297 229 61 173, 60 289 120 51, 67 427 36 36, 0 518 46 10";
    const auto wide =
        "153 4 180 240, 325 89 159 64, 9 9 24 24, 337 192 173 61, 59 124 120 51, 70 258 36 36, 3 322 46 10";

    EXPECT_EQ (childBoundsAt (414, 528), tall);
    EXPECT_EQ (childBoundsAt (415, 529), tall);
    EXPECT_EQ (childBoundsAt (548, 335), wide);
    // One pixel too narrow puts the centred layout at -0.5, which rounds down to -1: the bypass
    // button moves from 382 to 381, while the version stays at 0.
    EXPECT_THAT (childBoundsAt (413, 528),
                 testing::AllOf (testing::HasSubstr ("381 9 "), testing::HasSubstr (" 0 518")));
    // One pixel too low for the tall layout, so the wide one of 548 by 335 is centred instead. It
    // starts at (414 - 548) / 2 = -67 and (527 - 335) / 2 = 96, which takes the shape from 153 4
    // to 86 100.
    EXPECT_THAT (childBoundsAt (414, 527), testing::StartsWith ("86 100 180 240"));
    EXPECT_EQ (pixelAt ({ 200, 50 }), 0xff373737) << "beyond the layout";
}

TEST_F (Window, TheSkinFollowsTypeAndTheKnobFollowsOneTickLater)
{
    // The level shape, the neck that is a picture but must match it, the slider's thumb, and the Type switch.
    const auto colours = [this] {
        return std::array { pixelAt ({ 207, 141 }), pixelAt ({ 207, 240 }), pixelAt ({ 331, 382 }),
                            pixelAt (typeSwitch) };
    };

    const auto groundIsWarm = [this]
    {
        const juce::Colour ground (pixelAt ({ 20, 100 }));
        // Both grounds are bright, so this catches a sample that has landed on something else.
        EXPECT_GT (ground.getBrightness(), 0.8f);
        return ground.getRed() > ground.getBlue();
    };

    automate (typeIndex, 0.49f);
    tick (2);
    EXPECT_THAT (colours(), testing::Each (rust));
    EXPECT_TRUE (groundIsWarm());

    // Between the two thresholds: the skin has turned already, but the switch still shows the
    // lower half.
    automate (typeIndex, 0.495f);
    tick (2);
    EXPECT_THAT (colours(), ElementsAre (green, green, green, rust)) << "the switch turns at one half";
    EXPECT_FALSE (groundIsWarm());

    automate (typeIndex, 0.0f);
    tick();
    EXPECT_THAT (colours(), testing::Each (rust));
    // The first tick has changed the skin but not yet the knob, which needs the second.
    EXPECT_EQ (pixelAt (knob), green);
    tick();
    EXPECT_EQ (pixelAt (knob), rust);

    editor->setSize (548, 335);
    EXPECT_TRUE (groundIsWarm());
    // This point lies on the Type switch, at 59 124 120 51 in the wide layout, so the click takes
    // Type from 0 to 1.
    mouse.click ({ 84, 150 });
    tick();
    EXPECT_FALSE (groundIsWarm());
    EXPECT_EQ (pixelAt ({ 84, 150 }), green);
}

TEST_F (Window, EachControlPointsAtItsValue)
{
    const struct
    {
        int index;
        float value;
        Mouse::Point inked;
    } cases[] {
        { vorIndex, 1.0f, { 302, 255 } },   { vorIndex, 0.0f, { 302, 374 } },   { outputIndex, 0.0f, { 73, 456 } },
        { outputIndex, 0.5f, { 85, 429 } }, { outputIndex, 1.0f, { 96, 456 } }, { typeIndex, 1.0f, { 110, 301 } },
        { typeIndex, 0.0f, { 113, 315 } },  { bypassIndex, 0.5f, { 386, 21 } },
    };

    for (const auto& [index, value, inked] : cases)
    {
        const auto isInked = [&, at = inked] { return juce::Colour (pixelAt (at)).getPerceivedBrightness() < 0.75f; };

        // Looking before the change as well rules out a spot that is dark anyway. The cases share
        // one window, and each starts from the values that the earlier ones left, so their order
        // matters.
        EXPECT_FALSE (isInked()) << inked.toString();
        automate (index, value);
        tick();
        EXPECT_TRUE (isInked()) << inked.toString();
    }
}

TEST_F (Window, TheDisplaysRiseAtOnceAndFallAtTheirOwnPace)
{
    const auto& shape = find<ChangeVisuals>();
    const auto& bar = find<QvorPin>();

    rig.processor.level = 0.25f;
    tick();
    // The display shows the level to the power 0.4, and 0.25 to that power is 0.5743. One tick is
    // enough to get there.
    EXPECT_NEAR (shape.level, 0.5743f, 1.0e-4f);
    EXPECT_EQ (bar.level, shape.level);

    rig.processor.level = 3.0f;
    automate (bypassIndex, 0.48f);
    tick (2);
    // A level of 3 is held at 1, and a Bypass of 0.48 does not yet count as on.
    EXPECT_EQ (shape.level, 1.0f);

    automate (bypassIndex, 0.49f); // as a float, just above the threshold
    tick (2);
    // With Bypass on the displays fall although the level is still 3. Each tick leaves 0.95 of the
    // shape's level and 0.9 of the bar's, so two leave 0.9025 and 0.81.
    EXPECT_FLOAT_EQ (shape.level, 0.9025f);
    EXPECT_FLOAT_EQ (bar.level, 0.81f);
}

TEST_F (Window, TheLevelSquashesTheShapeAndLengthensTheBarInBothLayouts)
{
    const struct
    {
        Mouse::Point size;
        float type;
        juce::uint32 shapeColour, barColour;
        // The free edge is covered only while the shape is at its full length, the flank only when
        // it is squashed and so wider, and the bar's end only when the bar is long.
        Mouse::Point freeEdge, flank, barEnd;
    } cases[] {
        { { 414, 528 }, 0.0f, rust, lightRust, { 207, 66 }, { 303, 150 }, { 207, 378 } },
        { { 548, 335 }, 1.0f, green, lightGreen, { 168, 124 }, { 252, 220 }, { 479, 121 } },
    };

    for (const auto& layout : cases)
    {
        editor->setSize (layout.size.x, layout.size.y);
        automate (typeIndex, layout.type);

        for (const auto isLoud : { false, true })
        {
            rig.processor.level = isLoud ? 0.5f : 0.0f;
            // Gives a level left by the layout before time to die away: 0.95 to the power 200 is
            // about 0.00004.
            tick (200);

            EXPECT_EQ (pixelAt (layout.freeEdge) == layout.shapeColour, ! isLoud);
            EXPECT_EQ (pixelAt (layout.flank) == layout.shapeColour, isLoud);
            EXPECT_EQ (pixelAt (layout.barEnd) == layout.barColour, isLoud);
        }
    }
}

TEST_F (Window, ATickLeavesNoSeamAtTheEdgeOfWhatItRepaints)
{
    // The shape's bounds run from 87 for 240 pixels, so 326 is their last column. A tick repaints
    // it, and the result must match what the first full painting put there.
    const Mouse::Point edgeOfTheShapesBounds { 326, 100 };
    const auto ground = pixelAt (edgeOfTheShapesBounds);
    tick();

    EXPECT_EQ (pixelAt (edgeOfTheShapesBounds), ground);
}

TEST_F (Window, ThePopupFadesInWhileTheKnobIsHeldAndOutAfterwards)
{
    // A point just inside the popup's top left corner, which is at 63 401 when the knob is
    // pressed.
    const auto brightness = [this] { return juce::Colour (pixelAt ({ 65, 403 })).getBrightness(); };
    const auto ground = brightness();

    const auto ticksUntilSteady = [&] (auto isProgress)
    {
        // Starts at -1 because the loop adds one before each tick, so the tick that changes
        // nothing is not counted. If the brightness never settles, the result is 100.
        auto count = -1;

        for (auto before = brightness(); ++count < 100; before = brightness())
            if (tick(); ! isProgress (brightness(), before))
                break;

        return count;
    };

    mouse.press (knob);
    // The popup is darker than the ground, so fading in means that each tick gives a lower
    // brightness than the one before.
    EXPECT_EQ (ticksUntilSteady (std::less()), 13);
    EXPECT_LT (brightness(), 0.35f);

    mouse.release();
    EXPECT_EQ (ticksUntilSteady (std::greater()), 13);
    // Exactly the ground again, so the popup leaves no trace once it has faded.
    EXPECT_EQ (brightness(), ground);
}

} // namespace
} // namespace vora::test
