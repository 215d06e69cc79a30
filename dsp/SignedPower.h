// The saturator: a power law that treats both signs alike.
#pragma once

#include "dsp/Float4.h"

#include <math.h>

namespace vora
{

/** Raises the magnitudes of the first `count` frames, in place, and keeps their signs. With an exponent below 1,
    magnitudes under 1 rise and those over 1 fall. An exponent of exactly 1 changes nothing and costs nothing.
*/
template <size_t capacity>
void signedPower (Float4 (&frames)[capacity], const Float4 (&exponents)[capacity], int count)
{
    // The sign of audio is unpredictable, so it is taken off and put back without a branch.
    Float4 signs[capacity];

    for (int i = 0; i < count; ++i)
    {
        signs[i] = _mm_and_ps (_mm_cmplt_ps (frames[i].lanes, zeroLanes()), splatLanes (-0.0f));
        frames[i] = _mm_xor_ps (frames[i].lanes, signs[i].lanes);
    }

    for (int lane = 0; lane < Float4::numLanes; ++lane)
        for (int i = 0; i < count; ++i)
            if (exponents[i][lane] != 1.0f)
                frames[i][lane] = powf (frames[i][lane], exponents[i][lane]);

    for (int i = 0; i < count; ++i)
        frames[i] = _mm_xor_ps (frames[i].lanes, signs[i].lanes);
}

/** The same for one frame. */
inline Float4 signedPower (Float4 x, Float4 exponent)
{
    Float4 frames[] { x };
    signedPower (frames, { exponent }, 1);
    return frames[0];
}

} // namespace vora
