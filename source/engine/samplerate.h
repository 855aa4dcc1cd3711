#pragma once

namespace Zemlo {

// The rate assumed before a host names one, and in place of a rate that is not usable.
constexpr double kDefaultSampleRate = 44100.0;

// A rate that is not greater than 0 (NaN included) falls back to kDefaultSampleRate.
inline double usableSampleRate(double sampleRate)
{
    return sampleRate > 0.0 ? sampleRate : kDefaultSampleRate;
}

} // namespace Zemlo
