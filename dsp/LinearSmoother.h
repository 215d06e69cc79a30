// A straight ramp towards a target, one step a sample.
#pragma once

namespace vora
{

struct LinearSmoother
{
    static constexpr int defaultRampLength = 256;

    explicit LinearSmoother (float start = 0.0f) : current (start), target (start) {}

    /** A ramp's last step may miss the target by rounding. Every call after it gives the target exactly. */
    float next()
    {
        if (countdown <= 0)
            return target;

        --countdown;
        return current += step;
    }

    /** Starts a ramp from `current`, unless the target is unchanged. With a ramp length of 0 it jumps. */
    void setTarget (float newTarget)
    {
        if (newTarget == target)
            return;

        target = newTarget;

        if (rampLength == 0)
        {
            snapToTarget (0);
            return;
        }

        countdown = rampLength;
        step = (target - current) / (float) rampLength;
    }

    /** For the next ramp: a running one keeps its pace. */
    void setRampLength (int numSamples) { rampLength = numSamples; }

    void snapToTarget (int newRampLength)
    {
        current = target;
        step = 0.0f;
        countdown = 0;
        rampLength = newRampLength;
    }

    float current;
    float target;
    float step = 0.0f;
    int countdown = 0;
    int rampLength = defaultRampLength;
};

} // namespace vora
