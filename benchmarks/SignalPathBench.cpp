// What a stereo frame costs at 48 kHz with "Vor" at 0.6.
#include "tests/support/PlainSignalPath.h"

#include <benchmark/benchmark.h>

namespace vora::test
{
namespace
{

constexpr int numFrames = 1 << 16;

Audio loud() { return noiseBursts (2, numFrames); }
Audio silent() { return silence (2, numFrames); }

/** One short hit, and then the filters and the detector die away. */
Audio tail()
{
    auto audio = loud();
    // Only the first 64 frames keep their noise; the other 65472 are zeroed.
    audio.clear (64, numFrames - 64);
    return audio;
}

template <typename Effect, Audio (*makeInput)()>
void frameCost (benchmark::State& state)
{
    const auto input = makeInput();
    const auto blockSize = (int) state.range (1);

    // One effect serves the whole run, so each pass after the first starts from the state that the
    // previous one left.
    Effect effect;
    effect.set ({ 0.6f, (float) state.range (0), 0.0f, 0.5f });

    for (auto _ : state)
        benchmark::DoNotOptimize (inBlocks (input, blockSize, [&] (Audio& block) { effect.processBlock (block); }));

    // The rate counts numFrames for every iteration, and inverting it gives seconds per frame: a
    // pass of 65.536 ms over 65536 frames shows as 1 us.
    state.counters["frame"] = { numFrames,
                                benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert };
}

template <int blockSize>
void bothTypes (benchmark::internal::Benchmark* run)
{
    // The order matters: frameCost reads the type as range (0) and the block size as range (1).
    run->ArgNames ({ "type", "block" })->ArgsProduct ({ { 0, 1 }, { blockSize } })->Unit (benchmark::kMillisecond);
}

BENCHMARK (frameCost<PlainSignalPath, loud>)->Name ("plain")->Apply (bothTypes<512>);
// Each Apply adds its own two runs, so this line registers four.
BENCHMARK (frameCost<Rig, loud>)->Name ("loud")->Apply (bothTypes<512>)->Apply (bothTypes<32>);
BENCHMARK (frameCost<Rig, tail>)->Name ("tail")->Apply (bothTypes<512>);
BENCHMARK (frameCost<Rig, silent>)->Name ("silence")->Apply (bothTypes<512>);

} // namespace
} // namespace vora::test
