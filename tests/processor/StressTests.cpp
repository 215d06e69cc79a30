/*
 * Drives one processor through random host calls, then compares it with a new one. RoughHost keeps
 * its random generator and bypass state across rounds, while the Rig it works on belongs to the
 * test. After every 100 steps the used rig and a fresh one are prepared alike, restored to the
 * same settings and fed the same noise, and their output must match bit for bit.
 */
#include "tests/support/Checks.h"

namespace vora::test
{
namespace
{

/** A host that does everything that hosts do, in a random but repeatable order. */
class RoughHost
{
public:
    explicit RoughHost (Rig& target) : rig (target) {}

    void doSomething()
    {
        // Of the twelve draws, 5 to 11 process a block, so seven steps in twelve make sound and
        // the rest disturb the state between blocks.
        switch (random.nextInt (12))
        {
            case 0: prepare(); break;
            case 1: restoreRubbish(); break;
            case 2: bypassed = ! bypassed; break;
            case 3:
            case 4: automate(); break;
            default: processBlock(); break;
        }
    }

private:
    template <typename Value>
    Value oneOf (std::initializer_list<Value> choices)
    {
        // The caller has already worked out all the choices, random ones included, so each call
        // uses up the same draws whichever is picked. The list must not be empty.
        return choices.begin()[random.nextInt ((int) choices.size())];
    }

    void prepare()
    {
        const auto rate = oneOf ({ 8000.0, 44100.0, 47999.5, 96000.0, 192000.0, 768000.0, 1000000.0 });
        rig.processor.releaseResources();
        rig.prepare (rate, oneOf ({ 1, 2 }));
    }

    void restoreRubbish()
    {
        // Lengths run from 0 to 39 bytes, so the blob may be empty, stop inside a float or go past
        // the 16 bytes of a full state.
        std::vector<std::uint8_t> blob ((size_t) random.nextInt (40));

        for (auto& byte : blob)
            byte = (std::uint8_t) oneOf ({ 0xff, 0x3f, random.nextInt (256) }); // makes NaNs and fair values likely

        rig.processor.setStateInformation (blob.data(), (int) blob.size());
    }

    void automate()
    {
        auto& parameter = rig.processor.parameter (random.nextInt (numParameters));
        parameter.setValue (oneOf ({ 0.0f, 1.0f, -infinity, 7.0f, random.nextFloat() }));
    }

    void processBlock()
    {
        // The rig prepares for 512 samples, yet blocks here may be empty or as long as 8192, so
        // the processor must not rely on the announced size.
        const auto length = oneOf ({ 0, 1, random.nextInt (130), random.nextInt (8192), 8192 });
        auto block = noiseBursts (rig.processor.getTotalNumOutputChannels(), length, (std::uint32_t) random.nextInt());
        // A gain of 1.0e-38f makes the noise denormal, and 2.0e15f lifts its peaks to about
        // 1.0e15.
        block.applyGain (oneOf ({ 0.0f, 1.0e-38f, 1.0f, 1.0f, 2.0e15f }));

        // Starting at 0 puts an extreme sample first in each block that isn't empty; the later
        // ones follow 1 to 2000 samples apart.
        for (int i = 0; i < length; i += 1 + random.nextInt (2000))
        {
            const auto channel = random.nextInt (block.getNumChannels());
            block.setSample (channel, i, oneOf ({ notANumber, infinity, -infinity, 3.0e38f, -1.0e15f }));
        }

        rig.processBlock (block, bypassed);

        // Only blocks that the host doesn't bypass must come out finite, but the level must be
        // finite after either kind.
        EXPECT_TRUE (bypassed || isFinite (block));
        EXPECT_TRUE (std::isfinite (rig.processor.level));
    }

    Rig& rig;
    juce::Random random { 20240607 };
    bool bypassed = false;
};

TEST (Stress, TheOutputStaysFiniteAndNothingOutlastsAPreparationAndARestore)
{
    Rig abused;
    RoughHost host (abused);

    for (int round = 0; round < 6; ++round)
    {
        for (int step = 0; step < 100; ++step)
        {
            host.doSomething();
            // A failed EXPECT inside doSomething() doesn't stop the test, so this ends it at the
            // first bad step and names it.
            ASSERT_FALSE (HasFailure()) << "round " << round << ", step " << step;
        }

        const auto numChannels = 1 + round % 2;
        // Rounds 0 to 2 use Type 0 and rounds 3 to 5 Type 1; rounds 2 and 5 also switch Bypass on.
        const Settings settings { 0.7f, round < 3 ? 0.0f : 1.0f, round % 3 == 2 ? 1.0f : 0.0f, 0.4f };

        Rig fresh (48000.0, numChannels);
        abused.prepare (48000.0, numChannels);

        const auto soundOf = [&] (Rig& rig)
        {
            rig.restore (settings);
            auto audio = noiseBursts (numChannels, 4096);
            // Both slices are views into audio, so the returned buffer holds the 256 bypassed
            // samples followed by the 3840 processed ones, and the step between them is compared
            // too.
            auto bypassed = slice (audio, 0, 256), processed = slice (audio, 256, 3840);
            rig.processBlock (bypassed, true);
            rig.processBlock (processed);
            return audio;
        };

        EXPECT_TRUE (sameBits (soundOf (abused), soundOf (fresh))) << "round " << round;
    }
}

} // namespace
} // namespace vora::test
