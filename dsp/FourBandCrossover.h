// A four-band Linkwitz-Riley crossover whose bands sum to an all-pass of the input. Each lane is its own signal.
#pragma once

#include "dsp/Approximations.h"

#include <array>

namespace vora
{

/** A second-order Butterworth section in direct form II. Silent until designed; needs 0 < cutoff < sampleRate / 2. */
struct CrossoverStage
{
    void setLowPass (Float4 cutoff)
    {
        const auto k = prewarp (cutoff);
        design (k, k * k, 2.0f);
    }

    void setHighPass (Float4 cutoff) { design (prewarp (cutoff), 1.0f, -2.0f); }

    Float4 processSample (Float4 x)
    {
        const auto w = (feedback1 * w1 + feedback2 * w2) + x;
        const auto y = gain * ((centreTap * w1 + w) + w2);
        w2 = w1;
        w1 = w;
        return y;
    }

    Float4 w1 {}, w2 {};
    Float4 feedback1 {}, feedback2 {}, gain {}, centreTap {};
    Float4 sampleRate = 44100.0f;

private:
    Float4 prewarp (Float4 cutoff) const { return tangent ((kPi * cutoff) / sampleRate); }

    void design (Float4 k, Float4 numerator, Float4 newCentreTap)
    {
        constexpr float poleAngle = 2.3561945f; // 3 pi / 4
        const auto kSquared = k * k;
        const auto damping = (2.0f * k) * sine (poleAngle);
        const auto denominator = (damping + kSquared) + 1.0f;

        feedback1 = ((1.0f - kSquared) * 2.0f) / denominator;
        feedback2 = -((kSquared - damping) + 1.0f) / denominator;
        gain = numerator / denominator;
        centreTap = newCentreTap;
    }
};

/** A fourth-order low-pass and high-pass. At one frequency the two are in phase and sum to an all-pass. */
struct CrossoverBank
{
    void setLowPass (Float4 frequency)
    {
        stages[0].setLowPass (frequency);
        stages[1].setLowPass (frequency);
    }

    void setHighPass (Float4 frequency)
    {
        stages[2].setHighPass (frequency);
        stages[3].setHighPass (frequency);
    }

    void setAllPass (Float4 frequency)
    {
        setLowPass (frequency);
        setHighPass (frequency);
    }

    Float4 processLowPass (Float4 x) { return stages[1].processSample (stages[0].processSample (x)); }
    Float4 processHighPass (Float4 x) { return stages[3].processSample (stages[2].processSample (x)); }
    Float4 processAllPass (Float4 x) { return processLowPass (x) + processHighPass (x); }

    std::array<CrossoverStage, 4> stages;
};

/** The lower bands also pass the all-passes of the splits above them, which keeps all four in phase.
    Run it with denormals flushed, or decaying tails become slow.
*/
class FourBandCrossover
{
public:
    /** Takes effect at the next setFrequencies(). */
    void setSampleRate (Float4 rate)
    {
        for (auto& bank : banks)
            for (auto& stage : bank.stages)
                stage.sampleRate = rate;
    }

    /** In Hz, rising, and below half the sample rate. */
    void setFrequencies (Float4 f1, Float4 f2, Float4 f3)
    {
        banks[belowF1].setLowPass (f1);
        banks[band0AtF2].setAllPass (f2);
        banks[band0AtF3].setAllPass (f3);
        banks[aboveF1].setHighPass (f1);
        banks[belowF2].setLowPass (f2);
        banks[band1AtF3].setAllPass (f3);
        banks[aboveF2].setHighPass (f2);
        banks[belowF3].setLowPass (f3);
        banks[aboveF3].setHighPass (f3);
    }

    void reset()
    {
        for (auto& bank : banks)
            for (auto& stage : bank.stages)
                stage.w1 = stage.w2 = 0.0f;
    }

    /** One sample. band0 is the lowest band. */
    void process (Float4 input, Float4& band0, Float4& band1, Float4& band2, Float4& band3)
    {
        const auto low = banks[belowF1].processLowPass (input);
        const auto upperThree = banks[aboveF1].processHighPass (input);
        const auto upperTwo = banks[aboveF2].processHighPass (upperThree);

        band0 = banks[band0AtF3].processAllPass (banks[band0AtF2].processAllPass (low));
        band1 = banks[band1AtF3].processAllPass (banks[belowF2].processLowPass (upperThree));
        band2 = banks[belowF3].processLowPass (upperTwo);
        band3 = banks[aboveF3].processHighPass (upperTwo);
    }

    /** The same for a run of samples, and faster: few enough filters run at a time for registers to hold them. */
    void process (const Float4* input, Float4* band0, Float4* band1, Float4* band2, Float4* band3, int numSamples)
    {
        split (banks[belowF1], banks[aboveF1], input, band0, band1, numSamples);
        split (banks[belowF2], banks[aboveF2], band1, band1, band2, numSamples);
        split (banks[belowF3], banks[aboveF3], band2, band2, band3, numSamples);
        allPass (banks[band0AtF2], band0, numSamples);
        allPass (banks[band0AtF3], band0, numSamples);
        allPass (banks[band1AtF3], band1, numSamples);
    }

private:
    // These two work on copies of the banks, which the compiler knows that no store to a band can touch.
    static void split (CrossoverBank& below, CrossoverBank& above, const Float4* input, Float4* low, Float4* high,
                       int numSamples)
    {
        auto lowPass = below, highPass = above;

        for (int i = 0; i < numSamples; ++i)
        {
            const auto x = input[i]; // the input may be one of the outputs
            low[i] = lowPass.processLowPass (x);
            high[i] = highPass.processHighPass (x);
        }

        below = lowPass;
        above = highPass;
    }

    static void allPass (CrossoverBank& bank, Float4* band, int numSamples)
    {
        auto filter = bank;

        for (int i = 0; i < numSamples; ++i)
            band[i] = filter.processAllPass (band[i]);

        bank = filter;
    }

    enum Role
    {
        belowF1,
        band0AtF2,
        band0AtF3,
        aboveF1,
        belowF2,
        band1AtF3,
        aboveF2,
        belowF3,
        aboveF3,
        numBanks
    };

    std::array<CrossoverBank, numBanks> banks;
};

} // namespace vora
