// VORA's sound written the plain way, one sample at a time through the whole chain.
// The tests hold the processor to its bits, and the benchmark measures the processor against its speed.
#pragma once

#include "tests/support/Rig.h"

#include <math.h>

namespace vora::test
{

// Settings given to set() wait for the next processBlock(), which fixes the values that hold for a
// block and then runs the frames. Filters, delays and ramps carry on from block to block, so
// blocks must come in order, with one or two channels.
class PlainSignalPath
{
public:
    explicit PlainSignalPath (double hostRate = 48000.0)
    {
        const auto exactRate = std::max (kMinSampleRate, hostRate);
        rate = (float) exactRate;

        crossover.setSampleRate (rate);
        crossover.setFrequencies (kCrossoverFrequencies[0], kCrossoverFrequencies[1], kCrossoverFrequencies[2]);
        compressor.prepare (rate);

        for (auto& channel : channels)
        {
            channel.lowPass.setCoefficients (makeLowPass (rate, kBandLowPassCutoffs, kBandLowPassQ));
            channel.lookAhead.setDelay (rate * lookAheadTimes + 1.0f);
            channel.align.setDelay (rate * alignTimes + 1.0f);
            // The dry delay is worked out in double and rounded once at the end; float arithmetic
            // throughout could round differently and change the result.
            channel.dry.setDelay ((float) (exactRate * (double) kLatencySeconds + 1.0));
        }
    }

    void set (const Settings& newSettings) { settings = newSettings; }

    void processBlock (Audio& block)
    {
        const juce::ScopedNoDenormals noDenormals;

        // Each ramp lasts as long as the block, so a change of settings is spread over one block,
        // while Type below switches at once.
        for (auto* ramp : { &vorRamp, &bypassRamp, &outputRamp })
            ramp->setRampLength (block.getNumSamples());

        vorRamp.setTarget (settings[vorIndex]);
        // Bypass is a switch at 0.5, so 0.6 ramps to fully dry. Output 0.5 means a gain of 1, and
        // 1.0 a gain of 2.
        bypassRamp.setTarget (settings[bypassIndex] >= 0.5f ? 1.0f : 0.0f);
        outputRamp.setTarget (2.0f * settings[outputIndex]);

        const auto type = settings[typeIndex] >= 0.5f ? 1 : 0;
        compressor.follower.setAttackTime (attackTimes[type]);
        compressor.follower.setReleaseTime (releaseTimes[type]);
        compressor.setRatio (ratioFactors[type] * kRatioScale);

        // Starting from 0 in each block makes the level the peak of the latest block only.
        level = 0.0f;

        for (int i = 0; i < block.getNumSamples(); ++i)
            processFrame (block, i, type);
    }

    float level = 0.0f;

private:
    static Float4 saturate (Float4 x, Float4 exponent)
    {
        // powf gives NaN for a negative base with a fractional exponent, so the sign is set aside:
        // -0.25 with exponent 0.5 becomes -0.5. An exponent of 1, as when Vor is 0, changes
        // nothing.
        for (int lane = 0; lane < Float4::numLanes; ++lane)
            x[lane] = x[lane] < 0.0f ? -powf (-x[lane], exponent[lane]) : powf (x[lane], exponent[lane]);

        return x;
    }

    void processFrame (Audio& block, int i, int type)
    {
        const auto numChannels = block.getNumChannels();
        const auto vor = vorRamp.next(), bypass = bypassRamp.next(), outputGain = outputRamp.next();
        const auto amount = vor * kAmountScale;

        Float4 input {}, bands[4], sum {}, wet {}, dry {};

        // A NaN fails the comparison, so it becomes 0 just like a sample beyond the limit, before
        // it can enter any filter's memory.
        for (int c = 0; c < numChannels; ++c)
            input[c] = std::abs (block.getSample (c, i)) <= kMaxInputMagnitude ? block.getSample (c, i) : 0.0f;

        crossover.process (input, bands[0], bands[1], bands[2], bands[3]);
        // Until here bands[b] holds band b with a channel in each lane; from here bands[c] holds
        // the four bands of channel c.
        transpose (bands[0], bands[1], bands[2], bands[3]);

        for (int c = 0; c < numChannels; ++c)
        {
            // The dry signal is summed from the crossover's bands before they are shaped and
            // overwritten, so it has been through the crossover as well.
            dry[c] = sumOfLanes (channels[c].dry.processSample (bands[c]));
            const auto shaped = saturate (bands[c], 1.0f - preDriveFactors[type] * vor);
            sum += shaped;
            // The sum takes the shaped sample at once but the band is delayed, so the gain is
            // worked out from sound that is still to come.
            bands[c] = channels[c].lookAhead.processSample (shaped);
        }

        compressor.setThreshold (amount * (kThresholdRange * thresholdFactors[type]));
        // One gain per band serves both channels, so compression doesn't shift the balance between
        // them. The threshold follows the Vor ramp and has to be set first.
        const auto gain = compressor.computeGain (compressor.detectLevelDb (sum, numChannels), makeUpFactors[type]);

        for (int c = 0; c < numChannels; ++c)
        {
            const auto compressed = saturate (bands[c], 1.0f - postDriveFactors[type] * vor) * gain;
            bands[c] = channels[c].align.processSample (channels[c].lowPass.processSample (compressed));
        }

        if (numChannels == 2)
        {
            // Mid and side are both taken before bands[0] is overwritten. The side grows by its
            // own factor in each band, and mono has no side to widen.
            const auto mid = kMidSideGain * (bands[0] + bands[1]);
            const auto side = (1.0f + amount * widthFactors) * (kMidSideGain * (bands[0] - bands[1]));
            bands[0] = kMidSideGain * (side + mid);
            bands[1] = kMidSideGain * (mid - side);
        }

        for (int c = 0; c < numChannels; ++c)
            wet[c] = sumOfLanes (bands[c]) * outputGain;

        // The filter's gain follows the Vor ramp, so its coefficients are made anew for each
        // frame; at amount 0 the gain is 1.
        lowPeak.setCoefficients (makePeakFilter (rate, kLowPeak.frequency, kLowPeak.q, 1.0f - amount * kLowPeak.depth));
        wet = lowPeak.processSample (wet);

        for (int c = 0; c < numChannels; ++c)
        {
            // The level is measured before the bypass mix, so bypassing doesn't clear it, but an
            // amount of 0 does.
            level = std::max (level, std::abs (wet[c] - dry[c]) * amount);
            block.setSample (c, i, (1.0f - bypass) * wet[c] + dry[c] * bypass);
        }
    }

    struct Channel
    {
        Biquad lowPass;
        DelayLine lookAhead, align, dry;
    };

    float rate;
    // These match the starting points of the ramps, Output 0.5 being a gain of 1, so without a
    // call to set() nothing moves in the first block.
    Settings settings { 0.1f, 0.0f, 0.0f, 0.5f };
    LinearSmoother vorRamp { 0.1f }, bypassRamp { 0.0f }, outputRamp { 1.0f };
    Channel channels[2];
    FourBandCrossover crossover;
    BandCompressor compressor;
    Biquad lowPeak;
};

} // namespace vora::test
