// Parameter changes as a host delivers them: the step of each normalised value, the last point of a
// queue, the queues that are skipped, and blocks that carry changes but no audio.

#include "hosting/parameterchanges.h"
#include "plugin/identifiers.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Hosting::ParameterChanges;

// Block length used by every test in this file.
constexpr int32 kBlock = 128;
// Indexes into savedState(); field 2 holds the speed step, 3 the depth step and 4 the mode step.
constexpr int32 kSpeedField = 2;
constexpr int32 kDepthField = 3;
constexpr int32 kModeField = 4;

class ProcessorParameters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a started 48 kHz stereo host and a block that already carries the fixed
        // input and both change lists.
        host.start(SpeakerArr::kStereo, SpeakerArr::kStereo, 48000.0, kBlock);
        block.setStereoInput(input.left, input.right);
        block.setChanges(&changes, &meters);
    }

    // One block carrying `changes`; they are cleared afterwards.
    void runBlock()
    {
        // On failure the ASSERT returns from runBlock before the lists are cleared.
        ASSERT_EQ(host.process(block), kResultOk);
        changes.clear();
        meters.clear();
    }

    StereoSignal rendered() { return {block.output(0), block.output(1)}; }

    ProcessorHost host;
    // Declared before block, so the input is built before the block that it is copied into.
    const StereoSignal input = testSignal(kBlock);
    HostBlock block{2, 2, kBlock};
    ParameterChanges changes;
    ParameterChanges meters;
};

struct StepCase
{
    ParamID id;
    ParamValue value;
    int32 field;
    int32 step;
};

TEST_F(ProcessorParameters, NormalisedValuesBecomeRoundedClampedSteps)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const StepCase cases[] = {
        {kSpeedId, 0.5, kSpeedField, 32},       {kSpeedId, 31.5 / 64.0, kSpeedField, 32},
        {kSpeedId, 0.49, kSpeedField, 31},      {kSpeedId, 0.0, kSpeedField, 0},
        {kSpeedId, 1.0, kSpeedField, 64},       {kSpeedId, -0.3, kSpeedField, 0},
        {kSpeedId, 1.7, kSpeedField, 64},       {kSpeedId, -1e300, kSpeedField, 0},
        {kSpeedId, 1e300, kSpeedField, 64},     {kSpeedId, inf, kSpeedField, 64},
        {kSpeedId, nan, kSpeedField, 0},        {kDepthId, 0.4999999, kDepthField, 0},
        {kDepthId, 0.5, kDepthField, 1},        {kDepthId, 0.0, kDepthField, 0},
        {kDepthId, 1.0, kDepthField, 1},        {kDepthId, -2.0, kDepthField, 0},
        {kDepthId, 3.0, kDepthField, 1},        {kModeId, 0.5, kModeField, 32},
        {kModeId, 63.4 / 64.0, kModeField, 63}, {kModeId, 0.0, kModeField, 0},
        {kModeId, 1.0, kModeField, 64},         {kModeId, 2.0, kModeField, 64},
        {kModeId, -0.01, kModeField, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "id " << c.id << " value " << c.value);
        // One point at offset 0 per case; runBlock clears the list afterwards, so every case
        // starts from the state the previous case left. Because NaN follows the infinity case, it
        // must set the speed step to 0 rather than leave it at 64.
        changes.addQueue(c.id)->add(0, c.value);
        runBlock();
        EXPECT_EQ(host.savedState()[c.field], c.step);
    }
}

TEST_F(ProcessorParameters, WholeBlockRunsAtTheLastPointOfAQueue)
{
    // The speed queue ends at 1.0, giving step 64, and the depth queue ends at 0.2, which rounds
    // to step 0. The reference renders the whole block with those steps, so the earlier points and
    // the offsets of the last points have no effect on the output.
    changes.addQueue(kSpeedId)->add(0, 0.0).add(100, 1.0);
    changes.addQueue(kDepthId)->add(0, 1.0).add(5, 0.9).add(64, 0.2);
    runBlock();

    ReferenceChorus reference(48000.0, kBlock);
    ChorusParams expected;
    expected.speedStep = 64;
    expected.depthStep = 0;
    const StereoSignal wanted = reference.render(expected, input.left, input.right);
    EXPECT_EQ(rendered().left, wanted.left);
    EXPECT_EQ(rendered().right, wanted.right);
    EXPECT_EQ(host.savedState()[kSpeedField], 64);
    EXPECT_EQ(host.savedState()[kDepthField], 0);
}

