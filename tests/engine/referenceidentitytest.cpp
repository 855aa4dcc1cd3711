// The engine restructures the per-sample work for speed (both lines side by side in SSE2 lanes,
// chunks of samples split around the tanh calls, settled glides skipped). These tests hold it to
// the plain transcription bit for bit.

#include "engine/bbdline.h"
#include "engine/chorusengine.h"

#include "referencechorus.h"
#include "testsignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Zemlo {
namespace {

using TestSignals::Noise;
using TestSignals::sameValue;

void expectSameLineState(const BbdLine& line, const Reference::BbdLine& reference)
{
    EXPECT_TRUE(sameValue(line.clockHz, reference.clockHz));
    EXPECT_TRUE(sameValue(line.delaySamples, reference.delaySamples));
    EXPECT_TRUE(sameValue(line.envIn, reference.envIn));
    EXPECT_TRUE(sameValue(line.envOut, reference.envOut));
    EXPECT_TRUE(sameValue(line.input2.z1, reference.input2.z1));
    EXPECT_TRUE(sameValue(line.output2.z2, reference.output2.z2));
    EXPECT_TRUE(sameValue(line.output1.b0, reference.output1.b0));
    EXPECT_TRUE(sameValue(line.lastReconCutoff, reference.lastReconCutoff));
    EXPECT_TRUE(sameValue(line.noiseFiltered, reference.noiseFiltered));
    EXPECT_EQ(line.noiseState, reference.noiseState);
    EXPECT_EQ(line.writePos, reference.writePos);
    EXPECT_EQ(line.buffer, reference.buffer);
}

// Long renders of noise at several rates with blocks of every size (one sample, less than a
// chunk, many chunks) and steps changed now and then, out-of-range ones included.
TEST(ReferenceIdentity, EngineMatchesThePlainTranscriptionSampleForSample)
{
    for (const double rate : {44100.0, 48000.0, 96000.0, 192000.0, 8000.0}) {
        SCOPED_TRACE(rate);
        ChorusEngine engine;
        Reference::ChorusEngine reference;
        engine.prepare(rate, 4096);
        reference.prepare(rate, 4096);
        Noise noise(static_cast<std::uint32_t>(rate));
        const int total = static_cast<int>(rate * 2.5);
        int done = 0;
        while (done < total) {
            const int n = noise.nextInt(0, 7) == 0 ? noise.nextInt(1, 3) : noise.nextInt(1, 1500);
            if (noise.nextInt(0, 9) == 0) {
                const ChorusParams steps{noise.nextInt(-8, 72), noise.nextInt(-1, 2), noise.nextInt(-8, 72)};
                engine.setParams(steps);
                reference.setParams(steps);
            }
            const float level = noise.nextInt(0, 5) == 0 ? 0.0f : 1.0f;
            const std::vector<float> inL = noise.block(n, level);
            const std::vector<float> inR = noise.block(n, level);
            std::vector<float> outL(n), outR(n), refL(n), refR(n);
            engine.process(inL.data(), inR.data(), outL.data(), outR.data(), n);
            reference.process(inL.data(), inR.data(), refL.data(), refR.data(), n);
            for (int i = 0; i < n; ++i) {
                ASSERT_TRUE(sameValue(outL[i], refL[i])) << "left, sample " << done + i;
                ASSERT_TRUE(sameValue(outR[i], refR[i])) << "right, sample " << done + i;
            }
            done += n;
        }
        EXPECT_TRUE(sameValue(engine.getLfoPhase(), reference.lfoPhase));
        EXPECT_TRUE(sameValue(engine.getLfoLeft(), reference.lfoLeft));
        EXPECT_TRUE(sameValue(engine.getLfoRight(), reference.lfoRight));
        EXPECT_TRUE(sameValue(engine.getRate(), reference.rate));
        EXPECT_TRUE(sameValue(engine.getDepth(), reference.depth));
        EXPECT_TRUE(sameValue(engine.getPhaseOffset(), reference.phaseOffset));
        expectSameLineState(engine.leftLine(), reference.left);
        expectSameLineState(engine.rightLine(), reference.right);
    }
}

// A single line's tick, driven far outside the engine's own range: any lfo and depth, NaN and
// infinities included, the noise switched on and off, loud and silent input.
TEST(ReferenceIdentity, LineTickMatchesThePlainTranscription)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float specialLfos[] = {nan, inf, -inf, 1e30f, -1e30f, 0.0f, -0.0f, 1.0f, -1.0f};
    for (const double rate : {44100.0, 96000.0, 1000.0}) {
        SCOPED_TRACE(rate);
        BbdLine line;
        Reference::BbdLine reference;
        line.init(rate, 0x12345678u, 0.018);
        reference.init(rate, 0x12345678u, 0.018);
        line.nominalClockHz = reference.nominalClockHz = 78769.0;
        Noise noise(99);
        for (int i = 0; i < 60000; ++i) {
            const bool special = noise.nextInt(0, 50) == 0;
            const float lfo = special ? specialLfos[noise.nextInt(0, 8)] : noise.next(3.0f);
            const double depth = noise.nextInt(0, 60) == 0 ? static_cast<double>(nan) : noise.next(1.0f) + 0.5;
            const bool noiseOn = (i / 5000) % 3 != 1;
            const float input = (i / 7000) % 4 == 2 ? 0.0f : noise.next(2.0f);
            const float out = line.tick(input, lfo, depth, noiseOn);
            const float expected = reference.tick(input, lfo, depth, noiseOn);
            ASSERT_TRUE(sameValue(out, expected)) << "sample " << i;
        }
        expectSameLineState(line, reference);
    }
}

} // namespace
} // namespace Zemlo
