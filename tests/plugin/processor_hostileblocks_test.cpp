// Blocks that a careless host or a faulty upstream plug-in hands to the built module's processor:
// samples that are not audio, channel pointers that are missing, and 64-bit blocks after the
// refusal. None may crash, none may leave the output unusable.

#include "hosting/parameterchanges.h"
#include "hosting/moduleloader.h"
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
constexpr int32 kBlock = 480; // 100 blocks a second
constexpr int32 kBlocksPerSecond = 100;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kSmallestSubnormal = std::numeric_limits<float>::denorm_min();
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

    Hosting::ModuleLoader module{SORVANE_BUNDLE};
};

bool sameBits(const std::vector<float>& a, const std::vector<float>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

bool allFinite(const std::vector<float>& samples)
{
    return std::all_of(samples.begin(), samples.end(), [](float x) { return std::isfinite(x); });
}

float largestDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    float largest = 0.0f;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

// Where bad samples go in a block of the ordinary test signal.
enum class Placement
{
    OneSample,  // sample 100 only
    WholeBlock, // every sample
};

struct BadInput
{
    const char* name;
    float left;
    float right;
    Placement placement;
};

// Renders two seconds of the test signal in stereo, blocks 10 and 11 carrying `bad`'s samples, and
// collects the output.
StereoSignal render(ProcessorHost& host, const BadInput& bad)
{
    HostBlock block(2, 2, kBlock);
    StereoSignal output;
    for (int32 b = 0; b < 2 * kBlocksPerSecond; ++b) {
        StereoSignal in = testSignal(kBlock, static_cast<unsigned>(b + 1));
        if (b == 10 || b == 11) {
            const int32 first = bad.placement == Placement::OneSample ? 100 : 0;
            const int32 end = bad.placement == Placement::OneSample ? 101 : kBlock;
            std::fill(in.left.begin() + first, in.left.begin() + end, bad.left);
            std::fill(in.right.begin() + first, in.right.begin() + end, bad.right);
        }
        block.setStereoInput(in.left, in.right);
        EXPECT_EQ(host.process(block), kResultOk);
        output.left.insert(output.left.end(), block.output(0).begin(), block.output(0).end());
        output.right.insert(output.right.end(), block.output(1).begin(), block.output(1).end());
    }
    return output;
}

// Two stereo samples that are no audio at all are heard as silence, from the first sample on.
TEST_F(HostileBlocks, SamplesThatAreNotAudioInBothChannelsAreHeardAsSilence)
{
    const BadInput cases[] = {
        {"NaN", kNaN, kNaN, Placement::OneSample},
        {"NaN", kNaN, kNaN, Placement::WholeBlock},
        {"+Inf", kInf, kInf, Placement::OneSample},
        {"-Inf", -kInf, -kInf, Placement::WholeBlock},
        {"+Inf and -Inf", kInf, -kInf, Placement::OneSample},
        {"FLT_MAX", FLT_MAX, FLT_MAX, Placement::OneSample},
        {"-FLT_MAX", -FLT_MAX, -FLT_MAX, Placement::WholeBlock},
        {"1e30", 1e30f, 1e30f, Placement::WholeBlock},
        {"subnormal 1e-40", 1e-40f, 1e-40f, Placement::WholeBlock},
        {"subnormal -1e-40 and the smallest", -1e-40f, kSmallestSubnormal, Placement::WholeBlock},
    };
    std::unique_ptr<ProcessorHost> silenced = startedProcessor();
    const StereoSignal expected = render(*silenced, {"silence", 0.0f, 0.0f, Placement::WholeBlock});
    const StereoSignal expectedSample
        = render(*startedProcessor(), {"silence", 0.0f, 0.0f, Placement::OneSample});
    for (const BadInput& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.name << (c.placement == Placement::OneSample ? ", one sample" : ", two blocks"));
        const StereoSignal output = render(*startedProcessor(), c);
        const StereoSignal& silence = c.placement == Placement::OneSample ? expectedSample : expected;
        EXPECT_TRUE(allFinite(output.left) && allFinite(output.right));
        EXPECT_TRUE(sameBits(output.left, silence.left));
        EXPECT_TRUE(sameBits(output.right, silence.right));
    }
}

