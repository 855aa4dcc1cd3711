#include "plugin/scratchbuffers.h"

namespace Zemlo {

void ScratchBuffers::resize(std::int32_t length)
{
    const std::int32_t n = length > 0 ? length : kDefaultLength;
    // Both are built before either is replaced, so a failed allocation keeps the two the same length.
    std::vector<float> newIn(static_cast<std::size_t>(n), 0.0f);
    std::vector<float> newOut(static_cast<std::size_t>(n), 0.0f);
    scratchIn.swap(newIn);
    scratchOut.swap(newOut);
}

void ScratchBuffers::foldToMono(float* left, const float* right, std::int32_t numSamples)
{
    for (std::int32_t i = 0; i < numSamples; ++i)
        left[i] = (left[i] + right[i]) * 0.5f;
}

} // namespace Zemlo
