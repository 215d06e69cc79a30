/*
 * Places a round thumb by the value and turns drags into value changes, with one set of drawing
 * steps for both directions, as the oriented helper swaps along and across.
 */
#include "widgets/QvorSlider.h"

#include "resources/SharedFonts.h"
#include "widgets/Colours.h"

namespace vora
{

float QvorSlider::valueChangeFor (juce::Point<int> movement, float fineness) const
{
    // Drags count the whole length, but the thumb travels 54 pixels less: in a height of 254, 127
    // pixels up add 0.5 and move it by 100.
    return horizontal ? (float) movement.x * fineness / dragSpan (getWidth())
                      : (float) -movement.y * fineness / dragSpan (getHeight());
}

void QvorSlider::paint (juce::Graphics& g)
{
    using Area = juce::Rectangle<float>;

    constexpr auto boxSize = 2.0f * thumbSize;
    const auto position = horizontal ? ((float) getWidth() - boxSize) * value //
                                     : ((float) getHeight() - boxSize) * (1.0f - value);

    const auto oriented = [this] (float along, float across, float length, float breadth)
    { return horizontal ? Area (along, across, length, breadth) : Area (across, along, breadth, length); };

    const auto box = oriented (position, markMargin, boxSize, boxSize);
    // Centred on the thumb, the mark reaches 1.5 pixels into the disc, which starts at 8.5, so the
    // two join.
    const auto mark = oriented (position + thumbSize - 1.0f, 2.0f, 2.0f, 8.0f);

    constexpr auto radius = thumbSize - 1.5f;
    juce::Path disc;
    disc.addCentredArc (box.getCentreX(), box.getCentreY(), radius, radius, 0.0f, 0.0f,
                        juce::MathConstants<float>::twoPi, true);

    g.setColour (modeColour (modeFlag != 0));
    g.fillPath (disc);
    g.drawRect (mark, 1.0f);

    g.setColour (juce::Colours::white);
    g.setFont (SharedFonts::getInstance()->textFontWithHeight ((float) (thumbSize * 0.85)));
    // The cast cuts the fraction off, so 0.456 shows as 45.
    g.drawText (juce::String ((int) (value * 100.0f)), box, juce::Justification::centred, true);
}

} // namespace vora
