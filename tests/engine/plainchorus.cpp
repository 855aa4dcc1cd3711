/*
 * Runs the chorus one sample at a time as a scalar model to compare the engine against. The
 * constructor draws both lines' tolerances and snaps the glides onto the default targets.
 * setParams only moves the targets. process sums to mono, glides depth, offset and rate toward the
 * targets, advances one shared LFO phase and feeds each line its own smoothed triangle.
 */
#include "plainchorus.h"

#include "engine/chorusengine.h"

#include <algorithm>
#include <cmath>

namespace Zemlo::Testing {

namespace {

// -1 at the start of a cycle, +1 at its middle.
double triangle(double phase)
{
    // Folds any phase into [0, 1), including a right phase pushed past 1 by the offset. For
    // example, f = 0.25 gives 0, f = 0.5 gives +1 and f = 0.75 gives 0.
    const double f = phase - std::floor(phase);
    return f >= 0.5 ? 3.0 - 4.0 * f : 4.0 * f - 1.0;
}

} // namespace

PlainChorus::PlainChorus(double requestedRate)
    : sampleRate(usableSampleRate(requestedRate)),
      lfoShapeCoef(onePoleCoefficient(sampleRate, kLfoShapeSeconds)),
      smoothCoef(onePoleCoefficient(sampleRate, kSmoothingSeconds))
{
    left.init(sampleRate, kLeftLineSeed, kToleranceSpread);
    right.init(sampleRate, kRightLineSeed, kToleranceSpread);
    left.nominalClockHz = left.clockTolerance * kNominalClockHz;
    right.nominalClockHz = right.clockTolerance * kNominalClockHz;
    // The glides start at their targets, so the first samples do not sweep up from zero.
    setParams(ChorusParams{});
    depth = targetDepth;
    phaseOffset = targetPhaseOffset;
    rate = targetRate;
}

void PlainChorus::setParams(const ChorusParams& steps)
{
    targetRate = speedStepToHz(steps.speedStep);
    targetDepth = depthStepToDepth(steps.depthStep);
    targetPhaseOffset = modeStepToPhaseOffset(steps.modeStep);
}

void PlainChorus::process(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n)
{
    for (std::int32_t i = 0; i < n; ++i) {
        const float mono = (inL[i] + inR[i]) * 0.5f;

        depth = (targetDepth - depth) * smoothCoef + depth;
        phaseOffset = (targetPhaseOffset - phaseOffset) * smoothCoef + phaseOffset;
        rate = (targetRate - rate) * static_cast<double>(smoothCoef) + rate;

        // The rate floor keeps the LFO moving even when the rate glides toward zero. A single
        // subtraction keeps the phase in [0, 1) as long as the per-sample step stays below 1.
        lfoPhase = lfoPhase + std::max(rate, kLowestLfoRateHz) / sampleRate;
        if (lfoPhase >= 1.0)
            lfoPhase = lfoPhase - 1.0;
        // This phase is left unwrapped because triangle folds it.
        const double rightPhase = lfoPhase + static_cast<double>(phaseOffset);
        // A one-pole filter rounds the triangle's corners before the value sets the line's clock.
        lfoLeft = (static_cast<float>(triangle(lfoPhase)) - lfoLeft) * lfoShapeCoef + lfoLeft;
        lfoRight = (static_cast<float>(triangle(rightPhase)) - lfoRight) * lfoShapeCoef + lfoRight;

        // The engine's lines always add their noise.
        outL[i] = left.tick(mono, lfoLeft, static_cast<double>(depth), true);
        outR[i] = right.tick(mono, lfoRight, static_cast<double>(depth), true);
    }
}

} // namespace Zemlo::Testing
