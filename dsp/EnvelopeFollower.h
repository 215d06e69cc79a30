// A one-pole follower of signal power with separate attack and release, one a lane.
#pragma once

#include "dsp/Approximations.h"

namespace vora
{

/** The times are time constants in seconds; 0 follows at once. Only reset() clears the envelope. */
class EnvelopeFollower
{
public:
    EnvelopeFollower() { setSampleRate (44100.0f); }

    void setAttackTime (Float4 seconds)
    {
        attackTime = seconds;
        attackCoeff = coefficientFor (seconds);
    }

    void setReleaseTime (Float4 seconds)
    {
        releaseTime = seconds;
        releaseCoeff = coefficientFor (seconds);
    }

    void setSampleRate (Float4 rate)
    {
        sampleRate = rate;
        setAttackTime (attackTime);
        setReleaseTime (releaseTime);
    }

    void reset() { envelope = 0.0f; }

    Float4 process (Float4 power)
    {
        auto coefficient = releaseCoeff;
        assignIfLess (coefficient, envelope, power, attackCoeff);
        envelope = coefficient * power + (1.0f - coefficient) * envelope;
        return envelope;
    }

private:
    Float4 coefficientFor (Float4 seconds) const { return 1.0f - exponential (-1.0f / (seconds * sampleRate)); }

    Float4 sampleRate;
    Float4 attackTime = 0.01f, releaseTime = 0.05f;
    Float4 attackCoeff, releaseCoeff;
    Float4 envelope {};
};

} // namespace vora
