// A prepared processor with the little that a host does to it, shared by the tests and the benchmarks.
#pragma once

#include "processor/QVorAudioProcessor.h"
#include "tests/support/Signals.h"

namespace vora::test
{

using Audio = juce::AudioBuffer<float>;

/** Vor, Type, Bypass and Output. */
using Settings = std::array<float, numParameters>;

inline Audio silence (int numChannels, int numSamples)
{
    Audio audio (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        std::fill_n (audio.getWritePointer (channel), numSamples, 0.0f);

    return audio;
}

/** Noise that drops by 24 dB and comes back every 4096 samples, so that the compressor both attacks and releases. */
inline Audio noiseBursts (int numChannels, int numSamples, std::uint32_t seed = 1)
{
    Audio audio (numChannels, numSamples);
    Noise noise (seed);

    for (int i = 0; i < numSamples; ++i)
        for (int channel = 0; channel < numChannels; ++channel)
            audio.setSample (channel, i, noise.next() / ((i & 4096) != 0 ? 16.0f : 1.0f));

    return audio;
}

/** A view of some of the samples, not a copy. */
inline Audio slice (Audio& audio, int start, int length)
{
    return { audio.getArrayOfWritePointers(), audio.getNumChannels(), start, length };
}

/** Hands `process` the audio block by block, and returns what it made of it. */
template <typename Process>
Audio inBlocks (Audio audio, int blockSize, Process&& process)
{
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        auto block = slice (audio, start, std::min (blockSize, audio.getNumSamples() - start));
        process (block);
    }

    return audio;
}

struct Rig
{
    explicit Rig (double rate = 48000.0, int numChannels = 2) { prepare (rate, numChannels); }

    void prepare (double rate, int numChannels)
    {
        processor.setPlayConfigDetails (numChannels, numChannels, rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
    }

    /** As automation does: the next block ramps to the values. */
    void set (const Settings& settings)
    {
        for (const auto& row : parameterTable)
            processor.parameter (row.index).setValue (settings[(size_t) row.index]);
    }

    /** As loading a project does: the values hold from the next sample. */
    void restore (const Settings& settings) { processor.setStateInformation (settings.data(), sizeof (settings)); }

    Settings getSettings() const
    {
        Settings settings {};

        for (const auto& row : parameterTable)
            settings[(size_t) row.index] = processor.parameter (row.index).getValue();

        return settings;
    }

    void processBlock (Audio& block, bool bypassedByHost = false)
    {
        const juce::ScopedLock lock (processor.getCallbackLock());

        if (bypassedByHost)
            processor.processBlockBypassed (block, midi);
        else
            processor.processBlock (block, midi);
    }

    Audio render (Audio audio)
    {
        return inBlocks (std::move (audio), blockSize, [this] (Audio& block) { processBlock (block); });
    }

    static constexpr int blockSize = 512;

    QVorAudioProcessor processor;
    juce::MidiBuffer midi;
};

} // namespace vora::test
