// The detectors and gain curves of four soft-knee RMS compressors, one a lane. The caller applies the gain.
#pragma once

#include "dsp/EnvelopeFollower.h"

namespace vora
{

/** A lone channel is raised by 4.6 dB, to be detected about as loud as the sum of two. */
inline constexpr float kMonoDetectorGain = 1.7f;
inline constexpr float kDetectorFloorDb = -500.0f;
inline constexpr float kKneeWidth = 2.0f; // dB

inline Float4 dbToGain (Float4 dB)
{
    constexpr float ln10Over20 = 0.115129255f;
    return exponential (dB * ln10Over20);
}

/** A new compressor has a ratio of 1 and a hard knee. */
class BandCompressor
{
public:
    void prepare (Float4 rate)
    {
        follower.setSampleRate (rate);
        follower.reset();
        setKneeWidth (kKneeWidth);
    }

    void setRatio (Float4 newRatio)
    {
        ratio = newRatio;
        inverseRatio = 1.0f / ratio;
        slope = inverseRatio - 1.0f;
    }

    void setKneeWidth (Float4 dB)
    {
        kneeWidth = dB;
        halfKnee = 0.5f * kneeWidth;
        doubleKnee = 2.0f * kneeWidth;
    }

    void setThreshold (Float4 dB) { threshold = dB; }

    /** One sample. The RMS is that of the channels' sum, so what cancels between them goes unnoticed. */
    Float4 detectLevelDb (Float4 channelSum, int numChannels)
    {
        if (numChannels == 1)
            channelSum *= kMonoDetectorGain;

        const auto rms = squareRoot (follower.process (channelSum * channelSum));
        auto levelDb = 20.0f * logBase10 (rms);
        assignIfLessOrEqual (levelDb, rms, 0.0f, kDetectorFloorDb);
        return levelDb;
    }

    /** The linear gain for a detected level, with make-up of `makeUpFactor` times the threshold's depth. */
    Float4 computeGain (Float4 levelDb, Float4 makeUpFactor) const
    {
        const auto over = levelDb - threshold;
        const auto intoKnee = over + halfKnee;

        // A hard knee divides by zero here, but then one of the two straight parts replaces every lane.
        auto curve = (intoKnee * intoKnee * slope) / doubleKnee;
        assignIfLess (curve, levelDb, threshold - halfKnee, 0.0f);
        assignIfLessOrEqual (curve, halfKnee + threshold, levelDb, over * slope);

        return dbToGain (-threshold * makeUpFactor + curve);
    }

    EnvelopeFollower follower;

private:
    Float4 ratio = 1.0f, inverseRatio = 1.0f, slope {};
    Float4 threshold {};
    Float4 kneeWidth {}, halfKnee {}, doubleKnee {};
};

} // namespace vora
