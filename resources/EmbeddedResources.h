// The pictures and the font that the plug-in carries inside itself.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vora
{

struct EmbeddedResource
{
    const char* name;
    const unsigned char* data;
    int size;
};

// Written by cmake/EmbedFiles.cmake: a constant for each file, such as bg_vora2x_png, and `embeddedResources`,
// the table of them all.
#include "EmbeddedFiles.inc"

constexpr std::uint32_t resourceNameHash (const char* name)
{
    std::uint32_t hash = 0;

    for (; *name != 0; ++name)
        hash = 31 * hash + (std::uint32_t) (signed char) *name;

    return hash;
}

/** The entry whose name has the same hash; the text is not compared. Otherwise null, and a size of 0. */
const unsigned char* findEmbeddedResource (const char* name, int& size);

/** "logo_vora" loads logo_vora2x_png, or failing that logo_vora_png, or else gives a null image. */
juce::Image loadResourceImage (const char* baseName);

} // namespace vora
