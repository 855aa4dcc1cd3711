/*
 * These tests check ChorusEngine as a whole: its defaults, its silence before prepare, what
 * prepare, reset and setParams leave behind, parameter smoothing, repeatable output, and the clock
 * limits reached through both delay lines. render feeds the engine blocks of seeded noise and
 * gathers both channels, so two engines given the same calls can be compared bit for bit.
 * expectSameModulation compares the modulation state that a hidden advance would change: LFO,
 * smoothed values, noise states, and the left line's write position and clock. The final fixture
 * pins a fixed render by its hash, and relies on PortableMath both in the engine and in the test
 * tones.
 */
#include "engine/chorusengine.h"
#include "engine/portablemath.h"
#include "hosting/testsignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Zemlo::Testing {
namespace {

using TestSignals::Noise;

// Two rendered channels; == compares every float exactly, so equal renders mean equal output bits,
// apart from the signs of zeros and any NaN.
struct Render
{
    std::vector<float> left;
    std::vector<float> right;

    bool operator==(const Render& other) const { return left == other.left && right == other.right; }
    bool operator!=(const Render& other) const { return !(*this == other); }
};

// Renders `input` (the same on both channels' noise sources) in blocks of `block` samples.
Render render(ChorusEngine& engine, int samples, int block, std::uint32_t seed = 7, float level = 0.8f)
{
    // Each call restarts the noise from the seed. The left and right blocks are drawn in turn from
    // this one generator, so equal seeds mean equal inputs.
    Noise noise(seed);
    Render out;
    for (int done = 0; done < samples; done += block) {
        // The last block may be short: 1000 samples in blocks of 300 run 300, 300, 300, 100.
        const int n = std::min(block, samples - done);
        const std::vector<float> inL = noise.block(n, level);
        const std::vector<float> inR = noise.block(n, level);
        std::vector<float> outL(n), outR(n);
        engine.process(inL.data(), inR.data(), outL.data(), outR.data(), n);
        out.left.insert(out.left.end(), outL.begin(), outL.end());
        out.right.insert(out.right.end(), outR.begin(), outR.end());
    }
    return out;
}

float sine(float radians)
{
    // The sine is computed in double through PortableMath and then narrowed, so the test tones do
    // not depend on the platform's maths library.
    return static_cast<float>(PortableMath::sin(static_cast<double>(radians)));
}

void expectSameModulation(const ChorusEngine& a, const ChorusEngine& b)
{
    EXPECT_EQ(a.getLfoPhase(), b.getLfoPhase());
    EXPECT_EQ(a.getLfoLeft(), b.getLfoLeft());
    EXPECT_EQ(a.getLfoRight(), b.getLfoRight());
    EXPECT_EQ(a.getRate(), b.getRate());
    EXPECT_EQ(a.getDepth(), b.getDepth());
    EXPECT_EQ(a.getPhaseOffset(), b.getPhaseOffset());
    EXPECT_EQ(a.leftLine().noiseState, b.leftLine().noiseState);
    EXPECT_EQ(a.rightLine().noiseState, b.rightLine().noiseState);
    EXPECT_EQ(a.leftLine().writePos, b.leftLine().writePos);
    EXPECT_EQ(a.leftLine().clockHz, b.leftLine().clockHz);
}

TEST(ChorusEngine, ConstructedEngineHoldsTheDefaultStepsAndTheirTargets)
{
    const ChorusEngine engine;
    // Before prepare the engine holds the default steps and their targets, and reports 44100 Hz
    // without being prepared.
    EXPECT_TRUE((engine.getParams() == ChorusParams{}));
    EXPECT_EQ(engine.getTargetRate(), speedStepToHz(kDefaultSpeedStep));
    EXPECT_EQ(engine.getTargetDepth(), kShallowDepth);
    EXPECT_EQ(engine.getTargetPhaseOffset(), 0.5f);
    EXPECT_EQ(engine.getSampleRate(), 44100.0);
    EXPECT_FALSE(engine.isPrepared());
    EXPECT_TRUE(engine.isToleranceEnabled());
}

TEST(ChorusEngine, EngineThatWasNeverPreparedWritesSilenceAndKeepsItsState)
{
    ChorusEngine engine;
    const ChorusEngine untouched;
    std::vector<float> in(64, 0.5f);
    std::vector<float> outL(64, 9.0f), outR(64, 9.0f);
    // The outputs are filled with 9.0 first, so the zeros show that process wrote to them.
    engine.process(in.data(), in.data(), outL.data(), outR.data(), 64);
    EXPECT_EQ(outL, std::vector<float>(64, 0.0f));
    EXPECT_EQ(outR, std::vector<float>(64, 0.0f));
    expectSameModulation(engine, untouched);
    EXPECT_FALSE(engine.isPrepared());
}

TEST(ChorusEngine, ProcessWithNoSamplesChangesNothing)
{
    ChorusEngine engine;
    ChorusEngine twin;
    engine.prepare(48000.0, 512);
    twin.prepare(48000.0, 512);
    render(engine, 1000, 100);
    render(twin, 1000, 100);
    // setParams after rendering leaves the smoothing under way, so any hidden advance during an
    // empty call would show later.
    engine.setParams({10, 1, 20});
    twin.setParams({10, 1, 20});

    float in = 0.25f;
    float outL = 9.0f;
    float outR = 9.0f;
    // Zero, negative and the most negative counts must write nothing and advance nothing.
    for (const std::int32_t n : {0, -1, -512, std::numeric_limits<std::int32_t>::min()}) {
        engine.process(&in, &in, &outL, &outR, n);
        EXPECT_EQ(outL, 9.0f);
        EXPECT_EQ(outR, 9.0f);
    }
    expectSameModulation(engine, twin);
    // Further identical renders still match bit for bit, so the empty calls left no trace.
    EXPECT_EQ(render(engine, 3000, 256), render(twin, 3000, 256));
}

// Right after prepare or reset the smoothed values sit on their targets, the LFO is at its start
// and both lines are empty: silence in gives only each line's noise and hiss out.
TEST(ChorusEngine, PrepareAndResetStartFromEmptyLinesWithSmoothedValuesOnTheirTargets)
{
    ChorusEngine engine;
    // Depth step 1 gives kDeepDepth, and the third step, 16, gives the phase offset 0.125 that the
    // checks below expect.
    engine.setParams({50, 1, 16});
    engine.prepare(96000.0, 256);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "after prepare" : "after reset");
        EXPECT_EQ(engine.getRate(), engine.getTargetRate());
        EXPECT_EQ(engine.getDepth(), kDeepDepth);
        EXPECT_EQ(engine.getPhaseOffset(), 0.125f);
        EXPECT_EQ(engine.getLfoPhase(), 0.0);
        EXPECT_EQ(engine.getLfoLeft(), 0.0f);
        EXPECT_EQ(engine.getLfoRight(), 0.0f);
        // Level 0 feeds silence, so any output is the lines' own noise.
        const Render quiet = render(engine, 400, 400, 1, 0.0f);
        bool anyNoise = false;
        for (const std::vector<float>* channel : {&quiet.left, &quiet.right}) {
            for (float v : *channel) {
                ASSERT_LT(std::fabs(v), 1e-4f);
                anyNoise = anyNoise || v != 0.0f;
            }
        }
        EXPECT_TRUE(anyNoise);
        EXPECT_NE(quiet.left, quiet.right); // each line has its own noise

