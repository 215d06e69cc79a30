// The built modules, loaded through JUCE's plug-in hosting as a DAW would load them.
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
    // Finds the plug-in, creates it, sets its layout and prepares it, in that order. The format is
    // needed during construction only: loadVst3() passes a temporary that is gone when the
    // instance is used.
    Hosted (juce::AudioPluginFormat&& format, const juce::String& path, int numChannels = 2)
    {
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, path);

        // A constructor cannot use GoogleTest's ASSERT macros, which return a value-less result.
        // Throwing fails the test and keeps a Hosted without a plug-in from existing.
        if (found.size() != 1)
            throw std::runtime_error ("not exactly one plug-in in " + path.toStdString());

        juce::String error;
        plugin = format.createInstanceFromDescription (*found[0], rate, Rig::blockSize, error);

        if (plugin == nullptr)
            throw std::runtime_error (error.toStdString());

        const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
        // The layout comes before prepareToPlay, so that the plug-in prepares for the channel
        // count under test.
        EXPECT_TRUE (plugin->setBusesLayout ({ { channels }, { channels } }));
        plugin->prepareToPlay (rate, Rig::blockSize);
    }

    /** By name, because a format may list them in an order of its own. */
    juce::AudioProcessorParameter& parameter (int index) const
    {
        // The host's bypass is passed over because the plug-in has an ordinary parameter that is
        // also called "Bypass", and the name alone could not tell them apart.
        for (auto* candidate : plugin->getParameters())
            if (candidate != plugin->getBypassParameter()
                && candidate->getName (100) == parameterTable[(size_t) index].name)
                return *candidate;

        throw std::runtime_error ("a parameter is missing");
    }

    void set (const Settings& settings)
    {
        for (const auto& row : parameterTable)
            parameter (row.index).setValueNotifyingHost (settings[(size_t) row.index]);
    }

    // Works on a copy of the audio, cut into blocks no longer than the size given to
    // prepareToPlay. The plug-in keeps its state between calls, so one render continues where the
    // last one stopped.
    Audio render (Audio audio)
    {
        juce::MidiBuffer midi;
        return inBlocks (std::move (audio), Rig::blockSize, [&] (Audio& block) { plugin->processBlock (block, midi); });
    }

    static constexpr double rate = 48000.0;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};

Hosted loadVst3 (int numChannels = 2)
{
    // The path is taken relative to the test program, so the working directory does not matter.
    const auto module =
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (VORA_VST3_PATH);
    return { juce::VST3PluginFormat(), module.getFullPathName(), numChannels };
}

// Compares the module with a Rig bit by bit. The hosted instance must not have played anything
// yet, since the Rig starts fresh. The second settings follow on the first without a new
// preparation, so both sides also carry the same tail over.
void expectSoundOfTheProcessor (Hosted& hosted, int numChannels)
{
    Rig direct (Hosted::rate, numChannels);
    const auto input = noiseBursts (numChannels, 4096);

    for (const auto& settings : { Settings { 0.6f, 1.0f, 0.0f, 0.75f }, Settings { 0.25f, 0.0f, 0.0f, 0.5f } })
    {
        hosted.set (settings);
        direct.set (settings);
        EXPECT_TRUE (sameBits (hosted.render (input), direct.render (input)));
    }
}

// Leaves the host's bypass switched on, so it belongs at the end of a test.
void expectBypassAtTheLatency (Hosted& hosted)
{
    const auto input = noiseBursts (2, 4096);
    // The instance may have just played noise, as in the LV2 test. 1024 samples of silence exceed
    // the latency of 959 and clear that out before the bypass is judged.
    hosted.render (silence (2, 1024));
    hosted.plugin->getBypassParameter()->setValueNotifyingHost (1.0f);

    EXPECT_TRUE (sameBits (hosted.render (input), delayed (input, 959)));
    EXPECT_EQ (hosted.plugin->getLatencySamples(), 959);
}

TEST (Vst3, IntroducesItself)
{
    const auto hosted = loadVst3();
    const auto description = hosted.plugin->getPluginDescription();

    EXPECT_EQ (description.name, "VORA");
    EXPECT_EQ (description.manufacturerName, "Brannvold");
    EXPECT_EQ (description.version, "1.1.1");
    EXPECT_FALSE (description.isInstrument || hosted.plugin->acceptsMidi() || hosted.plugin->producesMidi());

    std::vector<std::pair<juce::String, float>> parameters;

    // The host's bypass is left out, so that the plug-in's own four parameters can be compared
    // exactly and in order.
    for (const auto* parameter : hosted.plugin->getParameters())
        if (parameter != hosted.plugin->getBypassParameter())
            parameters.emplace_back (parameter->getName (100), parameter->getDefaultValue());

    using testing::Pair;
    EXPECT_THAT (parameters,
                 ElementsAre (Pair ("Vor", 0.1f), Pair ("Type", 0.0f), Pair ("Bypass", 0.0f), Pair ("Output", 0.5f)));
}

