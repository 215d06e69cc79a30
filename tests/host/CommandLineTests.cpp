#include "host/CommandLine.h"
#include "host/OfflineRender.h"
#include "tests/support/Checks.h"

#include <juce_audio_formats/juce_audio_formats.h>

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
    #include <sys/stat.h>
#endif

namespace vora::test
{
namespace
{

/** Runs vora-host's commands in an empty folder. */
struct CommandLine : testing::Test
{
    CommandLine()
    {
        folder.createDirectory();
        folder.setAsCurrentWorkingDirectory();
    }

    ~CommandLine() override
    {
        previousFolder.setAsCurrentWorkingDirectory();
        folder.deleteRecursively();
    }

    int run (const juce::String& line)
    {
        out.str ({});
        errors.str ({});
        return host::runCommandLine (juce::StringArray::fromTokens (line.trim(), false), out, errors);
    }

    juce::File file (const char* name) const { return folder.getChildFile (name); }

    void write (const char* name, const Audio& audio, juce::AudioFormat&& format, double rate, int numBits)
    {
        const std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
            new juce::FileOutputStream (file (name)), rate, (unsigned) audio.getNumChannels(), numBits, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    void writeWav (const char* name, const Audio& audio, double rate = 48000.0)
    {
        write (name, audio, juce::WavAudioFormat(), rate, 32);
    }

    void copyAltered (const char* from, const char* to, const std::function<void (juce::MemoryBlock&)>& alter)
    {
        juce::MemoryBlock bytes;
        file (from).loadFileAsData (bytes);
        alter (bytes);
        file (to).replaceWithData (bytes.getData(), bytes.getSize());
    }

    static void cutShort (juce::MemoryBlock& bytes) { bytes.setSize (bytes.getSize() - 8); }

    Audio readFloatWav (const char* name, double expectedRate)
    {
        const std::unique_ptr<juce::AudioFormatReader> reader (
            juce::WavAudioFormat().createReaderFor (new juce::FileInputStream (file (name)), true));
        EXPECT_TRUE (reader->usesFloatingPointData);
        EXPECT_EQ (reader->sampleRate, expectedRate);

        Audio audio ((int) reader->numChannels, (int) reader->lengthInSamples);
        reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
        return audio;
    }

    void expectCleanFailure (const juce::String& line, const char* complaint)
    {
        SCOPED_TRACE (line);
        file ("out.wav").replaceWithText ("precious");
        const auto numFiles = folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);

        EXPECT_NE (run (line), 0);
        EXPECT_THAT (errors.str(), testing::HasSubstr (complaint));
        EXPECT_EQ (errors.str().find ('\n'), errors.str().size() - 1) << "one line";
        EXPECT_EQ (file ("out.wav").loadFileAsString(), "precious");
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), numFiles);
    }

    const juce::File previousFolder = juce::File::getCurrentWorkingDirectory();
    const juce::File folder = previousFolder.getChildFile ("scratch-" + juce::Uuid().toString());
    std::ostringstream out, errors;
};

TEST_F (CommandLine, DescribesTheIdentityThatSavedProjectsRelyOn)
{
    ASSERT_EQ (run ("describe"), 0);
    EXPECT_EQ (out.str(), R"(Effect: com.brannvold.vora
Names: VORA
Manufacturer: Brannvold
Category: 64
Package names: VORA, VORA
Package version: 0x010101 (1.1.1)
MIDI: no
Meters: 0
Side chains: 0
Auxiliary outputs: 0

Component: Mono to Mono
   11 manufacturer ID: Brnv
   12 product ID: Tzwo
   60 can bypass: 1
   51 input stem format: 0x00000001
   52 output stem format: 0x00000001
   13 native plug-in ID: jcbb
   14 AudioSuite plug-in ID: jybb
  304 supports multi-mono: 1

Component: Stereo to Stereo
   11 manufacturer ID: Brnv
   12 product ID: Tzwo
   60 can bypass: 1
   51 input stem format: 0x00010002
   52 output stem format: 0x00010002
   13 native plug-in ID: jccc
   14 AudioSuite plug-in ID: jycc
  304 supports multi-mono: 1

Parameters:
  0Vor: Vor, default 0.1
  1Type: Type, default 0
  2Bypass: Bypass, default 0
  3Output: Output, default 0.5
  MasterBypassID: Master Bypass, default 0
)");

    EXPECT_EQ (run ("render --help"), 0);
    EXPECT_THAT (out.str(), testing::HasSubstr ("Usage:"));
}

