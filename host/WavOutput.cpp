/*
 * Samples collect in a partial file beside the target, which a rename replaces only once the size
 * on disk matches a running byte count. Call write() for consecutive stretches, then commit()
 * once, since it destroys the writer. If anything throws before the rename, the partial file is
 * deleted and the target stays as it was.
 */
#include "host/WavOutput.h"

#include "host/Paths.h"

namespace vora::host
{

namespace fs = std::filesystem;

namespace
{

constexpr auto diskFull = "the write fell short; is the disk full?";

} // namespace

WavOutput::WavOutput (const juce::File& targetFile, double sampleRate, int numChannels)
    : target (targetFile),
      partial (target)
{
    // A rename would replace a device, a link or a read-only file as readily as any other.
    if (const auto status = fs::symlink_status (pathOf (target));
        fs::exists (status) && ! (fs::is_regular_file (status) && target.hasWriteAccess()))
        fail ("it is not a writable file");

    auto file = std::make_unique<juce::FileOutputStream> (partial.file);

    if (file->failedToOpen())
        fail (file->getStatus().getErrorMessage());

    writer.reset (juce::WavAudioFormat().createWriterFor (file.get(), sampleRate, (unsigned) numChannels, 32, {}, 0));

    if (writer == nullptr)
        fail ("a WAV file cannot hold this audio");

    // The writer owns the stream only if its creation succeeded, so the release has to follow the
    // null check.
    stream = file.release();
    // The header is already written, so the count starts at its size.
    expectedSize = stream->getPosition();
}

void WavOutput::write (const juce::AudioBuffer<float>& audio, int startSample, int numSamples)
{
    if (numSamples > 0 && ! writer->writeFromAudioSampleBuffer (audio, startSample, numSamples))
        fail (diskFull);

    // 512 stereo frames add 512 * 2 * 4 = 4096 bytes. Widening first keeps the product from
    // overflowing an int.
    expectedSize += (juce::int64) numSamples * audio.getNumChannels() * (int) sizeof (float);
}

void WavOutput::commit()
{
    const auto headerWritten = writer->flush();
    stream->flush();

    // JUCE does not report every short write, so the size has the last word.
    const auto isWhole = headerWritten && stream->getStatus().wasOk();
    // This also closes the file and leaves `stream` dangling, so the status is read before and the
    // size after.
    writer.reset();

    if (! isWhole || partial.file.getSize() != expectedSize)
        fail (diskFull);

    std::error_code error;

    if (target.exists())
        fs::permissions (pathOf (partial.file), fs::status (pathOf (target)).permissions(), error);

    // Sets `error` afresh, so a failure to copy the permissions does not stop the commit.
    fs::rename (pathOf (partial.file), pathOf (target), error);

    if (error)
        fail (error.message());
}

void WavOutput::fail (const juce::String& reason) const
{
    throw std::runtime_error (("cannot write " + target.getFullPathName() + ": " + reason.trim()).toStdString());
}

} // namespace vora::host
