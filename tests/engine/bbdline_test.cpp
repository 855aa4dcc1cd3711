/*
 * These tests check BbdLine, the single delay line of the engine, through its public fields,
 * together with the Biquad low-pass design it uses. init sizes the ring from the sample rate,
 * falling back to 44100 Hz for unusable rates. It also draws the clock and filter tolerance
 * factors from a seed and a spread, and designs the input filter pair. Each tick derives the clock
 * from nominalClockHz, the LFO value and the depth, holds it within kMinClockHz and kMaxClockHz,
 * and turns it into a delay in samples. It redesigns the reconstruction pair only when that clock
 * moves by more than 1 %. Tests set nominalClockHz after init to replace the drawn clock; reset
 * clears the audio state but keeps the design and the noise sequence.
 */
#include "engine/bbdline.h"
#include "engine/chorusengine.h"
#include "hosting/testsignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Zemlo::Testing {
namespace {

// NaN and infinity stand in for rates, depths and cutoffs that no real setting produces.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A rate passed to init, the ring length it should give, and the rate the line should then use.
struct RingCase
{
    double rate;
    std::int32_t length;
    double rateUsed;
};

TEST(BbdLine, RingLengthFollowsTheRateAndUnusableRatesFallBackTo44100)
{
    // Zero, negative and NaN rates all fall back to 44100 Hz, for the ring and the filters alike.
    // The ring leaves room for the slowest clock's 0.0512 s: 0.0512 x 44100 = 2257.92 samples,
    // within 2265 less 4.
    const RingCase cases[] = {
        {44100.0, 2265, 44100.0}, {48000.0, 2465, 48000.0},  {96000.0, 4923, 96000.0},
        {0.0, 2265, 44100.0},     {-48000.0, 2265, 44100.0}, {kNan, 2265, 44100.0},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.rate);
        BbdLine line;
        line.init(c.rate, kLeftLineSeed, kToleranceSpread);
        EXPECT_EQ(line.length, c.length);
        EXPECT_EQ(line.buffer.size(), static_cast<std::size_t>(c.length));
        EXPECT_EQ(line.sampleRate, c.rateUsed);
        EXPECT_EQ(line.filterSampleRate, c.rateUsed);
        EXPECT_EQ(line.writePos, 0);
    }
}

// A rate whose ring could not even be counted (or stored) leaves the line without one; its ticks
// are silent and change nothing, and nothing is thrown.
TEST(BbdLine, RateTooHighForAnyRingLeavesTheLineSilent)
{
    for (const double rate : {1e12, kInf}) {
        SCOPED_TRACE(rate);
        BbdLine line;
        // The line first gets a real ring, so the test shows that a second init drops the ring
        // rather than that one was never made.
        line.init(44100.0, kLeftLineSeed, kToleranceSpread);
        EXPECT_NO_THROW(line.init(rate, kLeftLineSeed, kToleranceSpread));
        EXPECT_FALSE(line.hasRing());
        EXPECT_TRUE(line.buffer.empty());
        // A silent tick must not draw noise either, so the noise sequence is the same whenever a
        // ring returns.
        const std::uint32_t noiseBefore = line.noiseState;
        EXPECT_EQ(line.tick(0.5f, 0.0f, 0.1, true), 0.0f);
        EXPECT_EQ(line.noiseState, noiseBefore);
        EXPECT_EQ(line.writePos, 0);
    }
}

// A seed and spread for init, with the clock and filter factors the draw should produce.
struct ToleranceCase
{
    std::uint32_t seed;
    double spread;
    double clockFactor;
    double filterFactor;
};

