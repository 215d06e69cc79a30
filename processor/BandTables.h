// The numbers behind VORA's sound. In every table the lanes are the four bands, lowest first.
#pragma once

#include "dsp/Float4.h"

namespace vora
{

inline constexpr double kMinSampleRate = 44100.0; // a lower rate is processed as if it were this one
inline constexpr float kLatencySeconds = 0.02f;   // just under 0.02, which is why 44100 Hz reports 881 samples

inline constexpr float kCrossoverFrequencies[] { 100.0f, 1600.0f, 6000.0f };
inline constexpr Float4 kBandLowPassCutoffs { 200.0f, 3200.0f, 12000.0f, 20000.0f };
inline constexpr float kBandLowPassQ = 0.707f;

inline constexpr float kAmountScale = 0.8f;      // amount = "Vor" * this
inline constexpr float kThresholdRange = -28.0f; // dB
inline constexpr float kRatioScale = 8.0f;
inline constexpr float kMidSideGain = 0.707f; // not 1 / sqrt (2): stereo comes out 0.003 dB down

/** The cut in the bass, whose linear gain is 1 - amount * depth. */
struct LowPeakDesign
{
    float frequency, q, depth;
};

inline constexpr LowPeakDesign kLowPeak { 120.0f, 1.3f, 0.4f };

// One row for each "Type": vora, then tamsine.

/** The exponents before and after the look-ahead are 1 - factor * "Vor". */
inline constexpr Float4 preDriveFactors[] { { 0.0f, 0.0f, 0.01f, 0.02f }, { 0.02f, 0.03f, 0.06f, 0.1f } };
inline constexpr Float4 postDriveFactors[] { { 0.0f, 0.0f, 0.01f, 0.02f }, { 0.04f, 0.03f, 0.02f, 0.03f } };

/** The threshold is amount * kThresholdRange * factor, and the ratio is factor * kRatioScale. */
inline constexpr Float4 thresholdFactors[] { { 1.0f, 0.6f, 0.6f, 1.4f }, { 0.8f, 0.8f, 0.8f, 1.8f } };
inline constexpr Float4 ratioFactors[] { { 0.6f, 0.7f, 1.5f, 2.6f }, { 0.6f, 0.9f, 1.8f, 3.6f } };

/** The share of the threshold's depth that is made up. 0.16000001 is one float step above 0.16, on purpose. */
inline constexpr Float4 makeUpFactors[] { { 0.4f, 0.4f, 0.16000001f, 0.2f }, { 0.4f, 0.4f, 0.16000001f, 0.2f } };

/** In seconds. */
inline constexpr Float4 attackTimes[] { { 0.015f, 0.008f, 0.005f, 0.001f }, { 0.015f, 0.008f, 0.005f, 0.001f } };
inline constexpr Float4 releaseTimes[] { { 0.2f, 0.1f, 0.04f, 0.01f }, { 0.2f, 0.1f, 0.04f, 0.01f } };

// The same for both Types.

/** In seconds. In every band the two add up to kLatencySeconds. */
inline constexpr Float4 lookAheadTimes { 0.02f, 0.014f, 0.011f, 0.0f };
inline constexpr Float4 alignTimes { 0.0f, 0.006f, 0.009f, 0.02f };

/** The gain of the side signal is 1 + amount * factor. */
inline constexpr Float4 widthFactors { 0.0f, 0.2f, 1.0f, 0.0f };

/** Above this magnitude the detector's square could overflow, so such a sample is read as 0. */
inline constexpr float kMaxInputMagnitude = 1.0e15f;

} // namespace vora
