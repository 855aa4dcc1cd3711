// What process does on the audio thread: no heap, no lock, no system call, except that a block
// longer than the scratch arrays grows them once; and a growth that finds no memory is survived.

#include "audiothreadaudit.h"
#include "hosting/parameterchanges.h"
#include "plugin/identifiers.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Hosting::ParameterChanges;

// The arrangement for each direction and the channel count the HostBlock needs to match it.
struct BusCase
{
    SpeakerArrangement input;
    int32 inputChannels;
    SpeakerArrangement output;
    int32 outputChannels;
};

// Changes of every kind, including IDs the processor ignores and queues of several points.
void fillChanges(ParameterChanges& changes, int32 blockIndex)
{
    // phase moves from 0 to 1 over 97 blocks: block 96 gives 1.0 and block 97 starts again at 0.
    const double phase = static_cast<double>(blockIndex % 97) / 96.0;
    // A queue of two points, so the last point (phase) is the one that counts; depth switches
    // every block.
    changes.addQueue(kSpeedId)->add(0, 1.0 - phase).add(17, phase);
    changes.addQueue(kDepthId)->add(3, blockIndex % 2 == 0 ? 0.0 : 1.0);
    changes.addQueue(kModeId)->add(0, phase);
    changes.addQueue(kInputMeterId)->add(0, 0.5);
    changes.addQueue(kSpeedId + 100)->add(0, 0.25);
}

// NaN, infinities, overloud and subnormal samples among ordinary ones.
std::vector<float> samplesThatAreNotAudio(int32 length)
{
    // The pattern repeats every six samples; 1e-40f lies below the smallest normal float and is
    // therefore subnormal.
    const float pattern[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::max(),
                             1e-40f,
                             0.5f};
    std::vector<float> samples(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = pattern[i % std::size(pattern)];
    return samples;
}

TEST(ProcessorAudioThread, BlocksWithChangesAndMetersNeitherAllocateNorLockNorCallTheSystem)
{
    const BusCase cases[] = {
        {SpeakerArr::kStereo, 2, SpeakerArr::kStereo, 2},
        {SpeakerArr::kMono, 1, SpeakerArr::kMono, 1},
        {SpeakerArr::kMono, 1, SpeakerArr::kStereo, 2},
        {SpeakerArr::kStereo, 2, SpeakerArr::kMono, 1},
    };
    constexpr int32 kBlocks = 600;
    for (const BusCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.inputChannels << " in, " << c.outputChannels << " out");
        ProcessorHost host;
        host.start(c.input, c.output, 48000.0, 512);
        HostBlock block(c.inputChannels, c.outputChannels, 512);
        const StereoSignal in = testSignal(512);
        const std::vector<float> notAudio = samplesThatAreNotAudio(512);
        ParameterChanges changes;
        ParameterChanges meters;
        block.setChanges(&changes, &meters);

        AuditCounts total;
        for (int32 b = 0; b < kBlocks; ++b) {
            changes.clear();
            meters.clear();
            fillChanges(changes, b);
            // Only channel 0 is set. Every 50th block is silent, every other 13th block carries
            // samplesThatAreNotAudio, and the remaining blocks carry the test signal; block 0 is
            // silent.
            block.setInput(0, b % 50 == 0 ? std::vector<float>(512, 0.0f) : b % 13 == 0 ? notAudio : in.left);
            // A block without output list and a block of a different length now and then.
            block.data().outputParameterChanges = b % 7 == 0 ? nullptr : &meters;
            // 100 of the 512 samples on every 11th block; block 0 also has no output list.
            block.data().numSamples = b % 11 == 0 ? 100 : 512;

            tresult result = kResultFalse;
            {
                // Auditing is limited to this scope, so only process is counted and the ASSERT
                // below runs outside it.
                AudioThreadAudit audit;
                result = host.process(block);
                const AuditCounts counts = audit.counts();
                total.allocations += counts.allocations;
                total.releases += counts.releases;
                total.locks += counts.locks;
                total.systemCalls += counts.systemCalls;
            }
            ASSERT_EQ(result, kResultOk);
        }
        EXPECT_EQ(total.allocations, 0);
        EXPECT_EQ(total.releases, 0);
        EXPECT_EQ(total.locks, 0);
        EXPECT_EQ(total.systemCalls, 0);
    }
}

// Counts are read before EXPECT_EQ runs, so gtest's own work stays out of them.
AuditCounts auditedBlock(ProcessorHost& host, HostBlock& block)
{
    AudioThreadAudit audit;
    const tresult result = host.process(block);
    const AuditCounts counts = audit.counts();
    EXPECT_EQ(result, kResultOk);
    return counts;
}

