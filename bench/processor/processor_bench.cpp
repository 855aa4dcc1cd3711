// What the processor adds to the engine's work per block: parameter hand-over, routing, three peak
// followers, meters and the fold. Both benchmarks render the same 48 kHz stereo input in blocks of
// 512; compare their times per block.

#include "engine/chorusengine.h"
#include "parameterchanges.h"
#include "plugin/sorvaneprocessor.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr double kSampleRate = 48000.0;
constexpr int32 kBlock = 512;

struct StereoBuffers
{
    std::vector<float> inL = signal(0.031);
    std::vector<float> inR = signal(0.047);
    std::vector<float> outL = std::vector<float>(kBlock);
    std::vector<float> outR = std::vector<float>(kBlock);

    static std::vector<float> signal(double step)
    {
        std::vector<float> samples(kBlock);
        for (int32 i = 0; i < kBlock; ++i)
            samples[static_cast<std::size_t>(i)] = static_cast<float>(0.5 * std::sin(step * i));
        return samples;
    }
};

void BM_BareEngine(benchmark::State& state)
{
    StereoBuffers buffers;
    Zemlo::ChorusEngine engine;
    engine.prepare(kSampleRate, kBlock);
    const Zemlo::ChorusParams steps;
    for (auto _ : state) {
        engine.setParams(steps);
        engine.process(buffers.inL.data(), buffers.inR.data(), buffers.outL.data(), buffers.outR.data(), kBlock);
        benchmark::DoNotOptimize(buffers.outL.data());
        benchmark::DoNotOptimize(buffers.outR.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
}
BENCHMARK(BM_BareEngine);

void BM_Processor(benchmark::State& state)
{
    StereoBuffers buffers;
    auto* processor = new Zemlo::SorvaneProcessor();
    processor->initialize(nullptr);
    ProcessSetup setup{kRealtime, kSample32, kBlock, kSampleRate};
    processor->setupProcessing(setup);
    processor->setActive(true);

    float* inputs[] = {buffers.inL.data(), buffers.inR.data()};
    float* outputs[] = {buffers.outL.data(), buffers.outR.data()};
    AudioBusBuffers inBus;
    inBus.numChannels = 2;
    inBus.channelBuffers32 = inputs;
    AudioBusBuffers outBus;
    outBus.numChannels = 2;
    outBus.channelBuffers32 = outputs;
    Zemlo::TestSupport::ParameterChanges changes;
    Zemlo::TestSupport::ParameterChanges meters;
    ProcessData data;
    data.numSamples = kBlock;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inBus;
    data.outputs = &outBus;
    data.inputParameterChanges = &changes;
    data.outputParameterChanges = &meters;

    for (auto _ : state) {
        meters.clear();
        processor->process(data);
        benchmark::DoNotOptimize(buffers.outL.data());
        benchmark::DoNotOptimize(buffers.outR.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBlock);
    processor->setActive(false);
    processor->terminate();
    processor->release();
}
BENCHMARK(BM_Processor);

} // namespace

BENCHMARK_MAIN();
