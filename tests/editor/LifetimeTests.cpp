// Windows opening and closing, and state arriving while they do.
#include "resources/SharedFonts.h"
#include "tests/editor/Window.h"

#include <future>

namespace vora::test
{
namespace
{

using namespace std::chrono_literals;

// A wait of zero seconds polls without blocking, so a running message loop can ask this between
// messages.
bool isReady (const std::future<void>& work) { return work.wait_for (0s) == std::future_status::ready; }

// The async policy starts the restore at once on its own thread. The future's destructor blocks
// until the restore has ended, so a test has to let it finish before the future goes out of scope.
std::future<void> restoreOnAnotherThread (Rig& rig)
{
    return std::async (std::launch::async, [&rig] { rig.restore ({ 0.9f, 0.0f, 0.0f, 0.5f }); });
}

TEST (Editors, ShareTheirFontsUntilTheLastOneCloses)
{
    Rig rigs[2];

    // The windows close in both orders: first the one that opened first, then the one that opened
    // second.
    for (const auto first : { 0, 1 })
    {
        OpenEditor editors[] { openEditor (rigs[0].processor), nullptr };
        // Taken while one window is open, so the comparison below also shows that the second
        // window joined this instance instead of replacing it.
        const auto* fonts = SharedFonts::getInstance();
        ASSERT_NE (fonts, nullptr);
        editors[1] = openEditor (rigs[1].processor);

        editors[first].reset();
        ASSERT_EQ (SharedFonts::getInstance(), fonts);

        // The one that is left still writes its number, in white, on the slider's thumb.
        const auto thumb = editors[1 - first]->createComponentSnapshot ({ 320, 363, 22, 1 }, true, 2.0f);
        auto numWhite = 0;

        for (int x = 0; x < thumb.getWidth(); ++x)
            numWhite += thumb.getPixelAt (x, 0) == juce::Colours::white ? 1 : 0;

        EXPECT_GT (numWhite, 0);

        editors[1 - first].reset();
        EXPECT_EQ (SharedFonts::getInstance(), nullptr);
    }
}

TEST_F (Window, OpensInStepWithTheProcessorAndRefreshesByItself)
{
    editor.reset();
    // The settings change while no window exists, so the new one has to pick them up as it opens.
    rig.set ({ 0.3f, 1.0f, 0.0f, 0.5f });
    editor = openEditor (rig.processor);

    EXPECT_EQ (find<QvorSlider>().getValue(), 0.3f);
    EXPECT_EQ (find<QGImageKnob2>().colour, juce::Colour (tamsineModeColour));
    EXPECT_EQ (dynamic_cast<juce::Timer&> (*editor).getTimerInterval(), 16);
}

TEST_F (Window, ClosingEndsTheGestureOfAHeldControlAndChangesNoValue)
{
    for (const auto& [control, heard] :
         { std::pair (slider, "end Vor"), { knob, "end Output" }, { typeSwitch, "end Type" } })
    {
        // Each pass needs its own mouse, because the fixture's was made for the first editor,
        // which the first pass destroys.
        Mouse hand (*editor);
        hand.click (slider); // a gesture that has ended is not ended again
        hand.press (control);
        hand.dragBy (0, -45);
        host.take();
        // Read after the drag, so that a difference later can only come from closing the window.
        const auto settings = rig.getSettings();

        editor.reset();
        EXPECT_THAT (host.take(), ElementsAre (heard));
        EXPECT_EQ (rig.getSettings(), settings);

        editor = openEditor (rig.processor);
    }
}

TEST_F (Window, ARestoreShowsAtOnceExceptUnderAax)
{
    rig.restore ({ 0.9f, 0.0f, 0.0f, 0.5f });
    EXPECT_EQ (find<QvorSlider>().getValue(), 0.9f);

    // The type is picked up by a processor as it is constructed, so it is set just before the rig
    // and put back right after, or later processors would count as AAX too.
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    Rig aax;
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);

