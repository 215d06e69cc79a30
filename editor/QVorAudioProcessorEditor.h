// The plug-in's window. QVorAudioProcessorEditor.cpp builds and paints it; Refresh.cpp ties it to the processor.
#pragma once

#include "editor/Layout.h"
#include "processor/QVorAudioProcessor.h"
#include "widgets/ChangeVisuals.h"
#include "widgets/QGChangeView.h"
#include "widgets/QGImageKnob.h"
#include "widgets/QGImageKnob2.h"
#include "widgets/QGMultiSwitch.h"
#include "widgets/QvorPin.h"
#include "widgets/QvorSlider.h"

namespace vora
{

inline constexpr const auto& editorParameterTable = parameterTable;

/** Opens in the tall layout and is not resizable. A host that makes it lower all the same gets the wide one. */
class QVorAudioProcessorEditor final : public juce::AudioProcessorEditor, public QGUICallback, public juce::Timer
{
public:
    explicit QVorAudioProcessorEditor (QVorAudioProcessor&);
    ~QVorAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** Brings the controls, the skin and the displays into step with the processor. Tells the host nothing. */
    void timerCallback() override;

    void controlValueChanged (EComponent*, int parameterIndex, float newValue) override;
    void controlPressed (EComponent*, int parameterIndex, juce::Point<float>) override;
    juce::String getValueText (int parameterIndex) override;
    juce::String getParameterName (int parameterIndex) override;
    float getParameterDefaultValue (int parameterIndex) override;
    float getParameterValue (int parameterIndex) override;
    void beginParameterGesture (EComponent*, int parameterIndex) override;
    void endParameterGesture (EComponent*, int parameterIndex) override;

private:
    const Layout& currentLayout() const;
    juce::Rectangle<float> place (Layout::Area) const;

    void refreshControlsAndSkin();
    void refreshLevelDisplays();
    void updateOutputPopupText();

    int modeFlag = 0; // the skin: 1 for tamsine
    std::array<bool, numParameters> gestureIsOpen {};

    QGChangeView valuePopup;
    ChangeVisuals changeVisuals;
    QGMultiSwitch bypassSwitch;
    juce::Label versionLabel;
    QvorPin pin;
    QvorSlider vorSlider;
    juce::Image backgroundVora, backgroundVoraHoriz, backgroundTamsine, backgroundTamsineHoriz;
    juce::Image logoBrannv, logoVora, logoTamsine, gradeVert, gradeHoriz;
    QGImageKnob typeSwitch;
    QGImageKnob2 outputKnob;

    QVorAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QVorAudioProcessorEditor)
};

} // namespace vora
