// Branch-free polynomial sine, cosine, tangent, exponential and logarithm on four lanes.
#pragma once

#include "dsp/Float4.h"

#include <limits>

namespace vora
{

inline constexpr float kPi = 3.1415927f;

namespace detail
{

// ln 2 in two parts. The first has so few digits that its product with an exponent is exact.
inline constexpr float ln2High = 0.693359375f;
inline constexpr float ln2Low = -0.00021219444f;

inline constexpr int mantissaBits = 23;
inline constexpr int exponentBias = 127;

inline __m128i integers (int value) { return _mm_set1_epi32 (value); }

/** Horner's rule, highest power first. */
template <typename... Floats>
inline Float4 polynomial (Float4 x, Float4 leading, Floats... coefficients)
{
    ((leading = leading * x + coefficients), ...);
    return leading;
}

} // namespace detail

/** Both from one range reduction. Within 1e-7 for |x| up to a few pi; NaN for an infinity or a NaN. */
inline void sinCosApprox (Lanes x, Lanes& sineOut, Lanes& cosineOut)
{
    using namespace detail;

    // r is the distance from the nearest even multiple of pi/4, which is taken off in three parts to keep r's digits.
    const auto magnitude = absolute (x);
    const auto truncated = _mm_cvttps_epi32 ((magnitude * 1.2732395f).lanes);
    const auto octant = _mm_and_si128 (_mm_add_epi32 (truncated, integers (1)), integers (~1));
    const Float4 y = _mm_cvtepi32_ps (octant);
    const auto r = magnitude + y * -0.78515625f + y * -0.00024187565f + y * -3.774895e-08f;
    const auto z = r * r;

    const auto cosineOfR = polynomial (z, 2.4433157e-05f, -0.0013887316f, 0.041666646f) * z * z - z * 0.5f + 1.0f;
    const auto sineOfR = polynomial (z, -0.00019515296f, 0.008332161f, -0.16666655f) * z * r + r;

    // Bit 1 of the octant swaps the two polynomials; bit 2 is a half turn, and becomes a sign bit.
    const auto unswapped = _mm_castsi128_ps (_mm_cmpeq_epi32 (_mm_and_si128 (octant, integers (2)), integers (0)));
    const auto asSignBit = [] (__m128i bit2) { return _mm_castsi128_ps (_mm_slli_epi32 (bit2, 29)); };
    const auto signOfX = _mm_and_ps (x, splatLanes (-0.0f));
    const auto sineSign = _mm_xor_ps (signOfX, asSignBit (_mm_and_si128 (octant, integers (4))));
    const auto cosineSign = asSignBit (_mm_andnot_si128 (_mm_sub_epi32 (octant, integers (2)), integers (4)));

    sineOut = _mm_xor_ps (blendLanes (unswapped, sineOfR.lanes, cosineOfR.lanes), sineSign);
    cosineOut = _mm_xor_ps (blendLanes (unswapped, cosineOfR.lanes, sineOfR.lanes), cosineSign);
}

inline Lanes sinApprox (Lanes x)
{
    Lanes sineOfX, cosineOfX;
    sinCosApprox (x, sineOfX, cosineOfX);
    return sineOfX;
}

inline Lanes cosApprox (Lanes x)
{
    Lanes sineOfX, cosineOfX;
    sinCosApprox (x, sineOfX, cosineOfX);
    return cosineOfX;
}

/** An unguarded quotient: meant for 0 <= x < pi/2. */
inline Lanes tanApprox (Lanes x)
{
    Lanes sineOfX, cosineOfX;
    sinCosApprox (x, sineOfX, cosineOfX);
    return divideLanes (sineOfX, cosineOfX);
}

/** Relative error under 2e-7. Always finite: +0 from -87.68313 down, 2.4e38 from 88.37626 up and for a NaN. */
inline Lanes expApprox (Lanes argument)
{
    using namespace detail;

    constexpr float limit = 88.37626f;
    const auto x = maximum (minimum (argument, limit), -limit);

    // e^x = 2^n * e^r, where n = floor (x / ln 2 + 0.5).
    const auto unrounded = x * 1.442695f + 0.5f;
    Float4 n = _mm_cvtepi32_ps (_mm_cvttps_epi32 (unrounded.lanes));
    assignIfLess (n, unrounded, n, n - 1.0f);
    const auto r = x - n * ln2High - n * ln2Low;

    const auto series = polynomial (r, 0.00019875691f, 0.0013981999f, 0.008333452f, 0.041665796f, 0.16666666f, 0.5f);
    const auto biasedExponent = _mm_add_epi32 (_mm_cvttps_epi32 (n.lanes), integers (exponentBias));
    const auto twoToTheN = _mm_castsi128_ps (_mm_slli_epi32 (biasedExponent, mantissaBits));

    return ((series * (r * r) + r + 1.0f) * twoToTheN).lanes;
}

/** Relative error under 2e-7. NaN for x <= 0; a subnormal or a NaN counts as the smallest normal number. */
inline Lanes logApprox (Lanes x)
{
    using namespace detail;

    // x = f * 2^e with f in [0.5, 1).
    const auto bits = _mm_castps_si128 (maximum (x, std::numeric_limits<float>::min()).lanes);
    const auto mantissa = _mm_castsi128_ps (_mm_and_si128 (bits, integers ((1 << mantissaBits) - 1)));
    const Float4 f = _mm_or_ps (mantissa, splatLanes (0.5f));
    Float4 e = _mm_cvtepi32_ps (_mm_sub_epi32 (_mm_srli_epi32 (bits, mantissaBits), integers (exponentBias - 1)));

    // Doubling a small f centres 1 + r on 1, where the series converges fastest.
    const auto isSmall = _mm_cmplt_ps (f.lanes, splatLanes (0.70710677f));
    const auto r = f - 1.0f + _mm_and_ps (isSmall, f.lanes);
    e = e - _mm_and_ps (isSmall, splatLanes (1.0f));

    const auto z = r * r;
    const auto series = polynomial (r, 0.070376836f, -0.1151461f, 0.116769984f, -0.12420141f, 0.14249323f, -0.16668057f,
                                    0.20000714f, -0.24999994f, 0.3333333f);
    const auto result = series * r * z + e * ln2Low - z * 0.5f + r + e * ln2High;

    return _mm_or_ps (result.lanes, _mm_cmple_ps (x, zeroLanes()));
}

inline Float4 initLn10Vector() { return logApprox (splatLanes (10.0f)); }

/** ln 10 as logApprox gives it, so that the logarithm of 10 is exactly 1. Set while the module loads. */
inline const Float4 ln10Vector = initLn10Vector();

inline Lanes sinLanes (Lanes x) { return sinApprox (x); }
inline Lanes cosLanes (Lanes x) { return cosApprox (x); }
inline Lanes expLanes (Lanes x) { return expApprox (x); }
inline Lanes log10Lanes (Lanes x) { return divideLanes (logApprox (x), ln10Vector.lanes); }

inline Float4 sine (Float4 x) { return sinLanes (x.lanes); }
inline Float4 cosine (Float4 x) { return cosLanes (x.lanes); }
inline Float4 tangent (Float4 x) { return tanApprox (x.lanes); }
inline Float4 exponential (Float4 x) { return expLanes (x.lanes); }
inline Float4 logBase10 (Float4 x) { return log10Lanes (x.lanes); }

} // namespace vora
