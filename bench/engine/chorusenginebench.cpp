// The engine's process per sample rate, block length and input. Counters: "per_sample" is the time
// per stereo sample, "realtime" how many seconds of audio one second of processing renders (the
// real-time factor; shown as a rate, "/s").

#include "engine/chorusengine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<float> whiteNoise(std::size_t n, std::uint32_t seed)
{
    std::vector<float> v(n);
    std::uint32_t x = seed | 1u;
    for (float& s : v) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        s = static_cast<float>(static_cast<std::int32_t>(x)) * 0x1p-31f;
    }
    return v;
}

// Arguments: sample rate, block length, 1 for noise or 0 for silence.
void processBlocks(benchmark::State& state)
{
    const double rate = static_cast<double>(state.range(0));
    const int block = static_cast<int>(state.range(1));
    const bool noise = state.range(2) != 0;

    Zemlo::ChorusEngine engine;
    engine.prepare(rate, block);
    // Several blocks of distinct input, cycled, so that no block is a cached repeat of the last.
    const std::size_t span = static_cast<std::size_t>(block) * 16;
    const std::vector<float> inL = noise ? whiteNoise(span, 1) : std::vector<float>(span, 0.0f);
    const std::vector<float> inR = noise ? whiteNoise(span, 2) : std::vector<float>(span, 0.0f);
    std::vector<float> outL(block), outR(block);
    // Past the first chunk's start-up: the lines filled, the modulation under way.
    for (int i = 0; i < 64; ++i)
        engine.process(inL.data(), inR.data(), outL.data(), outR.data(), block);

    std::size_t offset = 0;
    for (auto _ : state) {
        engine.process(inL.data() + offset, inR.data() + offset, outL.data(), outR.data(), block);
        benchmark::DoNotOptimize(outL.data());
        benchmark::DoNotOptimize(outR.data());
        benchmark::ClobberMemory();
        offset = offset + block == span ? 0 : offset + block;
    }

    const double samples = static_cast<double>(state.iterations()) * block;
    state.counters["per_sample"]
        = benchmark::Counter(samples, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime"] = benchmark::Counter(samples / rate, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(static_cast<std::int64_t>(samples));
}

void rateBlockAndInput(benchmark::internal::Benchmark* b)
{
    for (const int rate : {44100, 48000, 96000, 192000})
        for (const int block : {32, 512, 4096})
            for (const int noise : {1, 0})
                b->Args({rate, block, noise});
}

BENCHMARK(processBlocks)->ArgNames({"rate", "block", "noise"})->Apply(rateBlockAndInput)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
