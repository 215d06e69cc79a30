// The plug-in's processor. QVorAudioProcessor.cpp faces the host; SignalPath.cpp makes the sound.
#pragma once

#include "dsp/BandCompressor.h"
#include "dsp/Biquad.h"
#include "dsp/DelayLine.h"
#include "dsp/FourBandCrossover.h"
#include "dsp/LinearSmoother.h"
#include "processor/BandTables.h"
#include "processor/Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace vora
{

/** All memory is allocated by the constructor: preparing and processing allocate nothing. */
class QVorAudioProcessor final : public juce::AudioProcessor
{
public:
    QVorAudioProcessor();

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    /** The host's own bypass: the input, bit for bit, delayed by the reported latency, and a level of 0.
        Above 819 kHz the delay stops at DelayLine::maximumDelay.
    */
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;

    /** The state is the four normalised values as little-endian floats, with no header. */
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // defined beside the editor

    const juce::String getName() const override { return JucePlugin_Name; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /** Its value is always a number from 0 to 1. */
    juce::AudioProcessorParameter& parameter (int index) const { return *getParameters()[index]; }

    /** How far the last block moved the signal from the dry one, for the window's displays. Relaxed order suffices. */
    std::atomic<float> level { 0.0f };

private:
    static constexpr int maxChannels = 2;

    void updateSmootherTargets (int numSamples);
    void snapSmoothers();
    void refreshOpenEditor();

    void prepareSignalPath (double rate, int latency);
    void runSignalPath (juce::AudioBuffer<float>&, bool bypassedByHost);

    // The stages of the signal path.
    struct Chunk;
    void readInput (Chunk&, const juce::AudioBuffer<float>&, int start);
    void advanceRamps (Chunk&);
    void splitIntoBands (Chunk&);
    static void saturate (Chunk&, Float4 driveFactors);
    void detectGain (Chunk&);
    void applyGainAndLowPass (Chunk&);
    static void widen (Chunk&);
    void sumBandsAndCutBass (Chunk&);
    static float crossfadeWithDry (Chunk&);
    static void writeOutput (const Chunk&, const Float4* frames, juce::AudioBuffer<float>&, int start);

    float dspSampleRate = (float) kMinSampleRate;

    Biquad bandLowPass[maxChannels];       // lanes are bands
    Biquad lowPeak;                        // lanes are channels
    DelayLine lookAheadDelay[maxChannels]; // lanes are bands
    DelayLine alignDelay[maxChannels];     // lanes are bands
    DelayLine dryDelay[maxChannels];       // lanes are bands
    DelayLine hostBypassDelay;             // lanes are channels
    BandCompressor compressor;             // lanes are bands
    FourBandCrossover crossover;           // lanes are channels

    LinearSmoother vorSmoother, bypassSmoother { 0.0f }, outputSmoother { 1.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QVorAudioProcessor)
};

} // namespace vora
