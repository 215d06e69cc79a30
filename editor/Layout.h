// Where everything stands in the window's two layouts, in points from the layout's own corner.
#pragma once

#include "widgets/QvorSlider.h"

namespace vora
{

struct Layout
{
    struct Area
    {
        int x, y, width, height;
    };

    bool horizontal;
    Area background, logoVora, logoTamsine, logoBrannv, grade;
    Area versionLabel, bypassSwitch, typeSwitch, outputKnob, changeVisuals, pin, vorSlider;
};

inline constexpr int sliderBreadth = (int) (2.0f * QvorSlider::thumbSize + QvorSlider::markMargin);
inline constexpr int sliderLength = (int) (2.0f * QvorSlider::thumbSize + 119.0f);

// The backgrounds in resources/artwork place their captions and the slider's track by these same numbers.
inline constexpr Layout tallLayout {
    false,
    { 0, 0, 414, 528 },                                                      // background
    { 168, 406, 78, 77 },                                                    // logoVora
    { 137, 406, 140, 77 },                                                   // logoTamsine
    { 329, 503, 75, 15 },                                                    // logoBrannv
    { 285, 255, 6, 121 },                                                    // grade
    { 0, 518, 46, 10 },                                                      // versionLabel
    { 382, 9, 24, 24 },                                                      // bypassSwitch
    { 60, 289, 120, 51 },                                                    // typeSwitch
    { 67, 427, 36, 36 },                                                     // outputKnob
    { 87, 51, 240, 180 },                                                    // changeVisuals
    { 175, 224, 64, 159 },                                                   // pin
    { 297, 256 - (int) QvorSlider::thumbSize, sliderBreadth, sliderLength }, // vorSlider
};

inline constexpr Layout wideLayout {
    true,
    { 0, 0, 548, 335 },                        // background
    { 208, 238, 78, 77 },                      // logoVora
    { 177, 238, 140, 77 },                     // logoTamsine
    { 463, 310, 75, 15 },                      // logoBrannv
    { 362, 181, 121, 6 },                      // grade
    { 3, 322, 46, 10 },                        // versionLabel
    { 9, 9, 24, 24 },                          // bypassSwitch
    { 59, 124, 120, 51 },                      // typeSwitch
    { 70, 258, 36, 36 },                       // outputKnob
    { 153, 4, 180, 240 },                      // changeVisuals
    { 325, 89, 159, 64 },                      // pin
    { 337, 192, sliderLength, sliderBreadth }, // vorSlider
};

} // namespace vora
