/*
 * Runs vora-host's commands on sound files made on the spot and checks the exit status, the
 * printed text and the files left behind. Most tests call the command line inside this process,
 * through a fixture that works in a scratch folder of its own. Damaged or unusual inputs are built
 * byte by byte with small helpers, or by patching a good file at a known offset. On Linux, further
 * tests start the built program as a child process, or change limits and signals of this one, to
 * try full disks, special files, odd names and interruptions.
 */
#include "host/CommandLine.h"
#include "host/OfflineRender.h"
#include "host/SoundFile.h"
#include "tests/support/Checks.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <fstream>
#include <iterator>

#if JUCE_LINUX
    #include <csignal>
    #include <sys/resource.h>
    #include <sys/stat.h>
    #include <sys/wait.h>
    #include <unistd.h>
#endif

namespace vora::test
{
namespace
{

using namespace std::string_literals;

// Puts the lowest byte first: 48000 is 0xbb80, so four bytes of it are 80 bb 00 00. Bits that do
// not fit in numBytes are dropped silently.
std::string littleEndian (size_t value, size_t numBytes)
{
    std::string bytes;

    for (; bytes.size() < numBytes; value >>= 8)
        bytes += (char) (value & 0xff);

    return bytes;
}

// The size field counts the body alone. A body of odd length gets one zero byte behind it that the
// size leaves out: "odd" is stored with size 3 and takes 4 bytes.
std::string chunk (const std::string& id, const std::string& body)
{
    return id + littleEndian (body.size(), 4) + body + std::string (body.size() % 2, 0);
}

/** A 16-bit mono WAV at 48 kHz, with these chunks after its format. The first of them starts at byte 36. */
std::string wavWith (const std::string& chunks)
{
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The
    // fields are PCM, one channel, the rate, 96000 bytes a second, 2 bytes a frame and 16 bits.
    const auto format = "\1\0\1\0"s + littleEndian (48000, 4) + littleEndian (96000, 4) + "\2\0\x10\0"s;
    return chunk ("RIFF", "WAVE" + chunk ("fmt ", format) + chunks);
}

// Overwrites as many bytes as the patch holds, so the length stays the same as long as the patch
// fits. A patch with zero bytes in it needs the s suffix.
std::string patched (std::string bytes, size_t position, const std::string& patch)
{
    return bytes.replace (position, patch.size(), patch);
}

// numBytes must not exceed the size: the subtraction would wrap round and the whole string would
// come back.
std::string cutBy (const std::string& bytes, size_t numBytes) { return bytes.substr (0, bytes.size() - numBytes); }

/** Runs vora-host's commands in an empty folder. */
struct CommandLine : testing::Test
{
    // The commands name their files relative to the current folder, so it moves to the scratch
    // folder for the whole test.
    CommandLine()
    {
        folder.createDirectory();
        folder.setAsCurrentWorkingDirectory();
    }

    ~CommandLine() override
    {
        // Leaves the folder before deleting it, so that the process is not left in a folder that
        // no longer exists.
        previousFolder.setAsCurrentWorkingDirectory();
        folder.deleteRecursively();
    }

    // Splits the line at white space, so an argument cannot contain a space. Both streams are
    // emptied first, so they hold the text of the latest run alone.
    int run (const juce::String& line)
    {
        out.str ({});
        errors.str ({});
        std::istringstream words (line.toStdString());
        return host::runCommandLine ({ std::istream_iterator<std::string> (words), {} }, out, errors);
    }

    juce::File file (const char* name) const { return folder.getChildFile (name); }

    // A FileOutputStream appends to a file that already exists, so callers that reuse a name
    // delete the file first. The writer owns the stream and completes the header when it is
    // destroyed on return.
    void write (const char* name, const Audio& audio, juce::AudioFormat& format, double rate, int numBits)
    {
        const std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
            new juce::FileOutputStream (file (name)), rate, (unsigned) audio.getNumChannels(), numBits, {}, 0));
        writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    void writeWav (const char* name, const Audio& audio, double rate = 48000.0)
    {
        juce::WavAudioFormat format;
        // JUCE stores 32-bit WAV as floating point, so the samples reach the file without being
        // rounded to integers.
        write (name, audio, format, rate, 32);
    }

