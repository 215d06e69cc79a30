// The sound: split into four bands, saturate, compress, widen, sum, and crossfade with the dry signal.
//
// Each stage runs over a short chunk of samples before the next one starts. That gives the same bits as taking one
// sample through the whole chain, at twice the speed: the CPU overlaps the rounds of a short loop, not of a long one.
#include "dsp/SignedPower.h"
#include "processor/QVorAudioProcessor.h"

namespace vora
{

/** The samples on their way through the stages. It lives on the stack and fits the first-level cache. */
struct QVorAudioProcessor::Chunk
{
    static constexpr int capacity = 64;

    using Bands = Float4[maxChannels][capacity];

    float amount (int i) const { return vor[i] * kAmountScale; }

    /** The four bands of each channel added up, with the channels in the lanes. */
    Float4 sumOf (const Bands& source, int i) const
    {
        return { sumOfLanes (source[0][i]), numChannels > 1 ? sumOfLanes (source[1][i]) : 0.0f, 0.0f, 0.0f };
    }

    void delay (Bands& source, DelayLine (&lines)[maxChannels]) const
    {
        for (int channel = 0; channel < numChannels; ++channel)
            lines[channel].process (source[channel], size);
    }

    int size, numChannels;
    int type; // the row of the band tables

    float vor[capacity], bypass[capacity], outputGain[capacity];
    Float4 frames[capacity], untouched[capacity]; // lanes are channels
    Bands bands, dryBands;                        // lanes are bands
    Float4 gain[capacity];                        // lanes are bands
};

void QVorAudioProcessor::runSignalPath (juce::AudioBuffer<float>& buffer, bool bypassedByHost)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();

    Chunk chunk;
    chunk.numChannels = getTotalNumOutputChannels();
    chunk.type = isOn (parameter (typeIndex).getValue()) ? 1 : 0;

    // Only a host that ignores the layout rule has outputs without inputs.
    for (auto channel = getTotalNumInputChannels(); channel < chunk.numChannels; ++channel)
        buffer.clear (channel, 0, numSamples);

    updateSmootherTargets (numSamples);
    compressor.follower.setAttackTime (attackTimes[chunk.type]);
    compressor.follower.setReleaseTime (releaseTimes[chunk.type]);
    compressor.setRatio (ratioFactors[chunk.type] * kRatioScale);

    auto peak = 0.0f;

    for (int start = 0; start < numSamples; start += Chunk::capacity)
    {
        chunk.size = std::min (Chunk::capacity, numSamples - start);

        readInput (chunk, buffer, start);
        hostBypassDelay.process (chunk.untouched, chunk.size); // always, so that a bypass starts without a gap
        advanceRamps (chunk);
        splitIntoBands (chunk);
        chunk.delay (chunk.dryBands, dryDelay);
        saturate (chunk, preDriveFactors[chunk.type]);
        detectGain (chunk);
        chunk.delay (chunk.bands, lookAheadDelay);
        saturate (chunk, postDriveFactors[chunk.type]);
        applyGainAndLowPass (chunk);
        chunk.delay (chunk.bands, alignDelay);
        widen (chunk);
        sumBandsAndCutBass (chunk);
        peak = std::max (peak, crossfadeWithDry (chunk));
        writeOutput (chunk, bypassedByHost ? chunk.untouched : chunk.frames, buffer, start);
    }

    level.store (bypassedByHost ? 0.0f : peak, std::memory_order_relaxed);
}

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

void QVorAudioProcessor::readInput (Chunk& chunk, const juce::AudioBuffer<float>& buffer, int start)
{
    const auto* left = buffer.getReadPointer (0, start);
    const auto* right = chunk.numChannels > 1 ? buffer.getReadPointer (1, start) : nullptr;

    for (int i = 0; i < chunk.size; ++i)
    {
        const Float4 frame { left[i], right != nullptr ? right[i] : 0.0f, 0.0f, 0.0f };
        chunk.untouched[i] = frame;

        // A sample that is enormous or not finite would poison the filters for good, so it is read as 0.
        chunk.frames[i] = 0.0f;
        assignIfLessOrEqual (chunk.frames[i], absolute (frame), kMaxInputMagnitude, frame);
    }
}

void QVorAudioProcessor::advanceRamps (Chunk& chunk)
{
    for (int i = 0; i < chunk.size; ++i)
    {
        chunk.vor[i] = vorSmoother.next();
        chunk.bypass[i] = bypassSmoother.next();
        chunk.outputGain[i] = outputSmoother.next();
    }
}