// One bad channel beside an ordinary one: the output stays finite throughout, and a second after
// the bad samples it is what it would have been had they been silence.
TEST_F(HostileBlocks, OneBadChannelLeavesTheOutputFiniteAndNormalWithinASecond)
{
    const BadInput cases[] = {
        {"NaN left", kNaN, 0.25f, Placement::OneSample},
        {"NaN right", 0.25f, kNaN, Placement::WholeBlock},
        {"+Inf left", kInf, 0.25f, Placement::WholeBlock},
        {"-Inf right", 0.25f, -kInf, Placement::OneSample},
        {"FLT_MAX left", FLT_MAX, 0.25f, Placement::OneSample},
        {"FLT_MAX left", FLT_MAX, 0.25f, Placement::WholeBlock},
        {"-FLT_MAX right", -0.25f, -FLT_MAX, Placement::WholeBlock},
        {"1e30 right", 0.25f, 1e30f, Placement::WholeBlock},
        {"subnormal left", 1e-40f, 0.25f, Placement::WholeBlock},
    };
    const StereoSignal silenced = render(*startedProcessor(), {"silence", 0.0f, 0.0f, Placement::WholeBlock});
    // From one second after the bad blocks to the end.
    const std::size_t from = static_cast<std::size_t>((12 + kBlocksPerSecond) * kBlock);
    const auto tail
        = [from](const std::vector<float>& v) { return std::vector<float>(v.begin() + from, v.end()); };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.name << (c.placement == Placement::OneSample ? ", one sample" : ", two blocks"));
        const StereoSignal output = render(*startedProcessor(), c);
        EXPECT_TRUE(allFinite(output.left) && allFinite(output.right));
        EXPECT_LT(largestDifference(tail(output.left), tail(silenced.left)), 1e-4f);
        EXPECT_LT(largestDifference(tail(output.right), tail(silenced.right)), 1e-4f);
    }
}

// Loud, tiny and signed-zero samples are audio: the processor plays exactly what the bare engine
// makes of them.
TEST_F(HostileBlocks, ExtremeSamplesThatAreAudioReachTheEngineUnchanged)
{
    const float values[] = {1000.0f, -1048576.0f, 1048576.0f, FLT_MIN, -FLT_MIN, -0.0f};
    for (float value : values) {
        SCOPED_TRACE(::testing::Message() << value);
        std::unique_ptr<ProcessorHost> host = startedProcessor();
        ReferenceChorus reference(kSampleRate, kBlock);
        HostBlock block(2, 2, kBlock);
        for (int32 b = 0; b < 20; ++b) {
            StereoSignal in = testSignal(kBlock, static_cast<unsigned>(b + 1));
            if (b >= 5 && b < 8)
                std::fill(in.left.begin(), in.left.end(), value);
            if (b == 6)
                std::fill(in.right.begin(), in.right.end(), value);
            block.setStereoInput(in.left, in.right);
            ASSERT_EQ(host->process(block), kResultOk);
            const StereoSignal expected = reference.render(ChorusParams{}, in.left, in.right);
            ASSERT_TRUE(sameBits(block.output(0), expected.left)) << "block " << b;
            ASSERT_TRUE(sameBits(block.output(1), expected.right)) << "block " << b;
        }
    }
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
        {"stereo input, left", 2, 2, true, 0},   {"stereo input, right", 2, 2, true, 1},
        {"stereo output, left", 2, 2, false, 0}, {"stereo output, right", 2, 2, false, 1},
        {"mono input", 1, 2, true, 0},           {"mono output", 2, 1, false, 0},
    };
    const StereoSignal in = testSignal(kBlock);
    for (const MissingChannel& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ProcessorHost> host
            = startedProcessor(arrangementOf(c.inputChannels), arrangementOf(c.outputChannels));
        std::unique_ptr<ProcessorHost> undisturbed
            = startedProcessor(arrangementOf(c.inputChannels), arrangementOf(c.outputChannels));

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
            EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float x) { return x == kUntouched; }))
                << channel;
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
        block->setStereoInput(in.left, in.right);
    }
    ASSERT_EQ(host->process(after), kResultOk);
    ASSERT_EQ(undisturbed->process(afterUndisturbed), kResultOk);
    EXPECT_TRUE(sameBits(after.output(0), afterUndisturbed.output(0)));
    EXPECT_TRUE(sameBits(after.output(1), afterUndisturbed.output(1)));
}

} // namespace
} // namespace Zemlo::Testing
