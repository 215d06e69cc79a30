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

/** Throws for a name that is not UTF-8, which a juce::String would turn into another name. */
inline juce::String exactText (const std::filesystem::path& name)
{
    const auto bytes = name.u8string();
    const juce::String text (juce::CharPointer_UTF8 (bytes.c_str()));

    // JUCE's own check lets overlong sequences through. They do not survive being decoded and encoded again.
    if (! juce::CharPointer_UTF8::isValidString (bytes.c_str(), (int) bytes.size())
        || juce::String (text.toUTF32()).toStdString() != bytes)
        throw std::runtime_error ("cannot use \"" + bytes + "\": it is not UTF-8");

    return text;
}

/** The file that the system would open for this name, with links followed. Throws if there can be none. */
inline juce::File fileNamed (const juce::String& name)
{
    const auto path = std::filesystem::u8path (name.toStdString());

    if (! path.has_filename())
        throw std::runtime_error (name.quoted().toStdString() + " is not the name of a file");

    return juce::File (exactText (std::filesystem::weakly_canonical (std::filesystem::absolute (path))));
}

} // namespace vora::host
