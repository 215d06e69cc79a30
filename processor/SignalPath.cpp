// The sound: split into four bands, saturate, compress, widen, sum, and crossfade with the dry signal.
#include "dsp/SignedPower.h"
#include "processor/QVorAudioProcessor.h"

namespace vora
{

void QVorAudioProcessor::prepareSignalPath (double rate, int latency)
{
    const auto restart = [] (DelayLine& line, Float4 delayInSamples)
    {
        line.setDelay (delayInSamples);
        line.clear();
    };

    crossover.setSampleRate (dspSampleRate);
    crossover.setFrequencies (kCrossoverFrequencies[0], kCrossoverFrequencies[1], kCrossoverFrequencies[2]);
    crossover.reset();

    for (int channel = 0; channel < maxChannels; ++channel)
    {
        bandLowPass[channel].setCoefficients (makeLowPass (dspSampleRate, kBandLowPassCutoffs, kBandLowPassQ));
        bandLowPass[channel].reset();

        // With the extra sample in each line, the sound comes two to four samples later than the reported latency.
        restart (lookAheadDelay[channel], dspSampleRate * lookAheadTimes + 1.0f);
        restart (alignDelay[channel], dspSampleRate * alignTimes + 1.0f);
        restart (dryDelay[channel], (float) (rate * (double) kLatencySeconds + 1.0));
    }

    restart (hostBypassDelay, (float) latency);
    compressor.prepare (dspSampleRate);
    lowPeak.reset();
}

void QVorAudioProcessor::runSignalPath (juce::AudioBuffer<float>& buffer, bool bypassedByHost)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();
    const auto numChannels = getTotalNumOutputChannels();

    for (auto channel = getTotalNumInputChannels(); channel < numChannels; ++channel)
        buffer.clear (channel, 0, numSamples);

    updateSmootherTargets (numSamples);

    const auto type = isOn (parameter (typeIndex).getValue()) ? 1 : 0;
    compressor.follower.setAttackTime (attackTimes[type]);
    compressor.follower.setReleaseTime (releaseTimes[type]);
    compressor.setRatio (ratioFactors[type] * kRatioScale);

    auto* const* audio = buffer.getArrayOfWritePointers();
    auto peak = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto vor = vorSmoother.next();
        const auto amount = vor * kAmountScale;
        const auto bypass = bypassSmoother.next();
        const auto outputGain = outputSmoother.next();

        Float4 raw {}, input {}, bands[4], dry[maxChannels], sum {}, wet {};

        for (int channel = 0; channel < numChannels; ++channel)
            raw[channel] = audio[channel][i];

        const auto untouched = hostBypassDelay.processSample (raw);
        assignIfLessOrEqual (input, absolute (raw), kMaxInputMagnitude, raw);
        crossover.process (input, bands[0], bands[1], bands[2], bands[3]);
        transpose (bands[0], bands[1], bands[2], bands[3]);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            dry[channel] = dryDelay[channel].processSample (bands[channel]);
            const auto shaped = signedPower (bands[channel], 1.0f - preDriveFactors[type] * vor);
            sum += shaped;
            bands[channel] = lookAheadDelay[channel].processSample (shaped);
        }

        const auto levelDb = compressor.detectLevelDb (sum, numChannels);
        compressor.setThreshold (amount * (kThresholdRange * thresholdFactors[type]));
        const auto gain = compressor.computeGain (levelDb, makeUpFactors[type]);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto compressed = signedPower (bands[channel], 1.0f - postDriveFactors[type] * vor) * gain;
            bands[channel] = alignDelay[channel].processSample (bandLowPass[channel].processSample (compressed));
        }

        if (numChannels == 2)
        {
            const auto mid = kMidSideGain * (bands[0] + bands[1]);
            const auto side = (1.0f + amount * widthFactors) * (kMidSideGain * (bands[0] - bands[1]));
            bands[0] = kMidSideGain * (side + mid);
            bands[1] = kMidSideGain * (mid - side);
        }

        for (int channel = 0; channel < numChannels; ++channel)
            wet[channel] = sumOfLanes (bands[channel]) * outputGain;

        lowPeak.setCoefficients (
            makePeakFilter (dspSampleRate, kLowPeak.frequency, kLowPeak.q, 1.0f - amount * kLowPeak.depth));
        wet = lowPeak.processSample (wet);

        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto drySum = sumOfLanes (dry[channel]);
            peak = std::max (peak, std::abs (wet[channel] - drySum) * amount);
            audio[channel][i] = bypassedByHost ? untouched[channel] : (1.0f - bypass) * wet[channel] + drySum * bypass;
        }
    }

    level.store (bypassedByHost ? 0.0f : peak, std::memory_order_relaxed);
}

} // namespace vora