    std::string load (const char* name) const
    {
        juce::MemoryBlock bytes;
        file (name).loadFileAsData (bytes);
        return { bytes.begin(), bytes.end() };
    }

    void save (const char* name, const std::string& bytes) { file (name).replaceWithData (bytes.data(), bytes.size()); }

    // Reads with JUCE's own reader, so that rendered files are checked independently of
    // host::SoundFile, which readSoundFile below puts to the test.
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

    Audio readSoundFile (const char* name, double expectedRate)
    {
        host::SoundFile sound (file (name));
        EXPECT_EQ (sound.getSampleRate(), expectedRate);

        Audio audio (sound.getNumChannels(), (int) sound.getLength());
        sound.read (audio, audio.getNumSamples());
        return audio;
    }

    // Expects a failing run to leave things as they were: out.wav keeps its text, and no file
    // appears or vanishes. It rewrites out.wav on each call, so one case cannot affect the next.
    void expectCleanFailure (const juce::String& line, const char* complaint)
    {
        SCOPED_TRACE (line);
        file ("out.wav").replaceWithText ("precious");
        const auto numFiles = folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories);

        EXPECT_NE (run (line), 0);
        EXPECT_THAT (errors.str(), testing::HasSubstr (complaint));
        // The first newline has to be the last character, which rules out both a second line and a
        // missing line end.
        EXPECT_EQ (errors.str().find ('\n'), errors.str().size() - 1) << "one line";
        EXPECT_EQ (file ("out.wav").loadFileAsString(), "precious");
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), numFiles);
    }

    const juce::File previousFolder = juce::File::getCurrentWorkingDirectory();
    // Built from previousFolder, which therefore has to be declared first. The random name keeps
    // tests that run at the same time apart.
    const juce::File folder = previousFolder.getChildFile ("scratch-" + juce::Uuid().toString());
    std::ostringstream out, errors;
};

TEST_F (CommandLine, DescribesTheIdentityThatSavedProjectsRelyOn)
{
    // The text is compared whole, so a changed ID, default, order or even space fails the test.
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
    // The latency is in samples: 48000 * 0.02 - 1 = 959. It does not simply follow the rate, as
    // 22050 Hz has the same 881 as 44100 Hz. The third case renders a file onto itself, and the
    // last has no samples at all.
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
        // Adds silence as long as the latency, so that the end of the sound still comes out of the
        // processor. In the first case 5959 samples go in, and dropping the first 959 of the
        // result leaves the 5000 to compare.
        input.setSize (numChannels, length + latency, true, true);
        auto expected = rig.render (input);

        EXPECT_TRUE (sameBits (readFloatWav (output, rate), slice (expected, latency, length))) << rate << " Hz";
    }
}

TEST_F (CommandLine, ReadsEveryWidthToTheSameBitsAsJuce)
{
    constexpr int length = 101; // odd, so that some files end in a pad byte
    juce::WavAudioFormat wav;
    juce::AiffAudioFormat aiff;

    // Asks each format for its bit depths, so the test covers whatever depths JUCE can write.
    for (auto* format : std::initializer_list<juce::AudioFormat*> { &wav, &aiff })
        for (const auto numBits : format->getPossibleBitDepths())
            for (const auto numChannels : { 1, 2 })
            {
                SCOPED_TRACE (format->getFormatName() + " of " + juce::String (numBits) + " bits");
                // Both formats and all widths share this name, and the writer would append to an
                // old file.
                file ("in").deleteFile();
                write ("in", noiseBursts (numChannels, length), *format, 44100.0, numBits);

                const std::unique_ptr<juce::AudioFormatReader> reader (
                    format->createReaderFor (new juce::FileInputStream (file ("in")), true));
                Audio expected (numChannels, length);
                reader->read (&expected, 0, length, 0, true, true);

                EXPECT_TRUE (sameBits (readSoundFile ("in", 44100.0), expected));
            }
}

