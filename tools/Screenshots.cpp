// Photographs the real editor for the README: each skin in each layout, at twice the size, into the current folder.
#include "editor/QVorAudioProcessorEditor.h"

namespace
{

// Each picture gets its own processor and editor, so no setting carries over. The processor is
// declared first, so it outlives the editor built on it.
bool photograph (const juce::String& name, const vora::Layout& layout, float vor, float type)
{
    vora::QVorAudioProcessor processor;
    processor.parameter (vora::vorIndex).setValue (vor);
    processor.parameter (vora::typeIndex).setValue (type);
    processor.level = 0.4f * vor;

    vora::QVorAudioProcessorEditor editor (processor);
    editor.setSize (layout.background.width, layout.background.height);

    juce::MemoryOutputStream png;
    // At scale 2 an editor of 300 by 400 gives an image of 600 by 800.
    juce::PNGImageFormat().writeImageToStream (editor.createComponentSnapshot (editor.getLocalBounds(), true, 2.0f),
                                               png);

    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (name + ".png");
    return file.replaceWithData (png.getData(), png.getDataSize());
}

} // namespace

int main()
{
    // JUCE needs this before the first component exists and until the last is gone.
    const juce::ScopedJuceInitialiser_GUI juce;

    // The first failure ends the chain, so the pictures after it are not written.
    const auto written = photograph ("vora", vora::tallLayout, 0.45f, 0.0f)
                         && photograph ("tamsine", vora::tallLayout, 0.8f, 1.0f)
                         && photograph ("vora-wide", vora::wideLayout, 0.0f, 0.0f)
                         && photograph ("tamsine-wide", vora::wideLayout, 1.0f, 1.0f);

    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
