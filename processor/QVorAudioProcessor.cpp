#include "processor/QVorAudioProcessor.h"

#include "processor/MessageThread.h"

namespace vora
{

namespace
{

juce::AudioParameterFloat* createParameter (const ParameterTableRow& row)
{
    // JUCE's own clamp lets a NaN through. Refusing it as it is stored spares every reader the check.
    const auto makeLegal = [] (float, float, float value) { return legalParameterValue (value); };
    const juce::NormalisableRange<float> range (0.0f, 1.0f, nullptr, nullptr, makeLegal);

    return new juce::AudioParameterFloat (juce::String (row.index) + row.name, row.name, range,
                                          row.normalisedDefault());
}

} // namespace

QVorAudioProcessor::QVorAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo()))
{
    for (const auto& row : parameterTable)
        addParameter (createParameter (row));

    vorSmoother = LinearSmoother (parameter (vorIndex).getDefaultValue());
}

void QVorAudioProcessor::prepareToPlay (double sampleRate, int)
{
    const auto rate = std::max (kMinSampleRate, sampleRate);
    const auto latency = (int) (rate * (double) kLatencySeconds);

    level.store (0.0f, std::memory_order_relaxed);
    dspSampleRate = (float) rate;
    prepareSignalPath (rate, latency);
    setLatencySamples (latency);
}

bool QVorAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const auto isMonoOrStereo = output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();

    return isMonoOrStereo && layouts.getMainInputChannelSet() == output;
}

void QVorAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    runSignalPath (buffer, false);
}

void QVorAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // The signal path runs on unheard, so that it holds no old audio when the bypass ends.
    runSignalPath (buffer, true);
}

void QVorAudioProcessor::updateSmootherTargets (int numSamples)
{
    const auto rampTo = [numSamples] (LinearSmoother& smoother, float target)
    {
        smoother.setRampLength (numSamples);
        smoother.setTarget (target);
    };

    rampTo (outputSmoother, outputGainFor (parameter (outputIndex).getValue()));
    rampTo (vorSmoother, parameter (vorIndex).getValue());
    rampTo (bypassSmoother, isOn (parameter (bypassIndex).getValue()) ? 1.0f : 0.0f);
}

void QVorAudioProcessor::snapSmoothers()
{
    for (auto* smoother : { &vorSmoother, &bypassSmoother, &outputSmoother })
        smoother->snapToTarget (LinearSmoother::defaultRampLength);
}

void QVorAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    juce::MemoryOutputStream stream (destData, true);

    for (const auto* saved : getParameters())
        stream.writeFloat (saved->getValue());
}

void QVorAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    juce::MemoryInputStream stream (data, (size_t) sizeInBytes, false);

    for (auto* restored : getParameters())
    {
        // A blob that ends early plays at unity gain. One that ends inside a value reads that value as 0.
        if (stream.isExhausted())
        {
            parameter (outputIndex).setValueNotifyingHost (parameterTable[outputIndex].normalisedDefault());
            break;
        }

        restored->setValueNotifyingHost (legalParameterValue (stream.readFloat()));
    }

    {
        const juce::ScopedLock betweenBlocks (getCallbackLock());
        updateSmootherTargets (2); // the ramps that this starts are cut short at once
        snapSmoothers();
    }

    refreshOpenEditor();
}

void QVorAudioProcessor::refreshOpenEditor()
{
    // Under AAX the window catches up at its next tick.
    if (wrapperType == wrapperType_AAX || getActiveEditor() == nullptr)
        return;

    callOnMessageThreadAndWait (
        [this]
        {
            // Looked up again, because the window may have closed during the wait.
            if (auto* editor = dynamic_cast<juce::Timer*> (getActiveEditor()))
                editor->timerCallback();
        });
}

} // namespace vora

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new vora::QVorAudioProcessor(); }
