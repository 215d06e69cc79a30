#include "host/OfflineRender.h"

#include "host/Insert.h"
#include "host/SoundFile.h"
#include "host/WavOutput.h"

namespace vora::host
{

void renderFile (const juce::File& input, const juce::File& output, const ParameterValues& values)
{
    std::optional<SoundFile> reader (input);
    const auto numChannels = reader->getNumChannels();

    Insert insert (reader->getSampleRate(), numChannels);

    for (const auto& [index, value] : values)
        insert.getParameters().at (index)->setValue (value);

    // Values that arrive as state hold from the first sample; as automation they would ramp over a block.
    insert.setChunk (insert.getChunk());

    WavOutput wav (output, reader->getSampleRate(), numChannels);
    juce::AudioBuffer<float> block (numChannels, Insert::initialBlockSize);

    // The first samples out are dropped, and as many of silence after the end push the last ones through.
    const auto latency = insert.getLatency();
    const auto end = reader->getLength() + latency;

    for (juce::int64 position = 0; position < end; position += block.getNumSamples())
    {
        const auto samplesBefore = [&] (juce::int64 limit)
        { return (int) std::clamp<juce::int64> (limit - position, 0, block.getNumSamples()); };

        const auto numToRead = samplesBefore (reader->getLength());
        const auto numToSkip = samplesBefore (latency);
        const auto numToWrite = samplesBefore (end) - numToSkip;

        if (renderInterrupted)
            throw std::runtime_error ("interrupted");

        block.clear();
        reader->read (block, numToRead);
        insert.process (block);
        wav.write (block, numToSkip, numToWrite);
    }

    reader.reset(); // the output may be this very file
    wav.commit();
}

} // namespace vora::host
