// The main thread of a test program is JUCE's message thread, and every test gets a fresh message loop.
#include <gmock/gmock.h>
#include <juce_events/juce_events.h>

#include <optional>

namespace
{

class JuceForEachTest final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { juce.emplace(); }
    void OnTestEnd (const testing::TestInfo&) override { juce.reset(); }

    std::optional<juce::ScopedJuceInitialiser_GUI> juce;
};

} // namespace

int main (int argc, char** argv)
{
    testing::InitGoogleMock (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new JuceForEachTest);
    return RUN_ALL_TESTS();
}
