// The short line that stands out of a knob's rim.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vora
{

/** Strokes along a radius, in the current colour. The angle is in radians, anticlockwise from straight down. */
inline void drawPointer (juce::Graphics& g, juce::Point<float> centre, float angle, float fromRadius, float toRadius,
                         float thickness)
{
    const juce::Point<float> direction (std::sin (angle), std::cos (angle));

    juce::Path line;
    line.startNewSubPath (centre + direction * fromRadius);
    line.lineTo (centre + direction * toRadius);
    g.strokePath (line, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

} // namespace vora
