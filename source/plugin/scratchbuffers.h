#pragma once

// Per-block arrays of the processor beside the host's buses: the mono line that the engine and the
// input meter hear, and the engine's right output when the output bus has one channel.

#include <cstdint>
#include <vector>

namespace Zemlo {

class ScratchBuffers
{
public:
    // Block length assumed when the host names no maximum.
    static constexpr std::int32_t kDefaultLength = 4096;

    // Both arrays become `length` zeros (kDefaultLength for 0 or less). Throws std::bad_alloc when
    // memory runs out, and then leaves both arrays as they were.
    void resize(std::int32_t length);

    // left[i] becomes (left[i] + right[i]) / 2: the engine's two outputs folded onto the one
    // channel of a mono output bus.
    static void foldToMono(float* left, const float* right, std::int32_t numSamples);

    std::int32_t length() const { return static_cast<std::int32_t>(scratchIn.size()); }
    float* in() { return scratchIn.data(); }
    float* out() { return scratchOut.data(); }

private:
    std::vector<float> scratchIn;  // the engine's mono input, (left + right) / 2, taken before it runs
    std::vector<float> scratchOut; // the engine's right output under a mono output bus
};

} // namespace Zemlo
