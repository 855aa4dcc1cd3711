// What the processor adds to the engine's work per block: parameter hand-over, routing, three peak
// followers, meters and the fold. Both benchmarks render the same 48 kHz stereo input in blocks of
// 512; compare their times per block. The last two compare inputs of the processor: subnormal input
// against silence, and silence after sound against silence alone.

#include "engine/chorusengine.h"
#include "hostblock.h"
#include "hosting/parameterchanges.h"
#include "plugin/sorvaneprocessor.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr double kSampleRate = 48000.0;
constexpr int32 kBlock = 512;

std::vector<float> signal(double step)
{
    std::vector<float> samples(kBlock);
    for (int32 i = 0; i < kBlock; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(step * i));
    return samples;
}

struct StereoBuffers
{
    std::vector<float> inL = signal(0.031);
    std::vector<float> inR = signal(0.047);
    std::vector<float> outL = std::vector<float>(kBlock);
    std::vector<float> outR = std::vector<float>(kBlock);
};

void BM_BareEngine(benchmark::State& state)
{
    StereoBuffers buffers;
    Zemlo::ChorusEngine engine;
    engine.prepare(kSampleRate, kBlock);
    const Zemlo::ChorusParams steps;
    for (auto _ : state) {
        engine.setParams(steps);
        engine.process(buffers.inL.data(), buffers.inR.data(), buffers.outL.data(), buffers.outR.data(),
                       kBlock);
        benchmark::DoNotOptimize(buffers.outL.data());
        benchmark::DoNotOptimize(buffers.outR.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_BareEngine);

// A processor set up and activated as a host would, with one stereo bus each way, an empty input
// change list and an output list for the meters, on the engine benchmark's input.
class HostedProcessor
{
public:
    HostedProcessor()
    {
        processor->initialize(nullptr);
        ProcessSetup setup{kRealtime, kSample32, kBlock, kSampleRate};
        processor->setupProcessing(setup);
        processor->setActive(true);
        block.setStereoInput(signal(0.031), signal(0.047));
        block.setChanges(&changes, &meters);
    }

    ~HostedProcessor()
    {
        processor->setActive(false);
        processor->terminate();
        processor->release();
    }

    void fillInputs(float value)
    {
        block.fillInput(0, value);
        block.fillInput(1, value);
    }

    void processBlock()
    {
        meters.clear();
        processor->process(block.data());
    }

    const std::vector<float>& output(int32 channel) const { return block.output(channel); }

private:
    Zemlo::SorvaneProcessor* processor = new Zemlo::SorvaneProcessor();
    Zemlo::Testing::HostBlock block{2, 2, kBlock};
    Zemlo::Hosting::ParameterChanges changes;
    Zemlo::Hosting::ParameterChanges meters;
};

void BM_Processor(benchmark::State& state)
{
    HostedProcessor hosted;
    for (auto _ : state) {
        hosted.processBlock();
        benchmark::DoNotOptimize(hosted.output(0).data());
        benchmark::DoNotOptimize(hosted.output(1).data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_Processor);

// Runs a baseline block and a measured block in alternation, block for block, so that a busy
// machine slows both alike: the iteration time is the measured block's, and the counter
// `added_pct` is what it takes over the baseline, in per cent.
template <typename Baseline, typename Measured>
void timeInAlternation(benchmark::State& state, Baseline&& baseline, Measured&& measured)
{
    using Clock = std::chrono::steady_clock;
    Clock::duration baselineTime{};
    Clock::duration measuredTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        baseline();
        benchmark::ClobberMemory();
        const auto middle = Clock::now();
        measured();
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        baselineTime += middle - start;
        measuredTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
    }
    state.counters["added_pct"]
        = (std::chrono::duration<double>(measuredTime) / std::chrono::duration<double>(baselineTime) - 1.0)
        * 100.0;
}

// The engine and the processor in alternation: the time is the processor's per block, and
// `added_pct` is what it adds to the engine's, in per cent.
void BM_ProcessorOverEngine(benchmark::State& state)
{
    StereoBuffers engineBuffers;
    Zemlo::ChorusEngine engine;
    engine.prepare(kSampleRate, kBlock);
    const Zemlo::ChorusParams steps;
    HostedProcessor hosted;

    timeInAlternation(
        state,
        [&] {
            engine.setParams(steps);
            engine.process(engineBuffers.inL.data(), engineBuffers.inR.data(), engineBuffers.outL.data(),
                           engineBuffers.outR.data(), kBlock);
        },
        [&] { hosted.processBlock(); });
}
BENCHMARK(BM_ProcessorOverEngine)->UseManualTime();

// Two processors in alternation, block for block, one fed constant subnormal input (1e-40), the
// other silence: the time is the subnormal one's per block, and `added_pct` is what it takes over
// silence, in per cent. Subnormal operands are slow on x86; this shows whether they reach the
// engine's arithmetic.
void BM_SubnormalOverSilence(benchmark::State& state)
{
    HostedProcessor silent;
    silent.fillInputs(0.0f);
    HostedProcessor subnormal;
    subnormal.fillInputs(1e-40f);

    timeInAlternation(
        state, [&] { silent.processBlock(); }, [&] { subnormal.processBlock(); });
}
BENCHMARK(BM_SubnormalOverSilence)->UseManualTime();

// Two processors fed silence in alternation, one of which heard the test signal ten seconds before:
// the time is its per block, and `added_pct` is what it takes over the one that was always silent.
// Shows whether its peak followers, long fallen, still work on subnormal numbers.
void BM_SilenceAfterSoundOverSilence(benchmark::State& state)
{
    HostedProcessor silent;
    silent.fillInputs(0.0f);
    HostedProcessor heard;
    heard.processBlock();
    heard.fillInputs(0.0f);
    constexpr int kTenSeconds = static_cast<int>(10 * kSampleRate) / kBlock;
    for (int i = 0; i < kTenSeconds; ++i)
        heard.processBlock();

    timeInAlternation(
        state, [&] { silent.processBlock(); }, [&] { heard.processBlock(); });
}
BENCHMARK(BM_SilenceAfterSoundOverSilence)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
