#include "engine/bbdline.h"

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

constexpr double kLongestStoredSamples
    = static_cast<double>(std::numeric_limits<std::int32_t>::max() - kRingMargin);

// A NaN clock gives the lowest.
double limitedClock(double clock)
{
    const double notTooLow = clock > kMinClockHz ? clock : kMinClockHz;
    return notTooLow < kMaxClockHz ? notTooLow : kMaxClockHz;
}

// At least 2 samples, so that the newest tap stays at or behind the sample just written; at most
// `longest`, so that the oldest tap is a sample not yet overwritten.
float limitedDelay(float delay, float longest)
{
    const float notTooLong = delay > longest ? longest : delay;
    return notTooLong >= 2.0f ? notTooLong : 2.0f;
}

// Two sections in a row, each handing on its output rounded to single precision.
float pairStep(Biquad& first, Biquad& second, float x)
{
    const float u = static_cast<float>(first.step(static_cast<double>(x)));
    return static_cast<float>(second.step(static_cast<double>(u)));
}

// The compander's envelope follower: attack while the level is above the envelope, release
// otherwise, never below the floor (a NaN stays).
float followEnvelope(float level, float envelope, float attack, float release)
{
    const float coef = level > envelope ? attack : release;
    const float next = (level - envelope) * coef + envelope;
    return next < kEnvelopeFloor ? kEnvelopeFloor : next;
}

// The compander's gain for an envelope: the compressor divides by it, the expander multiplies.
float companderGain(float envelope)
{
    const float scaled = envelope * BbdCircuit::kCompanderScale;
    return std::sqrt(scaled < BbdCircuit::kCompanderFloor ? BbdCircuit::kCompanderFloor : scaled);
}

// The asymmetric saturation: driven harder on the positive side, the drive taken out again after.
float saturate(float x)
{
    const float drive = x > 0.0f ? BbdCircuit::kPositiveDrive : BbdCircuit::kNegativeDrive;
    return PortableMath::tanhf(drive * x) * BbdCircuit::kSaturationGain / drive;
}

// Catmull-Rom through xm1, x0, x1, x2 at the fraction t between x0 and x1.
float catmullRom(float xm1, float x0, float x1, float x2, float t)
{
    const float a3 = ((1.5f * x0 - 0.5f * xm1) - 1.5f * x1) + 0.5f * x2;
    const float a2 = ((xm1 - 2.5f * x0) + 2.0f * x1) - 0.5f * x2;
    const float a1 = 0.5f * x1 - 0.5f * xm1;
    return ((a3 * t + a2) * t + a1) * t + x0;
}

} // namespace

float onePoleCoefficient(double sampleRate, double seconds)
{
    const double samples = sampleRate * seconds;
    if (samples > 1.0)
        return static_cast<float>(1.0 - PortableMath::exp(-1.0 / samples));
    return 1.0f;
}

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

    // The LFO moves the clock; the delay is the time all stages take at that clock.
    clockHz = limitedClock((static_cast<double>(lfo) * depth + 1.0) * nominalClockHz);
    const float delay = static_cast<float>(stages * (0.5 / clockHz) * sampleRate);
    delaySamples = limitedDelay(delay, static_cast<float>(length - 4));
    updateReconstruction(clockHz);

    // Input pair, compressor and saturation, into the ring.
    const float x = pairStep(input1, input2, input);
    envIn = followEnvelope(std::fabs(x), envIn, attackCoef, releaseCoef);
    const float compressed = x / companderGain(envIn) * BbdCircuit::kCompressorGain;
    buffer[writePos] = saturate(compressed);

    const float y = readDelayed();
    writePos = writePos + 1 < length ? writePos + 1 : 0;

    // Reconstruction pair and expander.
    const float z = pairStep(output1, output2, y);
    envOut = followEnvelope(std::fabs(z), envOut, attackCoef, releaseCoef);
    const float expanded = companderGain(envOut) * z;
    return noiseOn ? expanded + nextNoise() : expanded;
}

float BbdLine::readDelayed() const
{
    float position = static_cast<float>(writePos) - delaySamples;
    // The delay is at most length - 4, so one wrap brings the position into the ring; rounding
    // may land it on `length` itself, which ringAt's modulo covers.
    if (position < 0.0f)
        position = position + static_cast<float>(length);
    const std::int64_t i = static_cast<std::int32_t>(position);
    const float t = position - static_cast<float>(i);
    return catmullRom(ringAt(i - 1), ringAt(i), ringAt(i + 1), ringAt(i + 2), t);
}

float BbdLine::ringAt(std::int64_t index) const
{
    return buffer[static_cast<std::size_t>((index + length) % length)];
}

float BbdLine::nextNoise()
{
    const std::uint32_t r1 = xorshiftStep(noiseState);
    const std::uint32_t r2 = xorshiftStep(r1);
    noiseState = r2;
    const float hiss = static_cast<float>(static_cast<std::int32_t>(r1)) * BbdCircuit::kHissGain;
    noiseFiltered = (1.0f - noiseCoef) * unitDraw(r2) + noiseCoef * noiseFiltered;
    return noiseFiltered * BbdCircuit::kNoiseGain + hiss;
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
