#include "host/OfflineRender.h"

#include "host/Insert.h"
#include "host/WavOutput.h"

namespace vora::host
{

namespace
{

[[noreturn]] void failToRead (const juce::File& file, const char* reason)
{
    throw std::runtime_error ("cannot read " + file.getFullPathName().toStdString() + ": " + reason);
}

/** JUCE's readers would fill in silence for samples that the header promises and the file lacks. */
bool isCutShort (const juce::AudioFormatManager& formats, const juce::File& file)
{
    for (auto* format : formats)
        if (const std::unique_ptr<juce::MemoryMappedAudioFormatReader> map { format->createMemoryMappedReader (file) })
            return map->mapEntireFile() && map->getMappedSection().getEnd() < map->lengthInSamples;

    return false;
}

std::unique_ptr<juce::AudioFormatReader> openInput (const juce::File& file)
{
    auto stream = std::make_unique<juce::FileInputStream> (file);

    if (stream->failedToOpen())
        failToRead (file, stream->getStatus().getErrorMessage().trim().toRawUTF8());

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (std::move (stream)));

    if (reader == nullptr)
        failToRead (file, "it is not a sound file of a known format");

    if (isCutShort (formats, file))
        failToRead (file, "it is shorter than its header says");

    return reader;
}

} // namespace

void renderFile (const juce::File& input, const juce::File& output, const ParameterValues& values)
{
    auto reader = openInput (input);
    const auto numChannels = (int) reader->numChannels;

    Insert insert (reader->sampleRate, numChannels);

    for (const auto& [index, value] : values)
        insert.getParameters().at (index)->setValue (value);

    // Values that arrive as state hold from the first sample; as automation they would ramp over a block.
    insert.setChunk (insert.getChunk());

    WavOutput wav (output, reader->sampleRate, numChannels);
    juce::AudioBuffer<float> block (numChannels, Insert::initialBlockSize);

    // The first samples out are dropped, and as many of silence after the end push the last ones through.
    const auto latency = insert.getLatency();
    const auto end = reader->lengthInSamples + latency;

    for (juce::int64 position = 0; position < end; position += block.getNumSamples())
    {
        const auto samplesBefore = [&] (juce::int64 limit)
        { return (int) std::clamp<juce::int64> (limit - position, 0, block.getNumSamples()); };

        block.clear();

        if (! reader->read (&block, 0, samplesBefore (reader->lengthInSamples), position, true, true))
            failToRead (input, "it is damaged");

        insert.process (block);
        wav.write (block, samplesBefore (latency), samplesBefore (end) - samplesBefore (latency));
    }

    reader.reset(); // the output may be this very file
    wav.commit();
}

} // namespace vora::host
