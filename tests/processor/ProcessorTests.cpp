/*
 * Checks what a host sees of the processor apart from its sound: the parameters, latency messages,
 * channel layouts and the treatment of bad values. Most checks ask a bare QVorAudioProcessor
 * directly. The one for values that are not numbers also renders noise through two Rigs, to show
 * that the audio agrees with the reported settings.
 */
#include "tests/support/Checks.h"

namespace vora::test
{
namespace
{

TEST (Processor, PublishesFourContinuousParameters)
{
    const std::tuple<const char*, const char*, float> expected[] {
        { "0Vor", "Vor", 0.1f }, { "1Type", "Type", 0.0f }, { "2Bypass", "Bypass", 0.0f }, { "3Output", "Output", 0.5f }
    };

    QVorAudioProcessor processor;
    ASSERT_EQ (processor.getParameters().size(), 4);
    // "2Bypass" is an ordinary parameter. The processor does not offer it as the host's bypass.
    EXPECT_EQ (processor.getBypassParameter(), nullptr);

    for (auto* parameter : processor.getParameters())
    {
        const auto& [id, name, defaultValue] = expected[parameter->getParameterIndex()];

        // The cast to a reference throws if a parameter is of another type, which fails the test.
        EXPECT_EQ (dynamic_cast<juce::AudioParameterFloat&> (*parameter).paramID, id);
        EXPECT_EQ (parameter->getName (100), name);
        EXPECT_EQ (parameter->getLabel(), "");
        EXPECT_EQ (parameter->getDefaultValue(), defaultValue);
        EXPECT_EQ (parameter->getValue(), defaultValue);

        // Values inside the range are kept unrounded, and those outside end at the nearer limit.
        for (const auto& [given, kept] : { std::pair (0.123456f, 0.123456f), { 1.5f, 1.0f }, { -0.2f, 0.0f } })
        {
            parameter->setValue (given);
            EXPECT_EQ (parameter->getValue(), kept);
        }
    }
}

TEST (Processor, TellsTheHostItsLatencyWhenItChanges)
{
    QVorAudioProcessor processor;
    HostEar host (processor);

    for (const auto rate : { 44100.0, 44100.0, 22050.0, 48000.0, 88200.0, 96000.0, 176400.0, 192000.0 })
        processor.prepareToPlay (rate, 512);

    // Eight preparations give six messages. The second 44100 and 22050 Hz both leave the latency
    // at 881, so the host hears nothing of them.
    EXPECT_THAT (host.take(), ElementsAre ("latency 881", "latency 959", "latency 1763", "latency 1919", "latency 3527",
                                           "latency 3839"));
}

TEST (Processor, AcceptsOnlyMonoToMonoAndStereoToStereo)
{
    using Set = juce::AudioChannelSet;
    // Two discrete channels are as many as stereo has, yet they are refused: the kind of channel
    // set counts, not just its size.
    const Set sets[] { Set::disabled(), Set::mono(), Set::stereo(), Set::discreteChannels (2), Set::create5point1() };

    QVorAudioProcessor processor;
    std::vector<juce::String> accepted;

    for (const auto& input : sets)
        for (const auto& output : sets)
            if (processor.checkBusesLayoutSupported ({ { input }, { output } }))
                accepted.push_back (input.getDescription() + " to " + output.getDescription());

    EXPECT_THAT (accepted, ElementsAre ("Mono to Mono", "Stereo to Stereo"));
}

TEST (Processor, AValueFromTheHostThatIsNotANumberCountsAsZero)
{
    const ToleratedAssertions jucesComplaintAboutTheHost { "juce_NormalisableRange.h" };

    for (const auto& row : parameterTable)
    {
        // Both Rigs are new for each parameter, so they differ in nothing but the value they were
        // given.
        Rig poisoned, zeroed;
        Settings settings { 0.7f, 1.0f, 0.0f, 0.6f };

        settings[(size_t) row.index] = notANumber;
        poisoned.set (settings);
        settings[(size_t) row.index] = 0.0f;
        zeroed.set (settings);

        // By now settings holds 0 in place of the NaN. Had the NaN been kept, the comparison would
        // fail, as a NaN equals nothing, itself included.
        EXPECT_EQ (poisoned.getSettings(), settings) << row.name;
        EXPECT_TRUE (sameBits (poisoned.render (noiseBursts (2, 2048)), zeroed.render (noiseBursts (2, 2048))));
    }
}

} // namespace
} // namespace vora::test
