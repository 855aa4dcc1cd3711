#pragma once

// One second-order filter section in transposed direct form II, in double precision.

namespace Zemlo {

struct Biquad
{
    // Pass-through until designed.
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0; // feedback, normalised so that a0 = 1
    double a2 = 0.0;
    double z1 = 0.0;
    double z2 = 0.0;

    // Cookbook low-pass; the cutoff is held in [1 Hz, 0.45 * sampleRate]. Leaves the state alone.
    void designLowpass(double sampleRate, double cutoffHz, double q);

    double step(double x)
    {
        const double y = b0 * x + z1;
        z1 = (b1 * x - a1 * y) + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    void clearState()
    {
        z1 = 0.0;
        z2 = 0.0;
    }
};

} // namespace Zemlo