TEST(BbdLine, ToleranceDrawsFollowSeedAndSpread)
{
    // With kToleranceSpread, the left seed draws -0.78 % on the clock and -0.92 % on the filters,
    // and the right seed +1.45 % and +0.17 %. A spread of zero gives exactly 1.
    const ToleranceCase cases[] = {
        {kLeftLineSeed, kToleranceSpread, 1.0 - 0.0078, 1.0 - 0.0092},
        {kRightLineSeed, kToleranceSpread, 1.0 + 0.0145, 1.0 + 0.0017},
        {kLeftLineSeed, 0.0, 1.0, 1.0},
        {kRightLineSeed, 0.0, 1.0, 1.0},
    };
    for (const ToleranceCase& c : cases) {
        SCOPED_TRACE(c.seed);
        BbdLine line;
        line.init(48000.0, c.seed, c.spread);
        // The tolerance of 0.00005 matches the four decimals to which the expected factors are
        // given.
        EXPECT_NEAR(line.clockTolerance, c.clockFactor, 0.00005);
        EXPECT_NEAR(line.filterTolerance, c.filterFactor, 0.00005);
        if (c.spread == 0.0) {
            EXPECT_EQ(line.clockTolerance, 1.0);
            EXPECT_EQ(line.filterTolerance, 1.0);
        }
        // The same seed and spread draw the same factors again, at any rate.
        BbdLine again;
        again.init(96000.0, c.seed, c.spread);
        EXPECT_EQ(again.clockTolerance, line.clockTolerance);
        EXPECT_EQ(again.filterTolerance, line.filterTolerance);
    }
}

// The input pair's cutoff carries the filter factor: a line drawn 0.92 % low is designed exactly
// as a pair at 11000 Hz x 0.9908...
TEST(BbdLine, InputPairIsDesignedAtTheToleratedCutoff)
{
    BbdLine line;
    line.init(44100.0, kLeftLineSeed, kToleranceSpread);
    Biquad expected1;
    Biquad expected2;
    // The reference sections are designed directly at 11000 Hz x filterTolerance with the two
    // section Qs. Equal coefficients show that init used the same cutoff.
    expected1.designLowpass(44100.0, 11000.0 * line.filterTolerance, kFirstSectionQ);
    expected2.designLowpass(44100.0, 11000.0 * line.filterTolerance, kSecondSectionQ);
    EXPECT_EQ(line.input1.b0, expected1.b0);
    EXPECT_EQ(line.input1.a1, expected1.a1);
    EXPECT_EQ(line.input2.b0, expected2.b0);
    EXPECT_EQ(line.input2.a2, expected2.a2);
}

struct DelayCase
{
    double nominalClock;
    float delaySamples;
};

TEST(BbdLine, DelayIsTheTimeOfAllStagesAtTheClock)
{
    // The delay is 1024 x half a clock period, in seconds, times the sample rate.
    const DelayCase cases[] = {
        {78769.0, static_cast<float>(1024 * (0.5 / 78769.0) * 44100.0)},   // about 286.7 samples, 6.5 ms
        {100000.0, static_cast<float>(1024 * (0.5 / 100000.0) * 44100.0)}, // about 225.8 samples, 5.12 ms
    };
    for (const DelayCase& c : cases) {
        BbdLine line;
        // A spread of zero makes the tolerance 1, so the nominalClockHz written next is the clock
        // used before modulation.
        line.init(44100.0, kLeftLineSeed, 0.0);
        line.nominalClockHz = c.nominalClock;
        // With the LFO at zero the clock equals the nominal clock whatever the depth, so the
        // comparison can be exact.
        line.tick(0.0f, 0.0f, 0.26, false);
        EXPECT_EQ(line.clockHz, c.nominalClock);
        EXPECT_EQ(line.delaySamples, c.delaySamples);
    }
    BbdLine line;
    line.init(44100.0, kLeftLineSeed, 0.0);
    line.nominalClockHz = 78769.0;
    line.tick(0.0f, 0.0f, 0.1, false);
    // Depth 0.1 instead of 0.26 makes no difference while the LFO is zero.
    EXPECT_NEAR(line.delaySamples, 286.7f, 0.05f);
}

// An LFO value, a depth and the clock the tick should settle on.
struct ClockCase
{
    float lfo;
    double depth;
    double clockHz;
};

