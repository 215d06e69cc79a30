// One instance of the effect on a track, driven the way an AAX host drives it.
#pragma once

#include "host/Plugin.h"

namespace vora::host
{

/** The plug-in's state, as the host keeps it in a project. */
struct Chunk
{
    Code type;
    juce::MemoryBlock data;
};

class Insert
{
public:
    static constexpr int initialBlockSize = 1024;
    static constexpr Code chunkType = codeOf ("juce");

    /** Throws std::runtime_error if the effect does not take that many channels. */
    Insert (double sampleRate, int numChannels, std::unique_ptr<juce::AudioProcessor> = createProcessor());

    /** In place. A block larger than any before it makes the effect prepare again, and so forget its past. */
    void process (juce::AudioBuffer<float>&);

    /** The host resets its processing context. */
    void reset();

    /** What the host compensates for: the latency as of the last preparation. */
    int getLatency() const { return latency; }

    /** The effect's own parameters, and then "Master Bypass". */
    const std::vector<juce::AudioProcessorParameterWithID*>& getParameters() const { return parameters; }

    Chunk getChunk() const;

    /** Refuses a chunk of another type. */
    bool setChunk (const Chunk&);

private:
    const std::unique_ptr<juce::AudioProcessor> processor;
    const double rate;
    int preparedBlockSize = initialBlockSize;
    std::atomic<int> latency { 0 };

    juce::AudioParameterBool masterBypass { "MasterBypassID", "Master Bypass", false };
    std::vector<juce::AudioProcessorParameterWithID*> parameters;
    juce::MidiBuffer noMidi;
};

} // namespace vora::host
