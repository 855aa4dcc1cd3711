#pragma once

// Peak followers and the meter scale behind the three read-only meter parameters.

#include <atomic>
#include <cmath>

namespace Zemlo {

// Per-sample fall of a peak follower: about 192 dB a second at 44.1 kHz.
constexpr float kPeakDecay = 0.9995f;

static_assert(std::atomic<float>::is_always_lock_free, "peaks are shared with the audio thread");

// Only the audio thread writes a peak while blocks run, so a load followed by a store is enough;
// relaxed order keeps them plain moves in the per-sample loop (no other data hangs on a peak).
// A sample equal to the peak, or a NaN, lets the peak fall.
inline void updatePeak(float x, std::atomic<float>& peak)
{
    const float magnitude = std::fabs(x);
    const float current = peak.load(std::memory_order_relaxed);
    const float next = magnitude > current ? magnitude : current * kPeakDecay;
    peak.store(next, std::memory_order_relaxed);
}

// Normalised meter value of a linear peak: -72 dB and below give 0, +12 dB and above give 1.
float meterValue(float peak);

} // namespace Zemlo
