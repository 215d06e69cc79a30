#include "host/SoundFile.h"

#include "host/Paths.h"

namespace vora::host
{

namespace
{

constexpr auto wrongSizes = "the sizes in its header do not match its contents, as when a file is cut short, "
                            "damaged, left unfinished or written to a pipe";
constexpr auto damagedFormat = "its header is damaged";
constexpr auto otherEncoding = "its encoding is neither plain integer nor 32-bit float";
constexpr auto severalSounds = "it holds more than one sound";

constexpr int chunkHeaderSize = 8;

/** Above this the bytes a second of a stereo float WAV overflow their field. */
constexpr double maxSampleRate = std::numeric_limits<int>::max() / 8;

bool isChunkId (const std::string& id)
{
    return std::all_of (id.begin(), id.end(), [] (char c) { return c >= ' ' && c <= '~'; });
}

/** Taggers append one to a file of any kind. */
bool startsId3v1Tag (const std::string& id, juce::int64 bytesLeft)
{
    return id.rfind ("TAG", 0) == 0 && bytesLeft == 128;
}

} // namespace

SoundFile::SoundFile (const juce::File& fileToRead) : file (fileToRead)
{
    // Checked first, because opening a pipe would wait for its writer.
    if (! std::filesystem::is_regular_file (pathOf (file)))
        fail (file.exists() ? "it is not a file" : "there is no such file");

    if (stream.emplace (file).failedToOpen())
        fail (stream->getStatus().getErrorMessage());

    const auto container = readId();
    stream->readInt(); // the overall size, which many programs get wrong: the file's own length stands in for it
    const auto kind = readId();

    const auto isWav = (container == "RIFF" || container == "RF64") && kind == "WAVE";
    const auto isAiff = container == "FORM" && (kind == "AIFF" || kind == "AIFC");

    if (! isWav && ! isAiff)
        fail ("it is not a WAV or AIFF file");

    const auto [format, audio] = findFormatAndAudio (container);

    if (isWav)
        readWavHeader (format, audio);
    else
        readAiffHeader (format, audio);
}

/** The chunks must fill the file exactly: bytes that none of them accounts for may be audio. */
std::pair<SoundFile::Extent, SoundFile::Extent> SoundFile::findFormatAndAudio (const std::string& container)
{
    const auto isAiff = container == "FORM";
    const auto end = stream->getTotalLength();
    std::optional<Extent> format, audio;
    std::optional<juce::int64> longAudioSize;

    for (auto position = stream->getPosition(); position < end;)
    {
        stream->setPosition (position);
        const auto id = readId();

        if (startsId3v1Tag (id, end - position))
            break;

        const auto isFormat = id == (isAiff ? "COMM" : "fmt ");
        const auto isAudio = id == (isAiff ? "SSND" : "data");
        const auto size = (std::uint32_t) (isAiff ? stream->readIntBigEndian() : stream->readInt());
        const Extent body { position + chunkHeaderSize, isAudio ? longAudioSize.value_or (size) : size };

        if (id == container || (isFormat && format) || (isAudio && audio))
            fail (severalSounds);

        if (! isChunkId (id) || body.size < 0 || body.size > end - body.start)
            fail (wrongSizes);

        if (isFormat)
            format = body;
        else if (isAudio)
            audio = body;
        else if (container == "RF64" && id == "ds64" && stream->setPosition (body.start + 8))
            longAudioSize = stream->readInt64();

        position = body.start + body.size + body.size % 2;
    }

    if (! format || ! audio)
        fail (wrongSizes);

    return { *format, *audio };
}

void SoundFile::readWavHeader (Extent format, Extent audio)
{
    constexpr int integerEncoding = 1, floatEncoding = 3, extensibleEncoding = 0xfffe;

    stream->setPosition (format.start);
    int encoding = (std::uint16_t) stream->readShort();
    numChannels = stream->readShort();
    sampleRate = stream->readInt();
    const auto statedBytesPerSecond = stream->readInt();
    const auto statedBytesPerFrame = stream->readShort();
    bitsPerSample = stream->readShort();

    if (format.size < (encoding == extensibleEncoding ? 40 : 16))
        fail (damagedFormat);

    if (encoding == extensibleEncoding && stream->setPosition (format.start + 24))
        encoding = stream->readInt();

    if (encoding != integerEncoding && encoding != floatEncoding)
        fail (otherEncoding);

    isFloat = encoding == floatEncoding;
    isUnsigned = bitsPerSample == 8;
    length = audio.size / std::max (1, bytesPerFrame());
    checkAndSeekTo (audio);

    if (statedBytesPerFrame != bytesPerFrame() || statedBytesPerSecond != sampleRate * bytesPerFrame())
        fail (damagedFormat);
}

void SoundFile::readAiffHeader (Extent format, Extent audio)
{
    if (format.size < 18)
        fail (damagedFormat);

    stream->setPosition (format.start);
    numChannels = stream->readShortBigEndian();
    length = (std::uint32_t) stream->readIntBigEndian();
    bitsPerSample = stream->readShortBigEndian();

    // The rate is an 80-bit float, and the WAV that we write holds only whole rates.
    const auto exponent = stream->readShortBigEndian() - 16383;
    const auto mantissa = (std::uint32_t) ((std::uint64_t) stream->readInt64BigEndian() >> 32);
    sampleRate = std::floor (std::ldexp ((double) mantissa, exponent - 31));

    const auto encoding = format.size > 18 ? readId() : "NONE";
    isFloat = encoding == "fl32" || encoding == "FL32";
    isBigEndian = encoding != "sowt";

    if (! isFloat && isBigEndian && encoding != "NONE" && encoding != "twos")
        fail (otherEncoding);

    // The samples follow an offset, a block size, and as many bytes as that offset says.
    stream->setPosition (audio.start);
    const auto lead = 8 + (juce::int64) (std::uint32_t) stream->readIntBigEndian();
    checkAndSeekTo ({ audio.start + lead, audio.size - lead });
}

void SoundFile::checkAndSeekTo (Extent samples)
{
    if (numChannels < 1 || sampleRate < 1.0 || sampleRate > maxSampleRate)
        fail (damagedFormat);

    if (bitsPerSample != 32 && (isFloat || (bitsPerSample != 8 && bitsPerSample != 16 && bitsPerSample != 24)))
        fail ("its samples are " + juce::String (bitsPerSample) + " bits wide");

    // Some programs count the byte that pads a chunk to an even size.
    if (const auto size = length * bytesPerFrame(); samples.size != size && samples.size != size + size % 2)
        fail (wrongSizes);

    if (! stream->setPosition (samples.start))
        fail ("a seek failed");
}

void SoundFile::read (juce::AudioBuffer<float>& audio, int numSamples)
{
    std::vector<std::uint8_t> bytes ((size_t) (numSamples * bytesPerFrame()));

    if (numSamples > 0 && stream->read (bytes.data(), (int) bytes.size()) != (int) bytes.size())
        fail ("a read fell short");

    const auto* next = bytes.data();

    for (int i = 0; i < numSamples; ++i)
        for (int channel = 0; channel < numChannels; ++channel, next += bitsPerSample / 8)
            audio.setSample (channel, i, decode (next));
}

float SoundFile::decode (const std::uint8_t* bytes) const
{
    // A sample of any width goes to the top of 32 bits, so that full scale is 2^31.
    const auto numBytes = bitsPerSample / 8;
    std::uint32_t word = 0;

    for (int i = 0; i < numBytes; ++i)
        word = word >> 8 | (std::uint32_t) bytes[isBigEndian ? numBytes - 1 - i : i] << 24;

    if (isFloat)
        return juce::readUnaligned<float> (&word);

    return (float) (std::int32_t) (isUnsigned ? word ^ 0x80000000 : word) * 0x1p-31f;
}

/** Past the end of the file it is all zeros, like every number that the stream reads there. */
std::string SoundFile::readId()
{
    std::string id (4, 0);
    stream->read (id.data(), (int) id.size());
    return id;
}

void SoundFile::fail (const juce::String& reason) const
{
    throw std::runtime_error (("cannot read " + file.getFullPathName() + ": " + reason.trim()).toStdString());
}

} // namespace vora::host
