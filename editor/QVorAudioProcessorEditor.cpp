/*
 * Builds the window from its controls and paints the skin behind them. The constructor wires the
 * controls, loads their values, sizes the window and runs one tick by hand before the timer takes
 * over. Geometry comes from currentLayout(), which goes by the window's height: resized() places
 * the child components with it and paint() the pictures, both through place(). The skin follows
 * modeFlag, which the timer callback keeps in step with the "Type" parameter. The shared fonts are
 * acquired on construction and given back on destruction.
 */
#include "editor/QVorAudioProcessorEditor.h"

#include "resources/EmbeddedResources.h"
#include "resources/SharedFonts.h"

namespace vora
{

namespace
{

constexpr int editorTimerIntervalMs = 16;

// typeSwitch.setup() is given no parameter index, so the widget's own constant has to agree with
// the parameter table.
static_assert (QGImageKnob::typeParameterIndex == typeIndex);

juce::Image decode (const EmbeddedResource& picture)
{
    // The cache goes by the address of the data, so a second window can share a picture that is
    // already decoded.
    return juce::ImageCache::getFromMemory (picture.data, picture.size);
}

juce::Font makeEmbeddedFont()
{
    const auto& font = AvenirNextCondensedMedium06_ttf;
    return juce::Font (juce::Typeface::createSystemTypefaceFor (font.data, (size_t) font.size));
}

} // namespace

juce::AudioProcessorEditor* QVorAudioProcessor::createEditor() { return new QVorAudioProcessorEditor (*this); }

QVorAudioProcessorEditor::QVorAudioProcessorEditor (QVorAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      backgroundVora (decode (bg_vora2x_png)),
      backgroundVoraHoriz (decode (bg_vora_horiz2x_png)),
      backgroundTamsine (decode (bg_tamsine2x_png)),
      backgroundTamsineHoriz (decode (bg_tamsine_horiz2x_png)),
      logoBrannv (loadResourceImage ("logo_brannv")),
      logoVora (loadResourceImage ("logo_vora")),
      logoTamsine (loadResourceImage ("logo_tamsine")),
      gradeVert (loadResourceImage ("grade_vert")),
      gradeHoriz (loadResourceImage ("grade_horiz")),
      processor (owner)
{
    auto* fonts = SharedFonts::acquire (makeEmbeddedFont(), makeEmbeddedFont());

    bypassSwitch.setup (this, bypassIndex, 2, { "button_bypass", "button_bypass_active" });
    typeSwitch.setup (this);
    // The parameter indices must be in place before the loop below, which reads each control's
    // value through its parameterIndex.
    vorSlider.callback = outputKnob.callback = this;
    vorSlider.parameterIndex = vorIndex;
    outputKnob.parameterIndex = outputIndex;

    versionLabel.setText ("v" JucePlugin_VersionString, juce::dontSendNotification);
    versionLabel.setFont (fonts->labelFontWithHeight (10.0f));
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (versionTextColour));
    versionLabel.setJustificationType (juce::Justification::centredLeft);

    // From the back to the front.
    addAndMakeVisible (changeVisuals);
    addAndMakeVisible (pin);

    for (auto* control : std::initializer_list<EComponent*> { &bypassSwitch, &vorSlider, &typeSwitch, &outputKnob })
    {
        control->setValueAndRepaint (getParameterValue (control->parameterIndex));
        addAndMakeVisible (control);
    }

    addAndMakeVisible (versionLabel);
    addAndMakeVisible (valuePopup);

    setOpaque (true);
    // This runs resized() at once, so the children get their orientation and bounds here, before
    // the first tick.
    setSize (tallLayout.background.width, tallLayout.background.height);

    // modeFlag starts at 0, so without this tick a window opened on tamsine could first be painted
    // in the other skin.
    timerCallback();
    startTimer (editorTimerIntervalMs);
}

QVorAudioProcessorEditor::~QVorAudioProcessorEditor()
{
    // A control that is still held will never see its release, and the host would go on writing automation.
    for (const auto& row : editorParameterTable)
        if (gestureIsOpen[(size_t) row.index])
            processor.parameter (row.index).endChangeGesture();

    // Pairs with the acquire() in the constructor.
    SharedFonts::release();
}

const Layout& QVorAudioProcessorEditor::currentLayout() const
{
    // Only the height counts: 528 or more gives the tall layout, 527 the wide one, whatever the
    // width.
    return getHeight() >= tallLayout.background.height ? tallLayout : wideLayout;
}

/** The layout is centred in the window, so an area may start on a half point. */
juce::Rectangle<float> QVorAudioProcessorEditor::place (Layout::Area area) const
{
    const auto& whole = currentLayout().background;
    // A tall window 600 points wide puts the origin at (600 - 414) / 2 = 93. In a window smaller
    // than the layout it is negative, and both sides are cropped alike.
    const auto origin = juce::Point (getWidth() - whole.width, getHeight() - whole.height).toFloat() * 0.5f;

    return juce::Rectangle (area.x, area.y, area.width, area.height).toFloat() + origin;
}

void QVorAudioProcessorEditor::resized()
{
    const auto& layout = currentLayout();
    // Set before the bounds, because setBounds() may call a child's resized() straight away.
    changeVisuals.horizontal = pin.horizontal = vorSlider.horizontal = layout.horizontal;

    const auto put = [this] (Component& child, Layout::Area area)
    {
        const auto corner = place (area).getPosition();
        // Children stand on whole points: at a width of 415 the pin's 175.5 becomes 175, while the
        // painted background keeps its half point.
        child.setBounds ((int) corner.x, (int) corner.y, area.width, area.height);
    };

    // The value popup is missing from this list because controlPressed() places it over the
    // control in use.
    put (versionLabel, layout.versionLabel);
    put (bypassSwitch, layout.bypassSwitch);
    put (typeSwitch, layout.typeSwitch);
    put (outputKnob, layout.outputKnob);
    put (changeVisuals, layout.changeVisuals);
    put (pin, layout.pin);
    put (vorSlider, layout.vorSlider);
}

void QVorAudioProcessorEditor::paint (juce::Graphics& g)
{
    const auto& layout = currentLayout();
    const auto draw = [&] (const juce::Image& picture, Layout::Area area)
    { g.drawImage (picture, place (area), juce::RectanglePlacement::stretchToFit); };

    const auto isTamsine = modeFlag != 0;
    const auto& background = layout.horizontal ? (isTamsine ? backgroundTamsineHoriz : backgroundVoraHoriz)
                                               : (isTamsine ? backgroundTamsine : backgroundVora);

    // setOpaque (true) promises that every pixel gets painted, and the background picture does not
    // reach the edges of a window larger than its layout.
    g.fillAll (juce::Colour (editorBackgroundColour));
    draw (background, layout.background);

    {
        // JUCE leaves a scaled picture not quite opaque in the last column of a repaint, and the dark fill would
        // show there as a seam beside the displays. A second coat closes it.
        const juce::Graphics::ScopedSaveState lastColumnOnly (g);
        g.reduceClipRegion (g.getClipBounds().removeFromRight (1));
        draw (background, layout.background);
    }

    draw (isTamsine ? logoTamsine : logoVora, isTamsine ? layout.logoTamsine : layout.logoVora);
    draw (logoBrannv, layout.logoBrannv);
    draw (layout.horizontal ? gradeHoriz : gradeVert, layout.grade);
}

} // namespace vora