void QVorAudioProcessor::splitIntoBands (Chunk& chunk)
{
    Float4 split[4][Chunk::capacity]; // lanes are channels
    crossover.process (chunk.frames, split[0], split[1], split[2], split[3], chunk.size);

    for (int i = 0; i < chunk.size; ++i)
    {
        Float4 rows[] { split[0][i], split[1][i], split[2][i], split[3][i] };
        transpose (rows[0], rows[1], rows[2], rows[3]);

        for (int channel = 0; channel < maxChannels; ++channel)
            chunk.bands[channel][i] = chunk.dryBands[channel][i] = rows[channel];
    }
}

void QVorAudioProcessor::saturate (Chunk& chunk, Float4 driveFactors)
{
    Float4 exponents[Chunk::capacity];

    for (int i = 0; i < chunk.size; ++i)
        exponents[i] = 1.0f - driveFactors * chunk.vor[i];

    for (int channel = 0; channel < chunk.numChannels; ++channel)
        signedPower (chunk.bands[channel], exponents, chunk.size);
}

/** The detector hears the bands before the look-ahead delay, so the gain is there when the sound arrives. */
void QVorAudioProcessor::detectGain (Chunk& chunk)
{
    Float4 levelDb[Chunk::capacity];

    for (int i = 0; i < chunk.size; ++i)
    {
        const auto sum = chunk.numChannels > 1 ? chunk.bands[0][i] + chunk.bands[1][i] : chunk.bands[0][i];
        levelDb[i] = compressor.detectLevelDb (sum, chunk.numChannels);
    }

    const auto fullThreshold = kThresholdRange * thresholdFactors[chunk.type];

    for (int i = 0; i < chunk.size; ++i)
    {
        compressor.setThreshold (chunk.amount (i) * fullThreshold);
        chunk.gain[i] = compressor.computeGain (levelDb[i], makeUpFactors[chunk.type]);
    }
}

void QVorAudioProcessor::applyGainAndLowPass (Chunk& chunk)
{
    for (int i = 0; i < chunk.size; ++i)
        for (int channel = 0; channel < chunk.numChannels; ++channel)
            chunk.bands[channel][i] = bandLowPass[channel].processSample (chunk.bands[channel][i] * chunk.gain[i]);
}

void QVorAudioProcessor::widen (Chunk& chunk)
{
    if (chunk.numChannels < 2)
        return;

    auto& [left, right] = chunk.bands;

    for (int i = 0; i < chunk.size; ++i)
    {
        const auto mid = kMidSideGain * (left[i] + right[i]);
        const auto side = (1.0f + chunk.amount (i) * widthFactors) * (kMidSideGain * (left[i] - right[i]));
        left[i] = kMidSideGain * (side + mid);
        right[i] = kMidSideGain * (mid - side);
    }
}

void QVorAudioProcessor::sumBandsAndCutBass (Chunk& chunk)
{
    for (int i = 0; i < chunk.size; ++i)
    {
        // The design is dear, so within a chunk it is redone only when "Vor" has moved.
        if (i == 0 || chunk.vor[i] != chunk.vor[i - 1])
            lowPeak.setCoefficients (makePeakFilter (dspSampleRate, kLowPeak.frequency, kLowPeak.q,
                                                     1.0f - chunk.amount (i) * kLowPeak.depth));

        chunk.frames[i] = lowPeak.processSample (chunk.sumOf (chunk.bands, i) * chunk.outputGain[i]);
    }
}

/** Returns the level: the widest gap between the processed and the dry signal, scaled by the amount. */
float QVorAudioProcessor::crossfadeWithDry (Chunk& chunk)
{
    Float4 peak {};

    for (int i = 0; i < chunk.size; ++i)
    {
        const auto wet = chunk.frames[i];
        const auto dry = chunk.sumOf (chunk.dryBands, i);

        peak = maximum (absolute (wet - dry) * chunk.amount (i), peak);
        chunk.frames[i] = (1.0f - chunk.bypass[i]) * wet + dry * chunk.bypass[i];
    }

    return chunk.numChannels > 1 ? std::max (peak[0], peak[1]) : peak[0];
}

void QVorAudioProcessor::writeOutput (const Chunk& chunk, const Float4* frames, juce::AudioBuffer<float>& buffer,
                                      int start)
{
    for (int channel = 0; channel < chunk.numChannels; ++channel)
    {
        auto* samples = buffer.getWritePointer (channel, start);

        for (int i = 0; i < chunk.size; ++i)
            samples[i] = frames[i][channel];
    }
}

} // namespace vora
