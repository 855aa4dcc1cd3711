#pragma once

// The engine's fast path: the per-sample work of its two bucket-brigade lines, side by side in the
// lanes of SSE2 registers (SsePairLanes), since the two do the same arithmetic on different data
// every sample. Each lane computes exactly what BbdLine::tick computes, in the same precision and
// order, and gives the same bits; tick is the plain text of the algorithm.
//
// The group works through chunks of up to kChunk samples. A tick is split at the saturation's
// tanh: the first half (clock, delay, input pair, compressor) runs over the chunk, then the tanh of
// every sample (a pass of its own, whose polynomial constants stay in registers), then the second
// half (ring, interpolation, reconstruction pair, expander, noise). No pass calls out of its loop,
// so the compiler can keep state and constants in registers across samples. A sample whose clock
// calls for a new reconstruction design ends its first half early; the design is made between the
// second halves of that sample and the one before, exactly where a tick makes it.
//
// For the span of its life the group holds the lines' per-sample state; store() hands it back.

#include "engine/bbdline.h"
#include "engine/ssepairlanes.h"
#include "engine/xorshift.h"

#include <array>
#include <cassert>
#include <cstdint>

namespace Zemlo {

class BbdLineGroup
{
    using Lanes = SsePairLanes;
    using D = Lanes::Double;
    using F = Lanes::Float;
    using U = Lanes::Bits;

public:
    // Samples per pass through the halves: long enough to spread the cost of each pass's set-up,
    // short enough for the hand-over between the halves to stay small on the stack.
    static constexpr int kChunk = 128;

    using Lines = Lanes::Lines;

    using Outputs = std::array<float*, Lanes::kCount>;

    // Takes the lines' per-sample state over. The lines must have rings of one length and one
    // writing position, as lines do that are initialised, reset and ticked together.
    explicit BbdLineGroup(const Lines& lines);

    // Hands the state back to the lines.
    void store() const;

    // Ticks every line through `count` samples (1 <= count <= kChunk). `feed` hands over each
    // sample's input, lfo lanes and depth in turn: feed.next(float& input, FloatPair& lfo, DoublePair& depth).
    // Line k's output of sample i goes to out[k][i]; every sample's input is taken before its
    // output is written, and no later sample's output is written before its input is taken.
    template <class Feed>
    void run(int count, Feed& feed, bool noiseOn, const Outputs& out);

private:
    struct Section
    {
        D b0, b1, b2, a1, a2, z1, z2;

        void takeCoefficients(const Section& designed)
        {
            b0 = designed.b0;
            b1 = designed.b1;
            b2 = designed.b2;
            a1 = designed.a1;
            a2 = designed.a2;
        }

        D step(D x)
        {
            const D y = b0 * x + z1;
            z1 = (b1 * x - a1 * y) + z2;
            z2 = b2 * x - a2 * y;
            return y;
        }
    };

    // Handed from a sample's first half to its second.
    struct Handover
    {
        F delay[kChunk];
        float shaped[kChunk * Lanes::kCount]; // the saturation's tanh argument, then its tanh; lane by lane
        F drive[kChunk];
    };

    template <class Get>
    Section gatherSection(Get section) const;
    void loadReconstruction();
    template <class Feed>
    int firstHalves(int begin, int count, Feed& feed);
    void saturate(int begin, int end);
    template <bool kNoise>
    void secondHalves(int begin, int end, const Outputs& out);
    void secondHalves(int begin, int end, bool noiseOn, const Outputs& out);
    void redesignReconstruction();
    static F followEnvelope(F level, F envelope, F attack, F release);
    static F companderGain(F envelope);

    Lines lines;
    std::array<float*, Lanes::kCount> rings;
    std::int32_t length;
    std::int32_t writePos;

