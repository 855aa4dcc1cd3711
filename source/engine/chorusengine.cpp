#include "engine/chorusengine.h"

#include "engine/bbdlinegroup.h"
#include "engine/ssepairlanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zemlo {

namespace {

using PairLanes = SsePairLanes;

// The fraction of a cycle for phases in [0, 2): floor is 0 or 1 there, and p - 1 is exact.
inline DoublePair fractionOfNearPhase(DoublePair phase)
{
    const DoublePair one = PairLanes::splat(1.0);
    return phase - select(phase >= one, one, PairLanes::splat(0.0));
}

inline bool isNearPhase(DoublePair phase)
{
    return allLanes((phase >= PairLanes::splat(0.0)) & (phase < PairLanes::splat(2.0)));
}

// The fraction of a cycle of any phase.
inline DoublePair cycleFraction(DoublePair phase)
{
    if (isNearPhase(phase))
        return fractionOfNearPhase(phase);
    const double first = PairLanes::laneValue(phase, 0);
    const double second = PairLanes::laneValue(phase, 1);
    return PairLanes::pairOf(first - std::floor(first), second - std::floor(second));
}

// From the fraction of a cycle: -1 at its start, +1 at its middle.
inline DoublePair triangle(DoublePair fraction)
{
    const DoublePair four = PairLanes::splat(4.0);
    return select(fraction >= PairLanes::splat(0.5), PairLanes::splat(3.0) - four * fraction,
                  four * fraction - PairLanes::splat(1.0));
}

inline float glide(float value, float target, float coef)
{
    return (target - value) * coef + value;
}

inline double glide(double value, double target, double coef)
{
    return (target - value) * coef + value;
}

template <class T>
bool sameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct LfoTargets
{
    float depth;
    float phaseOffset;
    double rate;
    float smoothCoef;
    double smoothCoefWide;
    FloatPair shapeCoef;
    double sampleRate;
};

// The engine's modulation state, worked on in locals: the output pointers could otherwise alias
// the engine's fields and force every value back to memory on each sample.
struct LfoState
{
    float depth;
    float phaseOffset;
    double rate;
    double phase;
    FloatPair lfo;

    // True when gliding changes none of the smoothed values any more: the glide has reached its
    // fixed point (the target, or the last value rounding leaves short of it), where it stays.
    bool isSettled(const LfoTargets& t) const
    {
        return sameBits(glide(depth, t.depth, t.smoothCoef), depth)
            && sameBits(glide(phaseOffset, t.phaseOffset, t.smoothCoef), phaseOffset)
            && sameBits(glide(rate, t.rate, t.smoothCoefWide), rate);
    }

    double increment(const LfoTargets& t) const { return std::max(rate, kLowestLfoRateHz) / t.sampleRate; }

    // Settled, with phase, increment and offset each in [0, 1): then every phase of a chunk, and
    // every phase plus the offset, stays in [0, 2), and the fraction needs no test per sample.
    bool isSteady(const LfoTargets& t) const
    {
        const auto inUnit = [](double x) { return x >= 0.0 && x < 1.0; };
        return isSettled(t) && inUnit(phase) && inUnit(increment(t))
            && inUnit(static_cast<double>(phaseOffset));
    }
};

// Hands the lines, sample by sample, the mono input, the smoothed depth and the two shaped
// triangles. A steady LFO skips the glides, which would leave its values as they are, and keeps
// one phase increment.
template <bool kSteady>
class Modulation
{
public:
    Modulation(const LfoState& state, const LfoTargets& targets, const float* inL, const float* inR)
        : t(targets), left(inL), right(inR), depth(state.depth), phaseOffset(state.phaseOffset),
          rate(state.rate), phase(state.phase), lfo(state.lfo), increment(state.increment(targets)),
          depthLanes(PairLanes::splat(static_cast<double>(state.depth)))
    {}

    void next(float& input, FloatPair& lfoLanes, DoublePair& depthOut)
    {
        input = (*left++ + *right++) * 0.5f;
        if constexpr (!kSteady) {
            depth = glide(depth, t.depth, t.smoothCoef);
            phaseOffset = glide(phaseOffset, t.phaseOffset, t.smoothCoef);
            rate = glide(rate, t.rate, t.smoothCoefWide);
            increment = std::max(rate, kLowestLfoRateHz) / t.sampleRate;
            depthLanes = PairLanes::splat(static_cast<double>(depth));
        }
        phase = phase + increment;
        if (phase >= 1.0)
            phase = phase - 1.0;
        const DoublePair phases = PairLanes::pairOf(phase, phase + static_cast<double>(phaseOffset));
        const DoublePair fraction = kSteady ? fractionOfNearPhase(phases) : cycleFraction(phases);
        lfo = (narrow(triangle(fraction)) - lfo) * t.shapeCoef + lfo;
        lfoLanes = lfo;
        depthOut = depthLanes;
    }

