/*
 * Draws a framed line of text whose opacity moves in steps; the caller sets the showing flag and
 * has to keep calling stepFade, since no timer runs here.
 */
#include "widgets/QGChangeView.h"

#include "resources/SharedFonts.h"

namespace vora
{

QGChangeView::QGChangeView()
{
    setInterceptsMouseClicks (false, false);
    setAlpha (fade);
}

void QGChangeView::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void QGChangeView::stepFade()
{
    constexpr float popupFadeStep = 0.08f;

    // jlimit lands on exactly 0, so this comparison holds once the popup is fully hidden.
    if (! showing && fade == 0.0f)
        return;

    // From 0, twelve steps give about 0.96 and the thirteenth is cut to 1.
    fade = juce::jlimit (0.0f, 1.0f, showing ? fade + popupFadeStep : fade - popupFadeStep);
    setAlpha (fade);
}

void QGChangeView::paint (juce::Graphics& g)
{
    const auto popupFillColour = juce::Colour::fromFloatRGBA (0.15f, 0.15f, 0.17f, 0.85f);
    const auto popupOutlineColour = juce::Colour::fromFloatRGBA (1.0f, 1.0f, 1.0f, 0.75f);
    const auto bounds = getLocalBounds().toFloat();

    g.fillAll (popupFillColour);
    g.setColour (popupOutlineColour);
    g.drawRect (bounds, 1.0f);
    g.setFont (SharedFonts::getInstance()->textFontWithHeight (12.0f));
    g.drawText (text, bounds, juce::Justification::centred, true);
}

} // namespace vora
