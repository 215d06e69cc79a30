/*
 * Measures filters by their impulse responses: the output is recorded, evaluated at chosen
 * frequencies and compared with theory in gain or phase. The biquad tests check a different design
 * in each lane, while the crossover test follows one lane through all four bands at two sample
 * rates.
 */
#include "dsp/Biquad.h"
#include "dsp/FourBandCrossover.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace vora::test
{
namespace
{

// Builds a new filter for each call, so nothing rings on from the measurement before. Only the
// asked lane is recorded.
double gainOf (const BiquadCoefficients& coefficients, int lane, double frequency, double rate)
{
    Biquad filter;
    filter.setCoefficients (coefficients);
    const auto response = impulseResponse ([&] (float x) { return filter.processSample (x)[lane]; });
    return std::abs (responseAt (response, frequency, rate));
}

TEST (Biquad, EachLaneIsALowPassAtItsOwnCutoff)
{
    const Float4 cutoffs { 200.0f, 3200.0f, 12000.0f, 20000.0f };
    const auto design = makeLowPass (44100.0f, cutoffs, 0.707f);

    for (int lane = 0; lane < Float4::numLanes; ++lane)
    {
        EXPECT_NEAR (gainOf (design, lane, 0.0, 44100.0), 1.0, 1.0e-3);
        // A second-order low-pass has its Q as the gain at the cutoff, hence 0.707.
        EXPECT_NEAR (gainOf (design, lane, cutoffs[lane], 44100.0), 0.707, 1.0e-3);
        // Half the sample rate, where this low-pass lets nothing through.
        EXPECT_NEAR (gainOf (design, lane, 22050.0, 44100.0), 0.0, 1.0e-5);
    }
}

TEST (Biquad, ThePeakHasItsGainAtTheCentreAndLeavesTheRest)
{
    const Float4 gains { 1.0f, 0.68f, 0.5f, 2.0f };
    const auto design = makePeakFilter (48000.0f, 120.0f, 1.3f, gains);

    for (int lane = 0; lane < Float4::numLanes; ++lane)
    {
        EXPECT_NEAR (gainOf (design, lane, 120.0, 48000.0), gains[lane], 1.0e-3);
        EXPECT_NEAR (gainOf (design, lane, 5000.0, 48000.0), 1.0, 1.0e-3);

        // A Q of 1.3 puts half the gain, in decibels, at these two frequencies.
        for (const auto edge : { 82.42, 174.72 })
            EXPECT_NEAR (gainOf (design, lane, edge, 48000.0), std::sqrt (gains[lane]), 2.0e-3);
    }
}

TEST (FourBandCrossover, TheBandsMeetInPhaseAtSixDecibelsDownAndSumFlat)
{
    constexpr float splits[] { 100.0f, 1600.0f, 6000.0f };

    for (const auto rate : { 44100.0f, 96000.0f })
    {
        SCOPED_TRACE (rate);

        FourBandCrossover crossover;
        crossover.setSampleRate (rate);
        crossover.setFrequencies (splits[0], splits[1], splits[2]);

        const auto responseOf = [&] (auto pick)
        {
            // The same crossover serves each pick, so what the last run left in it must go first.
            crossover.reset();
            return impulseResponse (
                [&] (float x)
                {
                    // The other lanes carry something else, which must not leak into lane 1.
                    Float4 bands[4];
                    crossover.process ({ 1.0f, x, -x, 0.0f }, bands[0], bands[1], bands[2], bands[3]);
                    return pick (Float4 { bands[0][1], bands[1][1], bands[2][1], bands[3][1] });
                });
        };

        const auto sum = responseOf (sumOfLanes);

        // The steps of a quarter end at about 20.2 kHz, still below the 22.05 kHz that the lower
        // rate can carry.
        for (auto frequency = 20.0; frequency < 21000.0; frequency *= 1.25)
            EXPECT_NEAR (toDecibels (std::abs (responseAt (sum, frequency, rate))), 0.0, 0.02) << frequency << " Hz";

        for (int split = 0; split < 3; ++split)
        {
            const auto below = responseAt (responseOf ([=] (Float4 b) { return b[split]; }), splits[split], rate);
            const auto above = responseAt (responseOf ([=] (Float4 b) { return b[split + 1]; }), splits[split], rate);

            EXPECT_NEAR (toDecibels (std::abs (below)), -6.02, 0.1) << splits[split] << " Hz";
            EXPECT_NEAR (toDecibels (std::abs (above)), -6.02, 0.1) << splits[split] << " Hz";
            // Equal phase is what lets the two bands add up: -6.02 dB is a gain of 0.5, and 0.5 +
            // 0.5 is 1, the flat sum tested above.
            EXPECT_NEAR (std::arg (below / above), 0.0, 0.01) << splits[split] << " Hz";
        }
    }
}

} // namespace
} // namespace vora::test
