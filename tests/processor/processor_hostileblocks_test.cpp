// Blocks that a careless host hands to the built module's processor: channel pointers that are
// missing, and 64-bit blocks after the refusal. None may crash or write into the host's buffers.

#include "hosting/parameterchanges.h"
#include "moduleloader.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Hosting::ParameterChanges;

constexpr double kSampleRate = 48000.0;
constexpr int32 kBlock = 480;
constexpr float kUntouched = 0.125f;

class HostileBlocks : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(module.isLoaded()) << module.errorMessage(); }

    // A processor from the module's factory, set up for stereo (or the given buses) and active.
    std::unique_ptr<ProcessorHost> startedProcessor(SpeakerArrangement input = SpeakerArr::kStereo,
                                                    SpeakerArrangement output = SpeakerArr::kStereo)
    {
        auto host = std::make_unique<ProcessorHost>(*module.factory());
        host->start(input, output, kSampleRate, kBlock);
        return host;
    }

    ModuleLoader module{SORVANE_BUNDLE};
};

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Where a host leaves a channel pointer null.
struct MissingChannel
{
    const char* name;
    int32 inputChannels;
    int32 outputChannels;
    bool onInput;
    int32 channel;
};

// A bus with a null channel pointer carries no audio: the block changes no output sample, reports
// no meter and answers kResultOk, and the next whole block plays as if it had not come.
TEST_F(HostileBlocks, ABusWithANullChannelPointerMakesABlockWithoutAudio)
{
    const MissingChannel cases[] = {
        {"stereo input, left", 2, 2, true, 0},
        {"stereo input, right", 2, 2, true, 1},
        {"stereo output, left", 2, 2, false, 0},
        {"stereo output, right", 2, 2, false, 1},
        {"mono input", 1, 2, true, 0},
        {"mono output", 2, 1, false, 0},
    };
    const StereoSignal in = testSignal(kBlock);
    for (const MissingChannel& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arrangement = [](int32 channels) { return channels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo; };
        std::unique_ptr<ProcessorHost> host = startedProcessor(arrangement(c.inputChannels), arrangement(c.outputChannels));
        std::unique_ptr<ProcessorHost> undisturbed = startedProcessor(arrangement(c.inputChannels), arrangement(c.outputChannels));

        HostBlock holed(c.inputChannels, c.outputChannels, kBlock);
        ParameterChanges meters;
        holed.setChanges(nullptr, &meters);
        for (int32 channel = 0; channel < c.inputChannels; ++channel)
            holed.setInput(channel, channel == 0 ? in.left : in.right);
        holed.fillOutputs(kUntouched);
        AudioBusBuffers& bus = c.onInput ? holed.inputBus() : holed.outputBus();
        bus.channelBuffers32[c.channel] = nullptr;
        EXPECT_EQ(host->process(holed), kResultOk);
        EXPECT_EQ(meters.getParameterCount(), 0);
        for (int32 channel = 0; channel < c.outputChannels; ++channel) {
            const std::vector<float>& out = holed.output(channel);
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == kUntouched; })) << channel;
        }

        HostBlock whole(c.inputChannels, c.outputChannels, kBlock);
        HostBlock wholeUndisturbed(c.inputChannels, c.outputChannels, kBlock);
        for (int32 channel = 0; channel < c.inputChannels; ++channel) {
            whole.setInput(channel, channel == 0 ? in.left : in.right);
            wholeUndisturbed.setInput(channel, channel == 0 ? in.left : in.right);
        }
        ASSERT_EQ(host->process(whole), kResultOk);
        ASSERT_EQ(undisturbed->process(wholeUndisturbed), kResultOk);
        for (int32 channel = 0; channel < c.outputChannels; ++channel)
            EXPECT_TRUE(sameBits(whole.output(channel), wholeUndisturbed.output(channel))) << channel;
    }
}

// A host that goes on with 64-bit blocks after the processor refused them: the doubles are neither
// read as floats nor written, no meter is reported, and the engine does not run.
TEST_F(HostileBlocks, SixtyFourBitBlocksAreLeftAlone)
{
    std::unique_ptr<ProcessorHost> host = startedProcessor();
    std::unique_ptr<ProcessorHost> undisturbed = startedProcessor();

    std::vector<double> inL(kBlock, 0.5), inR(kBlock, -0.25), outL(kBlock, 0.125), outR(kBlock, 0.375);
    double* inputs[] = {inL.data(), inR.data()};
    double* outputs[] = {outL.data(), outR.data()};
    AudioBusBuffers inBus{};
    inBus.numChannels = 2;
    inBus.channelBuffers64 = inputs;
    AudioBusBuffers outBus{};
    outBus.numChannels = 2;
    outBus.channelBuffers64 = outputs;
    ParameterChanges meters;
    ProcessData data{};
    data.processMode = kRealtime;
    data.symbolicSampleSize = kSample64;
    data.numSamples = kBlock;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inBus;
    data.outputs = &outBus;
    data.outputParameterChanges = &meters;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(host->processor().process(data), kResultOk);

    const auto all = [](const std::vector<double>& v, double value) {
        return std::all_of(v.begin(), v.end(), [value](double x) { return x == value; });
    };
    EXPECT_TRUE(all(inL, 0.5) && all(inR, -0.25));
    EXPECT_TRUE(all(outL, 0.125) && all(outR, 0.375));
    EXPECT_EQ(meters.getParameterCount(), 0);

    const StereoSignal in = testSignal(kBlock);
    HostBlock after(2, 2, kBlock);
    HostBlock afterUndisturbed(2, 2, kBlock);
    for (HostBlock* block : {&after, &afterUndisturbed}) {
        block->setInput(0, in.left);
        block->setInput(1, in.right);
    }
    ASSERT_EQ(host->process(after), kResultOk);
    ASSERT_EQ(undisturbed->process(afterUndisturbed), kResultOk);
    EXPECT_TRUE(sameBits(after.output(0), afterUndisturbed.output(0)));
    EXPECT_TRUE(sameBits(after.output(1), afterUndisturbed.output(1)));
}

} // namespace
} // namespace Zemlo::Testing
