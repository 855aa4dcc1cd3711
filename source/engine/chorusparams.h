#pragma once

// The three user parameters as the steps of their controls, and what each step means to the sound.

#include <cstdint>

namespace Zemlo {

constexpr std::int32_t kMaxStep = 64;     // Speed and Mode: 65 positions
constexpr std::int32_t kMaxDepthStep = 1; // Depth: shallow or deep

constexpr std::int32_t kDefaultSpeedStep = 32;
constexpr std::int32_t kDefaultDepthStep = 0;
constexpr std::int32_t kDefaultModeStep = 64;

// Relative swing of a line's clock around its nominal clock.
constexpr float kShallowDepth = 0.10f;
constexpr float kDeepDepth = 0.26f;

struct ChorusParams
{
    std::int32_t speedStep = kDefaultSpeedStep; // 0 .. kMaxStep, 0.05 Hz .. 10 Hz
    std::int32_t depthStep = kDefaultDepthStep; // 0 shallow, 1 deep
    std::int32_t modeStep = kDefaultModeStep;   // 0 .. kMaxStep, vibrato .. full chorus
};

inline bool operator==(const ChorusParams& a, const ChorusParams& b)
{
    return a.speedStep == b.speedStep && a.depthStep == b.depthStep && a.modeStep == b.modeStep;
}

inline bool operator!=(const ChorusParams& a, const ChorusParams& b)
{
    return !(a == b);
}

// The step a normalised value selects on a scale of 0 .. topStep: trunc(value x topStep + 0.5),
// limited to the scale, and step 0 for not-a-number. The processor plays this step and the value
// texts name it, so both must come from here.
std::int32_t normalizedToStep(double value, std::int32_t topStep);

// The normalised value that stands for a step: step / topStep.
double stepToNormalized(std::int32_t step, std::int32_t topStep);

// A stored Speed or Mode position on a scale of `positionCount` positions (at least 2), as a step
// of today's 0 .. kMaxStep: the position is limited to the scale and, on another scale, rescaled
// to position x kMaxStep / (positionCount - 1), truncating.
std::int32_t positionToStep(std::int32_t position, std::int32_t positionCount);

// LFO rate in Hz, 0.05 * 200^(step / 64). The step is not clamped: its range is the caller's duty.
double speedStepToHz(std::int32_t speedStep);

// kDeepDepth for step 1; every other step is shallow.
float depthStepToDepth(std::int32_t depthStep);

// Phase lead of the right LFO in cycles: step / 128 with the step clamped to 0 .. kMaxStep.
float modeStepToPhaseOffset(std::int32_t modeStep);

} // namespace Zemlo
