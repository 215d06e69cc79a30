// What one tick of the open window costs, with the painting that it asks for.
#include "editor/QVorAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

namespace vora::test
{
namespace
{

void tickCost (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;

    QVorAudioProcessor processor;
    QVorAudioProcessorEditor editor (processor);
    editor.setVisible (true);

    // Drawing a buffered component first repaints the invalid parts of its buffer, as a window system would.
    // The target is a single pixel, so the copy after that costs nothing.
    editor.setBufferedToImage (true);
    juce::Image onePixel (juce::Image::RGB, 1, 1, true);
    juce::Graphics g (onePixel);
    g.addTransform (juce::AffineTransform::scale ((float) state.range (0)));

    juce::Random random (1);

    for (auto _ : state)
    {
        processor.level = random.nextFloat() * 0.5f;
        editor.timerCallback();
        editor.getCachedComponentImage()->paint (g);
    }
}

BENCHMARK (tickCost)->Name ("window tick")->ArgName ("scale")->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace vora::test
