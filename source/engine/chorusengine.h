#pragma once

// The whole chorus as plain signal processing: the mono sum of a stereo block feeds two emulated
// bucket-brigade lines whose clocks follow two triangle LFOs a phase offset apart; the left line
// makes the left output, the right line the right output. No dry path.

#include "engine/bbdline.h"
#include "engine/chorusparams.h"

#include <cstdint>

namespace Zemlo {

constexpr double kNominalClockHz = 78769.0; // 6.5 ms through 1024 stages
constexpr double kToleranceSpread = 0.018;
constexpr std::uint32_t kLeftLineSeed = 0x1F2E3D4Cu;
constexpr std::uint32_t kRightLineSeed = 0x6A7B8C9Du;
constexpr double kLfoShapeSeconds = 0.006;
constexpr double kSmoothingSeconds = 0.025;
constexpr double kLowestLfoRateHz = 0.001;

class ChorusEngine
{
public:
    ChorusEngine();

    // Sizes both lines for the rate (<= 0 or NaN means kDefaultSampleRate) and resets. Any block
    // length may follow; `maxBlock` changes nothing. The only operation besides
    // setToleranceEnabled that takes memory. Without memory for the lines, blocks come out silent.
    void prepare(double sampleRate, std::int32_t maxBlock);

    // Empties both lines, restarts the LFO and sets the smoothed values to their targets.
    void reset();

    // New targets when any step differs; the smoothed values glide to them.
    void setParams(const ChorusParams& newParams);

    // Renders n samples. An output may be the same buffer as an input. Before a successful
    // prepare the outputs are silent and nothing changes; n < 1 does nothing at all.
    void process(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n);

    // The left line's delay of the last sample.
    float getDelayMs() const;

    // Draws the lines' component tolerances with kToleranceSpread (on) or none (off) and prepares
    // again at the present rate when the switch changes.
    void setToleranceEnabled(bool on);

    bool isPrepared() const { return left.hasRing() && right.hasRing(); }
    const ChorusParams& getParams() const { return params; }
    double getSampleRate() const { return sampleRate; }
    const BbdLine& leftLine() const { return left; }
    const BbdLine& rightLine() const { return right; }
    double getLfoPhase() const { return lfoPhase; }
    float getLfoLeft() const { return lfoLeft; }
    float getLfoRight() const { return lfoRight; }
    float getPhaseOffset() const { return phaseOffset; }
    float getTargetPhaseOffset() const { return targetPhaseOffset; }
    float getDepth() const { return depth; }
    float getTargetDepth() const { return targetDepth; }
    double getRate() const { return rate; }
    double getTargetRate() const { return targetRate; }
    float getSmoothCoef() const { return smoothCoef; }
    bool isToleranceEnabled() const { return toleranceEnabled; }

private:
    void updateTargets();
    void renderBlock(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n);

    ChorusParams params;
    double sampleRate = kDefaultSampleRate;
    BbdLine left;
    BbdLine right;
    double lfoSampleRate = kDefaultSampleRate;
    double lfoPhase = 0.0; // cycles, in [0, 1)
    float lfoShapeCoef = 1.0f;
    float phaseOffset = 0.5f;
    float targetPhaseOffset = 0.5f;
    float lfoLeft = 0.0f;
    float lfoRight = 0.0f;
    float depth = 0.0f;
    float targetDepth = kShallowDepth;
    double rate = 1.0;
    double targetRate = 1.0;
    float smoothCoef = 0.01f;
    bool noiseEnabled = true;
    bool toleranceEnabled = true;
};

} // namespace Zemlo
