// The saturator: a power law that treats both signs alike.
#pragma once

#include "dsp/Float4.h"

#include <math.h>

namespace vora
{

/** With an exponent below 1, magnitudes under 1 rise and those over 1 fall. An exponent of 1 changes nothing. */
inline Float4 signedPower (Float4 x, Float4 exponent)
{
    for (int lane = 0; lane < Float4::numLanes; ++lane)
        x[lane] = x[lane] < 0.0f ? -powf (-x[lane], exponent[lane]) : powf (x[lane], exponent[lane]);

    return x;
}

} // namespace vora
