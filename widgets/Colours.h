// The colours that are drawn in code, as ARGB. Those of the pictures are in resources/artwork.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vora
{

inline constexpr juce::uint32 voraModeColour = 0xffba5b3b;
inline constexpr juce::uint32 tamsineModeColour = 0xff679f8d;
inline constexpr juce::uint32 voraPinColour = 0xffc6785e;
inline constexpr juce::uint32 tamsinePinColour = 0xff80b0a1;
inline constexpr juce::uint32 editorBackgroundColour = 0xff373737;
inline constexpr juce::uint32 versionTextColour = 0x9b353535;

inline juce::Colour modeColour (bool isTamsine)
{
    return juce::Colour (isTamsine ? tamsineModeColour : voraModeColour);
}

} // namespace vora