    D nominalClockHz;
    D clockHz;
    D stages;
    D sampleRate;
    D filterTolerance;
    D lastReconCutoff;
    D redesignDistance; // kRedesignThreshold * lastReconCutoff
    Section input1, input2, output1, output2;
    F delaySamples;
    F longestDelay;
    F ringLength;
    F envIn;
    F envOut;
    F attackCoef;
    F releaseCoef;
    F noiseFiltered;
    F noiseCoef;
    F noiseWhiteGain; // (1 - noiseCoef) * 2^-31, see secondHalves
    U noiseState;
    Handover handover;
};

template <class Get>
inline BbdLineGroup::Section BbdLineGroup::gatherSection(Get section) const
{
    Section s;
    s.b0 = Lanes::gather(lines, [&](const BbdLine& l) { return section(l).b0; });
    s.b1 = Lanes::gather(lines, [&](const BbdLine& l) { return section(l).b1; });
    s.b2 = Lanes::gather(lines, [&](const BbdLine& l) { return section(l).b2; });
    s.a1 = Lanes::gather(lines, [&](const BbdLine& l) { return section(l).a1; });
    s.a2 = Lanes::gather(lines, [&](const BbdLine& l) { return section(l).a2; });
    s.z1 = Lanes::gather(lines, [&](const BbdLine& l) { return section(l).z1; });
    s.z2 = Lanes::gather(lines, [&](const BbdLine& l) { return section(l).z2; });
    return s;
}

inline BbdLineGroup::BbdLineGroup(const Lines& lineList) : lines(lineList)
{
    length = lines[0]->length;
    writePos = lines[0]->writePos;
    for (int k = 0; k < Lanes::kCount; ++k) {
        assert(lines[k]->hasRing() && lines[k]->length == length && lines[k]->writePos == writePos);
        rings[k] = lines[k]->buffer.data();
    }

    nominalClockHz = Lanes::gather(lines, [](const BbdLine& l) { return l.nominalClockHz; });
    clockHz = Lanes::gather(lines, [](const BbdLine& l) { return l.clockHz; });
    stages = Lanes::gather(lines, [](const BbdLine& l) { return static_cast<double>(l.stages); });
    sampleRate = Lanes::gather(lines, [](const BbdLine& l) { return l.sampleRate; });
    filterTolerance = Lanes::gather(lines, [](const BbdLine& l) { return l.filterTolerance; });
    input1 = gatherSection([](const BbdLine& l) -> const Biquad& { return l.input1; });
    input2 = gatherSection([](const BbdLine& l) -> const Biquad& { return l.input2; });
    output1 = gatherSection([](const BbdLine& l) -> const Biquad& { return l.output1; });
    output2 = gatherSection([](const BbdLine& l) -> const Biquad& { return l.output2; });
    loadReconstruction();
    delaySamples = Lanes::gather(lines, [](const BbdLine& l) { return l.delaySamples; });
    longestDelay = Lanes::gather(lines, [](const BbdLine& l) { return static_cast<float>(l.length - 4); });
    ringLength = Lanes::gather(lines, [](const BbdLine& l) { return static_cast<float>(l.length); });
    envIn = Lanes::gather(lines, [](const BbdLine& l) { return l.envIn; });
    envOut = Lanes::gather(lines, [](const BbdLine& l) { return l.envOut; });
    attackCoef = Lanes::gather(lines, [](const BbdLine& l) { return l.attackCoef; });
    releaseCoef = Lanes::gather(lines, [](const BbdLine& l) { return l.releaseCoef; });
    noiseFiltered = Lanes::gather(lines, [](const BbdLine& l) { return l.noiseFiltered; });
    noiseCoef = Lanes::gather(lines, [](const BbdLine& l) { return l.noiseCoef; });
    noiseWhiteGain = Lanes::gather(lines, [](const BbdLine& l) { return (1.0f - l.noiseCoef) * 0x1p-31f; });
    noiseState = Lanes::gather(lines, [](const BbdLine& l) { return l.noiseState; });
}

inline void BbdLineGroup::store() const
{
    for (int k = 0; k < Lanes::kCount; ++k)
        lines[k]->writePos = writePos;
    Lanes::scatter(lines, clockHz, [](BbdLine& l, double v) { l.clockHz = v; });
    Lanes::scatter(lines, delaySamples, [](BbdLine& l, float v) { l.delaySamples = v; });
    Lanes::scatter(lines, input1.z1, [](BbdLine& l, double v) { l.input1.z1 = v; });
    Lanes::scatter(lines, input1.z2, [](BbdLine& l, double v) { l.input1.z2 = v; });
    Lanes::scatter(lines, input2.z1, [](BbdLine& l, double v) { l.input2.z1 = v; });
    Lanes::scatter(lines, input2.z2, [](BbdLine& l, double v) { l.input2.z2 = v; });
    Lanes::scatter(lines, output1.z1, [](BbdLine& l, double v) { l.output1.z1 = v; });
    Lanes::scatter(lines, output1.z2, [](BbdLine& l, double v) { l.output1.z2 = v; });
    Lanes::scatter(lines, output2.z1, [](BbdLine& l, double v) { l.output2.z1 = v; });
    Lanes::scatter(lines, output2.z2, [](BbdLine& l, double v) { l.output2.z2 = v; });
    Lanes::scatter(lines, envIn, [](BbdLine& l, float v) { l.envIn = v; });
    Lanes::scatter(lines, envOut, [](BbdLine& l, float v) { l.envOut = v; });
    Lanes::scatter(lines, noiseFiltered, [](BbdLine& l, float v) { l.noiseFiltered = v; });
    Lanes::scatter(lines, noiseState, [](BbdLine& l, std::uint32_t v) { l.noiseState = v; });
}

// The lines design their reconstruction pair and keep its cutoff; the group holds copies.
inline void BbdLineGroup::loadReconstruction()
{
    lastReconCutoff = Lanes::gather(lines, [](const BbdLine& l) { return l.lastReconCutoff; });
    redesignDistance
        = Lanes::gather(lines, [](const BbdLine& l) { return kRedesignThreshold * l.lastReconCutoff; });
    output1.takeCoefficients(gatherSection([](const BbdLine& l) -> const Biquad& { return l.output1; }));
    output2.takeCoefficients(gatherSection([](const BbdLine& l) -> const Biquad& { return l.output2; }));
}

template <class Feed>
void BbdLineGroup::run(int count, Feed& feed, bool noiseOn, const Outputs& out)
{
    int begin = 0;
    while (begin < count) {
        const int redesignAt = firstHalves(begin, count, feed);
        const int end = redesignAt < count ? redesignAt + 1 : count;
        saturate(begin, end);
        secondHalves(begin, redesignAt < count ? redesignAt : count, noiseOn, out);
        if (redesignAt < count) {
            redesignReconstruction();
            secondHalves(redesignAt, end, noiseOn, out);
        }
        begin = end;
    }
}

inline BbdLineGroup::F BbdLineGroup::followEnvelope(F level, F envelope, F attack, F release)
{
    const F coef = select(level > envelope, attack, release);
    const F next = (level - envelope) * coef + envelope;
    return greaterOf(Lanes::constant(kEnvelopeFloor), next); // below the floor gives the floor; NaN stays
}

inline BbdLineGroup::F BbdLineGroup::companderGain(F envelope)
{
    const F scaled = envelope * Lanes::constant(BbdCircuit::kCompanderScale);
    return squareRoot(greaterOf(Lanes::constant(BbdCircuit::kCompanderFloor), scaled));
}

// Clock, delay, input pair, compressor and the saturation's argument, from `begin` on. Returns the
// first sample (its first half done) whose clock moves the reconstruction cutoff by the redesign
// threshold or more, or `count` when there is none.
template <class Feed>
int BbdLineGroup::firstHalves(int begin, int count, Feed& feed)
{
    Feed source = feed; // a local copy stays in registers
    Section in1 = input1;
    Section in2 = input2;
    F envelope = envIn;
    const F attack = attackCoef;
    const F release = releaseCoef;
    D clock = clockHz;
    int i = begin;
    for (; i < count; ++i) {
        float input;
        F lfo;
        D depth;
        source.next(input, lfo, depth);

        // NaN gives the lowest clock; the delay's NaN gives 2 samples.
        const D modulated = (widen(lfo) * depth + Lanes::splat(1.0)) * nominalClockHz;
        clock = lesserOf(greaterOf(modulated, Lanes::splat(kMinClockHz)), Lanes::splat(kMaxClockHz));
        const F delay = narrow(stages * (Lanes::splat(0.5) / clock) * sampleRate);
        handover.delay[i] = greaterOf(lesserOf(longestDelay, delay), Lanes::constant(2.0f));

        // Each section of the pair hands on its output rounded to single precision.
        const D u = in1.step(Lanes::splat(static_cast<double>(input)));
        const F x = narrow(in2.step(widen(narrow(u))));

        envelope = followEnvelope(magnitude(x), envelope, attack, release);
        const F g = x / companderGain(envelope) * Lanes::constant(BbdCircuit::kCompressorGain);
        const F drive = select(g > Lanes::constant(0.0f), Lanes::constant(BbdCircuit::kPositiveDrive),
                               Lanes::constant(BbdCircuit::kNegativeDrive));
        handover.drive[i] = drive;
        Lanes::storeLanes(handover.shaped + i * Lanes::kCount, drive * g);

        // The line also asks for lastReconCutoff > 0 first. Not needed here: for a cutoff of 0 or
        // less (or NaN) the distance is not positive, nothing falls below it, and the pair is
        // redesigned either way.
        const D cutoff = clock * Lanes::splat(kReconstructionCutoffPerClock) * filterTolerance;
        if (!allLanes(magnitude(cutoff - lastReconCutoff) < redesignDistance))
            break;
    }
    feed = source;
    input1.z1 = in1.z1;
    input1.z2 = in1.z2;
    input2.z1 = in2.z1;
    input2.z2 = in2.z2;
    envIn = envelope;
    clockHz = clock;
    delaySamples = handover.delay[i < count ? i : count - 1];
    return i;
}

inline void BbdLineGroup::saturate(int begin, int end)
{
    for (int i = begin; i < end; ++i) {
        float* shaped = handover.shaped + i * Lanes::kCount;
        Lanes::storeLanes(shaped, Lanes::tanh(Lanes::loadLanes(shaped)));
    }
}

// For the clock of the sample whose first half came last.
inline void BbdLineGroup::redesignReconstruction()
{
    // Each line decides for itself; a line whose cutoff has not moved far enough keeps its design.
    Lanes::scatter(lines, clockHz, [](BbdLine& l, double c) { l.updateReconstruction(c); });
    loadReconstruction();
}

inline void BbdLineGroup::secondHalves(int begin, int end, bool noiseOn, const Outputs& out)
{
    if (noiseOn)
        secondHalves<true>(begin, end, out);
    else
        secondHalves<false>(begin, end, out);
}

// Saturation's gain, ring, interpolation, reconstruction pair, expander, noise and hiss.
template <bool kNoise>
void BbdLineGroup::secondHalves(int begin, int end, const Outputs& outputs)
{
    Section out1 = output1;
    Section out2 = output2;
    F envelope = envOut;
    U noise = noiseState;
    F noiseLowpass = noiseFiltered;
    std::int32_t position = writePos;
    const std::int32_t size = length;
    const std::array<float*, Lanes::kCount> ring = rings;
    const Outputs out = outputs;
    const F attack = attackCoef;
    const F release = releaseCoef;
    const F wrapLength = ringLength;
    const F lowpassCoef = noiseCoef;
    const F whiteGain = noiseWhiteGain;
    const F half = Lanes::constant(0.5f);
    const F oneAndHalf = Lanes::constant(1.5f);
    for (int i = begin; i < end; ++i) {
        const F shaped = Lanes::loadLanes(handover.shaped + i * Lanes::kCount);
        const F s = shaped * Lanes::constant(BbdCircuit::kSaturationGain) / handover.drive[i];
        Lanes::writeRing(ring, position, s);

        // The delay is at most length - 4, so one wrap brings the read position into the ring;
        // rounding may land it on `length` itself, which the taps' modulo covers.
        const F p = Lanes::wrapBelowZero(Lanes::splat(static_cast<float>(position)) - handover.delay[i],
                                         wrapLength);
        F t;
        const Lanes::Taps taps = Lanes::readTaps(ring, size, p, t);
        const F a3 = ((oneAndHalf * taps.x0 - half * taps.xm1) - oneAndHalf * taps.x1) + half * taps.x2;
        const F a2 = ((taps.xm1 - Lanes::constant(2.5f) * taps.x0) + Lanes::constant(2.0f) * taps.x1)
            - half * taps.x2;
        const F a1 = half * taps.x1 - half * taps.xm1;
        const F y = ((a3 * t + a2) * t + a1) * t + taps.x0;
        position = position + 1 >= size ? 0 : position + 1;

        const D o = out1.step(widen(y));
        const F z = narrow(out2.step(widen(narrow(o))));
        envelope = followEnvelope(magnitude(z), envelope, attack, release);
        F result = companderGain(envelope) * z;
        if constexpr (kNoise) {
            const U r1 = xorshiftStep(noise);
            const U r2 = xorshiftStep(r1);
            noise = r2;
            // (1 - noiseCoef) times the unit draw of r2. The draw's 2^-31 is exact (a power of two
            // on a value far from the float range's ends), and so is moving it onto 1 - noiseCoef:
            // the product is the same real number before its one rounding.
            const F white = signedToFloat(r2) * whiteGain;
            const F hiss = signedToFloat(r1) * Lanes::constant(BbdCircuit::kHissGain);
            noiseLowpass = white + lowpassCoef * noiseLowpass;
            result = result + (noiseLowpass * Lanes::constant(BbdCircuit::kNoiseGain) + hiss);
        }
        Lanes::storeLanes(out, i, result);
    }
    output1.z1 = out1.z1;
    output1.z2 = out1.z2;
    output2.z1 = out2.z1;
    output2.z2 = out2.z2;
    envOut = envelope;
    noiseState = noise;
    noiseFiltered = noiseLowpass;
    writePos = position;
}

} // namespace Zemlo
