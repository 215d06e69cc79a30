// Reading a WAV or AIFF file, and only one that will be read whole and right.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace vora::host
{

/** JUCE's readers will not do here: they take a damaged file for a short or silent one, and can hang or crash on its
    metadata. This one looks inside no chunk but the format and the audio. Every failure throws std::runtime_error.
*/
class SoundFile
{
public:
    explicit SoundFile (const juce::File&);

    double getSampleRate() const { return sampleRate; }
    int getNumChannels() const { return numChannels; }
    juce::int64 getLength() const { return length; }

    /** Puts the next samples at the start of a buffer that has the file's number of channels. */
    void read (juce::AudioBuffer<float>&, int numSamples);

private:
    struct Extent
    {
        juce::int64 start, size;
    };

    std::pair<Extent, Extent> findFormatAndAudio (const std::string& container);
    void readWavHeader (Extent format, Extent audio);
    void readAiffHeader (Extent format, Extent audio);
    void checkAndSeekTo (Extent samples);

    std::string readId();
    int bytesPerFrame() const { return numChannels * (bitsPerSample / 8); }
    float decode (const std::uint8_t* bytes) const;
    [[noreturn]] void fail (const juce::String& reason) const;

    const juce::File file;
    std::optional<juce::FileInputStream> stream;

    double sampleRate = 0.0;
    int numChannels = 0, bitsPerSample = 0;
    juce::int64 length = 0;
    bool isFloat = false, isUnsigned = false, isBigEndian = false;
};

} // namespace vora::host
