#pragma once

// The engine's mono input: the mean of the host's left and right input, with every sample that is
// not audio read as silence, so that nothing a host or an upstream plug-in hands over can leave the
// engine's state unusable or slow.

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Zemlo {

// The loudest sample read as it is: 2^20, about +120 dBFS, far beyond any level audio reaches and
// still one the engine's compressor comes back from in under a second.
constexpr float kLoudestInput = 1048576.0f;

// The sample itself when it is a normal number up to kLoudestInput in magnitude; otherwise (zero,
// NaN, infinities, louder samples, subnormals) +0. NaN or an infinity would stay in the engine's
// filters and envelopes for good, and a louder sample holds its compressor down for seconds;
// subnormal operands make its arithmetic many times slower.
inline float audioOrSilence(float sample)
{
    const float magnitude = std::fabs(sample);
    // Bitwise, not short-circuit: no branch per sample, so the loop runs in vector registers.
    const bool isAudio = (magnitude >= FLT_MIN) & (magnitude <= kLoudestInput);
    return isAudio ? sample : 0.0f;
}

// +0 for a subnormal sample (and for NaN and -0), so that no arithmetic sees one: adding or halving
// subnormals costs the processor a microcode assist each time.
inline float subnormalAsZero(float sample)
{
    return std::fabs(sample) >= FLT_MIN ? sample : 0.0f;
}

// mono[i] = audioOrSilence((left[i] + right[i]) * 0.5), in single precision, with subnormal
// samples of either channel taken as zero first: for ordinary input the engine's own mono sum, bit
// for bit, but for the sign of a zero, which the engine's output does not depend on. `mono` may be
// neither input.
void mixToMono(const float* left, const float* right, float* mono, std::int32_t numSamples);

} // namespace Zemlo