TEST_F(ProcessorParameters, QueuesOfOtherIdsEmptyOrUnreadableQueuesChangeNothing)
{
    // The meter IDs and the other unknown IDs each carry a point at 0.0, which must be ignored.
    for (ParamID id : {ParamID(kInputMeterId), ParamID(kOutputMeterLId), ParamID(kOutputMeterRId), ParamID(6),
                       ParamID(1000), ParamID(0xFFFFFFFFu)})
        changes.addQueue(id)->add(0, 0.0);
    // A speed queue with no points.
    changes.addQueue(kSpeedId);
    // Mode is 64 by default, so a read of this 0.0 point would show up as step 0.
    changes.addQueue(kModeId)->add(0, 0.0).makeUnreadable();
    runBlock();

    // The default record, with speed step 32, depth step 0 and mode step 64.
    EXPECT_EQ(host.savedState(), (StateRecord{1, 65, 32, 0, 64}));
    ReferenceChorus reference(48000.0, kBlock);
    const StereoSignal wanted = reference.render(ChorusParams{}, input.left, input.right);
    EXPECT_EQ(rendered().left, wanted.left);
    EXPECT_EQ(rendered().right, wanted.right);
}

struct SilentBlockCase
{
    const char* name;
    void (*shape)(HostBlock&);
};

TEST_F(ProcessorParameters, ChangesInBlocksWithoutAudioTakeEffectAndTouchNoAudio)
{
    // Each row changes a block that is otherwise normal so that it carries no audio to process.
    const SilentBlockCase cases[] = {
        {"no samples", [](HostBlock& b) { b.data().numSamples = 0; }},
        {"negative sample count", [](HostBlock& b) { b.data().numSamples = -5; }},
        {"no input bus", [](HostBlock& b) { b.data().numInputs = 0; }},
        {"no output bus", [](HostBlock& b) { b.data().numOutputs = 0; }},
        {"no buses at all",
         [](HostBlock& b) {
             b.data().numInputs = 0;
             b.data().numOutputs = 0;
             b.data().inputs = nullptr;
             b.data().outputs = nullptr;
         }},
        {"input without channels", [](HostBlock& b) { b.inputBus().numChannels = 0; }},
        {"output without channels", [](HostBlock& b) { b.outputBus().numChannels = 0; }},
    };
    for (const SilentBlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host and block per row, so each row starts from the default state.
        ProcessorHost silentHost;
        silentHost.start(SpeakerArr::kStereo, SpeakerArr::kStereo, 48000.0, kBlock);
        HostBlock silent(2, 2, kBlock);
        silent.fillInput(0, 0.5f);
        silent.fillInput(1, -0.5f);
        // Inputs, outputs and silence flag hold values the processor would not produce, so any
        // write to them would be seen.
        silent.fillOutputs(0.25f);
        silent.outputBus().silenceFlags = 2;
        // Speed 1.0 and depth 1.0 give steps 64 and 1.
        changes.addQueue(kSpeedId)->add(0, 1.0);
        changes.addQueue(kDepthId)->add(0, 1.0);
        silent.setChanges(&changes, &meters);
        c.shape(silent);

        EXPECT_EQ(silentHost.process(silent), kResultOk);
        EXPECT_EQ(silent.input(0), std::vector<float>(kBlock, 0.5f));
        EXPECT_EQ(silent.input(1), std::vector<float>(kBlock, -0.5f));
        EXPECT_EQ(silent.output(0), std::vector<float>(kBlock, 0.25f));
        EXPECT_EQ(silent.output(1), std::vector<float>(kBlock, 0.25f));
        // Apart from the state, nothing may change: the buffers and flags are left as they were,
        // and no meter queue is added.
        EXPECT_EQ(silent.outputBus().silenceFlags, 2u);
        EXPECT_EQ(meters.queueCount(), 0);
        EXPECT_EQ(silentHost.savedState(), (StateRecord{1, 65, 64, 1, 64}));
        // next has no change lists, so the steps it renders with can only come from the rows
        // above.
        changes.clear();

        // The next block, without changes, renders with the new steps from its first sample.
        HostBlock next(2, 2, kBlock);
        next.setStereoInput(input.left, input.right);
        ASSERT_EQ(silentHost.process(next), kResultOk);
        ReferenceChorus reference(48000.0, kBlock);
        ChorusParams expected;
        expected.speedStep = 64;
        expected.depthStep = 1;
        const StereoSignal wanted = reference.render(expected, input.left, input.right);
        EXPECT_EQ(next.output(0), wanted.left);
        EXPECT_EQ(next.output(1), wanted.right);
    }
}

} // namespace
} // namespace Zemlo::Testing