TEST(BbdLine, ClockAndDelayStayWithinTheirLimitsForAnyModulation)
{
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    const float infF = std::numeric_limits<float>::infinity();
    // The clock is nominal x (1 + lfo x depth), held between 10000 and 100000 Hz. For example, 1 x
    // 1 gives 157538 Hz, held at 100000, and -1 x 1 gives 0, held at 10000. Infinity times 0 and 0
    // times infinity are NaN, which ends at the bottom, as a NaN LFO or depth does.
    const ClockCase cases[] = {
        {1.0f, 0.26, 78769.0 * 1.26}, {-1.0f, 0.26, 78769.0 * 0.74}, {1.0f, 1.0, 100000.0},
        {-1.0f, 1.0, 10000.0},        {50.0f, 0.26, 100000.0},       {-50.0f, 0.26, 10000.0},
        {nanF, 0.26, 10000.0},        {0.5f, kNan, 10000.0},         {infF, 0.26, 100000.0},
        {-infF, 0.26, 10000.0},       {infF, 0.0, 10000.0},          {0.0f, kInf, 10000.0},
    };
    // Three rates are used because the delay limits, 2 samples and the ring length less 4, are
    // counted in samples.
    for (const double rate : {44100.0, 8000.0, 192000.0}) {
        for (const ClockCase& c : cases) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, lfo " << c.lfo << ", depth " << c.depth);
            BbdLine line;
            line.init(rate, kRightLineSeed, 0.0);
            line.nominalClockHz = 78769.0;
            line.tick(0.25f, c.lfo, c.depth, true);
            EXPECT_DOUBLE_EQ(line.clockHz, c.clockHz);
            EXPECT_GE(line.clockHz, kMinClockHz);
            EXPECT_LE(line.clockHz, kMaxClockHz);
            EXPECT_GE(line.delaySamples, 2.0f);
            EXPECT_LE(line.delaySamples, static_cast<float>(line.length - 4));
        }
    }
}

// The slowest clock's delay, 0.0512 s, always fits the ring; at very low rates a fast clock asks
// for less than two samples and is held at two.
TEST(BbdLine, DelayIsHeldBetweenTwoSamplesAndTheRingLessFour)
{
    for (const double rate : {8000.0, 44100.0, 192000.0}) {
        BbdLine slow;
        slow.init(rate, kLeftLineSeed, 0.0);
        slow.nominalClockHz = kMinClockHz;
        slow.tick(0.0f, 0.0f, 0.1, true);
        // At 8000 Hz the slowest clock asks for 0.0512 x 8000 = 409.6 samples, unheld, so the
        // product must match exactly.
        EXPECT_EQ(slow.delaySamples, static_cast<float>(1024 * (0.5 / kMinClockHz) * rate));
        EXPECT_LE(slow.delaySamples, static_cast<float>(slow.length - 4));
    }
    // At 20 Hz the fastest clock asks for 1024 x 0.5 / 100000 x 20 = 0.1024 samples, which is
    // raised to 2.
    for (const double rate : {1.0, 20.0}) {
        BbdLine tiny;
        tiny.init(rate, kLeftLineSeed, 0.0);
        tiny.nominalClockHz = kMaxClockHz;
        tiny.tick(0.0f, 0.0f, 0.1, true);
        EXPECT_EQ(tiny.delaySamples, 2.0f);
    }
}

// Whether the reconstruction pair should have been redesigned for that ratio.
struct RedesignCase
{
    double clockRatio; // new clock over the clock of the last design
    bool redesigned;
};

TEST(BbdLine, ReconstructionPairIsRedesignedWhenItsCutoffMovesOnePercent)
{
    // The threshold is 1 % either way: 1.0099 and 0.9901 keep the design, while 1.0101 and 0.9899
    // replace it.
    const RedesignCase cases[] = {
        {1.0, false}, {1.0099, false}, {0.9901, false}, {1.0101, true}, {0.9899, true}, {2.0, true},
    };
    for (const RedesignCase& c : cases) {
        SCOPED_TRACE(c.clockRatio);
        BbdLine line;
        line.init(48000.0, kLeftLineSeed, kToleranceSpread);
        const double designedCutoff = line.lastReconCutoff;
        // init designs the pair at 0.15 x the initial clock x filterTolerance.
        EXPECT_EQ(designedCutoff, kInitialClockHz * 0.15 * line.filterTolerance);
        const Biquad before1 = line.output1;
        const Biquad before2 = line.output2;

        line.updateReconstruction(kInitialClockHz * c.clockRatio);

        // A change in b0 or a1 of each section is taken as the sign of a new design.
        const bool changed1 = line.output1.b0 != before1.b0 || line.output1.a1 != before1.a1;
        const bool changed2 = line.output2.b0 != before2.b0 || line.output2.a1 != before2.a1;
        EXPECT_EQ(changed1, c.redesigned);
        EXPECT_EQ(changed2, c.redesigned);
        EXPECT_EQ(line.lastReconCutoff != designedCutoff, c.redesigned);
    }
}