    void saveTo(LfoState& state) const
    {
        state.depth = depth;
        state.phaseOffset = phaseOffset;
        state.rate = rate;
        state.phase = phase;
        state.lfo = lfo;
    }

private:
    LfoTargets t;
    const float* left;
    const float* right;
    float depth;
    float phaseOffset;
    double rate;
    double phase;
    FloatPair lfo;
    double increment;
    DoublePair depthLanes;
};

template <bool kSteady>
void renderChunk(BbdLineGroup& lines, LfoState& state, const LfoTargets& targets, const float* inL,
                 const float* inR, int count, bool noiseOn, const BbdLineGroup::Outputs& out)
{
    Modulation<kSteady> feed(state, targets, inL, inR);
    lines.run(count, feed, noiseOn, out);
    feed.saveTo(state);
}

} // namespace

ChorusEngine::ChorusEngine()
{
    updateTargets();
}

void ChorusEngine::prepare(double requestedRate, std::int32_t /*maxBlock*/)
{
    const double rateHz = usableSampleRate(requestedRate);
    sampleRate = rateHz;
    const double spread = toleranceEnabled ? kToleranceSpread : 0.0;
    left.init(rateHz, kLeftLineSeed, spread);
    right.init(rateHz, kRightLineSeed, spread);
    left.nominalClockHz = left.clockTolerance * kNominalClockHz;
    right.nominalClockHz = right.clockTolerance * kNominalClockHz;
    lfoSampleRate = rateHz;
    lfoShapeCoef = onePoleCoefficient(rateHz, kLfoShapeSeconds);
    lfoPhase = 0.0;
    smoothCoef = onePoleCoefficient(rateHz, kSmoothingSeconds);
    updateTargets();
    reset();
}

void ChorusEngine::reset()
{
    left.reset();
    right.reset();
    lfoPhase = 0.0;
    lfoLeft = 0.0f;
    lfoRight = 0.0f;
    phaseOffset = targetPhaseOffset;
    depth = targetDepth;
    rate = targetRate;
}

void ChorusEngine::setParams(const ChorusParams& newParams)
{
    if (newParams == params)
        return;
    params = newParams;
    updateTargets();
}

void ChorusEngine::updateTargets()
{
    targetRate = speedStepToHz(params.speedStep);
    targetDepth = depthStepToDepth(params.depthStep);
    targetPhaseOffset = modeStepToPhaseOffset(params.modeStep);
}

void ChorusEngine::setToleranceEnabled(bool on)
{
    if (on == toleranceEnabled)
        return;
    toleranceEnabled = on;
    prepare(sampleRate, 0);
}

float ChorusEngine::getDelayMs() const
{
    const float delayTimesThousand = left.delaySamples * 1000.0f;
    return static_cast<float>(static_cast<double>(delayTimesThousand) / left.sampleRate);
}

void ChorusEngine::process(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n)
{
    if (n < 1)
        return;
    if (!isPrepared()) {
        std::fill_n(outL, n, 0.0f);
        std::fill_n(outR, n, 0.0f);
        return;
    }
    renderBlock(inL, inR, outL, outR, n);
}

void ChorusEngine::renderBlock(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n)
{
    BbdLineGroup lines({&left, &right});
    const LfoTargets targets = {targetDepth,
                                targetPhaseOffset,
                                targetRate,
                                smoothCoef,
                                static_cast<double>(smoothCoef),
                                PairLanes::splat(lfoShapeCoef),
                                lfoSampleRate};
    LfoState state = {depth, phaseOffset, rate, lfoPhase, {_mm_setr_ps(lfoLeft, lfoRight, 0.0f, 0.0f)}};
    for (std::int32_t done = 0; done < n;) {
        const int count = static_cast<int>(std::min<std::int32_t>(BbdLineGroup::kChunk, n - done));
        const BbdLineGroup::Outputs out = {outL + done, outR + done};
        if (state.isSteady(targets))
            renderChunk<true>(lines, state, targets, inL + done, inR + done, count, noiseEnabled, out);
        else
            renderChunk<false>(lines, state, targets, inL + done, inR + done, count, noiseEnabled, out);
        done += count;
    }
    depth = state.depth;
    phaseOffset = state.phaseOffset;
    rate = state.rate;
    lfoPhase = state.phase;
    lfoLeft = PairLanes::laneValue(state.lfo, 0);
    lfoRight = PairLanes::laneValue(state.lfo, 1);
    lines.store();
}

} // namespace Zemlo