TEST_F (CommandLine, FindsTheSamplesInEveryLayoutAndAmongAnyMetadata)
{
    // As 16-bit little-endian numbers these are 0x4000 and 0x8000, that is 16384 / 32768 = 0.5 and
    // -32768 / 32768 = -1.
    const auto samples = "\0\x40\0\x80"s, audio = chunk ("data", samples), wav = wavWith (audio);
    // The 64-bit sizes that RF64 uses where its 32-bit fields hold 0xffffffff. The file has 12
    // bytes of header, 36 of this chunk and 36 of format and audio, 84 in all, and 84 - 8 = 76.
    const auto longSizes = chunk ("ds64", littleEndian (76, 8) + littleEndian (4, 8) + std::string (12, 0));

    // Two mono frames at 48 kHz, behind an offset of two bytes.
    const auto aifc = [] (const std::string& encoding, const std::string& bytes)
    {
        // Big-endian, as AIFF wants it, but with one byte that varies, so it is good for values up
        // to 255. The bit depth below comes from the data: two frames in 4 bytes give 4 * 4 = 16
        // bits, and in 8 bytes 32.
        const auto size = [] (size_t value) { return "\0\0\0"s + (char) value; };
        return "FORM" + size (54 + bytes.size()) + "AIFCCOMM" + size (24) + "\0\1"s + size (2) + '\0'
               + (char) (bytes.size() * 4) + "\x40\x0e\xbb\x80\0\0\0\0\0\0"s + encoding + "\0\0SSND"s
               + size (10 + bytes.size()) + size (2) + size (0) + "??" + bytes;
    };

    // Every entry holds the same two frames. The marker's inner size is nonsense while its LIST
    // has the right size, so a reader gets past it by the outer size.
    const std::pair<const char*, std::string> cases[] {
        { "a chunk of odd size", wavWith (chunk ("note", "odd") + audio) },
        { "nonsense inside markers", wavWith (audio + chunk ("LIST", "adtllabl\xff\xff\xff\x7f")) },
        { "an appended tag", wav + "TAG" + std::string (125, ' ') },
        { "32-bit integers",
          patched (wavWith (chunk ("data", "\0\0\0\x40\0\0\0\x80"s)), 28, littleEndian (192000, 4) + "\4\0\x20"s) },
        { "RF64", "RF64\xff\xff\xff\xffWAVE" + longSizes + patched (wav, 40, "\xff\xff\xff\xff").substr (12) },
        { "little-endian AIFF", aifc ("sowt", samples) },
        { "float AIFF", aifc ("fl32", "\x3f\0\0\0\xbf\x80\0\0"s) },
    };

    Audio expected (1, 2);
    expected.setSample (0, 0, 0.5f);
    expected.setSample (0, 1, -1.0f);

    for (const auto& [what, bytes] : cases)
    {
        SCOPED_TRACE (what);
        save ("in", bytes);
        EXPECT_TRUE (sameBits (readSoundFile ("in", 48000.0), expected));
    }
}

