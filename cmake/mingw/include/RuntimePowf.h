// MinGW's header turns powf into a call of its own slow pow. This sends it to the Windows C runtime instead.
#pragma once

#include <cmath>
#include <math.h>

extern "C" float (*__imp_powf) (float, float);
#define powf __imp_powf
