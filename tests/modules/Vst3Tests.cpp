// The built VST3 module, loaded through JUCE's plug-in hosting as a DAW would load it.
#include "tests/support/Checks.h"
#include "tests/support/OpenEditor.h"

#include <thread>

#if JUCE_LINUX
extern "C" void* XSetErrorHandler (int (*) (void*, void*)); // Xlib's own header clashes with GoogleTest
#endif

namespace vora::test
{
namespace
{

/** A loaded instance, set up and prepared like a Rig. */
struct Hosted
{
    explicit Hosted (int numChannels = 2)
    {
        const auto program = juce::File::getSpecialLocation (juce::File::currentExecutableFile);
        const auto path = program.getSiblingFile (VORA_VST3_PATH).getFullPathName();

        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, path);

        if (found.size() != 1)
            throw std::runtime_error ("not exactly one plug-in in " + path.toStdString());

        juce::String error;
        plugin = format.createInstanceFromDescription (*found[0], rate, Rig::blockSize, error);

        if (plugin == nullptr)
            throw std::runtime_error (error.toStdString());

        const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
        EXPECT_TRUE (plugin->setBusesLayout ({ { channels }, { channels } }));
        plugin->prepareToPlay (rate, Rig::blockSize);
    }

    void set (const Settings& settings)
    {
        for (const auto& row : parameterTable)
            plugin->getParameters()[row.index]->setValueNotifyingHost (settings[(size_t) row.index]);
    }

    Audio render (Audio audio)
    {
        juce::MidiBuffer midi;
        return inBlocks (std::move (audio), Rig::blockSize, [&] (Audio& block) { plugin->processBlock (block, midi); });
    }

    static constexpr double rate = 48000.0;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

struct Vst3 : testing::Test
{
    // On Linux, JUCE's wrapper runs a message thread of its own inside the module, and JUCE objects to two results:
    // the latency is announced from that thread, and the image cache's timer is deleted from the host's.
    const ToleratedAssertions wrappersOwnThread { "juce_VST3PluginFormat.cpp:3635", "juce_Timer.cpp:325" };
};

TEST_F (Vst3, IntroducesItself)
{
    const Hosted hosted;
    const auto description = hosted.plugin->getPluginDescription();

    EXPECT_EQ (description.name, "VORA");
    EXPECT_EQ (description.manufacturerName, "Brannvold");
    EXPECT_EQ (description.version, "1.1.1");
    EXPECT_FALSE (description.isInstrument || hosted.plugin->acceptsMidi() || hosted.plugin->producesMidi());

    std::vector<std::pair<juce::String, float>> parameters;

    for (const auto* parameter : hosted.plugin->getParameters())
        if (parameter != hosted.plugin->getBypassParameter())
            parameters.emplace_back (parameter->getName (100), parameter->getDefaultValue());

    using testing::Pair;
    EXPECT_THAT (parameters,
                 ElementsAre (Pair ("Vor", 0.1f), Pair ("Type", 0.0f), Pair ("Bypass", 0.0f), Pair ("Output", 0.5f)));
}

TEST_F (Vst3, SoundsLikeTheProcessorInMonoAndStereo)
{
    for (const auto numChannels : { 1, 2 })
    {
        Hosted hosted (numChannels);
        Rig direct (Hosted::rate, numChannels);
        const auto input = noiseBursts (numChannels, 4096);

        for (const auto& settings : { Settings { 0.6f, 1.0f, 0.0f, 0.75f }, Settings { 0.25f, 0.0f, 0.0f, 0.5f } })
        {
            hosted.set (settings);
            direct.set (settings);
            EXPECT_TRUE (sameBits (hosted.render (input), direct.render (input)));
        }
    }
}

TEST_F (Vst3, CarriesItsStateToASecondInstance)
{
    const Settings settings { 0.8f, 1.0f, 0.0f, 0.3f };
    Hosted first, second;
    first.set (settings);
    first.render (silence (2, 16));

    juce::MemoryBlock state;
    first.plugin->getStateInformation (state);
    second.plugin->setStateInformation (state.getData(), (int) state.getSize());

    Rig direct;
    direct.restore (settings);
    EXPECT_EQ (second.plugin->getParameters()[vorIndex]->getValue(), 0.8f);
    EXPECT_TRUE (sameBits (second.render (noiseBursts (2, 4096)), direct.render (noiseBursts (2, 4096))));
}

TEST_F (Vst3, ReportsItsLatencyAndKeepsItUnderTheHostsBypass)
{
    Hosted hosted;

    // The module announces its latency through the message loop.
    runMessageLoopUntil ([&] { return hosted.plugin->getLatencySamples() != 0; });
    EXPECT_EQ (hosted.plugin->getLatencySamples(), 959);

    const auto input = noiseBursts (2, 4096);
    hosted.plugin->getBypassParameter()->setValueNotifyingHost (1.0f);
    EXPECT_TRUE (sameBits (hosted.render (input), delayed (input, 959)));
}

TEST_F (Vst3, TheEditorOpensAndClosesWithoutDisturbingTheAudio)
{
#if JUCE_LINUX
    // With no window manager, JUCE sets properties that the display does not know. A JUCE application ignores the
    // errors; a console program has to say so.
    XSetErrorHandler ([] (void*, void*) { return 0; });
#endif

    Hosted hosted;
    std::atomic<bool> stop { false };
    std::atomic<int> numBlocks { 0 };

    std::thread audioThread (
        [&]
        {
            Rig direct;
            const auto input = noiseBursts (2, Rig::blockSize);

            for (; ! stop; ++numBlocks)
                ASSERT_TRUE (sameBits (hosted.render (input), direct.render (input)));
        });

    OpenEditor editor;
    auto step = 0, blocksSeen = 0;

    // Three times open for twenty steps, and audio must have run between any two steps.
    runMessageLoopUntil (
        [&]
        {
            if (std::exchange (blocksSeen, numBlocks) == numBlocks)
                return HasFailure();

            if (step % 20 == 0)
            {
                editor = openEditor (*hosted.plugin);
                editor->addToDesktop (0);
                editor->setVisible (true);
            }
            else if (step % 20 == 19)
            {
                editor.reset();
            }

            if (editor != nullptr)
            {
                EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 414 528");
            }

            return ++step == 59;
        });

    // The last closing comes after the loop. Inside it, JUCE's Linux host may still have an event queued for the
    // window, which leaves a stale entry that it asserts on unless another window opens.
    editor.reset();

    stop = true;
    audioThread.join();
}

} // namespace
} // namespace vora::test