TEST_F (CommandLine, BadInputGetsOneLineAndChangesNoFile)
{
    writeWav ("in.wav", noiseBursts (2, 3000));
    writeWav ("three.wav", noiseBursts (3, 100));
    file ("text.wav").replaceWithText ("not audio");
    file ("folder").createDirectory();

    juce::AiffAudioFormat aiffFormat;
    write ("24.aiff", noiseBursts (1, 100), aiffFormat, 48000.0, 24);
    const auto aiff = load ("24.aiff"); // its frame count is at byte 22, and the size of its audio at 42
    const auto audio = chunk ("data", std::string (200, 'x')), wav = wavWith (audio);
    const auto markers = chunk ("LIST", "adtl" + chunk ("labl", "\1\0\0\0verse 1\0"s));
    const auto zero = littleEndian (0, 4), unknown = littleEndian (0xffffffff, 4);

    save ("cut.wav", cutBy (load ("in.wav"), 8));
    save ("cut.aiff", cutBy (aiff, 8));
    save ("header.wav", wav.substr (0, 36));
    // The data size says 0 although 200 bytes follow. In silent-take.wav the sizes agree with each
    // other, but 200 zero bytes lie behind the end they give.
    save ("unfinished.wav", patched (wav, 40, zero));
    save ("silent-take.wav", wavWith (chunk ("data", "")) + std::string (200, 0));
    save ("unfinished.aiff", patched (aiff, 22, zero));
    // The list takes 8 + 4 + 8 + 12 = 32 bytes. Without the last 14 the audio is still complete,
    // yet the file counts as cut short.
    save ("markers.wav", cutBy (wavWith (audio + markers), 14));
    // Here the RIFF size matches the file and only the cue chunk claims more than there is, so the
    // complaint is damage and not a cut.
    save ("cue.wav", wavWith (audio + "cue " + littleEndian (0x7ffffff0, 4) + zero));
    save ("joined.wav", wav + wav);
    save ("two-takes.wav", wavWith (audio + audio));
    // Both size fields are unknown here, and all three are zero in the AIFF below. That sets these
    // apart from the unfinished files, where a single field is zero.
    save ("piped.wav", patched (patched (wav, 4, unknown), 40, unknown));
    save ("piped.aiff", patched (patched (patched (aiff, 4, zero), 22, zero), 42, zero));
    save ("20.aiff", patched (aiff, 27, "\x14"));
    save ("mu-law.wav", patched (wav, 20, "\7"));
    save ("no-channels.aiff", patched (aiff, 21, "\0"s));
    save ("no-rate.aiff", patched (aiff, 28, zero));
    // Turns the rate from 0xbb80 into 0x1180, which is 4480 Hz. It then contradicts the 96000
    // bytes a second at 2 bytes a frame.
    save ("wrong-rate.wav", patched (wav, 25, "\x11"));

    // A FLAC of unknown length that is cut before its first frame, and the start of an Ogg-FLAC.
    save ("cut.flac", "fLaC\x80\0\0\x22\x10\0\x10\0\0\0\0\0\0\0\x0a\xc4\x42\xf0"s + std::string (20, 0));
    save ("flac.ogg", "OggS\0\2"s + std::string (20, 0) + "\1\x33\177FLAC");

    // Each complaint is a part of the expected message. The option values cover both sides of the
    // range from 0 to 1, a nan, a missing number and a number with text behind it.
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
        { "render text.wav out.wav", "not a WAV or AIFF" },
        { "render cut.flac out.wav", "not a WAV or AIFF" },
        { "render flac.ogg out.wav", "not a WAV or AIFF" },
        { "render cut.wav out.wav", "cut short" },
        { "render cut.aiff out.wav", "cut short" },
        { "render header.wav out.wav", "cut short" },
        { "render markers.wav out.wav", "cut short" },
        { "render unfinished.wav out.wav", "sizes in its header" },
        { "render silent-take.wav out.wav", "sizes in its header" },
        { "render unfinished.aiff out.wav", "sizes in its header" },
        { "render cue.wav out.wav", "damaged" },
        { "render piped.wav out.wav", "to a pipe" },
        { "render piped.aiff out.wav", "to a pipe" },
        { "render joined.wav out.wav", "more than one" },
        { "render two-takes.wav out.wav", "more than one" },
        { "render 20.aiff out.wav", "20 bits" },
        { "render mu-law.wav out.wav", "encoding" },
        { "render no-channels.aiff out.wav", "damaged" },
        { "render no-rate.aiff out.wav", "damaged" },
        { "render wrong-rate.wav out.wav", "damaged" },
        { "render folder out.wav", "not a file" },
        { "render in.wav out.wav/", "not the name of a file" },
        { "render three.wav out.wav", "not 3 channels" },
        { "render in.wav folder", "cannot write" },
        { "render in.wav nowhere/out.wav", "cannot write" },
    };

    for (const auto& [line, complaint] : cases)
        expectCleanFailure (line, complaint);

    // The flag belongs to the whole process, so it has to be cleared again or later renders would
    // stop as well.
    host::renderInterrupted = true;
    expectCleanFailure ("render in.wav out.wav", "interrupted");
    host::renderInterrupted = false;
}

#if JUCE_LINUX

/** Starts the built program, which is told to leave no core file. */
pid_t startRender (const char* input, const char* output)
{
    const auto process = fork();

    if (process == 0)
    {
        // Limits survive execl. SIGQUIT dumps core by default, and a core file in the scratch
        // folder would upset the tests that count files.
        const rlimit none {};
        setrlimit (RLIMIT_CORE, &none);
        execl (VORA_HOST_PATH, "vora-host", "render", input, output, nullptr);
        // Reached only if execl failed. _exit skips the exit handlers and stream flushing that the
        // child copied from the test process.
        _exit (EXIT_FAILURE);
    }

    if (process < 0)
        throw std::runtime_error ("cannot start vora-host");

    return process;
}

