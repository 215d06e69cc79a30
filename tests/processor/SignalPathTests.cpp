/*
 * Tests the sound itself, mostly bit by bit: against stored figures, against a plain second
 * implementation, and against a crossover and low-pass run beside it. Noise or an impulse goes
 * through a Rig in blocks, and its output and level are compared. Filters and delay lines carry
 * over from block to block, so two sides agree only if they received the same input and settings
 * from the start. The later tests cover switching points, extreme samples, the host's bypass, the
 * level and subnormal numbers.
 */
#include "tests/support/Checks.h"
#include "tests/support/PlainSignalPath.h"

namespace vora::test
{
namespace
{

// The figures below were made with glibc's powf. Another library's may round differently.
#ifdef __GLIBC__
constexpr float powfTolerance = 0.0f;
#else
// A tolerance of 0 makes EXPECT_NEAR demand equality. Elsewhere a small difference in powf has to
// be allowed for.
constexpr float powfTolerance = 1.0e-4f;
#endif

TEST (SignalPath, MatchesAnIndependentModelToTheLastDigit)
{
    // Positions in the output at which the figures were taken. 20479 is the last of the 40 * 512 =
    // 20480 samples.
    constexpr int frames[] { 1000, 4500, 9000, 20479 };
    const struct
    {
        double rate;
        int numChannels;
        Settings settings;
        float lastChannel[4], level;
    } cases[] {
        // clang-format off
        { 44100, 2, { 0.1f, 0, 0, 0.5f },    { 0.326369941f, 0.0915644765f, -0.0178172197f, 0.042783346f },      0.110802867f },
        { 44100, 2, { 1, 1, 0, 0.5f },       { 0.323305428f, -0.299428731f, -0.0268303193f, -0.200494424f },     0.931457698f },
        { 48000, 1, { 0.6f, 0, 0, 0.75f },   { -0.673594832f, 0.309404135f, 0.00110535102f, -0.188461363f },     0.503563702f },
        { 48000, 1, { 0.6f, 1, 0, 0.25f },   { -0.23461771f, 0.0795245692f, -0.000541773043f, -0.0527104028f },  0.368310571f },
        { 48000, 2, { 0, 0, 0, 1 },          { 0.431292593f, -0.265290052f, 0.077257663f, -0.297386229f },       0 },
        { 44100, 2, { 0.8f, 0, 0.5f, 0.5f }, { 0.130949661f, -0.478768468f, 0.0287502725f, -0.163157031f },      0.780870974f },
        // clang-format on
    };

    for (const auto& expected : cases)
    {
        SCOPED_TRACE (testing::PrintToString (expected.settings));

        Rig rig (expected.rate, expected.numChannels);
        rig.set (expected.settings);
        const auto output = rig.render (noiseBursts (expected.numChannels, 40 * 512));

        // Looks at the last channel: the second in stereo, the only one in mono.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR (output.getSample (expected.numChannels - 1, frames[i]), expected.lastChannel[i],
                         powfTolerance);

        // The level belongs to the block processed last, so it is read after the whole render.
        EXPECT_NEAR (rig.processor.level, expected.level, powfTolerance);
    }
}

TEST (SignalPath, HasTheBitsOfThePlainVersionAtAnyBlockSizeUnderAutomation)
{
    // The fixed seed repeats the same settings, lengths and noise in each run, so a failure can be
    // reproduced.
    juce::Random random (1);

    for (const auto& [rate, numChannels] : { std::pair (44100.0, 2), { 48000.0, 1 }, { 32000.0, 1 }, { 192000.0, 2 } })
    {
        Rig rig (rate, numChannels);
        PlainSignalPath plain (rate);
        auto settings = rig.getSettings();

        for (int round = 0; round < 20; ++round)
        {
            // The expression below runs from -0.25 to 1.25. A sixth of that span lies below 0 and
            // a sixth above 1, which together make the third that lands on an end.
            for (const auto length : { 0, 1, 2, 31, 63, 64, 65, 200, 1000 })
            {
                // One parameter moves, a third of the time to an end of its range.
                settings[(size_t) random.nextInt (numParameters)] =
                    legalParameterValue (random.nextFloat() * 1.5f - 0.25f);
                rig.set (settings);
                plain.set (settings);

                auto actual = noiseBursts (numChannels, length, (std::uint32_t) random.nextInt());
                // Rounds 4, 9, 14 and 19 are silent, so the tails are compared as well. The others
                // have a gain of up to 4.
                actual.applyGain (round % 5 == 4 ? 0.0f : 4.0f * random.nextFloat());
                auto expected = actual;

                rig.processBlock (actual);
                plain.processBlock (expected);
                // Both sides carry their state on, so one difference would spoil the blocks after
                // it. ASSERT stops at the first and names it.
                ASSERT_TRUE (sameBits (actual, expected)) << rate << " Hz, round " << round << ", block of " << length;
                ASSERT_EQ (rig.processor.level, plain.level);
            }
        }
    }
}

/** A mono impulse too quiet for the compressor, with "Vor" at 0: all that is left is filters and delays. */
std::vector<float> linearResponse (double rate, float bypass)
{
    Rig rig (rate, 1);
    rig.restore ({ 0.0f, 0.0f, bypass, 0.5f });

    auto audio = silence (1, 8192);
    // The gain of 8 after rendering makes up for the 0.125, so the result can be set against
    // filters fed with an impulse of 1.
    audio.setSample (0, 0, 0.125f);
    audio = rig.render (audio);
    audio.applyGain (8.0f);

    return { audio.getReadPointer (0), audio.getReadPointer (0) + audio.getNumSamples() };
}

TEST (SignalPath, EachBandAndTheDrySignalAreHeardAfterTheirOwnDelay)
{
    // A host at 22050 Hz gets the filters and delays of 44100 Hz, counted in samples. The dry
    // delay is two samples more than the reported latency, such as 883 against 881, and band 0 of
    // the wet signal comes one sample later still.
    const struct
    {
        float hostRate, designRate;
        size_t dry, wet[4];
    } cases[] {
        { 22050.0f, 44100.0f, 883, { 884, 885, 885, 884 } },
        { 44100.0f, 44100.0f, 883, { 884, 885, 885, 884 } },
        { 48000.0f, 48000.0f, 961, { 962, 962, 962, 962 } },
        { 88200.0f, 88200.0f, 1765, { 1766, 1767, 1767, 1766 } },
        { 96000.0f, 96000.0f, 1921, { 1922, 1922, 1922, 1922 } },
    };

    for (const auto& delays : cases)
    {
        // Take the filters' share, each band moved by its delay, out of both responses: nothing may be left.
        auto dry = linearResponse (delays.hostRate, 1.0f);
        auto wet = linearResponse (delays.hostRate, 0.0f);

        FourBandCrossover crossover;
        crossover.setSampleRate (delays.designRate);
        crossover.setFrequencies (100.0f, 1600.0f, 6000.0f);
        Biquad lowPass;
        // One low-pass for each band, with its corner at twice the crossover frequency above that
        // band: 200 for 100, 3200 for 1600 and 12000 for 6000. The top band has no such frequency
        // and gets 20000.
        lowPass.setCoefficients (makeLowPass (delays.designRate, { 200.0f, 3200.0f, 12000.0f, 20000.0f }, 0.707f));

        // The largest index is 5999 + 1922 = 7921, inside the 8192 samples of the response.
        for (size_t i = 0; i < 6000; ++i)
        {
            Float4 b[4];
            crossover.process (i == 0 ? 1.0f : 0.0f, b[0], b[1], b[2], b[3]);
            // Gathers lane 0 of the four bands into one vector, so that a single call filters all
            // of them, each with its own lane's coefficients.
            const Float4 bands { b[0][0], b[1][0], b[2][0], b[3][0] };
            const auto filtered = lowPass.processSample (bands);

            // The dry signal passes the crossover but not the low-pass, so the plain sum of the
            // bands is taken out.
            dry[i + delays.dry] -= sumOfLanes (bands);

            for (int band = 0; band < 4; ++band)
                wet[i + delays.wet[band]] -= filtered[band];
        }

        // Band 0 of the wet signal, moved by one sample, would leave 5e-6 at the least.
        EXPECT_THAT (dry, testing::Each (testing::FloatNear (0.0f, 1.0e-7f))) << delays.hostRate << " Hz";
        EXPECT_THAT (wet, testing::Each (testing::FloatNear (0.0f, 1.0e-6f))) << delays.hostRate << " Hz";
    }
}

TEST (SignalPath, TypeAndBypassSwitchAtOneHalf)
{
    const auto soundOf = [] (float type, float bypass)
    {
        Rig rig;
        rig.set ({ 0.6f, type, bypass, 0.5f });
        return rig.render (noiseBursts (2, 2048));
    };

    // The largest float below 0.5, so the switch is pinned down to a single step.
    const auto justBelow = std::nextafter (0.5f, 0.0f);

    // Below one half both count as off. Each is then tried at exactly 0.5 with the other at 0, so
    // that neither can hide the other's effect.
    EXPECT_TRUE (sameBits (soundOf (justBelow, justBelow), soundOf (0.0f, 0.0f)));
    EXPECT_TRUE (sameBits (soundOf (0.5f, 0.0f), soundOf (1.0f, 0.0f)));
    EXPECT_TRUE (sameBits (soundOf (0.0f, 0.5f), soundOf (0.0f, 1.0f)));
}

TEST (SignalPath, SamplesThatAreNotFiniteOrEnormousAreReadAsZero)
{
    // Renders the same noise with one sample of the second channel replaced. Two results can
    // differ only through that sample.
    const auto soundWith = [] (float sample, float bypass)
    {
        Rig rig;
        rig.set ({ 1.0f, 0.0f, bypass, 1.0f });
        auto audio = noiseBursts (2, 4096);
        audio.setSample (1, 700, sample);
        return rig.render (audio);
    };

    for (const auto bypass : { 0.0f, 1.0f })
    {
        const auto withZero = soundWith (0.0f, bypass);

        // The last two are finite: one is enormous, the other is the first float above the limit
        // of 1e15.
        for (const auto sample : { notANumber, infinity, -infinity, -3.0e38f, std::nextafter (1.0e15f, infinity) })
            EXPECT_TRUE (sameBits (soundWith (sample, bypass), withZero)) << sample;

        // The limit itself still counts as signal. It has to change the output, yet must not drive
        // it to infinity or NaN.
        const auto atTheLimit = soundWith (-1.0e15f, bypass);
        EXPECT_FALSE (sameBits (atTheLimit, withZero));
        EXPECT_TRUE (isFinite (atTheLimit));
    }
}

TEST (SignalPath, TheHostsBypassIsTheInputAtTheReportedLatencyWithNoSeamAtEitherEnd)
{
    for (const auto& [rate, numChannels] : { std::pair (44100.0, 1), { 48000.0, 2 } })
    {
        auto input = noiseBursts (numChannels, 6000);
        // A negative zero, a subnormal number and a huge value, all inside the bypassed stretch.
        // Arithmetic on the way could alter them, but the bypass has to return their exact bits.
        input.setSample (0, 2100, -0.0f);
        input.setSample (0, 2101, 1.0e-42f);
        input.setSample (0, 2102, 1.0e30f);

        Rig rig (rate, numChannels), neverBypassed (rate, numChannels);
        // Both references are made before the blocks below overwrite input. The expected sound is
        // that of a Rig never bypassed, except for samples 2000 to 3999, which are the delayed
        // input.
        auto expected = neverBypassed.render (input);
        const auto late = delayed (input, rig.processor.getLatencySamples());

        for (int channel = 0; channel < numChannels; ++channel)
            expected.copyFrom (channel, 2000, late, channel, 2000, 2000);

        // The slices share the memory of input, so processing them in place leaves the complete
        // output there for the comparison.
        auto before = slice (input, 0, 2000), during = slice (input, 2000, 2000), after = slice (input, 4000, 2000);
        rig.processBlock (before);
        rig.processBlock (during, true);
        EXPECT_EQ (rig.processor.level, 0.0f);
        // This stretch matches the Rig that was never bypassed only if the processing kept its
        // filters and delay lines going during the bypass.
        rig.processBlock (after);

        EXPECT_TRUE (sameBits (input, expected)) << rate << " Hz";
    }
}

TEST (SignalPath, TheLevelIsZeroAfterAnEmptyBlockOrAPreparation)
{
    Rig rig;
    Audio empty (2, 0);

    rig.render (noiseBursts (2, 2048));
    // Makes sure that there is a level to clear, or the zeros after it would prove nothing.
    ASSERT_GT (rig.processor.level, 0.0f);
    rig.processBlock (empty);
    EXPECT_EQ (rig.processor.level, 0.0f);

    rig.render (noiseBursts (2, 2048));
    // The noise has raised the level again, so this zero comes from the preparation and not from
    // the empty block.
    rig.prepare (48000.0, 2);
    EXPECT_EQ (rig.processor.level, 0.0f);
}

TEST (SignalPath, ATailNeverTurnsSubnormalAndTheHostGetsItsModeBack)
{
    Rig rig (44100.0, 1);
    auto audio = silence (1, 32768);
    // One impulse and 32767 samples of silence give the filters time to decay to where subnormal
    // numbers would appear.
    audio.setSample (0, 0, 1.0f);
    audio = rig.render (audio);

    for (int i = 0; i < audio.getNumSamples(); ++i)
        ASSERT_NE (std::fpclassify (audio.getSample (0, i)), FP_SUBNORMAL) << "sample " << i;

    // Flushing subnormals is a mode of the thread, shared with the host's own code. It must be off
    // again once a block has returned.
    EXPECT_FALSE (juce::FloatVectorOperations::areDenormalsDisabled());
}

} // namespace
} // namespace vora::test
