// Most telling under ThreadSanitizer and AddressSanitizer: see `make test-sanitizers`.
#include "tests/support/Checks.h"
#include "tests/support/OpenEditor.h"

#include <thread>

namespace vora::test
{
namespace
{

/** Does something over and over on a thread of its own. */
class Repeater
{
public:
    explicit Repeater (std::function<void (int round)> work)
        : thread (
            [this, work]
            {
                for (; ! shouldStop; rounds.fetch_add (1, std::memory_order_relaxed))
                {
                    work (getRounds());
                    juce::Thread::sleep (1);
                }

                stopped = true;
            })
    {
    }

    ~Repeater()
    {
        stop();
        thread.join();
    }

    /** Relaxed, so that counting does not order the threads and hide a race between them. */
    int getRounds() const { return rounds.load (std::memory_order_relaxed); }

    /** Asks the thread to end, and returns whether it has. */
    bool stop()
    {
        shouldStop = true;
        return stopped;
    }

private:
    std::atomic<int> rounds { 0 };
    std::atomic<bool> shouldStop { false }, stopped { false };
    std::thread thread;
};

TEST (Threads, AudioRestoresAndAWindowThatComesAndGoesAllRunAtOnce)
{
    Rig rig;

    Repeater audio ([&] (int) { EXPECT_TRUE (isFinite (rig.render (noiseBursts (2, 256)))); });
    Repeater restores (
        [&] (int round) {
            rig.restore ({ (float) (round % 11) / 10.0f, (float) (round % 2), 0.0f, 0.5f });
        });

    OpenEditor editor;
    auto step = 0;

    runMessageLoopUntil (
        [&]
        {
            // The window stays long enough for its own timer to fire as well.
            if (++step % 8 == 0)
                editor.reset();
            else if (editor == nullptr)
                editor = openEditor (rig.processor);
            else if (step % 8 == 4)
                editor->createComponentSnapshot (editor->getLocalBounds());

            // The loop must outlive the restores, which may be waiting for it.
            return step >= 160 && audio.getRounds() >= 200 && restores.getRounds() >= 200 && restores.stop();
        });
}

} // namespace
} // namespace vora::test
