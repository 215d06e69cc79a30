#include "dsp/DelayLine.h"

#include <gtest/gtest.h>

namespace vora::test
{
namespace
{

TEST (DelayLine, EachLaneKeepsItsOwnDelayThroughSeveralTurnsOfTheRing)
{
    const struct
    {
        Float4 asked, heard;
    } cases[] {
        { { 883.0f, 618.4f, 486.1f, 1.0f }, { 883.0f, 619.0f, 487.0f, 1.0f } },
        { { 0.0f, 0.5f, 16382.5f, 16383.0f }, { 0.0f, 1.0f, 16383.0f, 16383.0f } },
        { { 16383.5f, 16384.0f, 20001.0f, 1.0e9f }, 16383.0f }, // longer than the ring
    };

    DelayLine line;

    for (const auto& [asked, heard] : cases)
    {
        line.setDelay (asked);
        line.clear();

        // The input counts from 1, so each output tells when it went in.
        for (int count = 1; count < 3 * kRingLength; ++count)
        {
            const auto output = line.processSample ((float) count);

            for (int lane = 0; lane < Float4::numLanes; ++lane)
                ASSERT_EQ (output[lane], std::max (0.0f, (float) count - heard[lane])) << "asked for " << asked[lane];
        }
    }
}

TEST (DelayLine, ARunOfFramesComesOutAsItWouldOneByOne)
{
    // The last of these shortens by a sample at the first wrap, where its position is rounded.
    const Float4 delays { 0.0f, 618.4f, 16383.0f, 100.0f + 1.0f / 1024.0f };

    DelayLine inRuns, oneByOne;
    inRuns.setDelay (delays);
    oneByOne.setDelay (delays);

    auto count = 0.0f;

    for (const auto length : { 0, 1, 99, 2, 700, 40000, 64 })
    {
        std::vector<Float4> frames, expected;

        for (int i = 0; i < length; ++i)
        {
            frames.push_back (++count);
            expected.push_back (oneByOne.processSample (count));
        }

        inRuns.process (frames.data(), length);

        for (size_t i = 0; i < frames.size(); ++i)
            ASSERT_EQ (sumOfLanes (absolute (frames[i] - expected[i])), 0.0f) << "frame " << i << " of " << length;
    }
}

} // namespace
} // namespace vora::test
