#pragma once

// Peak followers and the meter scale behind the three read-only meter parameters.

#include <cmath>

namespace Zemlo {

// Per-sample fall of a peak follower: about 192 dB a second at 44.1 kHz.
constexpr float kPeakDecay = 0.9995f;

// One sample of a peak follower: a greater magnitude is taken; anything else, an equal sample or a
// NaN included, lets the peak fall by kPeakDecay.
inline void updatePeak(float x, float& peak)
{
    const float magnitude = std::fabs(x);
    peak = magnitude > peak ? magnitude : peak * kPeakDecay;
}

// Normalised meter value of a linear peak: -72 dB and below give 0, +12 dB and above give 1.
float meterValue(float peak);

} // namespace Zemlo
