// State loads and saves on the main thread while blocks run on an audio thread, the way hosts do it
// when a preset is chosen during playback. Meant to be clean under ThreadSanitizer.

#include "hosting/parameterchanges.h"
#include "plugin/identifiers.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Hosting::ParameterChanges;

TEST(ProcessorConcurrency, StateLoadsDuringPlaybackAreSafeAndTakeEffect)
{
    constexpr int32 n = 256;
    ProcessorHost host;
    host.start(SpeakerArr::kStereo, SpeakerArr::kStereo, 48000.0, n);

    std::atomic<bool> playing{true};
    std::atomic<long> blocks{0};
    std::atomic<long> failedBlocks{0};
    std::thread audio([&] {
        HostBlock block(2, 2, n);
        const StereoSignal in = testSignal(n);
        block.setStereoInput(in.left, in.right);
        ParameterChanges changes;
        ParameterChanges meters;
        block.setChanges(&changes, &meters);
        for (long b = 0; playing.load(); ++b) {
            changes.clear();
            meters.clear();
            if (b % 5 == 0)
                changes.addQueue(kDepthId)->add(0, b % 10 == 0 ? 1.0 : 0.0);
            if (host.process(block) != kResultOk)
                ++failedBlocks;
            ++blocks;
        }
    });

    for (int32 load = 0; load < 400; ++load) {
        const int32 position = load % 65;
        EXPECT_EQ(host.loadState({1, 65, position, load % 2, 64 - position}), kResultOk);
        const StateRecord saved = host.savedState();
        EXPECT_EQ(saved[0], 1);
        EXPECT_EQ(saved[1], 65);
        for (int32 field = 2; field < 5; ++field) {
            EXPECT_GE(saved[field], 0);
            EXPECT_LE(saved[field], field == 3 ? 1 : 64);
        }
    }
    while (blocks.load() < 50)
        std::this_thread::yield();
    playing.store(false);
    audio.join();
    EXPECT_EQ(failedBlocks.load(), 0);

    // Once the audio thread is quiet, a load stands as it was made.
    ASSERT_EQ(host.loadState({1, 65, 7, 1, 9}), kResultOk);
    EXPECT_EQ(host.savedState(), (StateRecord{1, 65, 7, 1, 9}));
}

} // namespace
} // namespace Zemlo::Testing
