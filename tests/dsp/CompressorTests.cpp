/*
 * Checks the compressor's gain curve and level detection, and the time constants of the envelope
 * follower, against known values. Each test sets up its own object and reads lane 0 of the result.
 */
#include "dsp/BandCompressor.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace vora::test
{
namespace
{

TEST (BandCompressor, TheCurveIsFlatThenASoftKneeThenTheRatio)
{
    BandCompressor compressor;
    compressor.setRatio (4.0f);
    compressor.setThreshold (-20.0f);

    // The make-up is 0.4 of the threshold's depth: 8 dB at every level.
    const auto reductionAt = [&] (float dB) { return 8.0 - toDecibels (compressor.computeGain (dB, 0.4f)[0]); };

    EXPECT_NEAR (reductionAt (-20.0f), 0.0, 1.0e-4) << "the knee is hard until the compressor is prepared";

    compressor.prepare (48000.0f);

    // Ratio 4 takes off 1 - 1/4 = 0.75 dB for each dB above the threshold, so 0 dB, which is 20
    // above, loses 15. Between -21 and -19 the knee is 0.75 * (level + 21) squared / 4, which
    // gives 0.1875 at -20.
    const std::pair<float, double> curve[] { { -500.0f, 0.0 },   { -21.0f, 0.0 },  { -20.5f, 0.046875 },
                                             { -20.0f, 0.1875 }, { -19.0f, 0.75 }, { -18.0f, 1.5 },
                                             { 0.0f, 15.0 } };

    for (const auto& [levelDb, reduction] : curve)
        EXPECT_NEAR (reductionAt (levelDb), reduction, 1.0e-4) << levelDb << " dB";
}

TEST (BandCompressor, DetectsTheLevelWithALiftForMonoAndAFloorForSilence)
{
    BandCompressor compressor;
    compressor.follower.setAttackTime (0.0f);
    compressor.follower.setReleaseTime (0.0f);

    EXPECT_NEAR (compressor.detectLevelDb (-0.1f, 2)[0], -20.0, 1.0e-3);
    EXPECT_NEAR (compressor.detectLevelDb (-0.1f, 1)[0], -20.0 + 4.609, 1.0e-3);
    EXPECT_EQ (compressor.detectLevelDb (0.0f, 2)[0], -500.0f);
}

TEST (EnvelopeFollower, AttackAndReleaseAreTimeConstantsAtTheCurrentRate)
{
    EnvelopeFollower follower;
    follower.setAttackTime (0.001f);
    follower.setReleaseTime (0.04f);
    follower.setSampleRate (96000.0f);

    const auto hold = [&] (float power, int numSamples)
    {
        for (int i = 1; i < numSamples; ++i)
            follower.process (power);

        return follower.process (power)[0];
    };

    // 0.001 s at 96000 Hz is 96 samples and 0.04 s is 3840. After one time constant the rise has
    // covered 1 - 1/e, and the fall has 1/e left.
    const auto risen = hold (1.0f, 96);
    EXPECT_NEAR (risen, 1.0 - std::exp (-1.0), 1.0e-4);
    EXPECT_NEAR (hold (0.0f, 3840) / risen, std::exp (-1.0), 1.0e-3);
}

} // namespace
} // namespace vora::test
