// The offline process: a sound file through one insert, block by block.
#pragma once

#include <juce_core/juce_core.h>

#include <map>

namespace vora::host
{

/** Normalised values by parameter index. A parameter that is left out keeps its default. */
using ParameterValues = std::map<size_t, float>;

/** Set it, from a signal handler if need be, and a render fails at its next block. */
inline std::atomic<bool> renderInterrupted { false };

/** The output is in line with the input and as long. Throws std::runtime_error, and then has changed no file. */
void renderFile (const juce::File& input, const juce::File& output, const ParameterValues&);

} // namespace vora::host
