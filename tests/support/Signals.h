// Test signals and measurements, shared by the tests and the benchmarks. No JUCE.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vora::test
{

inline constexpr double pi = 3.141592653589793;

/** White noise from -0.5 to 0.5, the same on every platform. */
class Noise
{
public:
    explicit Noise (std::uint32_t seed = 1) : state (seed) {}

    float next()
    {
        state = state * 1664525u + 1013904223u;
        return (float) ((std::int32_t) state >> 8) / 16777216.0f;
    }

private:
    std::uint32_t state;
};

inline std::uint32_t bitsOf (float value)
{
    std::uint32_t bits;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

/** What `filter`, a function from sample to sample, makes of a unit impulse. */
template <typename Filter>
std::vector<float> impulseResponse (Filter&& filter, int length = 16384)
{
    std::vector<float> response;

    for (int i = 0; i < length; ++i)
        response.push_back (filter (i == 0 ? 1.0f : 0.0f));

    return response;
}

/** The gain and phase, at one frequency, of the filter with this impulse response. */
inline std::complex<double> responseAt (const std::vector<float>& response, double frequency, double rate)
{
    std::complex<double> sum;

    for (size_t i = 0; i < response.size(); ++i)
        sum += (double) response[i] * std::polar (1.0, -2.0 * pi * frequency * (double) i / rate);

    return sum;
}

inline double toDecibels (double gain) { return 20.0 * std::log10 (gain); }

} // namespace vora::test
