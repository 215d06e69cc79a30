// How the stand-in host gets hold of the plug-in, and the four-character codes that the two exchange.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();

namespace vora::host
{

/** Four characters, the first in the most significant byte. */
using Code = std::uint32_t;

constexpr Code codeOf (std::string_view text)
{
    Code code = 0;

    for (const auto character : text)
        code = code << 8 | (unsigned char) character;

    return code;
}

inline std::string textOf (Code code)
{
    return { char (code >> 24), char (code >> 16), char (code >> 8), char (code) };
}

/** A new, unprepared processor from the plug-in's own factory, which believes itself hosted as AAX. */
inline std::unique_ptr<juce::AudioProcessor> createProcessor()
{
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_AAX);
    std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
    juce::AudioProcessor::setTypeOfNextNewPlugin (juce::AudioProcessor::wrapperType_Undefined);
    return processor;
}

} // namespace vora::host
