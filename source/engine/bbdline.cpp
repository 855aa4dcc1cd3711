#include "engine/bbdline.h"

#include "engine/bbdlinegroup.h"
#include "engine/onepole.h"
#include "engine/portablemath.h"
#include "engine/xorshift.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace Zemlo {

namespace {

// exp(-2 pi 4200 / rate) is the pole of the noise low-pass.
constexpr double kNoisePoleTimesRate = 26389.37829015426;

constexpr double kLongestStoredSamples =
    static_cast<double>(std::numeric_limits<std::int32_t>::max() - kRingMargin);

// One sample's input and modulation, as a line's tick receives them.
struct SingleSample
{
    float input;
    float lfo;
    double depth;

    void next(float& in, float& lfoValue, double& depthValue) const
    {
        in = input;
        lfoValue = lfo;
        depthValue = depth;
    }
};

} // namespace

void BbdLine::init(double requestedRate, std::uint32_t seed, double tolerance)
{
    const double rate = usableSampleRate(requestedRate);
    filterSampleRate = rate;
    drawTolerances(seed, tolerance);
    // The noise mixes the seed as given, not the forced-odd one of the tolerance draws.
    noiseState = (seed ^ kNoiseSeedMix) | 1u;

    sampleRate = rate;
    stages = kBbdStages;
    allocateRing(rate);

    attackCoef = onePoleCoefficient(rate, kEnvelopeAttackSeconds);
    releaseCoef = onePoleCoefficient(rate, kEnvelopeReleaseSeconds);
    envIn = kEnvelopeFloor;
    envOut = kEnvelopeFloor;

    const double inputCutoff = kInputCutoffHz * filterTolerance;
    input1.designLowpass(filterSampleRate, inputCutoff, kFirstSectionQ);
    input2.designLowpass(filterSampleRate, inputCutoff, kSecondSectionQ);
    noiseCoef = static_cast<float>(PortableMath::exp(-kNoisePoleTimesRate / filterSampleRate));

    // lastReconCutoff survives, so a line designed before follows the redesign threshold here too.
    updateReconstruction(clockHz);
    reset();
}

void BbdLine::drawTolerances(std::uint32_t seed, double tolerance)
{
    const std::uint32_t r1 = xorshiftStep(seed | 1u);
    const std::uint32_t r2 = xorshiftStep(r1);
    clockTolerance = static_cast<double>(unitDraw(r1)) * tolerance + 1.0;
    filterTolerance = static_cast<double>(unitDraw(r2)) * tolerance + 1.0;
}

void BbdLine::allocateRing(double rate)
{
    writePos = 0;
    const double storedSamples = std::trunc(rate * kLongestDelaySeconds);
    if (storedSamples <= kLongestStoredSamples) {
        const std::int32_t samples = kRingMargin + static_cast<std::int32_t>(storedSamples);
        if (static_cast<std::size_t>(samples) <= buffer.max_size()) {
            try {
                buffer.assign(static_cast<std::size_t>(samples), 0.0f);
                length = samples;
                return;
            } catch (const std::bad_alloc&) {
                // Falls through to a line without a ring, which ticks as silence.
            }
        }
    }
    std::vector<float>().swap(buffer);
    length = 1;
}

float BbdLine::tick(float input, float lfo, double depth, bool noiseOn)
{
    if (!hasRing())
        return 0.0f;
    BbdLineGroup<ScalarLanes, 1> line({this});
    SingleSample sample = {input, lfo, depth};
    float out;
    line.run(1, sample, noiseOn, {&out});
    line.store();
    return out;
}

void BbdLine::clear()
{
    std::fill(buffer.begin(), buffer.end(), 0.0f);
    writePos = 0;
}

void BbdLine::reset()
{
    clear();
    envIn = kEnvelopeFloor;
    envOut = kEnvelopeFloor;
    input1.clearState();
    input2.clearState();
    output1.clearState();
    output2.clearState();
    noiseFiltered = 0.0f;
}

void BbdLine::updateReconstruction(double clock)
{
    const double cutoff = clock * kReconstructionCutoffPerClock * filterTolerance;
    if (lastReconCutoff > 0.0 && std::fabs(cutoff - lastReconCutoff) < kRedesignThreshold * lastReconCutoff)
        return;
    lastReconCutoff = cutoff;
    output1.designLowpass(filterSampleRate, cutoff, kFirstSectionQ);
    output2.designLowpass(filterSampleRate, cutoff, kSecondSectionQ);
}

} // namespace Zemlo