// Returns the raw status: 0 means a normal exit with code 0, and anything else has to be taken
// apart with the W macros.
int waitFor (pid_t process)
{
    auto status = 0;
    waitpid (process, &status, 0);
    return status;
}

TEST_F (CommandLine, AFullDiskIsAFailureHoweverLateItFills)
{
    writeWav ("in.wav", noiseBursts (2, 20000));
    ASSERT_EQ (run ("render in.wav out.wav"), 0);
    const auto fullSize = (rlim_t) file ("out.wav").getSize();

    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error instead, much as on a full disk.
    std::signal (SIGXFSZ, SIG_IGN);

    // The first limit stops the render midway, the second at the very last byte.
    for (const auto room : { fullSize / 2, fullSize - 1 })
    {
        // Only the soft limit goes down. A process without privileges could not raise the hard one
        // again afterwards.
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

    // At this point out.wav holds the text from the check above. Finding 100 samples in it later
    // shows that the render followed the link.
    file ("out.wav").createSymbolicLink (file ("link.wav"), false);
    ASSERT_EQ (run ("render in.wav link.wav"), 0);
    EXPECT_EQ (readFloatWav ("out.wav", 48000.0).getNumSamples(), 100);
}

TEST_F (CommandLine, RefusesANameThatIsNotUtf8HoweverItIsReached)
{
    writeWav ("in.wav", noiseBursts (1, 100));
    // A lone b1 is not valid UTF-8, and c0 b1 in the list below is an overlong form of the
    // character 1. The link has a plain name, but its target does not.
    ASSERT_EQ (symlink ("take\xb1.wav", "link.wav"), 0);
    save ("take1.wav", "precious"); // what JUCE makes of these names
    std::ofstream ("take\xb1.wav") << "older";

    for (const auto* name : { "take\xb1.wav", "take\xc0\xb1.wav", "link.wav" })
    {
        // Starts the real program, because run() takes a juce::String and could not carry these
        // bytes unchanged.
        EXPECT_NE (waitFor (startRender ("in.wav", name)), 0);
        EXPECT_EQ (load ("take1.wav"), "precious");
    }

    // JUCE cannot tidy these away.
    std::remove ("take\xb1.wav");
    std::remove ("link.wav");

    ASSERT_EQ (waitFor (startRender ("in.wav", "tåke±.wav")), 0);
    EXPECT_TRUE (std::filesystem::exists ("tåke±.wav"));
}

TEST_F (CommandLine, ASignalEndsTheProgramAndLeavesNoPartialFile)
{
    constexpr size_t hours = 1 << 30; // of silence, which takes no room on the disk
    // The RIFF size covers 36 bytes of headers plus the audio. Only the header is written here,
    // and resize_file then extends the file with a hole that reads as zeros.
    save ("in.wav", patched (wavWith ("data" + littleEndian (hours, 4)), 4, littleEndian (36 + hours, 4)));
    std::filesystem::resize_file ("in.wav", 44 + hours);

    const auto numFiles = [this] { return folder.getNumberOfChildFiles (juce::File::findFiles); };

    for (const auto signal : { SIGINT, SIGTERM, SIGQUIT })
    {
        const auto program = startRender ("in.wav", "out.wav");

        // Waits up to 3000 * 10 ms, or 30 seconds, for a second file beside in.wav, so that the
        // signal arrives while the render is writing.
        for (int i = 0; i < 3000 && numFiles() == 1; ++i)
            juce::Thread::sleep (10);

        EXPECT_EQ (numFiles(), 2);
        kill (program, signal);

        const auto status = waitFor (program);
        // The program has to die of the signal itself and not exit with a code, so that its parent
        // can tell it was interrupted.
        EXPECT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == signal) << "signal " << signal;
        // An assertion, because the next round's wait relies on in.wav being alone again.
        ASSERT_EQ (numFiles(), 1);
    }
}

#endif

} // namespace
} // namespace vora::test
