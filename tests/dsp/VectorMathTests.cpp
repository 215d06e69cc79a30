/*
 * Holds the vector approximations to error bounds over wide sweeps and to exact bits at special
 * inputs, then pins down how lanes are summed, rounded, negated, compared and raised to powers.
 * One function pointer type covers the approximations, so tables of cases can drive them.
 */
#include "dsp/Approximations.h"
#include "dsp/SignedPower.h"
#include "tests/support/Signals.h"

#include <gtest/gtest.h>

namespace vora::test
{
namespace
{

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

using Approximation = Lanes (*) (Lanes);

// Fills the lanes with the same x and reads back only the first.
float evaluate (Approximation approximation, float x) { return Float4 (approximation (splatLanes (x)))[0]; }

TEST (Approximations, StayWithinTheirErrorBoundsOverASweep)
{
    const struct
    {
        const char* name;
        Approximation approximation;
        double (*exact) (double);
        // The ranges stop short of trouble: tan ends at 1.55, before its pole near 1.5708, and exp
        // keeps to results that are normal floats.
        double from, to, bound;
        bool relative;
    } sweeps[] {
        { "sin", sinApprox, std::sin, -4.0 * pi, 4.0 * pi, 1.0e-7, false },
        { "cos", cosApprox, std::cos, -4.0 * pi, 4.0 * pi, 1.0e-7, false },
        { "tan", tanApprox, std::tan, 0.0001, 1.55, 3.0e-7, true },
        { "exp", expApprox, std::exp, -87.0, 88.0, 2.0e-7, true },
        { "log near 1", logApprox, std::log, 0.001, 4.0, 2.0e-7, true },
        { "log of tiny", logApprox, std::log, 2.0e-38, 1.0e-33, 2.0e-7, true },
        { "log of huge", logApprox, std::log, 1.0e30, 3.0e38, 2.0e-7, true },
    };

    for (const auto& sweep : sweeps)
    {
        constexpr int numSteps = 100000;

        for (int step = 0; step <= numSteps; ++step)
        {
            const auto x = (float) (sweep.from + (sweep.to - sweep.from) * step / numSteps);
            // Taken from x after its rounding to float, so that the rounding of the input does not
            // count as an error.
            const auto exact = sweep.exact (x);
            // Sin and cos pass through zero, where a relative bound would allow no error at all.
            const auto bound = sweep.relative ? sweep.bound * std::abs (exact) : sweep.bound;
            ASSERT_NEAR (evaluate (sweep.approximation, x), exact, bound) << sweep.name << " of " << x;
        }
    }
}

TEST (Approximations, GiveExactBitsAtLandmarksAndLimits)
{
    // The second row shows how logApprox limits its input: 1.0e-40 and nan both give the log of
    // the smallest normal float, -87.33655, while infinity in the first row gives that of the
    // largest, 88.72284. Zero and negative numbers give nan.
    const struct
    {
        Approximation approximation;
        std::vector<std::pair<float, float>> points;
    } functions[] {
        { logApprox, { { 1.0f, 0.0f }, { 2.0f, 0.6931472f }, { 10.0f, 2.3025851f }, { inf, 88.72284f } } },
        { logApprox, { { 1.0e-40f, -87.33655f }, { nan, -87.33655f }, { 0.0f, nan }, { -1.0f, nan } } },
        { log10Lanes, { { 10.0f, 1.0f }, { 1000.0f, 3.0f }, { 0.001f, -3.0f }, { 2.0f, 0.30102998f } } },
        { expApprox, { { 0.0f, 1.0f }, { 1.0f, 2.7182817f }, { -1.0f, 0.36787945f }, { 0.3465736f, 1.4142135f } } },
        { expApprox, { { 89.0f, 2.4061436e38f }, { nan, 2.4061436e38f }, { -87.68313f, 0.0f }, { -inf, 0.0f } } },
        { sinApprox, { { -0.0f, -0.0f }, { -1.0f, -0.84147096f }, { 2.3561945f, 0.70710677f }, { inf, nan } } },
        { cosApprox, { { -1.0f, 0.5403023f }, { 1.5707964f, -4.371139e-08f }, { 3.1415927f, -1.0f } } },
        { tanApprox, { { 0.7853982f, 1.0000001f }, { 1.5707964f, -2.2877334e7f }, { nan, nan } } },
    };

    for (const auto& [approximation, points] : functions)
    {
        for (const auto& [x, expected] : points)
        {
            const auto actual = evaluate (approximation, x);
            // Comparing bits tells -0 from 0, which == would not. A nan has many bit patterns, so
            // any of them will do.
            EXPECT_TRUE (std::isnan (expected) ? std::isnan (actual) : bitsOf (actual) == bitsOf (expected))
                << x << " gives " << actual << " and not " << expected;
        }
    }
}

TEST (Float4, RoundsInTheAgreedOrder)
{
    EXPECT_EQ (sumOfLanes (setLanes (1.0f, 2.0f, 4.0f, 8.0f)), 15.0f);
    // 1.0e8 swallows a 1 added to it, so the two pairs cancel. From left to right the sum would be
    // 1.
    EXPECT_EQ (sumOfLanes ({ 1.0e8f, 1.0f, -1.0e8f, 1.0f }), 0.0f) << "summed in pairs";
    // The square of 1 + 2^-12 ends in 2^-24, which rounding drops. A fused step would keep it and
    // give 2^-24 here.
    EXPECT_EQ (multiplyAdd (1.0002441f, 1.0002441f, -1.0004883f)[0], 0.0f) << "never fused";
    // Negating 0 gives +0, as 0 - 0 does, and not the -0 that flipping the sign bit would give.
    EXPECT_EQ (bitsOf ((-Float4 (0.0f))[0]), bitsOf (0.0f));
}

TEST (Float4, AssignsOnlyWhereTheComparisonHolds)
{
    // Each lane that is assigned adds its own digit: less 1000, equal 100, greater 10, unordered 1.
    const auto lanesAssignedBy = [] (auto assign)
    {
        Float4 digits {};
        assign (digits, { 1.0f, 2.0f, 3.0f, nan }, 2.0f, { 1000.0f, 100.0f, 10.0f, 1.0f });
        return sumOfLanes (digits);
    };

    // None of the four sums ends in 1, so a lane that holds nan is left as it was.
    EXPECT_EQ (lanesAssignedBy (assignIfLess), 1000.0f);
    EXPECT_EQ (lanesAssignedBy (assignIfLessOrEqual), 1100.0f);
    EXPECT_EQ (lanesAssignedBy (assignIfGreater), 10.0f);
    EXPECT_EQ (lanesAssignedBy (assignIfGreaterOrEqual), 110.0f);
}

TEST (SignedPower, KeepsTheSignAndFollowsThePowerFunctionAtZero)
{
    const auto shaped = signedPower ({ -0.25f, 4.0f, -0.0f, -0.0f }, { 0.5f, 0.5f, 0.5f, 1.0f });
    // As with std::pow, -0 to the power 0.5 is +0, while -0 to the power 1 keeps its sign.
    const Float4 expected { -0.5f, 2.0f, 0.0f, -0.0f };

    for (int lane = 0; lane < Float4::numLanes; ++lane)
        EXPECT_EQ (bitsOf (shaped[lane]), bitsOf (expected[lane])) << "lane " << lane;
}

} // namespace
} // namespace vora::test
