// What an AAX host learns about the module when it registers it.
#pragma once

#include "host/Plugin.h"

namespace vora::host
{

enum Result
{
    AAX_SUCCESS = 0,
    AAX_ERROR_NULL_OBJECT = -20004
};

enum Property
{
    manufacturerId = 11,
    productId = 12,
    nativePluginId = 13,
    audioSuitePluginId = 14,
    inputStemFormat = 51,
    outputStemFormat = 52,
    canBypass = 60,
    supportsMultiMono = 304
};

/** One way of inserting the effect: a pair of channel layouts. */
struct Component
{
    juce::AudioChannelSet input, output;
    std::vector<std::pair<Property, std::uint32_t>> properties;
};

struct EffectDescription
{
    juce::String identifier, manufacturer;
    juce::StringArray names, packageNames;
    std::uint32_t category = 0, packageVersion = 0;
    int numMeters = 0, numSideChains = 0, numAuxiliaryOutputs = 0;
    bool usesMidi = false;
    std::vector<Component> components;
};

using LayoutFilter = std::function<bool (const juce::AudioChannelSet&)>;

/** Questions one temporary processor. A host that lacks some layouts says which it has through `hostSupports`. */
Result describeEffect (EffectDescription* effect, const LayoutFilter& hostSupports = {});

} // namespace vora::host
