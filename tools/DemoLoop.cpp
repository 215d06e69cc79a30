// Writes two bars of synthesised drums and bass, for `make run` to have something to process.
#include "host/Paths.h"
#include "host/WavOutput.h"

#include <iostream>

namespace
{

constexpr double rate = 48000.0;
constexpr double stepSeconds = 0.15; // a sixteenth at 100 beats a minute
constexpr double twoPi = juce::MathConstants<double>::twoPi;

// One character a sixteenth. A digit of the bass is semitones above A1.
constexpr std::string_view kickSteps = "x......x..x.....x......x..x...x.";
constexpr std::string_view snareSteps = "....x.......x.......x.......x..x";
constexpr std::string_view hiHatSteps = "x.x.x.x.x.x.x.xxx.x.x.x.x.x.x.x.";
constexpr std::string_view bassSteps = "0..0...3..5...3.0..0...7..5.3...";

/** Adds a note at each step that has one. `voice` maps seconds into the note, and the step's character, to a sample. */
template <typename Voice>
void play (juce::AudioBuffer<float>& mix, std::string_view steps, double pan, Voice&& voice)
{
    for (size_t step = 0; step < steps.size(); ++step)
    {
        if (steps[step] == '.')
            continue;

        const auto start = (int) ((double) step * stepSeconds * rate);

        for (auto i = start; i < std::min (start + (int) rate, mix.getNumSamples()); ++i)
        {
            const auto sample = voice ((i - start) / rate, steps[step]);
            mix.addSample (0, i, (float) (sample * (1.0 - pan)));
            mix.addSample (1, i, (float) (sample * (1.0 + pan)));
        }
    }
}

juce::AudioBuffer<float> makeLoop()
{
    juce::Random random (1);
    const auto noise = [&] { return random.nextDouble() - 0.5; };

    const auto kick = [] (double t, char)
    { return 0.3 * std::exp (-12.0 * t) * std::sin (twoPi * (48.0 * t + 3.0 * (1.0 - std::exp (-35.0 * t)))); };

    const auto snare = [&] (double t, char)
    { return 0.3 * std::exp (-22.0 * t) * (noise() + 0.4 * std::sin (twoPi * 190.0 * t)); };

    auto hiHat = [&, previous = 0.0] (double t, char) mutable
    {
        const auto now = noise();
        return 0.07 * std::exp (-70.0 * t) * (now - std::exchange (previous, now));
    };

    const auto bass = [] (double t, char note)
    {
        const auto phase = twoPi * 55.0 * std::exp2 ((note - '0') / 12.0) * t;
        return 0.14 * std::exp (-7.0 * t) * std::sin (phase + 1.5 * std::exp (-9.0 * t) * std::sin (phase));
    };

    juce::AudioBuffer<float> mix (2, (int) (((double) kickSteps.size() * stepSeconds + 0.5) * rate));
    mix.clear();
    play (mix, kickSteps, 0.0, kick);
    play (mix, snareSteps, -0.15, snare);
    play (mix, hiHatSteps, 0.4, hiHat);
    play (mix, bassSteps, 0.0, bass);
    return mix;
}

} // namespace

int main (int argc, char** argv)
{
    try
    {
        if (argc != 2)
            throw std::runtime_error ("name the WAV file to write");

        const auto loop = makeLoop();
        vora::host::WavOutput wav (vora::host::fileNamed (vora::host::exactText (argv[1])), rate,
                                   loop.getNumChannels());
        wav.write (loop, 0, loop.getNumSamples());
        wav.commit();
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::cerr << "vora-demo-loop: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
