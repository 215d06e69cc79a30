/*
 * Drives the Insert class as an AAX host would, with juce::AudioProcessor doing the work
 * underneath. The first test reads the effect description; the others push noise blocks through an
 * Insert and judge it by its output. A chunk carries state from one Insert to another, and the
 * last test shows which lock a block waits for.
 */
#include "host/Description.h"
#include "host/Insert.h"
#include "tests/support/Checks.h"

#include <future>

namespace vora::test
{
namespace
{

using namespace host;

TEST (Description, NeedsADescriptorAndOffersOnlyWhatTheHostSupports)
{
    EXPECT_EQ (describeEffect (nullptr), -20004);

    EffectDescription effect;
    // The predicate refuses layouts of size 1 or less, which leaves one component to look at.
    EXPECT_EQ (describeEffect (&effect, [] (const auto& layout) { return layout.size() > 1; }), 0);
    ASSERT_EQ (effect.components.size(), 1u);
    EXPECT_THAT (effect.components[0].properties, testing::Contains (std::pair (nativePluginId, 0x6A636363u)));
    EXPECT_THAT (effect.components[0].properties, testing::Contains (std::pair (inputStemFormat, 0x00010002u)));
}

TEST (Insert, PreparesAgainOnlyForALargerBlockOrAReset)
{
    Insert insert (48000.0, 2);
    EXPECT_EQ (insert.getLatency(), 959);

    // A preparation empties the delay lines, so the block after it starts in silence.
    const auto wasPreparedFor = [&] (int numSamples)
    {
        auto block = noiseBursts (2, numSamples);
        insert.process (block);
        // With 959 samples of latency, the first 900 after a preparation can hold no input yet.
        // Without one, the noise of the block before comes through here.
        return block.getMagnitude (0, 900) == 0.0f;
    };

    // The first block of 1000 already prepares for at least 1024, so 1024 passes unnoticed. 1025
    // needs a new preparation, but just once.
    EXPECT_TRUE (wasPreparedFor (1000));
    EXPECT_FALSE (wasPreparedFor (1024));
    EXPECT_TRUE (wasPreparedFor (1025));
    EXPECT_FALSE (wasPreparedFor (1025));
    insert.reset();
    EXPECT_TRUE (wasPreparedFor (1000));
}

TEST (Insert, MasterBypassIsTheHostsOwnAndStaysOutOfTheChunk)
{
    Insert insert (44100.0, 1), other (44100.0, 1);
    insert.getParameters().at (vorIndex)->setValue (0.75f);
    // Indices 0 to 3 are the processor's own parameters; 4 is the master bypass, which turns the
    // output into the input 881 samples late.
    insert.getParameters().at (4)->setValue (1.0f);

    const auto input = noiseBursts (1, 4096);
    EXPECT_TRUE (
        sameBits (inBlocks (input, 1024, [&] (Audio& block) { insert.process (block); }), delayed (input, 881)));

    const auto chunk = insert.getChunk();
    EXPECT_EQ (textOf (chunk.type), "juce");
    // A chunk of a foreign type is refused and leaves the default of 0.1 in place.
    EXPECT_FALSE (other.setChunk ({ codeOf ("else"), chunk.data }));
    EXPECT_EQ (other.getParameters()[vorIndex]->getValue(), 0.1f);

    EXPECT_TRUE (other.setChunk (chunk));
    EXPECT_EQ (other.getParameters()[vorIndex]->getValue(), 0.75f);
    EXPECT_EQ (other.getParameters()[bypassIndex]->getValue(), 0.0f);
    EXPECT_EQ (other.getParameters()[4]->getValue(), 0.0f);
}

TEST (Insert, RunsABlockOnlyUnderTheCallbackLockOfAnAaxProcessor)
{
    auto processor = createProcessor();
    EXPECT_EQ (processor->wrapperType, juce::AudioProcessor::wrapperType_AAX);

    const auto& callbackLock = processor->getCallbackLock();
    Insert insert (48000.0, 2, std::move (processor));
    auto block = noiseBursts (2, 16);
    std::future<void> processing;

    // Declared after the future, the lock is released first when the test ends. The future's
    // destructor then waits for the task, which can finish while insert and block still exist.
    const juce::ScopedLock lock (callbackLock);
    processing = std::async (std::launch::async, [&] { insert.process (block); });
    EXPECT_EQ (processing.wait_for (std::chrono::milliseconds (200)), std::future_status::timeout);
}

} // namespace
} // namespace vora::test