TEST(ProcessorAudioThread, OnlyABlockLongerThanTheScratchArraysAllocatesAndOnlyOnce)
{
    ProcessorHost host;
    // A maximum block of 0 is announced, so the 4096 samples handled without allocation below come
    // from the processor's default size.
    host.start(SpeakerArr::kMono, SpeakerArr::kMono, 48000.0, 0);
    // The buffers hold 8192 samples; numSamples picks how many of them each block uses.
    HostBlock longest(1, 1, 8192);
    longest.setInput(0, testSignal(8192).left);

    longest.data().numSamples = 4096;
    EXPECT_EQ(auditedBlock(host, longest).allocations, 0) << "the 4096 samples of the default size";

    longest.data().numSamples = 8192;
    const AuditCounts growth = auditedBlock(host, longest);
    EXPECT_GT(growth.allocations, 0);
    EXPECT_EQ(growth.locks, 0);

    // After the growth, blocks of 8192 and 5000 samples neither allocate nor release memory, so
    // the grown arrays are kept at their size and are not shrunk for the shorter block.
    for (int32 length : {8192, 5000, 8192}) {
        longest.data().numSamples = length;
        const AuditCounts counts = auditedBlock(host, longest);
        EXPECT_EQ(counts.allocations, 0) << length;
        EXPECT_EQ(counts.releases, 0) << length;
    }
}

TEST(ProcessorAudioThread, GrowthWithoutMemoryGivesASilentBlockAndTheNextBlockTriesAgain)
{
    ProcessorHost host;
    host.start(SpeakerArr::kMono, SpeakerArr::kMono, 48000.0, 0);
    const StereoSignal in = testSignal(8192);
    HostBlock block(1, 1, 8192);
    block.setInput(0, in.left);
    // Outputs start at 0.5, so the zeros checked below must have been written by process.
    block.fillOutputs(0.5f);

    tresult refused = kResultFalse;
    {
        // Allocations fail only inside this scope, where the 8192-sample block needs arrays larger
        // than the default size.
        AllocationRefusal outOfMemory;
        refused = host.process(block);
    }
    // The failed growth still returns kResultOk.
    EXPECT_EQ(refused, kResultOk);
    EXPECT_EQ(block.output(0), std::vector<float>(8192, 0.0f));

    // Without the refusal, the same block grows the arrays and renders normally.
    ASSERT_EQ(host.process(block), kResultOk);
    ReferenceChorus reference(48000.0);
    // The mono input feeds both reference channels, and the mono output must equal the mean of the
    // two rendered channels.
    const StereoSignal wanted = reference.render(ChorusParams{}, in.left, in.left);
    for (std::size_t i = 0; i < 8192; ++i)
        ASSERT_EQ(block.output(0)[i], (wanted.left[i] + wanted.right[i]) * 0.5f) << i;
}

TEST(ProcessorAudioThread, SetupThatCannotSizeTheScratchArraysLeavesGrowthToTheFirstLongBlock)
{
    ProcessorHost host;
    ASSERT_EQ(host.initialize(), kResultOk);
    SpeakerArrangement mono[] = {SpeakerArr::kMono, SpeakerArr::kMono};
    ASSERT_EQ(host.processor().setBusArrangements(&mono[0], 1, &mono[1], 1), kResultTrue);
    // Room for the engine's delay lines, none for scratch arrays of the announced maximum block.
    constexpr int32 kAnnouncedMaximum = 1 << 20;
    tresult setup = kResultFalse;
    {
        // 1 << 20 samples of 4 bytes make a threshold of 4194304 bytes.
        AllocationRefusal outOfMemory(kAnnouncedMaximum * sizeof(float));
        setup = host.setup(48000.0, kAnnouncedMaximum);
    }
    // setup still succeeds even though it could not size the scratch arrays.
    EXPECT_EQ(setup, kResultOk);
    ASSERT_EQ(host.activate(true), kResultOk);

    const StereoSignal in = testSignal(1024);
    HostBlock block(1, 1, 1024);
    block.setInput(0, in.left);
    // A 1024-sample block must still render the full reference chorus, not silence.
    ASSERT_EQ(host.process(block), kResultOk);
    ReferenceChorus reference(48000.0);
    const StereoSignal wanted = reference.render(ChorusParams{}, in.left, in.left);
    for (std::size_t i = 0; i < 1024; ++i)
        ASSERT_EQ(block.output(0)[i], (wanted.left[i] + wanted.right[i]) * 0.5f) << i;
}

} // namespace
} // namespace Zemlo::Testing