// A tick applies the same rule: small clock moves keep the design, a large one replaces it.
TEST(BbdLine, TickRedesignsTheReconstructionPairOnlyOnLargeClockMoves)
{
    BbdLine line;
    line.init(48000.0, kLeftLineSeed, 0.0);
    line.nominalClockHz = 80000.0;
    line.tick(0.0f, 0.0f, 0.1, false);
    const double cutoff = line.lastReconCutoff;
    // A spread of zero makes the first cutoff exactly 80000 x 0.15 = 12000 Hz.
    EXPECT_EQ(cutoff, 80000.0 * 0.15);
    line.tick(0.0f, 0.05f, 0.1, false); // clock +0.5 %
    EXPECT_EQ(line.lastReconCutoff, cutoff);
    line.tick(0.0f, 0.2f, 0.1, false); // clock +2 %
    // The +2 % clock gives 80000 x 1.02 x 0.15, about 12240 Hz. The product is written in the same
    // float and double order as the tick so that equality holds.
    EXPECT_EQ(line.lastReconCutoff, 80000.0 * (0.2f * 0.1 + 1.0) * 0.15);
}

// A line designed before keeps following the threshold through init: the design survives when
// the clock of the last tick is within 1 % of it.
TEST(BbdLine, InitKeepsARecentReconstructionDesign)
{
    BbdLine line;
    line.init(48000.0, kLeftLineSeed, 0.0);
    const double firstCutoff = line.lastReconCutoff; // designed for the initial 85000 Hz
    // A clock 0.5 % above the initial 85000 Hz stays within the 1 % threshold of the first design.
    line.nominalClockHz = 85000.0 * 1.005;
    line.tick(0.0f, 0.0f, 0.1, false);
    line.init(48000.0, kLeftLineSeed, 0.0);
    EXPECT_EQ(line.lastReconCutoff, firstCutoff);
}

TEST(BbdLine, SilenceGivesSilenceWithoutNoiseAndOnlyFaintNoiseWithIt)
{
    for (const double rate : {44100.0, 96000.0}) {
        BbdLine quiet;
        quiet.init(rate, kLeftLineSeed, kToleranceSpread);
        quiet.nominalClockHz = 78769.0;
        // The copy is taken after setup, so both lines start in identical states and differ only
        // in the noise flag.
        BbdLine noisy = quiet;
        bool anyNoise = false;
        for (int i = 0; i < 20000; ++i) {
            const float lfo = std::sin(static_cast<float>(i) * 0.001f);
            // Without noise, silence in is exactly silence out, while the slowly swept LFO still
            // moves the clock.
            ASSERT_EQ(quiet.tick(0.0f, lfo, 0.26, false), 0.0f);
            const float out = noisy.tick(0.0f, lfo, 0.26, true);
            ASSERT_LT(std::fabs(out), 1e-4f);
            anyNoise = anyNoise || out != 0.0f;
        }
        EXPECT_TRUE(anyNoise);
    }
}

// Ticks n samples of silence with the LFO at zero and noise on, so the output is the noise alone.
std::vector<float> noiseRun(BbdLine& line, int n)
{
    std::vector<float> out(n);
    for (float& v : out)
        v = line.tick(0.0f, 0.0f, 0.1, true);
    return out;
}

