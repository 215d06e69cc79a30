// The unit of all signal arithmetic: four single-precision lanes, holding four bands or up to four channels.
//
// The order of the floating-point operations is part of the sound, here and in everything built on Float4.
// Regrouping a sum, or turning a division into a multiplication, changes the output of saved projects.
#pragma once

#include "dsp/Lanes.h"

namespace vora
{

struct Float4
{
    /** Uninitialised, like a float. `Float4 {}` is zero. */
    Float4() = default;

    /** Implicit, so that a float operand of any operation is broadcast to all four lanes. */
    constexpr Float4 (float all) : lanes { all, all, all, all } {}
    constexpr Float4 (float first, float second, float third, float fourth) : lanes { first, second, third, fourth } {}
    constexpr Float4 (Lanes value) : lanes (value) {}

    float operator[] (int lane) const { return reinterpret_cast<const float*> (&lanes)[lane]; }
    float& operator[] (int lane) { return reinterpret_cast<float*> (&lanes)[lane]; }

    Float4& operator+= (Float4 other) { return *this = addLanes (lanes, other.lanes); }
    Float4& operator*= (Float4 other) { return *this = multiplyLanes (lanes, other.lanes); }

    static constexpr int numLanes = 4;
    Lanes lanes;
};

static_assert (sizeof (Float4) == 16 && alignof (Float4) == 16);

inline Float4 operator+ (Float4 a, Float4 b) { return addLanes (a.lanes, b.lanes); }
inline Float4 operator- (Float4 a, Float4 b) { return subtractLanes (a.lanes, b.lanes); }
inline Float4 operator* (Float4 a, Float4 b) { return multiplyLanes (a.lanes, b.lanes); }
inline Float4 operator/ (Float4 a, Float4 b) { return divideLanes (a.lanes, b.lanes); }

/** 0 - a, so both zeros give +0. */
inline Float4 operator- (Float4 a) { return subtractLanes (zeroLanes(), a.lanes); }

inline Float4 multiplyAdd (Float4 a, Float4 b, Float4 x) { return multiplyAddLanes (a.lanes, b.lanes, x.lanes); }
inline Float4 squareRoot (Float4 a) { return sqrtLanes (a.lanes); }
inline Float4 absolute (Float4 a) { return _mm_andnot_ps (splatLanes (-0.0f), a.lanes); }

// Where either operand is NaN, these two give b.
inline Float4 minimum (Float4 a, Float4 b) { return _mm_min_ps (a.lanes, b.lanes); }
inline Float4 maximum (Float4 a, Float4 b) { return _mm_max_ps (a.lanes, b.lanes); }

/** (a0 + a1) + (a2 + a3). */
inline float sumOfLanes (Float4 a) { return _mm_cvtss_f32 (sumLanes (a.lanes)); }

/** Turns four vectors of channels into four vectors of bands, or back. */
inline void transpose (Float4& a, Float4& b, Float4& c, Float4& d)
{
    _MM_TRANSPOSE4_PS (a.lanes, b.lanes, c.lanes, d.lanes);
}

inline void assignIfLess (Float4& dst, Float4 a, Float4 b, Float4 v)
{
    selectIfLess (dst.lanes, a.lanes, b.lanes, v.lanes);
}

inline void assignIfLessOrEqual (Float4& dst, Float4 a, Float4 b, Float4 v)
{
    selectIfLessOrEqual (dst.lanes, a.lanes, b.lanes, v.lanes);
}

inline void assignIfGreater (Float4& dst, Float4 a, Float4 b, Float4 v) { assignIfLess (dst, b, a, v); }
inline void assignIfGreaterOrEqual (Float4& dst, Float4 a, Float4 b, Float4 v) { assignIfLessOrEqual (dst, b, a, v); }

} // namespace vora
