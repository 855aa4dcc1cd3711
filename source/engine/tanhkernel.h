#pragma once

// The saturation's hyperbolic tangent, worked out in double precision for a single-precision
// argument. One text serves a single value (PortableMath::tanhf) and the two lines' values side by
// side in SSE2 lanes (SsePairLanes::tanh): `Ops` supplies the few operations that are not plain
// arithmetic, each the same IEEE operation in either form, so both give the same bits.
//
// tanh|x| = m / (m + 2) with m = e^(2|x|) - 1. With 2|x| = k ln2 + r, |r| <= ln2 / 2,
// m = 2^k (e^r - 1) + (2^k - 1), and e^r - 1 = r + r^2 (1/2! + r/3! + ... + r^7/9!), whose
// truncation leaves a relative error below 2^-35. Near 0 (k = 0) m is e^r - 1 itself, with no
// cancellation, so tanh x keeps its relative accuracy down to the smallest subnormal argument. The
// double result is off by far less than the single-precision rounding that follows.
//
// Ops provides, for its type D: splat(double); magnitude(D) (|x|); lesserOf(a, b) (a < b ? a : b,
// so b when either is NaN); powerOfTwo(s) (2^k, for s = y + kRoundingShift with k = round(y) the
// integer in the low bits of s, -1022 <= k <= 1023); withSignOf(m, x) (m, non-negative, with the sign
// bit of x).

// The kernel belongs inside its caller's sample loop, where the compiler's own judgement could make
// it a call and move its constants through memory on every sample.
#if defined(_MSC_VER)
#define ZEMLO_ALWAYS_INLINE __forceinline
#else
#define ZEMLO_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

namespace Zemlo::TanhKernel {

// Adding 1.5 * 2^52 to |y| < 2^51 leaves y rounded to an integer in the low bits of the mantissa.
constexpr double kRoundingShift = 0x1.8p52;

// At 9.5, 1 - tanh is below 2^-25 and tanh rounds to 1 in single precision; holding the argument
// there keeps 2^k in range.
constexpr double kSaturated = 9.5;

constexpr double kInverseLn2 = 0x1.71547652b82fep+0;
constexpr double kLn2 = 0x1.62e42fefa39efp-1;

template <class Ops, class D>
ZEMLO_ALWAYS_INLINE D tanhOfWidened(D x)
{
    const D a = Ops::lesserOf(Ops::splat(kSaturated), Ops::magnitude(x)); // NaN stays NaN
    const D u = a + a;
    const D shifted = u * Ops::splat(kInverseLn2) + Ops::splat(kRoundingShift);
    const D k = shifted - Ops::splat(kRoundingShift);
    const D r = u - k * Ops::splat(kLn2);

    D q = Ops::splat(1.0 / 362880.0);
    q = q * r + Ops::splat(1.0 / 40320.0);
    q = q * r + Ops::splat(1.0 / 5040.0);
    q = q * r + Ops::splat(1.0 / 720.0);
    q = q * r + Ops::splat(1.0 / 120.0);
    q = q * r + Ops::splat(1.0 / 24.0);
    q = q * r + Ops::splat(1.0 / 6.0);
    q = q * r + Ops::splat(0.5);
    const D expm1OfR = (r * r) * q + r;

    const D scale = Ops::powerOfTwo(shifted);
    const D m = scale * expm1OfR + (scale - Ops::splat(1.0));
    return Ops::withSignOf(m / (m + Ops::splat(2.0)), x);
}

} // namespace Zemlo::TanhKernel
