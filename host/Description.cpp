/*
 * Collects what a host learns about the effect by questioning a temporary processor.
 * describeEffect() fills in the names, counts and version, then tries each pair of layouts from
 * knownStems() as input and output. For a pair the processor supports, describeComponent() adds an
 * entry with its stem formats and plug-in IDs. The processor is gone when the function returns, so
 * the description holds only copies.
 */
#include "host/Description.h"

namespace vora::host
{

namespace
{

using Set = juce::AudioChannelSet;

struct Stem
{
    Set channels;
    std::uint32_t format;
};

/** A stem format is a serial number over a channel count. Beyond mono and stereo, the numbers are our own. */
std::vector<Stem> knownStems (const LayoutFilter& hostSupports)
{
    std::vector<Stem> stems;
    std::uint32_t serial = 0;

    for (const auto& channels : { Set::mono(), Set::stereo(), Set::createLCR(), Set::quadraphonic(),
                                  Set::create5point0(), Set::create5point1(), Set::create7point1() })
    {
        // Mono is 0x00000001, stereo 0x00010002 and 5.1, sixth in the list, 0x00050006. The serial
        // number advances before the filter is asked, so a layout the host lacks does not shift
        // the numbers of those after it.
        const auto format = serial++ << 16 | (std::uint32_t) channels.size();

        // An empty filter means that the host supports them all.
        if (hostSupports == nullptr || hostSupports (channels))
            stems.push_back ({ channels, format });
    }

    return stems;
}

Component describeComponent (const juce::AudioProcessor& processor, const Stem& input, const Stem& output)
{
    // The IDs depend on the pair of layouts, and the offline flag separates the AudioSuite ID from
    // the native one.
    const auto pluginId = [&] (bool offline)
    { return (Code) processor.getAAXPluginIDForMainBusConfig (input.channels, output.channels, offline); };

    return { input.channels,
             output.channels,
             { { manufacturerId, JucePlugin_AAXManufacturerCode },
               { productId, JucePlugin_AAXProductId },
               { canBypass, ! JucePlugin_AAXDisableBypass },
               { inputStemFormat, input.format },
               { outputStemFormat, output.format },
               { nativePluginId, pluginId (false) },
               { audioSuitePluginId, pluginId (true) },
               { supportsMultiMono, ! JucePlugin_AAXDisableMultiMono } } };
}

bool isMeter (const juce::AudioProcessorParameter* parameter)
{
    // Relies on JUCE's order of categories, in which the meters come from inputMeter onwards.
    return parameter->getCategory() >= juce::AudioProcessorParameter::inputMeter;
}

} // namespace

Result describeEffect (EffectDescription* effect, const LayoutFilter& hostSupports)
{
    if (effect == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    const auto processor = createProcessor();
    const auto& parameters = processor->getParameters();

    *effect = {};
    effect->identifier = JUCE_STRINGIFY (JucePlugin_AAXIdentifier);
    effect->manufacturer = JucePlugin_Manufacturer;
    effect->category = JucePlugin_AAXCategory;
    effect->packageNames = { JucePlugin_Desc, JucePlugin_Name };
    effect->packageVersion = JucePlugin_VersionCode;

    effect->names = { JucePlugin_Name, JucePlugin_Desc };
    effect->names.addArray (processor->getAlternateDisplayNames());
    // Keeps the first of equal names, so the plug-in's own name stays in front. Case counts: names
    // that differ only in case both remain.
    effect->names.removeDuplicates (false);

    effect->numMeters = (int) std::count_if (parameters.begin(), parameters.end(), isMeter);
    // The main bus is not a side chain, so it is taken off the count; the same goes for the
    // outputs below.
    effect->numSideChains = processor->getBusCount (true) - 1;
    effect->numAuxiliaryOutputs = processor->getBusCount (false) - 1;
    effect->usesMidi = processor->acceptsMidi() || processor->producesMidi() || processor->isMidiEffect();

    const auto stems = knownStems (hostSupports);

    // With all seven stems this asks about 49 pairs. An effect that takes only mono to mono and
    // stereo to stereo ends up with two components.
    for (const auto& input : stems)
        for (const auto& output : stems)
            if (processor->checkBusesLayoutSupported ({ { input.channels }, { output.channels } }))
                effect->components.push_back (describeComponent (*processor, input, output));

    return AAX_SUCCESS;
}

} // namespace vora::host
