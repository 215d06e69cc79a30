/*
 * Checks that a value glides to its target in equal steps over one block, is exact in the next,
 * and jumps at once when the block is empty.
 */
#include "dsp/LinearSmoother.h"

#include <gtest/gtest.h>

namespace vora::test
{
namespace
{

void startBlock (LinearSmoother& smoother, int numSamples, float target)
{
    smoother.setRampLength (numSamples);
    smoother.setTarget (target);
}

TEST (LinearSmoother, RampsOverOneBlockAndThenGivesTheExactTarget)
{
    LinearSmoother smoother (0.1f);
    startBlock (smoother, 4, 0.9f);

    for (const auto expected : { 0.3f, 0.5f, 0.7f })
        EXPECT_FLOAT_EQ (smoother.next(), expected);

    EXPECT_EQ (smoother.next(), 0.8999999f) << "the steps are accumulated, rounding and all";

    startBlock (smoother, 4, 0.9f);
    EXPECT_EQ (smoother.next(), 0.9f);
}

TEST (LinearSmoother, ARampAfterAnEmptyBlockStartsFromWhatWasHeard)
{
    LinearSmoother smoother (0.0f);
    startBlock (smoother, 0, 1.0f);
    EXPECT_EQ (smoother.next(), 1.0f);

    startBlock (smoother, 4, 0.5f);
    // The first of four steps from 1 to 0.5: 1 - 0.5 / 4 = 0.875. Starting from 0 would give
    // 0.125.
    EXPECT_EQ (smoother.next(), 0.875f);
}

} // namespace
} // namespace vora::test
