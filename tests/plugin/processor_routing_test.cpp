// Mono and stereo buses: which channels feed the engine, where its outputs go, what the meters see,
// and blocks longer than the host announced.

#include "hosting/parameterchanges.h"
#include "plugin/identifiers.h"
#include "plugin/peakmeter.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <limits>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Hosting::ParameterChanges;

// Fill value for output samples the processor must not write. 0.125 is exact in float, so the
// exact comparison later catches any write to the third channel.
constexpr float kUntouched = 0.125f;

// Expected meter reading after one block: the production peak follower runs over every sample from
// a zero start, and meterValue then converts the result.
float followedMeter(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float sample : samples)
        updatePeak(sample, peak);
    return meterValue(peak);
}

// Sample-by-sample average, used as the expected mono fold and as the input meter's source. b must
// be at least as long as a.
std::vector<float> mean(const std::vector<float>& a, const std::vector<float>& b)
{
    std::vector<float> result(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        result[i] = (a[i] + b[i]) * 0.5f;
    return result;
}

// Each meter must report exactly one point, at sample offset 0, whose value equals the float
// expectation widened to double, with no tolerance.
void expectMeter(const ParameterChanges& meters, ParamID id, float value)
{
    SCOPED_TRACE(::testing::Message() << "meter " << id);
    const Hosting::ParamValueQueue* queue = meters.find(id);
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->points().size(), 1u);
    EXPECT_EQ(queue->points()[0].sampleOffset, 0);
    EXPECT_EQ(queue->points()[0].value, static_cast<double>(value));
}

struct RoutingCase
{
    int32 inputChannels;
    int32 outputChannels;
};

// Three-channel buses stand for hosts that hand over more channels than the arrangement has: the
// third is neither read nor written.
TEST(ProcessorRouting, ChannelsFeedTheEngineAndMetersSeeTheLinesBeforeTheFold)
{
    // Long enough for the signal to come through the lines' 6.5 ms, so that every meter moves.
    constexpr int32 n = 2048;
    // The pairs are mono and stereo in every combination, plus a three-channel case on both buses.
    const RoutingCase cases[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 3}};
    const StereoSignal in = testSignal(n);
    for (const RoutingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inputChannels << " in, " << c.outputChannels << " out");
        ProcessorHost host;
        host.start(arrangementOf(c.inputChannels), arrangementOf(c.outputChannels), 44100.0, n);
        HostBlock block(c.inputChannels, c.outputChannels, n);
        block.setInput(0, in.left);
        if (c.inputChannels >= 2)
            block.setInput(1, in.right);
        if (c.inputChannels >= 3)
            block.fillInput(2, std::numeric_limits<float>::quiet_NaN());
        block.fillOutputs(kUntouched);
        // Every silence flag is set beforehand, so the final check shows the processor clears them
        // rather than leaving them set.
        block.outputBus().silenceFlags = ~uint64(0);
        ParameterChanges meters;
        // No incoming parameter changes; the second argument collects the meter points.
        block.setChanges(nullptr, &meters);
        ASSERT_EQ(host.process(block), kResultOk);

        // A mono input feeds its single channel to both engine inputs, so the reference gets the
        // left signal twice.
        const std::vector<float>& engineRight = c.inputChannels == 1 ? in.left : in.right;
        // A fresh reference per case, with the host's rate and block length, so both engines start
        // from the same prepared and reset state.
        ReferenceChorus reference(44100.0, n);
        const StereoSignal wanted = reference.render(ChorusParams{}, in.left, engineRight);
        // One output channel gets the average of the engine's two outputs. Two or more output
        // channels get the two outputs unfolded.
        if (c.outputChannels == 1) {
            EXPECT_EQ(block.output(0), mean(wanted.left, wanted.right));
        } else {
            EXPECT_EQ(block.output(0), wanted.left);
            EXPECT_EQ(block.output(1), wanted.right);
        }
        if (c.outputChannels >= 3) {
            EXPECT_EQ(block.output(2), std::vector<float>(n, kUntouched));
        }
        EXPECT_EQ(block.outputBus().silenceFlags, 0u);

        // For mono input the mean of left with itself is left, so the input meter follows the
        // channel itself. The output meters follow the engine outputs before any fold, even when
        // only one channel is written.
        expectMeter(meters, kInputMeterId, followedMeter(mean(in.left, engineRight)));
        expectMeter(meters, kOutputMeterLId, followedMeter(wanted.left));
        expectMeter(meters, kOutputMeterRId, followedMeter(wanted.right));
    }
}

