// Both directions between the window and the processor: the timer pulls values in, the controls push them out.
#include "editor/QVorAudioProcessorEditor.h"

namespace vora
{

namespace
{

/** The window takes "Type" and "Bypass" as on above this, a little before the processor does at 0.5. */
constexpr double modeThreshold = 0.49;

// Below 1, the curve lifts quiet levels: 0.5 is shown as about 0.57.
constexpr float meterCurveExponent = 0.8f;
// At 16 ms a tick, the visuals lose half their level in about 14 ticks, or 0.22 s, and the pin in
// about 7, or 0.11 s.
constexpr float visualsLevelDecay = 0.95f; // a tick
constexpr double pinLevelDecay = 0.9;      // a tick

constexpr int popupWidth = 44, popupHeight = 18, popupGap = 8;

bool isTamsine (float type) { return type > (float) modeThreshold; }

// The floor keeps zero away from the logarithm. It meets the curve at -100 dB, which the popup
// text then shows as "-inf".
float gainToDecibels (float gain) { return gain <= 0.00001f ? -100.0f : 20.0f * std::log10 (gain); }

} // namespace

void QVorAudioProcessorEditor::timerCallback()
{
    // Goes first because it settles modeFlag, which refreshLevelDisplays() hands on to the
    // displays.
    refreshControlsAndSkin();
    valuePopup.stepFade();
    refreshLevelDisplays();
}

void QVorAudioProcessorEditor::refreshControlsAndSkin()
{
    const auto previousMode = std::exchange (modeFlag, isTamsine (getParameterValue (typeIndex)) ? 1 : 0);

    // Taken before the switch catches up, so the knob's colour follows the host's "Type" one tick late.
    const auto switchMode = isTamsine (typeSwitch.getValue()) ? 1 : 0;

    typeSwitch.updateFromParameter (false);
    vorSlider.updateFromParameter (false);
    bypassSwitch.updateFromParameter (false);

    outputKnob.colour = modeColour (switchMode != 0);
    outputKnob.repaint();
    outputKnob.updateFromParameter (false);

    // When the host changes "Type", both comparisons differ for one tick and the whole window is
    // painted again. By the next tick all three agree, so an unchanged skin costs no full repaint.
    if (modeFlag != switchMode || modeFlag != previousMode)
        repaint();

    // The exchange stores the new mode and compares the old one with it, so the slider is
    // repainted for its skin only on a change.
    if (std::exchange (vorSlider.modeFlag, modeFlag) != modeFlag)
        vorSlider.repaint();
}

void QVorAudioProcessorEditor::refreshLevelDisplays()
{
    // Relaxed order is enough, as no other data is read on the strength of this number.
    const auto level = processor.level.load (std::memory_order_relaxed);
    const auto isBypassed = (double) getParameterValue (bypassIndex) > modeThreshold;
    // A level of 0.25 doubles to 0.5 and is shown as about 0.57; from 0.5 upwards the display is
    // full. Bypass feeds in zero instead of clearing the displays, so they fall at their usual
    // pace.
    const auto shown = isBypassed ? 0.0f : std::pow (std::min (1.0f, 2.0f * level), meterCurveExponent);

    // Both rise at once and fall at their own pace.
    changeVisuals.level = std::max (changeVisuals.level * visualsLevelDecay, shown);
    pin.level = std::max ((float) (pin.level * pinLevelDecay), shown);

    changeVisuals.modeFlag = pin.modeFlag = modeFlag;
    changeVisuals.repaint();
    pin.repaint();
}

void QVorAudioProcessorEditor::updateOutputPopupText()
{
    // A gain of 2 is 6.02 dB, which the cap turns into "6.00 dB".
    const auto dB = std::min (6.0f, gainToDecibels (outputGainFor (getParameterValue (outputIndex))));
    valuePopup.setText ((dB < -99.9f ? juce::String ("-inf") : juce::String ((double) dB, 2)) + " dB");
}

void QVorAudioProcessorEditor::controlValueChanged (EComponent*, int parameterIndex, float newValue)
{
    // Must come before the popup text, which reads the value back from the processor.
    processor.parameter (parameterIndex).setValueNotifyingHost (newValue);

    if (parameterIndex == outputIndex)
        updateOutputPopupText();
}

void QVorAudioProcessorEditor::controlPressed (EComponent* source, int, juce::Point<float>)
{
    // For the output knob in the tall layout, left is 67 + (36 - 44) / 2 = 63 and the top is 427 -
    // 8 - 18 = 401.
    const auto left = source->getX() + (source->getWidth() - popupWidth) * 0.5;
    valuePopup.setBounds ((int) left, source->getY() - popupGap - popupHeight, popupWidth, popupHeight);
}

void QVorAudioProcessorEditor::beginParameterGesture (EComponent*, int parameterIndex)
{
    // The destructor goes by this flag to close a gesture that is still open.
    gestureIsOpen[(size_t) parameterIndex] = true;
    processor.parameter (parameterIndex).beginChangeGesture();

    if (parameterIndex == outputIndex)
    {
        // The host may have moved the parameter since the last drag, so the text is renewed before
        // it shows.
        updateOutputPopupText();
        valuePopup.showing = true;
    }
}

void QVorAudioProcessorEditor::endParameterGesture (EComponent*, int parameterIndex)
{
    gestureIsOpen[(size_t) parameterIndex] = false;
    processor.parameter (parameterIndex).endChangeGesture();

    if (parameterIndex == outputIndex)
        valuePopup.showing = false;
}

float QVorAudioProcessorEditor::getParameterValue (int parameterIndex)
{
    return processor.parameter (parameterIndex).getValue();
}

float QVorAudioProcessorEditor::getParameterDefaultValue (int parameterIndex)
{
    // The table is read by position, so row n has to describe parameter n.
    return editorParameterTable[(size_t) parameterIndex].normalisedDefault();
}

juce::String QVorAudioProcessorEditor::getParameterName (int parameterIndex)
{
    return editorParameterTable[(size_t) parameterIndex].name;
}

juce::String QVorAudioProcessorEditor::getValueText (int parameterIndex) { return getParameterName (parameterIndex); }

} // namespace vora
