// Opening and closing a window the way a host does, and running the message loop meanwhile.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vora::test
{

struct CloseEditor
{
    void operator() (juce::AudioProcessorEditor* editor) const
    {
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

using OpenEditor = std::unique_ptr<juce::AudioProcessorEditor, CloseEditor>;

inline OpenEditor openEditor (juce::AudioProcessor& processor) { return OpenEditor (processor.createEditorIfNeeded()); }

/** Calls `isDone` from the message loop every few milliseconds until it says so. The loop runs only once a test. */
inline void runMessageLoopUntil (const std::function<bool()>& isDone)
{
    std::function<void()> poll = [&]
    {
        if (isDone())
            juce::MessageManager::getInstance()->stopDispatchLoop();
        else
            juce::Timer::callAfterDelay (5, poll);
    };

    juce::Timer::callAfterDelay (5, poll);
    juce::MessageManager::getInstance()->runDispatchLoop();
}

} // namespace vora::test
