// JUCE's readers give silence, and no error, for whatever they cannot decode. So each format is checked first.
#include "host/SoundFile.h"

#include "host/Paths.h"

#if JUCE_USE_FLAC
    #include <FLAC/stream_decoder.h>
#endif
#if JUCE_USE_OGGVORBIS
    #include <ogg/ogg.h>
#endif

namespace vora::host
{

namespace
{

[[noreturn]] void fail (const juce::File& file, const juce::String& reason)
{
    throw std::runtime_error (("cannot read " + file.getFullPathName() + ": " + reason.trim()).toStdString());
}

#if JUCE_USE_FLAC
bool isIntactFlac (const juce::File& file, juce::int64 length)
{
    struct Progress
    {
        juce::int64 samplesLeft;
        bool damaged;
    } progress { length, false };

    const auto onFrame =
        [] (const FLAC__StreamDecoder*, const FLAC__Frame* frame, const FLAC__int32* const*, void* data)
    {
        static_cast<Progress*> (data)->samplesLeft -= frame->header.blocksize;
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    };

    // What follows the last sample, such as a tag, is no damage.
    const auto onError = [] (const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* data)
    { static_cast<Progress*> (data)->damaged |= static_cast<Progress*> (data)->samplesLeft > 0; };

    auto* decoder = FLAC__stream_decoder_new();
    FLAC__stream_decoder_init_file (decoder, file.getFullPathName().toRawUTF8(), onFrame, nullptr, onError, &progress);
    FLAC__stream_decoder_process_until_end_of_stream (decoder);
    FLAC__stream_decoder_delete (decoder);

    return progress.samplesLeft == 0 && ! progress.damaged;
}
#endif

#if JUCE_USE_OGGVORBIS
/** Every page passes its checksum, up to one that ends the stream. */
bool isIntactOgg (const juce::File& file)
{
    constexpr int bufferSize = 1 << 16;

    juce::FileInputStream stream (file);
    ogg_sync_state sync;
    ogg_sync_init (&sync);
    ogg_page page;
    auto ended = false;

    for (auto result = 0; result >= 0 && ! ended;)
    {
        if (result = ogg_sync_pageout (&sync, &page); result > 0)
            ended = ogg_page_eos (&page) != 0;
        else if (const auto size = stream.read (ogg_sync_buffer (&sync, bufferSize), bufferSize); size > 0)
            ogg_sync_wrote (&sync, size);
        else
            break;
    }

    ogg_sync_clear (&sync);
    return ended;
}
#endif

bool isIntact (const juce::File& file, juce::AudioFormat& format, [[maybe_unused]] juce::int64 length)
{
#if JUCE_USE_FLAC
    if (dynamic_cast<juce::FlacAudioFormat*> (&format) != nullptr)
        return isIntactFlac (file, length);
#endif
#if JUCE_USE_OGGVORBIS
    if (dynamic_cast<juce::OggVorbisAudioFormat*> (&format) != nullptr)
        return isIntactOgg (file);
#endif

    // WAV and AIFF. Mapping them reads nothing, and tells how many samples are really there.
    const std::unique_ptr<juce::MemoryMappedAudioFormatReader> map (format.createMemoryMappedReader (file));

    if (map == nullptr)
        return true;

    if (map->bitsPerSample % 8 != 0 || (map->usesFloatingPointData && map->bitsPerSample != 32))
        fail (file, "its samples are " + juce::String (map->bitsPerSample) + " bits wide");

    return map->mapEntireFile() && map->getMappedSection().getEnd() >= map->lengthInSamples;
}

} // namespace

std::unique_ptr<juce::AudioFormatReader> openSoundFile (const juce::File& file)
{
    if (! std::filesystem::is_regular_file (pathOf (file)))
        fail (file, file.exists() ? "it is not a file" : "there is no such file");

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    for (auto* format : formats)
    {
        auto stream = std::make_unique<juce::FileInputStream> (file);

        if (stream->failedToOpen())
            fail (file, stream->getStatus().getErrorMessage());

        if (std::unique_ptr<juce::AudioFormatReader> reader { format->createReaderFor (stream.release(), true) })
        {
            if (! isIntact (file, *format, reader->lengthInSamples))
                fail (file, "it is cut short or damaged");

            return reader;
        }
    }

    fail (file, "it is not a sound file of a kind that --help lists");
}

} // namespace vora::host
