// The file that an output grows in, until it is whole and takes the target's name.
#pragma once

#include <juce_core/juce_core.h>

namespace vora::host
{

/** Names a new file beside the target, and in the end removes whatever still has that name. One at a time. */
struct PartialFile
{
    explicit PartialFile (const juce::File& target)
        : file (target.getSiblingFile (".vora-" + juce::Uuid().toString() + ".tmp"))
    {
        currentPath = file.getFullPathName().toRawUTF8();
    }

    ~PartialFile()
    {
        file.deleteFile();
        currentPath = nullptr;
    }

    const juce::File file;

    /** What a signal handler must remove before it ends the program, or null. */
    static inline std::atomic<const char*> currentPath { nullptr };

    JUCE_DECLARE_NON_COPYABLE (PartialFile)
};

} // namespace vora::host