TEST(ProcessorRouting, MonoInputMeterFollowsTheChannelItself)
{
    ProcessorHost host;
    host.start(SpeakerArr::kMono, SpeakerArr::kStereo);
    HostBlock block(1, 2, 16);
    block.setInput(0, {0.1f, -0.75f, 0.2f, 0.0f});
    ParameterChanges meters;
    block.setChanges(nullptr, &meters);
    ASSERT_EQ(host.process(block), kResultOk);

    // The magnitude 0.75 of the second sample, then 14 samples of decay.
    float expected = 0.75f;
    // The peak 0.75 sits at index 1, so indices 2 to 15 of the 16-sample block give the 14 decay
    // steps.
    for (int i = 0; i < 14; ++i)
        expected = expected * 0.9995f;
    expectMeter(meters, kInputMeterId, meterValue(expected));
}

TEST(ProcessorRouting, InPlaceBuffersGiveTheSameOutput)
{
    constexpr int32 n = 256;
    const StereoSignal in = testSignal(n, 3);
    for (int32 channels : {1, 2}) {
        SCOPED_TRACE(channels);
        // Two hosts, so each layout runs on its own fresh engine from the same starting state.
        ProcessorHost separateHost;
        separateHost.start(arrangementOf(channels), arrangementOf(channels), 48000.0, n);
        HostBlock separate(channels, channels, n);
        ProcessorHost inPlaceHost;
        inPlaceHost.start(arrangementOf(channels), arrangementOf(channels), 48000.0, n);
        HostBlock inPlace(channels, channels, n);
        // The output buffer pointers are replaced by the input ones, so the processor writes over
        // the samples it reads. Results are then read back from the input side.
        inPlace.outputBus().channelBuffers32 = inPlace.inputBus().channelBuffers32;
        for (int32 ch = 0; ch < channels; ++ch) {
            separate.setInput(ch, ch == 0 ? in.left : in.right);
            inPlace.setInput(ch, ch == 0 ? in.left : in.right);
        }
        ASSERT_EQ(separateHost.process(separate), kResultOk);
        ASSERT_EQ(inPlaceHost.process(inPlace), kResultOk);
        for (int32 ch = 0; ch < channels; ++ch)
            EXPECT_EQ(inPlace.input(ch), separate.output(ch));
    }
}

TEST(ProcessorRouting, BlockLongerThanTheAnnouncedMaximumIsRenderedWhole)
{
    // No maximum from the host: scratch arrays of 4096; a mono block of 8192 needs both to grow.
    constexpr int32 n = 8192;
    ProcessorHost host;
    // A maximum block of 0 stands for a host that announced none.
    host.start(SpeakerArr::kMono, SpeakerArr::kMono, 48000.0, 0);
    const StereoSignal in = testSignal(n, 5);
    HostBlock block(1, 1, n);
    block.setInput(0, in.left);
    ASSERT_EQ(host.process(block), kResultOk);

    ReferenceChorus reference(48000.0, n);
    // The mono input goes to both engine inputs, and the single output is the fold of the engine's
    // two outputs.
    const StereoSignal wanted = reference.render(ChorusParams{}, in.left, in.left);
    EXPECT_EQ(block.output(0), mean(wanted.left, wanted.right));
}

} // namespace
} // namespace Zemlo::Testing
