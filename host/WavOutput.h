// A 32-bit float WAV file that appears whole or not at all.
#pragma once

#include "host/PartialFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace vora::host
{

/** Writes beside the target and replaces it only in commit(). Every failure throws std::runtime_error. */
class WavOutput
{
public:
    WavOutput (const juce::File& targetFile, double sampleRate, int numChannels);

    void write (const juce::AudioBuffer<float>&, int startSample, int numSamples);
    void commit();

private:
    [[noreturn]] void fail (const juce::String& reason) const;

    const juce::File target;
    const PartialFile partial;
    std::unique_ptr<juce::AudioFormatWriter> writer;
    juce::FileOutputStream* stream = nullptr; // owned by the writer
    juce::int64 expectedSize = 0;
};

} // namespace vora::host
