#include "host/WavOutput.h"

#include <filesystem>

namespace vora::host
{

namespace fs = std::filesystem;

namespace
{

constexpr auto diskFull = "the write fell short; is the disk full?";

fs::path pathOf (const juce::File& file) { return fs::u8path (file.getFullPathName().toStdString()); }

/** So that a link is written through, not replaced. */
juce::File followLinks (const juce::File& file)
{
    std::error_code unresolved;
    const auto path = fs::canonical (pathOf (file), unresolved);
    return unresolved ? file : juce::File (path.u8string());
}

} // namespace

WavOutput::WavOutput (const juce::File& targetFile, double sampleRate, int numChannels)
    : target (followLinks (targetFile)),
      temporary (target, target.getSiblingFile (".vora-" + juce::Uuid().toString() + ".tmp"))
{
    // A rename would replace a device or a read-only file as readily as any other.
    if (target.exists() && ! (fs::is_regular_file (pathOf (target)) && target.hasWriteAccess()))
        fail ("it is not a writable file");

    auto file = std::make_unique<juce::FileOutputStream> (temporary.getFile());

    if (file->failedToOpen())
        fail (file->getStatus().getErrorMessage());

    writer.reset (juce::WavAudioFormat().createWriterFor (file.get(), sampleRate, (unsigned) numChannels, 32, {}, 0));

    if (writer == nullptr)
        fail ("a WAV file cannot hold this audio");

    stream = file.release();
    expectedSize = stream->getPosition();
}

void WavOutput::write (const juce::AudioBuffer<float>& audio, int startSample, int numSamples)
{
    if (numSamples > 0 && ! writer->writeFromAudioSampleBuffer (audio, startSample, numSamples))
        fail (diskFull);

    expectedSize += (juce::int64) numSamples * audio.getNumChannels() * (int) sizeof (float);
}

void WavOutput::commit()
{
    const auto headerWritten = writer->flush();
    stream->flush();

    // JUCE does not report every short write, so the size has the last word.
    const auto isWhole = headerWritten && stream->getStatus().wasOk();
    writer.reset();

    if (! isWhole || temporary.getFile().getSize() != expectedSize)
        fail (diskFull);

    std::error_code error;

    if (target.exists())
        fs::permissions (pathOf (temporary.getFile()), fs::status (pathOf (target)).permissions(), error);

    fs::rename (pathOf (temporary.getFile()), pathOf (target), error);

    if (error)
        fail (error.message());
}

void WavOutput::fail (const juce::String& reason) const
{
    throw std::runtime_error (("cannot write " + target.getFullPathName() + ": " + reason.trim()).toStdString());
}

} // namespace vora::host
