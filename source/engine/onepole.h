#pragma once

namespace Zemlo {

// Coefficient of a one-pole smoother with time constant `seconds` at `sampleRate`: the fraction of
// the remaining distance covered per sample. 1 (follow at once) when the time constant is a sample
// or shorter.
float onePoleCoefficient(double sampleRate, double seconds);

} // namespace Zemlo
