#pragma once

// The engine's elementary functions, the same bits on every platform. Platform maths libraries
// differ in the last bits of tanh, exp, sin, cos and pow, and so the chorus would sound the same but
// not be the same from one system to the next. These are built only from IEEE additions,
// subtractions, multiplications, divisions and exact scalings by powers of two, in a fixed order;
// with SSE2 arithmetic and no contraction of multiplies and adds (the project's -ffp-contract=off)
// every compiler and optimisation level evaluates them alike.
//
// Each result lies within 1 ulp of the exact value (tests/engine/portablemath_test.cpp measures the
// error); most are the correctly rounded value.

namespace Zemlo::PortableMath {

// Hyperbolic tangent of a single-precision value. NaN gives NaN, +-inf gives +-1.
float tanhf(float x);

// e^x. Overflows to +inf above about 709.78, underflows through the subnormals to 0 below about
// -745.13; NaN gives NaN.
double exp(double x);

// Sine and cosine of x radians, for |x| up to kLargestTrigArgument; beyond it (and for NaN and
// the infinities) the result is NaN. The filter designs take angles in [0, 0.9 pi].
double sin(double x);
double cos(double x);
// 2^19 quarter turns: the reduction by multiples of pi/2 is exact up to here.
constexpr double kLargestTrigArgument = 823549.0;

// base^exponent for base >= 0, with the special cases of C's pow there (anything^0 = 1, 1^anything
// = 1, 0 and infinity as bases and exponents, NaN otherwise propagating). A negative base gives
// NaN: the engine raises only positive constants.
double pow(double base, double exponent);

} // namespace Zemlo::PortableMath
