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

// A peak under this level, -100 dB, far below the meter's floor, shows as 0 whatever its value, and
// a follower lets it go to silence. Left to fall, it would reach the subnormal numbers after some
// 150 000 samples and stay there (rounding holds a small enough subnormal at its value), each
// product costing a microcode assist on every silent sample from then on.
constexpr float kSilentPeak = 1e-5f;

// The peak a follower carries into the next block: 0 under kSilentPeak. Once a block is enough: the
// decay from kSilentPeak would need a block of some 150 000 samples to reach the subnormals.
inline float peakCarriedOver(float peak)
{
    return peak >= kSilentPeak ? peak : 0.0f;
}

// Normalised meter value of a linear peak: -72 dB and below give 0, +12 dB and above give 1.
float meterValue(float peak);

} // namespace Zemlo
