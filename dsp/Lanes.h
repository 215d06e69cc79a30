// Lane-wise operations on a bare SSE register. Each is IEEE single precision, and none is ever fused.
#pragma once

#include <emmintrin.h>

namespace vora
{

using Lanes = __m128;

inline Lanes zeroLanes() { return _mm_setzero_ps(); }
inline Lanes splatLanes (float value) { return _mm_set1_ps (value); }

inline Lanes setLanes (float first, float second, float third, float fourth)
{
    return _mm_setr_ps (first, second, third, fourth);
}

inline Lanes addLanes (Lanes a, Lanes b) { return _mm_add_ps (a, b); }
inline Lanes subtractLanes (Lanes a, Lanes b) { return _mm_sub_ps (a, b); }
inline Lanes multiplyLanes (Lanes a, Lanes b) { return _mm_mul_ps (a, b); }
inline Lanes divideLanes (Lanes a, Lanes b) { return _mm_div_ps (a, b); }
inline Lanes multiplyAddLanes (Lanes a, Lanes b, Lanes x) { return addLanes (multiplyLanes (a, b), x); }
inline Lanes sqrtLanes (Lanes a) { return _mm_sqrt_ps (a); }

/** Leaves (a0 + a1) + (a2 + a3) in lane 0. The other lanes are not meant to be read. */
inline Lanes sumLanes (Lanes a)
{
    const auto pairs = addLanes (a, _mm_shuffle_ps (a, a, _MM_SHUFFLE (2, 3, 0, 1)));
    return addLanes (pairs, _mm_movehl_ps (pairs, pairs));
}

/** `ifSet` in the lanes where the mask is all ones, `ifClear` where it is all zeros. */
inline Lanes blendLanes (Lanes mask, Lanes ifSet, Lanes ifClear)
{
    return _mm_or_ps (_mm_and_ps (mask, ifSet), _mm_andnot_ps (mask, ifClear));
}

// dst becomes v in the lanes where the comparison of a with b holds. No comparison holds for a NaN.
inline void selectIfLess (Lanes& dst, Lanes a, Lanes b, Lanes v) { dst = blendLanes (_mm_cmplt_ps (a, b), v, dst); }

inline void selectIfLessOrEqual (Lanes& dst, Lanes a, Lanes b, Lanes v)
{
    dst = blendLanes (_mm_cmple_ps (a, b), v, dst);
}

inline void selectIfGreater (Lanes& dst, Lanes a, Lanes b, Lanes v) { selectIfLess (dst, b, a, v); }
inline void selectIfGreaterOrEqual (Lanes& dst, Lanes a, Lanes b, Lanes v) { selectIfLessOrEqual (dst, b, a, v); }

} // namespace vora
