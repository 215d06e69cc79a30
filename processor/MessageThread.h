// Getting work done on the message thread, from whichever thread the host calls.
#pragma once

#include <juce_events/juce_events.h>

#include <mutex>

namespace vora
{

/** Runs `work` on the message thread and waits for it; a caller that holds the message manager's lock runs it itself.
    The work is dropped if the message loop, or the calling thread, is told to stop first. It never runs after this
    has returned.

    A MessageManagerLock is no substitute: before JUCE 7.0.6 the message thread may signal one that is already gone.
*/
inline void callOnMessageThreadAndWait (std::function<void()> work)
{
    const auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();

    if (messageManager == nullptr)
        return;

    if (messageManager->currentThreadHasLockedMessageManager())
        return work();

    // Shared with the message, which may outlive this call.
    struct Call
    {
        std::mutex running;
        bool abandoned = false;
        juce::WaitableEvent finished;
    };

    const auto call = std::make_shared<Call>();

    const auto posted = juce::MessageManager::callAsync (
        [call, work]
        {
            if (const std::lock_guard lock (call->running); ! call->abandoned)
                work();

            call->finished.signal();
        });

    constexpr int stopCheckIntervalMs = 10;

    while (posted && ! call->finished.wait (stopCheckIntervalMs))
        if (messageManager->hasStopMessageBeenSent() || juce::Thread::currentThreadShouldExit())
            break;

    const std::lock_guard lock (call->running);
    call->abandoned = true;
}

} // namespace vora
