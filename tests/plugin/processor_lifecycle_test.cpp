// The processor as the host sees it before and around processing: creation, buses, arrangements,
// sample sizes, set-up and the blocks that come before it.

#include "plugin/identifiers.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <string>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Copies the bus name out of BusInfo's fixed UTF-16 array as far as its first zero, so it can be
// compared with u"" literals; a name without a terminating zero would be read past the array.
std::u16string busName(const BusInfo& info)
{
    return std::u16string(reinterpret_cast<const char16_t*>(info.name));
}

// The ASSERT stops the test when the call fails, so the comparison never runs on a TUID the
// component did not fill.
TEST(ProcessorLifecycle, IsPairedWithTheControllerClass)
{
    ProcessorHost host;
    TUID controller{};
    ASSERT_EQ(host.component().getControllerClassId(controller), kResultOk);
    EXPECT_EQ(FUID::fromTUID(controller), SorvaneControllerUID);
}

TEST(ProcessorLifecycle, InitializeAddsOneStereoInputAndOutputAndNoEventBus)
{
    ProcessorHost host;
    // No audio bus exists before initialize, so the buses counted below are added by initialize
    // and not by construction.
    EXPECT_EQ(host.component().getBusCount(kAudio, kInput), 0);
    ASSERT_EQ(host.initialize(), kResultOk);

    struct Expected
    {
        BusDirection direction;
        const char16_t* name;
    };
    // Each pass checks one direction against its expected name; the loop runs once for input and
    // once for output.
    for (const Expected& bus : {Expected{kInput, u"Stereo In"}, Expected{kOutput, u"Stereo Out"}}) {
        // Makes a failure report which direction was being checked.
        SCOPED_TRACE(bus.direction);
        ASSERT_EQ(host.component().getBusCount(kAudio, bus.direction), 1);
        BusInfo info{};
        ASSERT_EQ(host.component().getBusInfo(kAudio, bus.direction, 0, info), kResultOk);
        EXPECT_EQ(busName(info), bus.name);
        EXPECT_EQ(info.channelCount, 2);
        EXPECT_EQ(info.busType, kMain);
        // The flags are compared for equality, so kDefaultActive must be the only flag set; the
        // cast is needed because the flag is an enumerator and flags is uint32.
        EXPECT_EQ(info.flags, static_cast<uint32>(BusInfo::kDefaultActive));
        EXPECT_EQ(host.component().getBusCount(kEvent, bus.direction), 0);
    }
}

