// The engine restructures the per-sample work for speed (both lines side by side in SSE2 lanes,
// chunks of samples split around the tanh, settled glides skipped). These tests hold it to the
// plain per-sample code, BbdLine::tick and PlainChorus, bit for bit.

#include "engine/bbdline.h"
#include "engine/bbdlinegroup.h"
#include "engine/chorusengine.h"
#include "hosting/testsignals.h"

#include "plainchorus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Zemlo::Testing {
namespace {

using TestSignals::Noise;
using TestSignals::sameValue;

void expectSameLineState(const BbdLine& line, const BbdLine& plain)
{
    EXPECT_TRUE(sameValue(line.clockHz, plain.clockHz));
    EXPECT_TRUE(sameValue(line.delaySamples, plain.delaySamples));
    EXPECT_TRUE(sameValue(line.envIn, plain.envIn));
    EXPECT_TRUE(sameValue(line.envOut, plain.envOut));
    for (const auto& [section, plainSection] : {std::pair{&line.input1, &plain.input1},
                                                {&line.input2, &plain.input2},
                                                {&line.output1, &plain.output1},
                                                {&line.output2, &plain.output2}}) {
        EXPECT_TRUE(sameValue(section->z1, plainSection->z1));
        EXPECT_TRUE(sameValue(section->z2, plainSection->z2));
        EXPECT_TRUE(sameValue(section->b0, plainSection->b0));
        EXPECT_TRUE(sameValue(section->a1, plainSection->a1));
    }
    EXPECT_TRUE(sameValue(line.lastReconCutoff, plain.lastReconCutoff));
    EXPECT_TRUE(sameValue(line.noiseFiltered, plain.noiseFiltered));
    EXPECT_EQ(line.noiseState, plain.noiseState);
    EXPECT_EQ(line.writePos, plain.writePos);
    EXPECT_EQ(line.buffer, plain.buffer);
}

// Long renders of noise at several rates with blocks of every size (one sample, less than a
// chunk, many chunks) and steps changed now and then, out-of-range ones included.
TEST(ReferenceIdentity, EngineMatchesThePlainChorusSampleForSample)
{
    for (const double rate : {44100.0, 48000.0, 96000.0, 192000.0, 8000.0}) {
        SCOPED_TRACE(rate);
        ChorusEngine engine;
        engine.prepare(rate, 4096);
        PlainChorus plain(rate);
        Noise noise(static_cast<std::uint32_t>(rate));
        const int total = static_cast<int>(rate * 2.5);
        int done = 0;
        while (done < total) {
            const int n = noise.nextInt(0, 7) == 0 ? noise.nextInt(1, 3) : noise.nextInt(1, 1500);
            if (noise.nextInt(0, 9) == 0) {
                const ChorusParams steps{noise.nextInt(-8, 72), noise.nextInt(-1, 2), noise.nextInt(-8, 72)};
                engine.setParams(steps);
                plain.setParams(steps);
            }
            const float level = noise.nextInt(0, 5) == 0 ? 0.0f : 1.0f;
            const std::vector<float> inL = noise.block(n, level);
            const std::vector<float> inR = noise.block(n, level);
            std::vector<float> outL(n), outR(n), plainL(n), plainR(n);
            engine.process(inL.data(), inR.data(), outL.data(), outR.data(), n);
            plain.process(inL.data(), inR.data(), plainL.data(), plainR.data(), n);
            for (int i = 0; i < n; ++i) {
                ASSERT_TRUE(sameValue(outL[i], plainL[i])) << "left, sample " << done + i;
                ASSERT_TRUE(sameValue(outR[i], plainR[i])) << "right, sample " << done + i;
            }
            done += n;
        }
        EXPECT_TRUE(sameValue(engine.getLfoPhase(), plain.lfoPhase));
        EXPECT_TRUE(sameValue(engine.getLfoLeft(), plain.lfoLeft));
        EXPECT_TRUE(sameValue(engine.getLfoRight(), plain.lfoRight));
        EXPECT_TRUE(sameValue(engine.getRate(), plain.rate));
        EXPECT_TRUE(sameValue(engine.getDepth(), plain.depth));
        EXPECT_TRUE(sameValue(engine.getPhaseOffset(), plain.phaseOffset));
        expectSameLineState(engine.leftLine(), plain.left);
        expectSameLineState(engine.rightLine(), plain.right);
    }
}

// Per sample: the input, and each lane's lfo and depth, in the form the line group takes them.
struct PairFeed
{
    const std::vector<float>* inputs;
    const std::vector<float>* lfos;    // two per sample
    const std::vector<double>* depths; // two per sample
    std::size_t sample = 0;

