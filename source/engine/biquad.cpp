/*
 * Works out a section's low-pass coefficients from rate, cutoff and Q, holding the cutoff in range
 * first and dividing each coefficient by 1 + alpha so that a0 is 1.
 */
#include "engine/biquad.h"

#include "engine/portablemath.h"

namespace Zemlo {

namespace {

double usableCutoff(double sampleRate, double cutoffHz)
{
    const double highest = 0.45 * sampleRate;
    if (cutoffHz > highest)
        return highest;
    return cutoffHz > 1.0 ? cutoffHz : 1.0; // NaN gives 1 Hz
}

} // namespace

void Biquad::designLowpass(double sampleRate, double cutoffHz, double q)
{
    // Radians per sample; 1000 Hz at 48000 Hz gives about 0.131.
    const double w = usableCutoff(sampleRate, cutoffHz) * 6.283185307179586 / sampleRate;
    const double sinW = PortableMath::sin(w);
    const double cosW = PortableMath::cos(w);
    const double alpha = sinW * (0.5 / q);
    const double inv = 1.0 / (alpha + 1.0);
    b0 = (1.0 - cosW) * 0.5 * inv;
    b2 = b0;
    b1 = (1.0 - cosW) * inv;
    a1 = (cosW * -2.0) * inv;
    a2 = (1.0 - alpha) * inv;
}

} // namespace Zemlo
