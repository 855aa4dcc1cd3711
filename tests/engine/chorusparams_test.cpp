/*
 * Checks the three step-to-value mappings against worked values. For each case it also checks that
 * a ChorusEngine given those steps reports the same value as its target, so the engine and the
 * free functions share one mapping. Speed is exponential, depth has two values, and mode is a
 * clamped linear phase offset.
 */
#include "engine/chorusengine.h"
#include "engine/chorusparams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Zemlo::Testing {
namespace {

TEST(ChorusParams, DefaultsAreMiddleSpeedShallowFullChorus)
{
    const ChorusParams steps;
    EXPECT_EQ(steps.speedStep, 32);
    EXPECT_EQ(steps.depthStep, 0);
    EXPECT_EQ(steps.modeStep, 64);
    EXPECT_EQ(kMaxStep, 64);
    EXPECT_TRUE((ChorusParams{32, 0, 64} == steps));
    EXPECT_TRUE((ChorusParams{32, 1, 64} != steps));
}

struct SpeedCase
{
    std::int32_t step;
    double hz;
};

TEST(ChorusParams, SpeedStepsSpanFiveHundredthsToTenHertz)
{
    // Speed is 0.05 Hz times 200 to the power step / 64. Step 0 gives 0.05 Hz and step 64 gives
    // 0.05 × 200 = 10 Hz. Step 80 lies past kMaxStep and is not clamped, so it gives about 37.6
    // Hz.
    const SpeedCase cases[] = {
        {0, 0.05},
        {32, 0.05 * std::sqrt(200.0)},
        {64, 10.0},
        {16, 0.05 * std::pow(200.0, 0.25)},
        {80, 0.05 * std::pow(200.0, 1.25)},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.step);
        // The tolerance is relative because the expected values come from std::pow, not from the
        // function under test.
        EXPECT_NEAR(speedStepToHz(c.step), c.hz, c.hz * 1e-14);
        ChorusEngine engine;
        engine.setParams({c.step, 0, 64});
        // Equality is exact, because the engine's target must come from the very same mapping.
        EXPECT_EQ(engine.getTargetRate(), speedStepToHz(c.step));
    }
}

struct DepthCase
{
    std::int32_t step;
    float depth;
};

TEST(ChorusParams, DepthStepOneIsDeepAndEveryOtherStepShallow)
{
    // Only step 1 selects the deep setting; zero, negative, larger and extreme steps all fall back
    // to shallow.
    const DepthCase cases[] = {
        {1, 0.26f}, {0, 0.10f}, {2, 0.10f}, {-1, 0.10f}, {std::numeric_limits<std::int32_t>::max(), 0.10f}};
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(depthStepToDepth(c.step), c.depth);
        ChorusEngine engine;
        engine.setParams({32, c.step, 64});
        EXPECT_EQ(engine.getTargetDepth(), c.depth);
    }
}

struct ModeCase
{
    std::int32_t step;
    float cycles;
};

TEST(ChorusParams, ModeStepsShiftTheRightLfoByUpToHalfACycle)
{
    // The offset is the step clamped to [0, 64] times 1/128 of a cycle. Step 32 gives 0.25, while
    // -5 and 70 clamp to 0 and 0.5.
    const ModeCase cases[] = {
        {0, 0.0f},
        {1, 0.0078125f},
        {32, 0.25f},
        {64, 0.5f},
        {-5, 0.0f},
        {70, 0.5f},
        {std::numeric_limits<std::int32_t>::min(), 0.0f},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(modeStepToPhaseOffset(c.step), c.cycles);
        ChorusEngine engine;
        engine.setParams({32, 0, c.step});
        EXPECT_EQ(engine.getTargetPhaseOffset(), c.cycles);
    }
}

} // namespace
} // namespace Zemlo::Testing
