// What the tests of the processor, the window and the hosts check with.
#pragma once

#include "tests/support/Rig.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vora::test
{

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();

// Comparing bits is stricter than comparing values: 0.0 and -0.0 differ, while two NaNs with the
// same bits match, which == would deny. The first difference ends the search, going through one
// channel after another.
inline testing::AssertionResult sameBits (const Audio& actual, const Audio& expected)
{
    // The loops below take their limits from actual alone, so expected must have the same size
    // before it is read.
    if (actual.getNumChannels() != expected.getNumChannels() || actual.getNumSamples() != expected.getNumSamples())
        return testing::AssertionFailure() << "the sizes differ";

    for (int channel = 0; channel < actual.getNumChannels(); ++channel)
        for (int i = 0; i < actual.getNumSamples(); ++i)
            if (bitsOf (actual.getSample (channel, i)) != bitsOf (expected.getSample (channel, i)))
                return testing::AssertionFailure()
                       << "channel " << channel << ", sample " << i << " is " << actual.getSample (channel, i)
                       << " and not " << expected.getSample (channel, i);

    return testing::AssertionSuccess();
}

inline bool isFinite (const Audio& audio)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (int i = 0; i < audio.getNumSamples(); ++i)
            if (! std::isfinite (audio.getSample (channel, i)))
                return false;

    return true;
}

/** The same length of audio, starting later. */
inline Audio delayed (const Audio& audio, int delay)
{
    auto result = silence (audio.getNumChannels(), audio.getNumSamples());

    // The delay must lie between 0 and the length. With 10 samples and a delay of 3, samples 0 to
    // 6 move to 3 to 9, the first three stay silent and the last three are dropped.
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        result.copyFrom (channel, delay, audio, channel, 0, audio.getNumSamples() - delay);

    return result;
}

/** Writes down all that a host would hear from the processor: "begin Vor", "Vor 0.25", "end Vor", "latency 959". */
class HostEar final : private juce::AudioProcessorListener
{
public:
    // The destructor calls the processor again, so the processor must outlive its listener;
    // declare the ear after the rig.
    explicit HostEar (juce::AudioProcessor& heard) : processor (heard) { processor.addListener (this); }
    ~HostEar() override { processor.removeListener (this); }

    /** What was heard since the last call. */
    std::vector<std::string> take() { return std::exchange (events, {}); }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        std::ostringstream text;
        // Four significant digits hide float rounding: 0.2f is written as 0.2 and two thirds as
        // 0.6667, so tests can compare plain text.
        text.precision (4);
        text << nameOf (index) << ' ' << value;
        events.push_back (text.str());
    }

    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        events.push_back ("begin " + nameOf (index));
    }

    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        events.push_back ("end " + nameOf (index));
    }

    // Every such change is written down as a latency, whatever its details say, with the value
    // that the processor reports at that moment.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override
    {
        events.push_back ("latency " + std::to_string (processor.getLatencySamples()));
    }

    std::string nameOf (int index) const { return processor.getParameters()[index]->getName (16).toStdString(); }

    juce::AudioProcessor& processor;
    // There is no lock, so parameter changes and take() must come from the same thread.
    std::vector<std::string> events;
};

/** While it lives, JUCE's assertions at these places, each a file or a file:line, do not fail the test. */
class ToleratedAssertions
{
public:
    ToleratedAssertions (std::initializer_list<std::string> tolerated) : places (tolerated)
    {
        // GoogleTest allows one capture of stderr at a time, so two of these objects must not be
        // alive together.
        testing::internal::CaptureStderr();
    }

    ~ToleratedAssertions()
    {
        // Fetching the text also ends the capture, so the lines written below reach the real
        // stderr.
        std::istringstream captured (testing::internal::GetCapturedStderr());

        for (std::string line; std::getline (captured, line);)
        {
            // Only the start of the line is compared, so a place that is just a file name covers
            // the assertions throughout that file.
            const auto isAt = [&] (const auto& place)
            { return line.rfind ("JUCE Assertion failure in " + place, 0) == 0; };

            // Everything else that was captured is passed on, including output that has nothing to
            // do with assertions.
            if (std::none_of (places.begin(), places.end(), isAt))
                std::cerr << line << '\n';
        }
    }

private:
    std::vector<std::string> places;
};

} // namespace vora::test
