// The four host parameters. Saved projects depend on their order, names and defaults.
#pragma once

#include <array>
#include <cstdint>

namespace vora
{

enum ParameterIndex : int
{
    vorIndex,
    typeIndex,
    bypassIndex,
    outputIndex,
    numParameters
};

struct ParameterTableRow
{
    /** The row's `isInteger` says which member is in use. */
    union Value
    {
        constexpr Value (float value) : asFloat (value) {}
        constexpr Value (std::int32_t value) : asInteger (value) {}

        float asFloat;
        std::int32_t asInteger;
    };

    constexpr float valueAsFloat (Value value) const
    {
        return isInteger != 0 ? (float) value.asInteger : value.asFloat;
    }

    constexpr float normalise (float value) const
    {
        return (value - valueAsFloat (minimum)) / (valueAsFloat (maximum) - valueAsFloat (minimum));
    }

    constexpr float normalisedDefault() const { return normalise (valueAsFloat (defaultValue)); }

    std::int32_t index;
    std::int32_t isInteger;
    Value minimum, maximum, defaultValue;
    const char* name;
    const char* unit; // not shown to the host
    const char* id;   // not the host's ID, which is the index followed by the name
};

inline constexpr std::array<ParameterTableRow, numParameters> parameterTable { {
    { vorIndex, 0, 0.0f, 1.0f, 0.1f, "Vor", "%", "Vor" },
    { typeIndex, 0, 0.0f, 1.0f, 0.0f, "Type", "%", "Type" },
    { bypassIndex, 0, 0.0f, 1.0f, 0.0f, "Bypass", "%", "Bypass" },
    { outputIndex, 0, 0.0f, 1.0f, 0.5f, "Output", "%", "Output" },
} };

/** Clamps to 0..1. What is not a number counts as 0. */
constexpr float legalParameterValue (float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

/** "Type" and "Bypass" are continuous to the host, and switches to the signal path. */
constexpr bool isOn (float value) { return value >= 0.5f; }

/** The linear gain of an "Output" value: 0.5 is unity and 1 is +6 dB. */
constexpr float outputGainFor (float value) { return 2.0f * value; }

} // namespace vora