    editor = openEditor (aax.processor);
    aax.restore ({ 0.9f, 0.0f, 0.0f, 0.5f });
    EXPECT_EQ (find<QvorSlider>().getValue(), 0.1f);
    // The rig is a local and dies before the fixture's editor, so the window on its processor has
    // to close first.
    editor.reset();
}

TEST_F (Window, ARestoreFromAnotherThreadWaitsForTheMessageThread)
{
    // With the timer running, the loop below could refresh the slider by itself, and the final 0.9
    // would say nothing about the restore.
    dynamic_cast<juce::Timer&> (*editor).stopTimer();

    const auto restore = restoreOnAnotherThread (rig);
    EXPECT_EQ (restore.wait_for (200ms), std::future_status::timeout);
    EXPECT_EQ (find<QvorSlider>().getValue(), 0.1f);

    runMessageLoopUntil ([&] { return isReady (restore); });
    EXPECT_EQ (find<QvorSlider>().getValue(), 0.9f);
}

TEST_F (Window, ARestoreThatWaitedDoesNotTouchAWindowThatClosedMeanwhile)
{
    const auto restore = restoreOnAnotherThread (rig);
    EXPECT_EQ (restore.wait_for (200ms), std::future_status::timeout);

    // To the processor it is closed. Keeping its memory lets us see whether it is touched all the same.
    rig.processor.editorBeingDeleted (editor.get());
    // The timer does not depend on what the processor believes. Left running, it could move the
    // slider in the loop below and look like a touch by the restore.
    dynamic_cast<juce::Timer&> (*editor).stopTimer();

    runMessageLoopUntil ([&] { return isReady (restore); });
    EXPECT_EQ (find<QvorSlider>().getValue(), 0.1f);
}

TEST_F (Window, TwoRestoresAtOnceEachRefreshOnceAndOnTheMessageThread)
{
    Rig unheard; // the fixture's host listens to one thread at a time
    editor = openEditor (unheard.processor);
    // A timer refresh would add entries of its own to the witness and spoil the count of one per
    // restore.
    dynamic_cast<juce::Timer&> (*editor).stopTimer();

    // Each refresh asks the slider's callback for the value, once.
    struct Witness final : QGUICallback
    {
        float getParameterValue (int) override
        {
            onMessageThread.push_back (juce::MessageManager::existsAndIsCurrentThread());
            return 0.0f;
        }

        std::vector<bool> onMessageThread;
    } witness;
    find<QvorSlider>().callback = &witness;

    const auto first = restoreOnAnotherThread (unheard), second = restoreOnAnotherThread (unheard);
    EXPECT_EQ (second.wait_for (200ms), std::future_status::timeout);

    runMessageLoopUntil ([&] { return isReady (first) && isReady (second); });
    EXPECT_THAT (witness.onMessageThread, ElementsAre (true, true));
    // Closes the window before the witness its slider points to, and before the processor it
    // belongs to.
    editor.reset();
}

TEST_F (Window, ARestoreUnderTheMessageManagersLockRefreshesThere)
{
    dynamic_cast<juce::Timer&> (*editor).stopTimer();
    const juce::MessageManager::Lock lock; // outlives the loop, which may touch it after exit()

    const auto restore = std::async (std::launch::async,
                                     [&]
                                     {
                                         // Taking the lock needs the loop at the end of the test
                                         // to be running. While it is held the message thread
                                         // stands still, so this thread may refresh the window and
                                         // read the slider directly.
                                         const juce::MessageManager::Lock::ScopedLockType held (lock);
                                         rig.restore ({ 0.9f, 0.0f, 0.0f, 0.5f });
                                         EXPECT_EQ (find<QvorSlider>().getValue(), 0.9f);
                                     });

    runMessageLoopUntil ([&] { return isReady (restore); });
}

TEST_F (Window, ARestoreGivesUpOnALoopThatIsToldToStopAndLeavesNothingToRun)
{
    dynamic_cast<juce::Timer&> (*editor).stopTimer();

    const auto waiting = restoreOnAnotherThread (rig);
    EXPECT_EQ (waiting.wait_for (200ms), std::future_status::timeout);

    juce::MessageManager::getInstance()->stopDispatchLoop();
    // No loop has run yet, so the restore can end here only by giving up its wait. The next line
    // checks one that starts after the stop was asked for.
    EXPECT_EQ (waiting.wait_for (10s), std::future_status::ready);
    EXPECT_EQ (restoreOnAnotherThread (rig).wait_for (10s), std::future_status::ready);

    // The first one's message is still delivered, and by now a host may have deleted the processor.
    juce::MessageManager::getInstance()->runDispatchLoop();
    EXPECT_EQ (find<QvorSlider>().getValue(), 0.1f);
}

TEST_F (Window, ARestoreGivesUpWhenItsThreadIsToldToExit)
{
    // A juce::Thread, since it can be told to exit, which a thread from std::async cannot.
    struct Restorer final : juce::Thread
    {
        explicit Restorer (Rig& restored) : Thread ("Restorer"), rig (restored) {}
        void run() override { rig.restore ({ 0.9f, 0.0f, 0.0f, 0.5f }); }

        Rig& rig;
    } restorer (rig);

    restorer.startThread();
    EXPECT_FALSE (restorer.waitForThreadToExit (200));
    // This signals the thread and waits up to ten seconds. It returns false if the thread had to
    // be killed, so true means the restore returned by itself.
    EXPECT_TRUE (restorer.stopThread (10000));
}

TEST_F (Window, WithNoWindowOpenARestoreDoesNotNeedTheMessageThread)
{
    editor.reset();

    const auto restore = restoreOnAnotherThread (rig);
    EXPECT_EQ (restore.wait_for (10s), std::future_status::ready);
    // If the expectation above fails, the restore is still waiting, and the future's destructor
    // would block for good. Running the loop lets it end.
    runMessageLoopUntil ([&] { return isReady (restore); });
}

} // namespace
} // namespace vora::test