    void next(float& input, FloatPair& lfo, DoublePair& depth)
    {
        input = (*inputs)[sample];
        lfo = {_mm_setr_ps((*lfos)[2 * sample], (*lfos)[2 * sample + 1], 0.0f, 0.0f)};
        depth = {_mm_setr_pd((*depths)[2 * sample], (*depths)[2 * sample + 1])};
        ++sample;
    }
};

// The engine's fast path on its own, driven far outside the engine's range: any lfo and depth in
// either lane, NaN and infinities included, the noise switched on and off, loud and silent input,
// runs of every length up to a chunk.
TEST(ReferenceIdentity, PairedLinesMatchTickForAnyModulation)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float specialLfos[] = {nan, inf, -inf, 1e30f, -1e30f, 0.0f, -0.0f, 1.0f, -1.0f};
    for (const double rate : {44100.0, 96000.0, 1000.0, 200.0}) {
        SCOPED_TRACE(rate);
        BbdLine first;
        BbdLine second;
        first.init(rate, 0x12345678u, 0.018);
        second.init(rate, 0x9ABCDEF0u, 0.018);
        first.nominalClockHz = 78769.0;
        second.nominalClockHz = 81000.0;
        BbdLine plainFirst = first;
        BbdLine plainSecond = second;
        Noise noise(99);
        for (int block = 0; block < 300; ++block) {
            const bool noiseOn = block % 3 != 1;
            const float level = block % 4 == 2 ? 0.0f : 2.0f;
            const int n
                = noise.nextInt(0, 3) == 0 ? noise.nextInt(1, 4) : noise.nextInt(1, BbdLineGroup::kChunk);
            std::vector<float> inputs(n), lfos(2 * n);
            std::vector<double> depths(2 * n);
            for (int i = 0; i < n; ++i) {
                inputs[i] = noise.next(level);
                for (int lane = 0; lane < 2; ++lane) {
                    const bool special = noise.nextInt(0, 50) == 0;
                    lfos[2 * i + lane] = special ? specialLfos[noise.nextInt(0, 8)] : noise.next(3.0f);
                    depths[2 * i + lane]
                        = noise.nextInt(0, 60) == 0 ? static_cast<double>(nan) : noise.next(1.0f) + 0.5;
                }
            }
            std::vector<float> outFirst(n), outSecond(n);
            BbdLineGroup group({&first, &second});
            PairFeed feed{&inputs, &lfos, &depths};
            group.run(n, feed, noiseOn, {outFirst.data(), outSecond.data()});
            group.store();
            for (int i = 0; i < n; ++i) {
                const float expectedFirst = plainFirst.tick(inputs[i], lfos[2 * i], depths[2 * i], noiseOn);
                const float expectedSecond
                    = plainSecond.tick(inputs[i], lfos[2 * i + 1], depths[2 * i + 1], noiseOn);
                ASSERT_TRUE(sameValue(outFirst[i], expectedFirst)) << "block " << block << ", sample " << i;
                ASSERT_TRUE(sameValue(outSecond[i], expectedSecond)) << "block " << block << ", sample " << i;
            }
        }
        expectSameLineState(first, plainFirst);
        expectSameLineState(second, plainSecond);
    }
}

} // namespace
} // namespace Zemlo::Testing
