#include "processor/QVorAudioProcessor.h"

juce::AudioProcessorEditor* vora::QVorAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}
