// Without memory for its rings the engine must keep going: no exception leaves it, nothing is read
// or written outside storage, and its blocks come out silent. Large requests are refused on
// demand through the replaced global allocation functions.

#include "engine/bbdline.h"
#include "engine/chorusengine.h"
#include "refusedallocations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Zemlo::Testing {
namespace {

// A ring is 9 KB or more; the tests' own bookkeeping stays below this.
constexpr std::size_t kLargeRequest = 4096;

class WithoutMemory : public RefuseLargeAllocations
{
public:
    WithoutMemory() : RefuseLargeAllocations(kLargeRequest) {}
};

bool rendersSilence(ChorusEngine& engine, int n)
{
    std::vector<float> in(n, 0.5f);
    std::vector<float> outL(n, 9.0f), outR(n, 9.0f);
    engine.process(in.data(), in.data(), outL.data(), outR.data(), n);
    for (int i = 0; i < n; ++i) {
        if (outL[i] != 0.0f || outR[i] != 0.0f)
            return false;
    }
    return true;
}

TEST(AllocationFailure, LineWithoutMemoryHasNoRingAndTicksSilence)
{
    BbdLine line;
    {
        WithoutMemory refuse;
        EXPECT_NO_THROW(line.init(48000.0, kLeftLineSeed, kToleranceSpread));
    }
    EXPECT_FALSE(line.hasRing());
    EXPECT_EQ(line.tick(0.5f, 0.3f, 0.26, true), 0.0f);
    EXPECT_EQ(line.writePos, 0);
    line.init(48000.0, kLeftLineSeed, kToleranceSpread);
    EXPECT_TRUE(line.hasRing());
    EXPECT_EQ(line.length, 2465);
}

TEST(AllocationFailure, EngineWithoutMemoryRendersSilenceAndRecoversOnTheNextPrepare)
{
    ChorusEngine engine;
    {
        WithoutMemory refuse;
        EXPECT_NO_THROW(engine.prepare(48000.0, 512));
    }
    EXPECT_FALSE(engine.isPrepared());
    const double phase = engine.getLfoPhase();
    EXPECT_TRUE(rendersSilence(engine, 2048));
    EXPECT_EQ(engine.getLfoPhase(), phase);

    engine.prepare(48000.0, 512);
    EXPECT_TRUE(engine.isPrepared());
    EXPECT_FALSE(rendersSilence(engine, 2048));
}

// A prepared engine asked for a higher rate keeps no stale ring: it falls silent.
TEST(AllocationFailure, EngineThatCannotGrowItsRingsFallsSilent)
{
    ChorusEngine engine;
    engine.prepare(44100.0, 512);
    EXPECT_FALSE(rendersSilence(engine, 1024));
    {
        WithoutMemory refuse;
        EXPECT_NO_THROW(engine.prepare(192000.0, 512));
    }
    EXPECT_FALSE(engine.isPrepared());
    EXPECT_TRUE(rendersSilence(engine, 4096));
}

TEST(AllocationFailure, ToleranceSwitchWithoutMemoryThrowsNothing)
{
    ChorusEngine engine;
    engine.prepare(48000.0, 512);
    {
        // The rings keep their size, so the re-preparation needs no new memory.
        WithoutMemory refuse;
        EXPECT_NO_THROW(engine.setToleranceEnabled(false));
    }
    EXPECT_TRUE(engine.isPrepared());
    ChorusEngine unprepared;
    {
        WithoutMemory refuse;
        EXPECT_NO_THROW(unprepared.setToleranceEnabled(false));
    }
    EXPECT_TRUE(rendersSilence(unprepared, 512));
}

} // namespace
} // namespace Zemlo::Testing
