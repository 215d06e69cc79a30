/*
 * Runs one effect as a host would, with its own bypass and saved state. The constructor fixes the
 * channel layout and prepares the effect, and process() prepares it again when a block outgrows
 * the prepared size. Preparation and processing both hold the processor's callback lock.
 */
#include "host/Insert.h"

namespace vora::host
{

Insert::Insert (double sampleRate, int numChannels, std::unique_ptr<juce::AudioProcessor> effect)
    : processor (std::move (effect)),
      rate (sampleRate)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);

    // The layout has to be settled before reset(), which prepares the effect for it.
    if (! processor->setBusesLayout ({ { channels }, { channels } }))
        throw std::runtime_error (processor->getName().toStdString() + " takes mono or stereo, not "
                                  + std::to_string (numChannels) + " channels");

    reset();

    for (auto* parameter : processor->getParameters())
        parameters.push_back (&dynamic_cast<juce::AudioProcessorParameterWithID&> (*parameter));

    // Last, so that the effect's own parameters keep their indices.
    parameters.push_back (&masterBypass);
}

void Insert::reset()
{
    const juce::ScopedLock lock (processor->getCallbackLock());

    processor->setRateAndBufferSizeDetails (rate, preparedBlockSize);
    processor->prepareToPlay (rate, preparedBlockSize);
    latency = processor->getLatencySamples();
}

void Insert::process (juce::AudioBuffer<float>& block)
{
    const juce::ScopedLock lock (processor->getCallbackLock());

    // After a block of 2048, one of 1500 passes without a new preparation. reset() takes the lock
    // a second time, which works because JUCE's CriticalSection is re-entrant.
    if (block.getNumSamples() > preparedBlockSize)
    {
        preparedBlockSize = block.getNumSamples();
        reset();
    }

    if (masterBypass.get())
        processor->processBlockBypassed (block, noMidi);
    else
        processor->processBlock (block, noMidi);
}

Chunk Insert::getChunk() const
{
    Chunk chunk { chunkType, {} };
    processor->getStateInformation (chunk.data);
    return chunk;
}

bool Insert::setChunk (const Chunk& chunk)
{
    // Tested first, so a refused chunk leaves the effect's state as it was.
    if (chunk.type != chunkType)
        return false;

    processor->setStateInformation (chunk.data.getData(), (int) chunk.data.getSize());
    return true;
}

} // namespace vora::host