TEST(ProcessorLifecycle, SecondInitializeIsRefusedAndAddsNoBus)
{
    ProcessorHost host;
    ASSERT_EQ(host.initialize(), kResultOk);
    // A refused second call must also leave the bus counts at one rather than adding a second
    // pair.
    EXPECT_EQ(host.initialize(), kResultFalse);
    EXPECT_EQ(host.component().getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(host.component().getBusCount(kAudio, kOutput), 1);
}

TEST(ProcessorLifecycle, TerminateRemovesTheBuses)
{
    ProcessorHost host;
    ASSERT_EQ(host.initialize(), kResultOk);
    EXPECT_EQ(host.component().terminate(), kResultOk);
    EXPECT_EQ(host.component().getBusCount(kAudio, kInput), 0);
    EXPECT_EQ(host.component().getBusCount(kAudio, kOutput), 0);
}

TEST(ProcessorLifecycle, ReportsNoLatencyAndNoTail)
{
    ProcessorHost host;
    // start sets up stereo in and stereo out so the processor is fully prepared before it is
    // queried; both values are unsigned, hence 0u.
    host.start(SpeakerArr::kStereo, SpeakerArr::kStereo);
    EXPECT_EQ(host.processor().getLatencySamples(), 0u);
    EXPECT_EQ(host.processor().getTailSamples(), 0u);
}

// One call to setBusArrangements: the arrays passed for each direction and the result it must
// return.
struct ArrangementCase
{
    const char* name;
    std::vector<SpeakerArrangement> inputs;
    std::vector<SpeakerArrangement> outputs;
    tresult expected;
};

TEST(ProcessorLifecycle, AcceptsOneMonoOrStereoBusEachWayAndRefusesTheRest)
{
    const SpeakerArrangement mono = SpeakerArr::kMono;
    const SpeakerArrangement stereo = SpeakerArr::kStereo;
    // Only rows with exactly one input and one output, each mono or stereo, expect kResultTrue; a
    // wrong count or an unsupported or empty arrangement is refused.
    const ArrangementCase cases[] = {
        {"mono to mono", {mono}, {mono}, kResultTrue},
        {"mono to stereo", {mono}, {stereo}, kResultTrue},
        {"stereo to mono", {stereo}, {mono}, kResultTrue},
        {"stereo to stereo", {stereo}, {stereo}, kResultTrue},
        {"two inputs", {stereo, stereo}, {stereo}, kResultFalse},
        {"two outputs", {stereo}, {stereo, stereo}, kResultFalse},
        {"no buses", {}, {}, kResultFalse},
        {"no output", {stereo}, {}, kResultFalse},
        {"5.1 input", {SpeakerArr::k51}, {stereo}, kResultFalse},
        {"5.1 output", {stereo}, {SpeakerArr::k51}, kResultFalse},
        {"empty arrangement", {SpeakerArr::kEmpty}, {stereo}, kResultFalse},
    };
    for (const ArrangementCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for every row, so an arrangement accepted by one row cannot leak into the
        // next.
        ProcessorHost host;
        ASSERT_EQ(host.initialize(), kResultOk);
        // Mono in and stereo out are set first, so a refused call can be shown to leave these in
        // place.
        SpeakerArrangement before[] = {mono, stereo};
        ASSERT_EQ(host.processor().setBusArrangements(&before[0], 1, &before[1], 1), kResultTrue);

        // The rows are const, but setBusArrangements takes non-const pointers; for an empty row
        // data() goes out with a count of 0.
        std::vector<SpeakerArrangement> inputs = c.inputs;
        std::vector<SpeakerArrangement> outputs = c.outputs;
        EXPECT_EQ(host.processor().setBusArrangements(inputs.data(), static_cast<int32>(inputs.size()),
                                                      outputs.data(), static_cast<int32>(outputs.size())),
                  c.expected);

        const bool accepted = c.expected == kResultTrue;
        SpeakerArrangement input = 0;
        SpeakerArrangement output = 0;
        ASSERT_EQ(host.processor().getBusArrangement(kInput, 0, input), kResultTrue);
        ASSERT_EQ(host.processor().getBusArrangement(kOutput, 0, output), kResultTrue);
        // c.inputs[0] and c.outputs[0] are read only when the row was accepted, and every accepted
        // row has exactly one entry each way; the refused rows with empty vectors take the before
        // values.
        EXPECT_EQ(input, accepted ? c.inputs[0] : before[0]);
        EXPECT_EQ(output, accepted ? c.outputs[0] : before[1]);
    }
}

TEST(ProcessorLifecycle, ArrangementsBeforeInitializeAreRefused)
{
    ProcessorHost host;
    SpeakerArrangement stereo[] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
    // Before initialize there are no buses, so even stereo to stereo is refused.
    EXPECT_EQ(host.processor().setBusArrangements(&stereo[0], 1, &stereo[1], 1), kResultFalse);
}

TEST(ProcessorLifecycle, OnlyThirtyTwoBitSamplesAreProcessed)
{
    ProcessorHost host;
    EXPECT_EQ(host.processor().canProcessSampleSize(kSample32), kResultTrue);
    EXPECT_EQ(host.processor().canProcessSampleSize(kSample64), kResultFalse);
    // 7 is neither kSample32 nor kSample64 and must be refused like any unknown size.
    EXPECT_EQ(host.processor().canProcessSampleSize(7), kResultFalse);
}

TEST(ProcessorLifecycle, RefusedSixtyFourBitSetupStillPreparesTheEngine)
{
    ProcessorHost host;
    ASSERT_EQ(host.initialize(), kResultOk);
    // The 64-bit setup is refused, yet the block below must match a reference chorus built for
    // 96000 Hz and 256 samples, so the rate and block size from this call are still applied.
    EXPECT_EQ(host.setup(96000.0, 256, kSample64), kResultFalse);
    ASSERT_EQ(host.activate(true), kResultOk);

    const StereoSignal in = testSignal(256);
    HostBlock block(2, 2, 256);
    block.setStereoInput(in.left, in.right);
    ASSERT_EQ(host.process(block), kResultOk);

    ReferenceChorus reference(96000.0, 256);
    const StereoSignal expected = reference.render(ChorusParams{}, in.left, in.right);
    // Vector equality makes the match bit for bit.
    EXPECT_EQ(block.output(0), expected.left);
    EXPECT_EQ(block.output(1), expected.right);
}

TEST(ProcessorLifecycle, BlockBeforeFirstSetupIsSilent)
{
    ProcessorHost host;
    ASSERT_EQ(host.initialize(), kResultOk);
    HostBlock block(2, 2, 64);
    block.fillInput(0, 0.5f);
    block.fillInput(1, 0.5f);
    // Outputs start at 0.25 and both silence bits are set, so the checks below show that zeros
    // were written and the flags cleared, not left as they were.
    block.fillOutputs(0.25f);
    block.outputBus().silenceFlags = 3;

    EXPECT_EQ(host.process(block), kResultOk);
    EXPECT_EQ(block.output(0), std::vector<float>(64, 0.0f));
    EXPECT_EQ(block.output(1), std::vector<float>(64, 0.0f));
    EXPECT_EQ(block.outputBus().silenceFlags, 0u);
}

} // namespace
} // namespace Zemlo::Testing