        render(engine, 5000, 512);     // signal in the lines, LFO under way
        // Rate step 20 is already far from the smoothed rate, so the inequality holds at once.
        engine.setParams({20, 0, 40}); // new targets, smoothed values still away from them
        EXPECT_NE(engine.getRate(), engine.getTargetRate());
        engine.reset();
        // reset moves the smoothed depth straight onto the new target, depth step 0, with no
        // glide.
        EXPECT_EQ(engine.getDepth(), kShallowDepth);
        engine.setParams({50, 1, 16});
        // The original parameters and another reset prepare the second pass, which repeats the
        // checks after reset alone.
        engine.reset();
    }
}

// A step change moves the target at once; each sample the smoothed value covers the fraction
// smoothCoef of the distance that remains.
TEST(ChorusEngine, SmoothedValuesGlideBySmoothCoefOfTheRemainingDistance)
{
    ChorusEngine engine;
    engine.prepare(48000.0, 64);
    const float coef = engine.getSmoothCoef();
    // The time constant is 25 ms: at 48000 Hz that is 1200 samples, so coef is about 1/1200.
    EXPECT_EQ(coef, static_cast<float>(1.0 - PortableMath::exp(-1.0 / (48000.0 * 0.025))));

    const ChorusEngine before = engine;
    // Setting the same steps again must change nothing.
    engine.setParams(engine.getParams());
    expectSameModulation(engine, before);

    engine.setParams({64, 1, 0});
    EXPECT_EQ(engine.getTargetRate(), speedStepToHz(64));
    EXPECT_EQ(engine.getTargetDepth(), kDeepDepth);
    EXPECT_EQ(engine.getTargetPhaseOffset(), 0.0f);
    EXPECT_EQ(engine.getDepth(), kShallowDepth);

    float depth = engine.getDepth();
    float offset = engine.getPhaseOffset();
    double rate = engine.getRate();
    float in = 0.0f;
    float outL;
    float outR;
    for (int i = 0; i < 2000; ++i) {
        engine.process(&in, &in, &outL, &outR, 1);
        // The expected glide is recomputed in the engine's own float and double order, so
        // ASSERT_EQ can demand exact equality.
        depth = (kDeepDepth - depth) * coef + depth;
        offset = (0.0f - offset) * coef + offset;
        rate = (speedStepToHz(64) - rate) * static_cast<double>(coef) + rate;
        ASSERT_EQ(engine.getDepth(), depth);
        ASSERT_EQ(engine.getPhaseOffset(), offset);
        ASSERT_EQ(engine.getRate(), rate);
    }
    // 2000 samples are 1.7 time constants of 25 ms.
    EXPECT_NEAR(kDeepDepth - engine.getDepth(), (kDeepDepth - kShallowDepth) * std::pow(1.0f - coef, 2000.0f),
                1e-4f);
}

