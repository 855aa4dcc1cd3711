/*
 * Turns a smoother's time constant into its per-sample coefficient, 1 - e^(-1 / samples), through
 * PortableMath's exp so every platform gets the same bits.
 */
#include "engine/onepole.h"

#include "engine/portablemath.h"

namespace Zemlo {

float onePoleCoefficient(double sampleRate, double seconds)
{
    const double samples = sampleRate * seconds;
    // Example: 48000 Hz and 0.01 s give 480 samples, so 1 - e^(-1/480), about 0.00208. A NaN
    // product fails this test and gives 1.
    if (samples > 1.0)
        return static_cast<float>(1.0 - PortableMath::exp(-1.0 / samples));
    return 1.0f;
}

} // namespace Zemlo
