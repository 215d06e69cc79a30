/*
 * Checks the pictures and other data built into the program, from the raw table up to the loaded
 * image. The first test decodes each picture through the lookup, the second pins down the hash
 * that the lookup rests on, and the third covers the loader that picks a size and shares pixels.
 */
#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

namespace vora::test
{
namespace
{

void expectPicture (const std::string& name, int width, int height, bool transparent)
{
    SCOPED_TRACE (name);

    int size = 0;
    const auto* data = findEmbeddedResource (name.c_str(), size);
    // This leaves only the helper, so the caller goes on to the remaining pictures.
    ASSERT_NE (data, nullptr);

    // Data that can't be decoded gives a null image, whose width of 0 then fails the size check.
    const auto picture = juce::ImageFileFormat::loadFrom (data, (size_t) size);
    EXPECT_EQ (picture.getWidth(), width);
    EXPECT_EQ (picture.getHeight(), height);
    EXPECT_EQ (picture.hasAlphaChannel(), transparent);
}

TEST (Resources, EveryPictureDecodesAtItsSize)
{
    // Sizes are those of the single-size picture; its double must be exactly twice that, so
    // bg_vora2x_png is 828 by 1056.
    const std::tuple<std::string, int, int> pictures[] {
        { "bg_vora", 414, 528 },       { "bg_tamsine", 414, 528 },
        { "bg_vora_horiz", 548, 335 }, { "bg_tamsine_horiz", 548, 335 },
        { "logo_vora", 78, 77 },       { "logo_tamsine", 140, 77 },
        { "grade_vert", 6, 121 },      { "grade_horiz", 122, 7 },
        { "button_bypass", 24, 24 },   { "button_bypass_active", 24, 24 },
        { "pip_horiz_vora", 160, 64 }, { "pip_horiz_tamsine", 159, 64 },
        { "pip_vert_vora", 64, 159 },  { "pip_vert_tamsine", 64, 159 },
        { "plupp_vora", 8, 8 },        { "plupp_tamsine", 8, 8 },
        { "logo_brannv", 75, 15 },
    };

    for (const auto& [name, width, height] : pictures)
    {
        const auto isBackground = name.rfind ("bg_", 0) == 0;
        expectPicture (name + "_png", width, height, ! isBackground);
        expectPicture (name + "2x_png", 2 * width, 2 * height, ! isBackground);
    }

    expectPicture ("vora_icon_png", 1024, 1024, true);
    EXPECT_EQ (std::size (embeddedResources), 36u) << "those 35 and the font";
}

TEST (Resources, AreFoundByTheHashOfTheirNameAlone)
{
    EXPECT_EQ (resourceNameHash ("abc"), 96354u);
    // The byte counts as signed: e9 is -23, which wraps to 4294967273. With unsigned characters
    // the hash would be 233.
    EXPECT_EQ (resourceNameHash ("\xe9"), 4294967273u);

    int size = 0;

    // Two names in the table with one hash would make the lookup return the wrong data for one of
    // them, and fail here.
    for (const auto& entry : embeddedResources)
    {
        EXPECT_EQ (findEmbeddedResource (entry.name, size), entry.data) << entry.name;
        EXPECT_EQ (size, entry.size);
    }

    // With a factor of 31 per character, 99 * 31 + 72 and 98 * 31 + 103 are both 3141, and the
    // names are not compared afterwards.
    EXPECT_EQ (findEmbeddedResource ("cH_vora_png", size), bg_vora_png.data) << "'c' 'H' hashes like 'b' 'g'";

    for (const auto* name : std::initializer_list<const char*> { nullptr, "", "logo_vora", "BG_VORA_PNG" })
    {
        // A size other than 0 beforehand shows that a failed lookup clears it.
        size = 1;
        EXPECT_EQ (findEmbeddedResource (name, size), nullptr);
        EXPECT_EQ (size, 0);
    }
}

TEST (Resources, LoadingPrefersTheDoubleSizeAndSharesThePixels)
{
    const auto logo = loadResourceImage ("logo_vora");

    EXPECT_EQ (logo.getWidth(), 156);
    // Images compare equal only when they share the same pixel data, so a second decoding of the
    // same picture would fail.
    EXPECT_TRUE (loadResourceImage ("logo_vora") == logo);
    EXPECT_EQ (loadResourceImage ("vora_icon").getWidth(), 1024);
    EXPECT_TRUE (loadResourceImage ("no_such_picture").isNull());
    EXPECT_TRUE (loadResourceImage (nullptr).isNull());
}

} // namespace
} // namespace vora::test
