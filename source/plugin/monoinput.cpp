/*
 * Averages left and right per sample, zeroing subnormals before the sum and non-audio results
 * after it.
 */
#include "plugin/monoinput.h"

namespace Zemlo {

void mixToMono(const float* left, const float* right, float* mono, std::int32_t numSamples)
{
    for (std::int32_t i = 0; i < numSamples; ++i)
        mono[i] = audioOrSilence((subnormalAsZero(left[i]) + subnormalAsZero(right[i])) * 0.5f);
}

} // namespace Zemlo