TEST(ChorusEngine, ProcessingInPlaceGivesTheSameBitsAsSeparateBuffers)
{
    // Block sizes from 1 to 5000 cover single samples as well as blocks larger than the ring.
    for (const int block : {1, 33, 512, 5000}) {
        SCOPED_TRACE(block);
        ChorusEngine separate;
        ChorusEngine inPlace;
        separate.prepare(44100.0, block);
        inPlace.prepare(44100.0, block);
        Noise noise(3);
        for (int done = 0; done < 20000; done += block) {
            std::vector<float> left = noise.block(block, 1.0f);
            std::vector<float> right = noise.block(block, 1.0f);
            std::vector<float> outL(block), outR(block);
            separate.process(left.data(), right.data(), outL.data(), outR.data(), block);
            // The outputs overwrite the very buffers that hold the inputs; the result must match
            // separate buffers.
            inPlace.process(left.data(), right.data(), left.data(), right.data(), block);
            ASSERT_EQ(left, outL);
            ASSERT_EQ(right, outR);
        }
    }
}

TEST(ChorusEngine, UnusableRatesPrepareAsFortyFourPointOneKilohertz)
{
    ChorusEngine standard;
    standard.prepare(44100.0, 512);
    const Render expected = render(standard, 6000, 512);
    // Zero, negative and NaN rates prepare exactly as 44100 Hz does, with the same ring and the
    // same output bits.
    for (const double rate : {0.0, -96000.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(rate);
        ChorusEngine engine;
        engine.prepare(rate, 512);
        EXPECT_EQ(engine.getSampleRate(), 44100.0);
        EXPECT_EQ(engine.leftLine().length, 2265);
        EXPECT_EQ(render(engine, 6000, 512), expected);
    }
}

TEST(ChorusEngine, PrepareAgainStartsOverWithTheSameDrawsAndNoise)
{
    ChorusEngine engine;
    engine.prepare(48000.0, 512);
    const Render first = render(engine, 4000, 300);
    // A rate change in between resizes the rings; returning to 48000 Hz must restore the draws,
    // the noise and the LFO start.
    engine.prepare(96000.0, 512);
    EXPECT_EQ(engine.leftLine().length, 4923);
    render(engine, 1000, 300);
    engine.prepare(48000.0, 512);
    EXPECT_EQ(render(engine, 4000, 300), first);
}

// With the tolerances drawn the left line runs 0.78 % slow and the right one 1.45 % fast. At Deep
// depth the right line's clock reaches the 100 kHz limit near the top of its swing and is held
// there; the left one never gets there.
TEST(ChorusEngine, RightLineIsHeldAtTheTopClockAtDeepDepthWhileTheLeftNeverIs)
{
    ChorusEngine engine;
    engine.prepare(48000.0, 1);
    // setParams followed by reset puts the smoothed depth straight on kDeepDepth, and the
    // single-sample block lets the clocks be checked after every sample.
    engine.setParams({32, 1, 64});
    engine.reset();
    const BbdLine& left = engine.leftLine();
    const BbdLine& right = engine.rightLine();
    // The drawn nominal clocks are about 78769 x 0.9922 ≈ 78155 Hz on the left and 78769 x 1.0145
    // ≈ 79911 Hz on the right.
    EXPECT_NEAR(left.nominalClockHz, 78769.0 * (1.0 - 0.0078), 5.0);
    EXPECT_NEAR(right.nominalClockHz, 78769.0 * (1.0 + 0.0145), 5.0);

    int heldSamples = 0;
    float lowestHeldLfo = 2.0f;
    float in = 0.1f;
    float outL;
    float outR;
    for (int i = 0; i < 48000 * 3; ++i) { // two LFO cycles
        engine.process(&in, &in, &outL, &outR, 1);
        ASSERT_LT(left.clockHz, kMaxClockHz);
        const double unheld
            = (static_cast<double>(engine.getLfoRight()) * engine.getDepth() + 1.0) * right.nominalClockHz;
        ASSERT_EQ(right.clockHz == kMaxClockHz, unheld >= kMaxClockHz) << "sample " << i;
        if (right.clockHz == kMaxClockHz) {
            ++heldSamples;
            lowestHeldLfo = std::min(lowestHeldLfo, engine.getLfoRight());
        }
    }
    EXPECT_GT(heldSamples, 1000);
    // The hold begins once lfo x depth exceeds 100000 / 79911 - 1 ≈ 0.2514, that is, at 0.2514 /
    // kDeepDepth.
    EXPECT_NEAR(lowestHeldLfo, (kMaxClockHz / right.nominalClockHz - 1.0) / kDeepDepth, 0.001);
    EXPECT_GT(lowestHeldLfo, 0.96f);
}

TEST(ChorusEngine, VibratoModeRunsBothLfosTogetherYetTheLinesStillDiffer)
{
    ChorusEngine engine;
    // Phase offset step 0 keeps both LFOs identical; the lines still differ through their own
    // tolerance draws and noise.
    engine.setParams({40, 1, 0});
    engine.prepare(48000.0, 256);
    const Render out = render(engine, 48000, 256);
    EXPECT_EQ(engine.getLfoLeft(), engine.getLfoRight());
    EXPECT_NE(engine.getLfoLeft(), 0.0f);
    EXPECT_NE(out.left, out.right);
}

TEST(ChorusEngine, ToleranceSwitchRedrawsTheLinesOnlyWhenItChanges)
{
    ChorusEngine engine;
    engine.prepare(48000.0, 256);
    const double drawnLeft = engine.leftLine().nominalClockHz;
    const double drawnRight = engine.rightLine().nominalClockHz;
    render(engine, 3000, 256);

    const double phase = engine.getLfoPhase();
    // Passing the present setting changes nothing, not even the LFO phase.
    engine.setToleranceEnabled(true); // no change: nothing happens
    EXPECT_EQ(engine.getLfoPhase(), phase);

    // Switching off prepares again at the same rate, with the LFO restarted and every line set to
    // nominal values.
    engine.setToleranceEnabled(false);
    EXPECT_FALSE(engine.isToleranceEnabled());
    EXPECT_EQ(engine.getLfoPhase(), 0.0);
    EXPECT_EQ(engine.getSampleRate(), 48000.0);
    for (const BbdLine* line : {&engine.leftLine(), &engine.rightLine()}) {
        EXPECT_EQ(line->nominalClockHz, kNominalClockHz);
        EXPECT_EQ(line->filterTolerance, 1.0);
        Biquad nominal;
        nominal.designLowpass(48000.0, 11000.0, kFirstSectionQ);
        EXPECT_EQ(line->input1.b0, nominal.b0);
        EXPECT_EQ(line->input1.a1, nominal.a1);
    }
    const Render untolerant = render(engine, 3000, 256);

    engine.setToleranceEnabled(true);
    // Switching back on draws the same factors as before, since the draws depend only on seed and
    // spread.
    EXPECT_EQ(engine.leftLine().nominalClockHz, drawnLeft);
    EXPECT_EQ(engine.rightLine().nominalClockHz, drawnRight);
    EXPECT_NE(render(engine, 3000, 256), untolerant);
}

TEST(ChorusEngine, ToleranceSwitchPreparesAnEngineThatWasNeverPrepared)
{
    ChorusEngine engine;
    engine.setToleranceEnabled(false);
    // The switch prepares an engine that was never prepared at the default 44100 Hz, so the ring
    // is 2265 long.
    EXPECT_TRUE(engine.isPrepared());
    EXPECT_EQ(engine.leftLine().length, 2265);
}

TEST(ChorusEngine, DelayInMillisecondsIsTheLeftLinesLastDelay)
{
    ChorusEngine engine;
    engine.prepare(44100.0, 64);
    // A single sample gives the left line one tick, so its delay is set.
    render(engine, 1, 1);
    const BbdLine& left = engine.leftLine();
    // The readout is the left delay in samples x 1000 / rate.
    EXPECT_EQ(engine.getDelayMs(),
              static_cast<float>(static_cast<double>(left.delaySamples * 1000.0f) / 44100.0));
    // About 6.5 ms at the nominal clock grows by 1 / 0.9922 on the slow left line, giving about
    // 6.55 ms; 0.7 ms of slack covers the modulation.
    EXPECT_NEAR(engine.getDelayMs(), 6.5f / (1.0f - 0.0078f) * (1.0f - 0.0f), 0.7f);
}

// Speed steps far outside the controls' range are the owner's to avoid; they must still not
// break the lines: the clock is held and the output stays finite.
TEST(ChorusEngine, ExtremeSpeedStepsKeepTheOutputFinite)
{
    for (const std::int32_t speed :
         {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 5000}) {
        SCOPED_TRACE(speed);
        ChorusEngine engine;
        engine.prepare(48000.0, 512);
        // Deep depth and the extreme speeds push the LFO hard; the clock holds keep the delay
        // inside the ring.
        engine.setParams({speed, 1, 64});
        const Render out = render(engine, 6000, 512);
        for (float v : out.left)
            ASSERT_TRUE(std::isfinite(v));
        for (float v : out.right)
            ASSERT_TRUE(std::isfinite(v));
        EXPECT_GE(engine.leftLine().clockHz, kMinClockHz);
        EXPECT_LE(engine.rightLine().clockHz, kMaxClockHz);
    }
}

// A fixed render at 48 kHz through a change of all three steps, pinned by the hash of its bits.
// The engine takes its elementary functions from PortableMath, not from the platform's maths
// library, and so do the test tones here: the same hash holds on every platform.
TEST(ChorusEngine, RenderingFixtureKeepsItsBits)
{
    ChorusEngine engine;
    engine.prepare(48000.0, 480);
    std::vector<float> inL(480), inR(480), outL(480), outR(480);
    std::vector<float> all;
    Noise noise(2024);
    for (int block = 0; block < 40; ++block) {
        // The new steps arrive at sample 4800 of 19200, 0.1 s in, so the smoothing is part of the
        // fixture.
        if (block == 10)
            engine.setParams({56, 1, 24});
        for (int i = 0; i < 480; ++i) {
            const float t = static_cast<float>(block * 480 + i) / 48000.0f;
            inL[i] = 0.5f * sine(6.2831855f * 220.0f * t) + noise.next(0.05f);
            // The left input is a 220 Hz tone with faint noise and the right input a 331 Hz tone,
            // with 6.2831855f as 2π in float.
            inR[i] = 0.5f * sine(6.2831855f * 331.0f * t);
        }
        engine.process(inL.data(), inR.data(), outL.data(), outR.data(), 480);
        // Each block's left samples are followed by its right samples, so all[10000] is left
        // sample 400 of block 10, the block where the steps change.
        all.insert(all.end(), outL.begin(), outL.end());
        all.insert(all.end(), outR.begin(), outR.end());
    }
    // The hash covers every bit of both channels; any change in the engine's arithmetic or its
    // order of operations changes it.
    EXPECT_EQ(TestSignals::hashOf(all), 0x5c481d9847a6e3feu);
    EXPECT_EQ(TestSignals::bitsOf(all[10000]), 1049452577u) << all[10000];
    EXPECT_EQ(TestSignals::bitsOf(all.back()), 3183624088u) << all.back();
}

} // namespace
} // namespace Zemlo::Testing