TEST (Vst3, SoundsLikeTheProcessorInMonoAndStereo)
{
    for (const auto numChannels : { 1, 2 })
    {
        auto hosted = loadVst3 (numChannels);
        expectSoundOfTheProcessor (hosted, numChannels);
    }
}

TEST (Vst3, CarriesItsStateToASecondInstance)
{
    const Settings settings { 0.8f, 1.0f, 0.0f, 0.3f };
    auto first = loadVst3(), second = loadVst3();
    first.set (settings);
    // A host may hand parameter changes over together with the next block. This short one lets
    // them arrive before the state is read.
    first.render (silence (2, 16));

    juce::MemoryBlock state;
    first.plugin->getStateInformation (state);
    second.plugin->setStateInformation (state.getData(), (int) state.getSize());

    Rig direct;
    direct.restore (settings);
    EXPECT_EQ (second.parameter (vorIndex).getValue(), 0.8f);
    // Neither side has played a block before this, so both start with empty delay lines. The noise
    // is made twice with the same arguments and has to be identical.
    EXPECT_TRUE (sameBits (second.render (noiseBursts (2, 4096)), direct.render (noiseBursts (2, 4096))));
}

TEST (Vst3, ReportsItsLatencyAndKeepsItUnderTheHostsBypass)
{
    auto hosted = loadVst3();

    // The module announces its latency through the message loop.
    runMessageLoopUntil ([&] { return hosted.plugin->getLatencySamples() != 0; });
    expectBypassAtTheLatency (hosted);
}

TEST (Vst3, TheEditorOpensAndClosesWithoutDisturbingTheAudio)
{
#if JUCE_LINUX
    // With no window manager, JUCE sets properties that the display does not know. A JUCE application ignores the
    // errors; a console program has to say so.
    XSetErrorHandler ([] (void*, void*) { return 0; });
#endif

    auto hosted = loadVst3();
    std::atomic<bool> stop { false };
    std::atomic<int> numBlocks { 0 };

    // Stands in for a host's audio thread. Both sides run on from block to block, so a disturbance
    // at any point shows up as a difference. A failed ASSERT leaves the lambda, and numBlocks then
    // stands still.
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
            // std::exchange stores the new count and returns the old one. If they are equal, no
            // block has finished since the last step and the loop waits. After a failure the audio
            // thread has stopped counting, and HasFailure() ends a wait that would otherwise last.
            if (std::exchange (blocksSeen, numBlocks) == numBlocks)
                return HasFailure();

            // The editor opens at steps 0, 20 and 40 and closes at 19, 39 and 59. The loop ends
            // right after the last closing, when ++step reaches 60.
            if (step % 20 == 0)
            {
                editor = openEditor (*hosted.plugin);
                editor->addToDesktop (0);
                editor->setVisible (true);
            }
            else if (step % 20 == 19)
            {
                EXPECT_EQ (editor->getLocalBounds().toString(), "0 0 414 528");
                editor.reset();
            }

            return ++step == 60;
        });

    // The thread uses hosted, stop and numBlocks by reference, so it has to be joined before they
    // go out of scope. A std::thread that is still joinable would also end the program when
    // destroyed.
    stop = true;
    audioThread.join();
}

#ifdef VORA_LV2_PATH

TEST (Lv2, InstantiatesAndSoundsLikeTheProcessor)
{
    // An LV2 symbol cannot start with a digit, as our parameter IDs do. JUCE renames them, and says so.
    const ToleratedAssertions renamedIds ("juce_LV2_Client.cpp:132");

    const auto bundle =
        juce::File::getSpecialLocation (juce::File::currentExecutableFile).getSiblingFile (VORA_LV2_PATH);
    juce::LV2PluginFormat format;
    // An LV2 plug-in is looked up by URI, not by file. The folder that holds the bundle is
    // searched first, so that the format knows the URI when Hosted asks for it.
    format.searchPathsForPlugins (juce::FileSearchPath (bundle.getParentDirectory().getFullPathName()), false, false);

    // std::move only binds the constructor's reference here. The format stays the same object,
    // with the bundles it has found.
    Hosted hosted (std::move (format), JucePlugin_LV2URI);
    EXPECT_EQ (hosted.plugin->getName(), "VORA");
    expectSoundOfTheProcessor (hosted, 2);
    expectBypassAtTheLatency (hosted);
}

#endif

} // namespace
} // namespace vora::test