TEST(BbdLine, ResetContinuesTheNoiseAndInitRepeatsIt)
{
    BbdLine line;
    line.init(48000.0, kRightLineSeed, kToleranceSpread);
    line.nominalClockHz = 78769.0;
    const std::vector<float> first = noiseRun(line, 500);
    const std::uint32_t stateAfterFirst = line.noiseState;

    line.reset();
    // reset keeps the noise state, so the next run continues the sequence and differs from the
    // first.
    EXPECT_EQ(line.noiseState, stateAfterFirst);
    EXPECT_NE(noiseRun(line, 500), first);

    // init reseeds the noise, so the same seed repeats the first run sample for sample.
    line.init(48000.0, kRightLineSeed, kToleranceSpread);
    line.nominalClockHz = 78769.0;
    EXPECT_EQ(noiseRun(line, 500), first);
}

TEST(BbdLine, ResetEmptiesRingEnvelopesAndFilterStatesOnly)
{
    BbdLine line;
    line.init(48000.0, kLeftLineSeed, kToleranceSpread);
    line.nominalClockHz = 78769.0;
    TestSignals::Noise noise(5);
    // Noise on both the input and the LFO fills the ring, envelopes and filter states before the
    // reset.
    for (int i = 0; i < 3000; ++i)
        line.tick(noise.next(1.0f), noise.next(1.0f), 0.26, true);
    const BbdLine before = line;
    line.reset();
    EXPECT_EQ(line.writePos, 0);
    for (float v : line.buffer)
        ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(line.envIn, kEnvelopeFloor);
    EXPECT_EQ(line.envOut, kEnvelopeFloor);
    for (const Biquad* s : {&line.input1, &line.input2, &line.output1, &line.output2}) {
        EXPECT_EQ(s->z1, 0.0);
        EXPECT_EQ(s->z2, 0.0);
    }
    EXPECT_EQ(line.noiseFiltered, 0.0f);
    // The clock, the delay and the reconstruction design survive reset, as does the noise state.
    EXPECT_EQ(line.clockHz, before.clockHz);
    EXPECT_EQ(line.delaySamples, before.delaySamples);
    EXPECT_EQ(line.lastReconCutoff, before.lastReconCutoff);
    EXPECT_EQ(line.output1.b0, before.output1.b0);
    EXPECT_EQ(line.noiseState, before.noiseState);
}

// A requested cutoff and the cutoff the design should use instead.
struct DesignCase
{
    double cutoff;
    double cutoffUsed;
};

TEST(Biquad, LowpassCutoffIsHeldBetween1HzAnd45PercentOfTheRate)
{
    // The cutoff is held within [1 Hz, 0.45 x rate]: 30000 Hz and infinity become 21600 Hz at
    // 48000 Hz, while 0.25, -5 and NaN become 1 Hz.
    const DesignCase cases[] = {
        {1000.0, 1000.0}, {30000.0, 0.45 * 48000.0}, {0.25, 1.0}, {-5.0, 1.0},
        {kNan, 1.0},      {kInf, 0.45 * 48000.0},
    };
    for (const DesignCase& c : cases) {
        SCOPED_TRACE(c.cutoff);
        Biquad designed;
        Biquad expected;
        // A non-zero state shows that designing changes only the coefficients.
        designed.z1 = 3.0;
        designed.designLowpass(48000.0, c.cutoff, 0.7);
        expected.designLowpass(48000.0, c.cutoffUsed, 0.7);
        EXPECT_EQ(designed.b0, expected.b0);
        EXPECT_EQ(designed.b1, expected.b1);
        EXPECT_EQ(designed.a1, expected.a1);
        EXPECT_EQ(designed.a2, expected.a2);
        EXPECT_EQ(designed.z1, 3.0); // the state is left alone
    }
    // Unity gain at DC, as a low-pass must have.
    Biquad section;
    section.designLowpass(48000.0, 2000.0, 0.5412);
    // At z = 1 the gain is (b0 + b1 + b2) / (1 + a1 + a2).
    EXPECT_NEAR((section.b0 + section.b1 + section.b2) / (1.0 + section.a1 + section.a2), 1.0, 1e-12);
}

} // namespace
} // namespace Zemlo::Testing
