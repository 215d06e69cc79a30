/*
 * Saves and restores the processor's state, checking the exact bytes written, the values kept and
 * the changes a host hears. Each test builds its own Rig, so no settings carry over between tests.
 * Where notifications matter, a HostEar is attached before the restore, and take() empties it so
 * that each restore is judged alone.
 */
#include "tests/support/Checks.h"

namespace vora::test
{
namespace
{

TEST (State, IsFourLittleEndianFloatsAppendedToTheBlock)
{
    Rig rig;
    rig.set ({ 0.3f, 1.0f, 0.0f, 0.75f });

    // The four bytes already in the block must survive: 68656164 is "head". After them 0.3f, whose
    // bits are 3e99999a, appears as 9a99993e.
    juce::MemoryBlock block ("head", 4);
    rig.processor.getStateInformation (block);

    EXPECT_EQ (juce::String::toHexString (block.getData(), (int) block.getSize(), 4),
               "68656164 9a99993e 0000803f 00000000 0000403f");
}

TEST (State, ABlobOfAnyLengthRestoresWhatItHolds)
{
    const float blob[] { 0.2f, 0.4f, 0.6f, 0.8f, 0.3f };
    // A value cut short reads as 0, and one missing altogether is left alone, except Output, which
    // goes to 0.5. So 5 to 7 bytes give Vor 0.2 and Type 0 without a word on Bypass, and the fifth
    // float, from byte 16 on, is ignored.
    const struct
    {
        int fromSize, toSize;
        std::vector<std::string> heard;
    } cases[] {
        { 0, 0, { "Output 0.5" } },
        { 1, 3, { "Vor 0", "Output 0.5" } },
        { 4, 4, { "Vor 0.2", "Output 0.5" } },
        { 5, 7, { "Vor 0.2", "Type 0", "Output 0.5" } },
        { 8, 8, { "Vor 0.2", "Type 0.4", "Output 0.5" } },
        { 9, 11, { "Vor 0.2", "Type 0.4", "Bypass 0", "Output 0.5" } },
        { 12, 12, { "Vor 0.2", "Type 0.4", "Bypass 0.6", "Output 0.5" } },
        { 13, 15, { "Vor 0.2", "Type 0.4", "Bypass 0.6", "Output 0" } },
        { 16, 20, { "Vor 0.2", "Type 0.4", "Bypass 0.6", "Output 0.8" } },
    };

    Rig rig;
    HostEar host (rig.processor);

    for (const auto& [fromSize, toSize, heard] : cases)
    {
        for (auto size = fromSize; size <= toSize; ++size)
        {
            rig.processor.setStateInformation (blob, size);
            EXPECT_EQ (host.take(), heard) << size << " bytes";
        }
    }

    // The 20 bytes before this left Output at 0.8, so an empty state resets that value and keeps
    // the other three.
    rig.processor.setStateInformation (nullptr, 0);
    EXPECT_EQ (rig.getSettings(), (Settings { 0.2f, 0.4f, 0.6f, 0.5f }));
}

TEST (State, TheHostHearsTheValuesThatWereStoredNotThoseInTheBlob)
{
    Rig rig;
    HostEar host (rig.processor);
    rig.restore ({ notANumber, 1.5f, -0.2f, infinity });

    EXPECT_THAT (host.take(), ElementsAre ("Vor 0", "Type 1", "Bypass 0", "Output 1"));
    EXPECT_EQ (rig.getSettings(), (Settings { 0.0f, 1.0f, 0.0f, 1.0f }));
}

TEST (State, RestoredValuesHoldFromTheFirstSample)
{
    for (const auto& settings : { Settings { 0.9f, 1.0f, 0.0f, 0.2f }, Settings { 0.1f, 0.0f, 1.0f, 0.5f } })
    {
        // Both have sound in their delay lines, where a ramp would show. A change in an empty block is a jump.
        Rig restored, jumped;
        // The same seed gives both rigs the same input, so they differ only in how the settings
        // arrive.
        restored.render (noiseBursts (2, 2048));
        jumped.render (noiseBursts (2, 2048));

        Audio empty (2, 0);
        jumped.set (settings);
        jumped.processBlock (empty);
        restored.restore (settings);

        EXPECT_TRUE (sameBits (restored.render (noiseBursts (2, 2048)), jumped.render (noiseBursts (2, 2048))));
    }
}

} // namespace
} // namespace vora::test
