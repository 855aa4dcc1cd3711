#pragma once

// One emulated bucket-brigade delay line as a chorus uses it: input low-pass pair, compressor,
// saturation, a ring of samples standing in for the stages, Catmull-Rom read-out at the delay of
// the current clock, reconstruction low-pass pair that follows the clock, expander, noise and hiss.

#include "engine/biquad.h"

#include <cstdint>
#include <vector>

namespace Zemlo {

// The rate assumed before a host names one, and in place of a rate that is not usable.
constexpr double kDefaultSampleRate = 44100.0;

// A rate that is not greater than 0 (NaN included) falls back to kDefaultSampleRate.
inline double usableSampleRate(double sampleRate)
{
    return sampleRate > 0.0 ? sampleRate : kDefaultSampleRate;
}

// Coefficient of a one-pole smoother with time constant `seconds` at `sampleRate`: the fraction of
// the remaining distance covered per sample. 1 (follow at once) when the time constant is a sample
// or shorter. The line's envelopes use it, and so do the engine's smoothing and LFO shaping.
float onePoleCoefficient(double sampleRate, double seconds);

constexpr std::int32_t kBbdStages = 1024; // delay = stages / (2 * clock)
constexpr double kMinClockHz = 10000.0;
constexpr double kMaxClockHz = 100000.0;
constexpr double kInitialClockHz = 85000.0;
constexpr std::uint32_t kNoiseSeedMix = 0x5BF03634u;

// 1024 stages at the slowest clock hold 0.0512 s.
constexpr double kLongestDelaySeconds = 0.0512;
constexpr std::int32_t kRingMargin = 8;

constexpr double kInputCutoffHz = 11000.0;
constexpr double kReconstructionCutoffPerClock = 0.15;
constexpr double kRedesignThreshold = 0.01; // relative cutoff move that redesigns the reconstruction
// Q of the two sections of a pair: together a fourth-order Butterworth low-pass.
constexpr double kFirstSectionQ = 0.5412;
constexpr double kSecondSectionQ = 1.3066;

constexpr double kEnvelopeAttackSeconds = 0.0012;
constexpr double kEnvelopeReleaseSeconds = 0.055;
constexpr float kEnvelopeFloor = 1e-6f;

namespace BbdCircuit {

constexpr float kCompanderScale = 5.5555553f; // nearest float to 1 / 0.18
constexpr float kCompanderFloor = 1e-4f;
constexpr float kCompressorGain = 0.7407407f; // nearest float to 1 / 1.35
constexpr float kPositiveDrive = 1.18f;
constexpr float kNegativeDrive = 1.0f;
constexpr float kSaturationGain = 1.35f;
constexpr float kNoiseGain = 5.5e-5f;
constexpr float kHissGain = 1.3969839e-15f; // 3e-6 per full-scale generator output

static_assert(kCompanderScale == static_cast<float>(1.0 / 0.18), "compander scale");
static_assert(kCompressorGain == static_cast<float>(1.0 / 1.35), "compressor gain");
static_assert(kHissGain == static_cast<float>(3e-6 * 0x1p-31), "hiss gain");

} // namespace BbdCircuit

struct BbdLine
{
    BbdLine() = default;

    // Sets the line up for a sample rate (<= 0 or NaN means kDefaultSampleRate): draws the clock and
    // filter tolerances, spread by `tolerance`, from `seed`, reseeds the noise, sizes and zeroes the
    // ring, designs the filters and resets. The only operation that takes memory; when the ring
    // cannot be had the line is left without one and ticks as silence.
    void init(double sampleRate, std::uint32_t seed, double tolerance);

    // One sample through the line; `lfo` times `depth` is the relative clock change. Without a ring
    // the result is 0 and nothing changes. The engine runs its two lines through BbdLineGroup,
    // which computes what this computes, two lines at once.
    float tick(float input, float lfo, double depth, bool noiseOn);

    void clear();
    // clear, plus envelopes, filter states and the noise low-pass back to their start. The noise
    // generator goes on where it stood.
    void reset();

    // Redesigns the reconstruction pair when its cutoff has moved by kRedesignThreshold or more.
    void updateReconstruction(double clock);

    bool hasRing() const { return !buffer.empty(); }

    std::vector<float> buffer;
    double sampleRate = kDefaultSampleRate;
    std::int32_t stages = kBbdStages;
    std::int32_t length = 1;
    std::int32_t writePos = 0;
    double clockHz = kInitialClockHz; // of the last tick
    float delaySamples = 64.0f;       // of the last tick
    float envIn = kEnvelopeFloor;     // compressor
    float envOut = kEnvelopeFloor;    // expander
    float attackCoef = 1.0f;
    float releaseCoef = 1.0f;
    Biquad input1;
    Biquad input2;
    Biquad output1;
    Biquad output2;
    double lastReconCutoff = 0.0; // 0: never designed
    std::uint32_t noiseState = 0x9E3779B9u;
    float noiseFiltered = 0.0f;
    float noiseCoef = 0.0f;
    double filterSampleRate = kDefaultSampleRate;
    double nominalClockHz = kInitialClockHz; // clock at LFO value 0, set by the owner
    double clockTolerance = 1.0;
    double filterTolerance = 1.0;

private:
    void drawTolerances(std::uint32_t seed, double tolerance);
    void allocateRing(double rate);
    // Catmull-Rom read-out of the ring delaySamples behind writePos.
    float readDelayed() const;
    // The ring's sample at index modulo length, for index from -1 to length + 2.
    float ringAt(std::int64_t index) const;
    // The low-passed noise plus the hiss; advances the generator two steps.
    float nextNoise();
};

} // namespace Zemlo