TEST_F (CommandLine, RendersWhatTheProcessorMakesWithTheLatencyTakenOut)
{
    const struct
    {
        double rate;
        int numChannels, length, latency;
        const char *options, *output;
        Settings settings;
    } cases[] {
        { 48000.0, 2, 5000, 959, "--vor 0.8 --type 1 --output .25", "out.wav", { 0.8f, 1.0f, 0.0f, 0.25f } },
        { 96000.0, 1, 100, 1919, "--bypass 1", "out.wav", { 0.1f, 0.0f, 1.0f, 0.5f } },
        { 22050.0, 1, 2048, 881, "", "in.wav", { 0.1f, 0.0f, 0.0f, 0.5f } },
        { 44100.0, 2, 0, 881, "", "out.wav", { 0.1f, 0.0f, 0.0f, 0.5f } },
    };

    for (const auto& [rate, numChannels, length, latency, options, output, settings] : cases)
    {
        auto input = noiseBursts (numChannels, length);
        file ("in.wav").deleteFile();
        writeWav ("in.wav", input, rate);
        ASSERT_EQ (run (juce::String ("render in.wav ") + output + " " + options), 0) << errors.str();

        Rig rig (rate, numChannels);
        rig.restore (settings);
        input.setSize (numChannels, length + latency, true, true);
        auto expected = rig.render (input);

        EXPECT_TRUE (sameBits (readFloatWav (output, rate), slice (expected, latency, length))) << rate << " Hz";
    }
}

TEST_F (CommandLine, BadInputGetsOneLineAndChangesNoFile)
{
    writeWav ("in.wav", noiseBursts (2, 3000));
    writeWav ("three.wav", noiseBursts (3, 100));
    file ("text.wav").replaceWithText ("not audio");
    file ("folder").createDirectory();

    copyAltered ("in.wav", "cut.wav", cutShort);

    write ("24.aiff", noiseBursts (1, 100), juce::AiffAudioFormat(), 48000.0, 24);
    copyAltered ("24.aiff", "20.aiff", [] (juce::MemoryBlock& bytes) { bytes[27] = 20; }); // the sample size

    const std::pair<const char*, const char*> cases[] {
        { "", "no command" },
        { "play", "unknown command play" },
        { "describe in.wav", "no arguments" },
        { "render in.wav", "one output file" },
        { "render in.wav out.wav more.wav", "one output file" },
        { "render in.wav out.wav --loud 1", "unknown option --loud" },
        { "render in.wav out.wav --vor", "--vor needs a number" },
        { "render in.wav out.wav --vor 1.01", "--vor needs a number" },
        { "render in.wav out.wav --type -0.1", "--type needs a number" },
        { "render in.wav out.wav --bypass nan", "--bypass needs a number" },
        { "render in.wav out.wav --output 0.5dB", "--output needs a number" },
        { "render missing.wav out.wav", "no such file" },
        { "render text.wav out.wav", "not a sound file" },
        { "render cut.wav out.wav", "cut short" },
        { "render 20.aiff out.wav", "20 bits" },
        { "render folder out.wav", "not a file" },
        { "render in.wav out.wav/", "not the name of a file" },
        { "render three.wav out.wav", "not 3 channels" },
        { "render in.wav folder", "cannot write" },
        { "render in.wav nowhere/out.wav", "cannot write" },
    };

    for (const auto& [line, complaint] : cases)
        expectCleanFailure (line, complaint);

    host::renderInterrupted = true;
    expectCleanFailure ("render in.wav out.wav", "interrupted");
    host::renderInterrupted = false;
}

#if JUCE_LINUX

TEST_F (CommandLine, ReadsCompressedFilesOnlyIfTheyAreIntact)
{
    write ("in.flac", noiseBursts (2, 40000), juce::FlacAudioFormat(), 44100.0, 16);
    write ("in.ogg", noiseBursts (2, 40000), juce::OggVorbisAudioFormat(), 44100.0, 16);

    for (const auto* name : { "in.flac", "in.ogg" })
    {
        SCOPED_TRACE (name);
        ASSERT_EQ (run (juce::String ("render ") + name + " out.wav"), 0) << errors.str();
        EXPECT_EQ (readFloatWav ("out.wav", 44100.0).getNumSamples(), 40000);

        copyAltered (name, "cut", cutShort);
        expectCleanFailure ("render cut out.wav", "cut short or damaged");

        copyAltered (name, "flipped", [] (juce::MemoryBlock& bytes) { bytes[bytes.getSize() * 2 / 3] ^= 1; });
        expectCleanFailure ("render flipped out.wav", "cut short or damaged");
    }
}

TEST_F (CommandLine, AFullDiskIsAFailureHoweverLateItFills)
{
    writeWav ("in.wav", noiseBursts (2, 20000));
    ASSERT_EQ (run ("render in.wav out.wav"), 0);
    const auto fullSize = (rlim_t) file ("out.wav").getSize();

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    std::signal (SIGXFSZ, SIG_IGN);

    for (const auto room : { fullSize / 2, fullSize - 1 })
    {
        const rlimit limit { room, usual.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
        expectCleanFailure ("render in.wav out.wav", "disk full");
        setrlimit (RLIMIT_FSIZE, &usual);
    }
}

TEST_F (CommandLine, WritesThroughALinkAndNeverReplacesASpecialFile)
{
    writeWav ("in.wav", noiseBursts (1, 100));

    mkfifo ("pipe", 0600);
    expectCleanFailure ("render in.wav pipe", "not a writable file");

    file ("out.wav").createSymbolicLink (file ("link.wav"), false);
    ASSERT_EQ (run ("render in.wav link.wav"), 0);
    EXPECT_EQ (readFloatWav ("out.wav", 48000.0).getNumSamples(), 100);
}

#endif

} // namespace
} // namespace vora::test
