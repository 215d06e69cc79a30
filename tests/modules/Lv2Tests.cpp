// The built LV2 bundle, and no other, loaded through lilv as most Linux hosts do.
#include "tests/support/Checks.h"

#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/options/options.h>

namespace vora::test
{
namespace
{

// Ties a C object to its destroy function. Locals go in reverse order of declaration, so the
// world, made first, is freed after the nodes and the instance that depend on it.
template <typename Object>
auto owned (Object* object, void (*destroy) (Object*))
{
    return std::unique_ptr<Object, void (*) (Object*)> (object, destroy);
}

// URIDs are an index plus one, because LV2 reserves 0 for "no URID": the first URI gets 1. New
// URIs are appended, so a number once given stays the same.
LV2_URID mapUri (LV2_URID_Map_Handle handle, const char* uri)
{
    auto& uris = *static_cast<juce::StringArray*> (handle);
    uris.addIfNotAlreadyThere (uri);
    return (LV2_URID) uris.indexOf (uri) + 1;
}

TEST (Lv2, InstantiatesAndSoundsLikeTheProcessor)
{
    // An LV2 symbol cannot start with a digit, as our parameter IDs do. JUCE renames them, and says so.
    const ToleratedAssertions renamedIds { "juce_LV2_Client.cpp:132" };

    const auto world = owned (lilv_world_new(), lilv_world_free);
    // The slash at the end matters: lilv wants the URI of a bundle directory to have one.
    const auto bundle = owned (lilv_new_file_uri (world.get(), nullptr, VORA_LV2_BUNDLE "/"), lilv_node_free);
    lilv_world_load_bundle (world.get(), bundle.get());

    const auto uri = owned (lilv_new_uri (world.get(), "https://brannvold.example/plugins/vora"), lilv_node_free);
    const auto* plugin = lilv_plugins_get_by_uri (lilv_world_get_all_plugins (world.get()), uri.get());
    ASSERT_NE (plugin, nullptr);

    // The least that a host must offer: numbers for URIs, and a largest block.
    juce::StringArray uris;
    // The map points at uris, and the options at blockSize. Both are locals declared before the
    // instance, so they outlive it.
    LV2_URID_Map map { &uris, mapUri };
    const std::int32_t blockSize = Rig::blockSize;
    LV2_Options_Option options[] { { LV2_OPTIONS_INSTANCE, 0, mapUri (&uris, LV2_BUF_SIZE__maxBlockLength),
                                     sizeof (blockSize), mapUri (&uris, LV2_ATOM__Int), &blockSize },
                                   {} };
    const LV2_Feature mapping { LV2_URID__map, &map }, settings { LV2_OPTIONS__options, options };
    const LV2_Feature bounded { LV2_BUF_SIZE__boundedBlockLength, nullptr };
    // This feature list ends at a null pointer, and the options array above at a zeroed entry.
    // Neither carries a count.
    const LV2_Feature* features[] { &mapping, &settings, &bounded, nullptr };

    const auto instance = owned (lilv_plugin_instantiate (plugin, 48000.0, features), lilv_instance_free);
    ASSERT_NE (instance, nullptr);

    // ASSERT_NE leaves the lambda, not the test, when a symbol is unknown. The port then stays
    // unconnected.
    const auto connect = [&] (const char* symbol, void* data)
    {
        const auto name = owned (lilv_new_string (world.get(), symbol), lilv_node_free);
        const auto* port = lilv_plugin_get_port_by_symbol (plugin, name.get());
        ASSERT_NE (port, nullptr) << symbol;
        lilv_instance_connect_port (instance.get(), lilv_port_get_index (plugin, port), data);
    };

    float latency = 0.0f, freewheel = 0.0f, enabled = 1.0f;
    // An atom's size leaves out its own header, so a sequence without events is as large as its
    // body struct.
    LV2_Atom_Sequence noEvents { { sizeof (LV2_Atom_Sequence_Body), mapUri (&uris, LV2_ATOM__Sequence) }, {} };
    std::vector<LV2_Atom> eventsOut (1024);

    connect ("latency", &latency);
    connect ("freeWheeling", &freewheel);
    connect ("enabled", &enabled);
    connect ("in", &noEvents);
    connect ("out", eventsOut.data());
    lilv_instance_activate (instance.get());

    // The audio ports are connected anew for each block, because its data lies elsewhere. Input
    // and output share the same memory, so the plug-in has to work in place.
    const auto run = [&] (Audio& block)
    {
        connect ("audio_in_1", block.getWritePointer (0));
        connect ("audio_in_2", block.getWritePointer (1));
        connect ("audio_out_1", block.getWritePointer (0));
        connect ("audio_out_2", block.getWritePointer (1));
        // On entry, the size of an output atom tells the plug-in how much room there is. The
        // plug-in overwrites it with what it wrote, hence the reset before each run: 1023 atoms of
        // 8 bytes make 8184 bytes.
        eventsOut[0].size = (std::uint32_t) ((eventsOut.size() - 1) * sizeof (LV2_Atom));
        lilv_instance_run (instance.get(), (std::uint32_t) block.getNumSamples());
    };

    const auto input = noiseBursts (2, 4096);
    EXPECT_TRUE (sameBits (inBlocks (input, blockSize, run), Rig().render (input)));
    // The plug-in writes this port while it runs, so the value can be read only after a render.
    EXPECT_EQ (latency, 959.0f);

    enabled = 0.0f;
    // 1024 samples of silence are more than the 959 of latency. They push the earlier noise out,
    // and the input then comes back with nothing but silence before it.
    inBlocks (silence (2, 1024), blockSize, run);
    EXPECT_TRUE (sameBits (inBlocks (input, blockSize, run), delayed (input, 959)));

    lilv_instance_deactivate (instance.get());
}

} // namespace
} // namespace vora::test
