// Four independent second-order filters, one a lane, with a low-pass and a peaking design.
#pragma once

#include "dsp/Approximations.h"

namespace vora
{

/** H(z) = (b0 + b1/z + b2/z^2) / (1 + a1/z + a2/z^2). All zero, and so silent, until designed. */
struct BiquadCoefficients
{
    BiquadCoefficients() = default;

    /** Normalises by a0, through one reciprocal. */
    BiquadCoefficients (Float4 rawB0, Float4 rawB1, Float4 rawB2, Float4 a0, Float4 rawA1, Float4 rawA2)
    {
        const auto reciprocal = 1.0f / a0;
        b0 = rawB0 * reciprocal;
        b1 = rawB1 * reciprocal;
        b2 = rawB2 * reciprocal;
        a1 = rawA1 * reciprocal;
        a2 = rawA2 * reciprocal;
    }

    Float4 b0 {}, b1 {}, b2 {}, a1 {}, a2 {};
};

/** Bilinear and pre-warped. Needs 0 < frequency < sampleRate / 2 (both in Hz) and q > 0. */
inline BiquadCoefficients makeLowPass (Float4 sampleRate, Float4 frequency, Float4 q)
{
    const auto k = 1.0f / tangent ((kPi * frequency) / sampleRate);
    const auto kOverQ = (1.0f / q) * k;
    const auto kSquared = k * k;

    return { 1.0f, 2.0f, 1.0f, (kOverQ + 1.0f) + kSquared, (1.0f - kSquared) * 2.0f, (1.0f - kOverQ) + kSquared };
}

/** Has `linearGain` (a factor above 0, not decibels) at `frequency`, and unity gain far from it. */
inline BiquadCoefficients makePeakFilter (Float4 sampleRate, Float4 frequency, Float4 q, Float4 linearGain)
{
    const auto omega = (2.0f * kPi * frequency) / sampleRate;
    const auto a = squareRoot (linearGain);
    const auto alpha = (sine (omega) * 0.5f) / q;
    const auto centreTap = cosine (omega) * -2.0f;

    return { 1.0f + alpha * a, centreTap, 1.0f - alpha * a, 1.0f + alpha / a, centreTap, 1.0f - alpha / a };
}

/** Transposed direct form II. */
struct Biquad
{
    /** Keeps the state, so the filter can be redesigned while it runs. */
    void setCoefficients (const BiquadCoefficients& newCoefficients) { coefficients = newCoefficients; }

    void reset() { z1 = z2 = 0.0f; }

    Float4 processSample (Float4 in)
    {
        const auto y = coefficients.b0 * in + z1;
        z1 = (coefficients.b1 * in - coefficients.a1 * y) + z2;
        z2 = coefficients.b2 * in - coefficients.a2 * y;
        return y;
    }

    BiquadCoefficients coefficients;
    Float4 z1 {}, z2 {};
};

} // namespace vora
