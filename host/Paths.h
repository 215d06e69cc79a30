// Between JUCE's files and the standard library's paths, which know more about links and special files.
#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>

namespace vora::host
{

inline std::filesystem::path pathOf (const juce::File& file)
{
    return std::filesystem::u8path (file.getFullPathName().toStdString());
}

/** The file that the system would open for this name, with links followed. Throws if there can be none. */
inline juce::File fileNamed (const juce::String& name)
{
    const auto path = std::filesystem::u8path (name.toStdString());

    if (! path.has_filename())
        throw std::runtime_error (name.quoted().toStdString() + " is not the name of a file");

    return juce::File (std::filesystem::weakly_canonical (std::filesystem::absolute (path)).u8string());
}

} // namespace vora::host
