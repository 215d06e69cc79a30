// Opening a sound file only if it will be read right.
#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace vora::host
{

/** Throws std::runtime_error for a file that is missing, of another format, cut short or damaged. */
std::unique_ptr<juce::AudioFormatReader> openSoundFile (const juce::File&);

} // namespace vora::host
