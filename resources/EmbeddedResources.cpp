/*
 * Looks up built-in files by the 32-bit hash of their names and turns pictures into images through
 * JUCE's cache. The hashes are computed at compile time in table order, so an index found among
 * them is also the index of the entry.
 */
#include "resources/EmbeddedResources.h"

namespace vora
{

namespace
{

constexpr auto entryHashes = []
{
    std::array<std::uint32_t, std::size (embeddedResources)> hashes {};

    for (size_t i = 0; i < hashes.size(); ++i)
        hashes[i] = resourceNameHash (embeddedResources[i].name);

    return hashes;
}();

} // namespace

const unsigned char* findEmbeddedResource (const char* name, int& size)
{
    size = 0;

    if (name == nullptr)
        return nullptr;

    // If two entries share a hash, the earlier one is found.
    const auto match = std::find (entryHashes.begin(), entryHashes.end(), resourceNameHash (name));

    if (match == entryHashes.end())
        return nullptr;

    const auto& entry = embeddedResources[match - entryHashes.begin()];
    size = entry.size;
    return entry.data;
}

juce::Image loadResourceImage (const char* baseName)
{
    for (const auto* suffix : { "2x_png", "_png" })
    {
        int size = 0;

        if (const auto* data = findEmbeddedResource ((juce::String (baseName) + suffix).toRawUTF8(), size))
            return juce::ImageCache::getFromMemory (data, size);
    }

    return {};
}

} // namespace vora
