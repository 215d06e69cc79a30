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
    Area background; // also the size of the whole layout
    Area logoVora, logoTamsine, logoBrannv, grade;
    Area versionLabel, bypassSwitch, typeSwitch, outputKnob, changeVisuals, pin, vorSlider;
};

inline constexpr int sliderBreadth = (int) (2.0f * QvorSlider::thumbSize + QvorSlider::markMargin);
inline constexpr int sliderLength = (int) (2.0f * QvorSlider::thumbSize + 119.0f);

// The backgrounds in resources/artwork place their captions and the slider's track by these same numbers.
inline constexpr Layout tallLayout = []
{
    Layout layout {};
    layout.horizontal = false;
    layout.background = { 0, 0, 414, 528 };
    layout.logoVora = { 168, 406, 78, 77 };
    layout.logoTamsine = { 137, 406, 140, 77 };
    layout.logoBrannv = { 329, 503, 75, 15 };
    layout.grade = { 285, 255, 6, 121 };
    layout.versionLabel = { 0, 518, 46, 10 };
    layout.bypassSwitch = { 382, 9, 24, 24 };
    layout.typeSwitch = { 60, 289, 120, 51 };
    layout.outputKnob = { 67, 427, 36, 36 };
    layout.changeVisuals = { 87, 51, 240, 180 };
    layout.pin = { 175, 224, 64, 159 };
    layout.vorSlider = { 297, 256 - (int) QvorSlider::thumbSize, sliderBreadth, sliderLength };
    return layout;
}();

inline constexpr Layout wideLayout = []
{
    Layout layout {};
    layout.horizontal = true;
    layout.background = { 0, 0, 548, 335 };
    layout.logoVora = { 208, 238, 78, 77 };
    layout.logoTamsine = { 177, 238, 140, 77 };
    layout.logoBrannv = { 463, 310, 75, 15 };
    layout.grade = { 362, 181, 121, 6 };
    layout.versionLabel = { 3, 322, 46, 10 };
    layout.bypassSwitch = { 9, 9, 24, 24 };
    layout.typeSwitch = { 59, 124, 120, 51 };
    layout.outputKnob = { 70, 258, 36, 36 };
    layout.changeVisuals = { 153, 4, 180, 240 };
    layout.pin = { 325, 89, 159, 64 };
    layout.vorSlider = { 337, 192, sliderLength, sliderBreadth };
    return layout;
}();

} // namespace vora
