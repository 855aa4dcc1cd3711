#include "engine/portablemath.h"

#include "engine/tanhkernel.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace Zemlo::PortableMath {

namespace {

using TanhKernel::kRoundingShift;

std::uint64_t bitsOf(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits)
{
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

constexpr int kExponentBias = 1023;
constexpr int kMantissaBits = 52;
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

// 2^e for a normal power of two, -1022 <= e <= 1023.
double powerOfTwo(int e)
{
    return fromBits(static_cast<std::uint64_t>(e + kExponentBias) << kMantissaBits);
}

struct ScalarDoubleOps
{
    static double splat(double x) { return x; }
    static double magnitude(double x) { return fromBits(bitsOf(x) & ~kSignBit); }
    static double lesserOf(double a, double b) { return a < b ? a : b; }
    static double powerOfTwo(double shifted)
    {
        return fromBits((bitsOf(shifted) << kMantissaBits) + (std::uint64_t{kExponentBias} << kMantissaBits));
    }
    static double withSignOf(double magnitude, double x)
    {
        return fromBits(bitsOf(magnitude) | (bitsOf(x) & kSignBit));
    }
};

// ---- Double-double arithmetic: a value carried as hi + lo, |lo| at most half an ulp of hi. ----

struct DoubleDouble
{
    double hi;
    double lo;
};

// a + b exactly, when a's exponent is at least b's (or either is 0).
DoubleDouble quickTwoSum(double a, double b)
{
    const double sum = a + b;
    return {sum, b - (sum - a)};
}

// a + b exactly, for any order of magnitude.
DoubleDouble twoSum(double a, double b)
{
    const double sum = a + b;
    const double bPart = sum - a;
    const double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

// x as two halves of 26 bits each (Veltkamp), so that products of halves are exact.
DoubleDouble split(double x)
{
    const double scaled = x * 134217729.0; // 2^27 + 1
    const double high = scaled - (scaled - x);
    return {high, x - high};
}

// a * b exactly (Dekker), for |a|, |b| below 2^995.
DoubleDouble twoProduct(double a, double b)
{
    const double product = a * b;
    const DoubleDouble as = split(a);
    const DoubleDouble bs = split(b);
    const double error = ((as.hi * bs.hi - product) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {product, error};
}

DoubleDouble add(DoubleDouble a, DoubleDouble b)
{
    const DoubleDouble sum = twoSum(a.hi, b.hi);
    return quickTwoSum(sum.hi, sum.lo + (a.lo + b.lo));
}

DoubleDouble multiply(DoubleDouble a, DoubleDouble b)
{
    const DoubleDouble product = twoProduct(a.hi, b.hi);
    return quickTwoSum(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

DoubleDouble multiply(DoubleDouble a, double b)
{
    const DoubleDouble product = twoProduct(a.hi, b);
    return quickTwoSum(product.hi, product.lo + a.lo * b);
}

DoubleDouble divide(double a, DoubleDouble b)
{
    const double quotient = a / b.hi;
    const DoubleDouble back = twoProduct(quotient, b.hi);
    const double remainder = ((a - back.hi) - back.lo) - quotient * b.lo;
    return quickTwoSum(quotient, remainder / b.hi);
}

// ---- Exponential ----

// Cody-Waite: kLn2High has few enough bits that k * kLn2High is exact for every k used here.
constexpr double kLn2High = 0x1.62e42ff000000p-1;
constexpr double kLn2Low = -0x1.718432a1b0e26p-35;
constexpr DoubleDouble kLn2 = {kLn2High, kLn2Low};
constexpr double kInverseLn2 = TanhKernel::kInverseLn2;

// Beyond these e^x is +inf, or rounds to 0; in between the scaling's own rounding decides.
constexpr double kExpOverflow = 709.79;
constexpr double kExpUnderflow = -745.2;

// e^r - 1 - r - r^2/2 for |r| <= ln2 / 2: the Taylor terms r^3/3! ... r^14/14!, whose truncation
// leaves a relative error below 2^-60.
double expCubicTail(double r)
{
    double q = 1.0 / 87178291200.0;
    q = q * r + 1.0 / 6227020800.0;
    q = q * r + 1.0 / 479001600.0;
    q = q * r + 1.0 / 39916800.0;
    q = q * r + 1.0 / 3628800.0;
    q = q * r + 1.0 / 362880.0;
    q = q * r + 1.0 / 40320.0;
    q = q * r + 1.0 / 5040.0;
    q = q * r + 1.0 / 720.0;
    q = q * r + 1.0 / 120.0;
    q = q * r + 1.0 / 24.0;
    q = q * r + 1.0 / 6.0;
    return (r * r) * r * q;
}

// 2^k * x for x near 1 and -1075 <= k <= 1024, rounded once: into the subnormals the scaling is
// split so that only its last step rounds.
double scaleByPowerOfTwo(double x, int k)
{
    if (k > 1023)
        return (x * powerOfTwo(k - 1)) * 2.0;
    if (k < -1021)
        return (x * powerOfTwo(k + 1000)) * 0x1p-1000;
    return x * powerOfTwo(k);
}

// e^(hi + lo), |lo| at most an ulp of hi.
double expOfSum(double hi, double lo)
{
    if (hi != hi)
        return hi;
    if (hi > kExpOverflow)
        return std::numeric_limits<double>::infinity();
    if (hi < kExpUnderflow)
        return 0.0;
    const double k = (hi * kInverseLn2 + kRoundingShift) - kRoundingShift;
    // hi - k ln2 = reduced + correction, the first part exact.
    const double reduced = hi - k * kLn2High;
    const double lowPart = k * kLn2Low;
    const double r = reduced - lowPart;
    const double correction = ((reduced - r) - lowPart) + lo;

    // e^(r + correction) = e^r (1 + correction), e^r = head + rest. head and its error make 1 + r
    // exactly, and r^2/2 is exact too: only the small terms from r^3 on are rounded.
    const double head = 1.0 + r;
    const DoubleDouble square = twoProduct(r, r);
    const double rest = (((1.0 - head) + r) + 0.5 * square.hi) + (0.5 * square.lo + expCubicTail(r));
    const double result = head + (rest + correction * (head + rest));
    return scaleByPowerOfTwo(result, static_cast<int>(k));
}

// ---- Logarithm, to double-double accuracy, for pow ----

constexpr DoubleDouble kOneThird = {0x1.5555555555555p-2, 0x1.5555555555555p-56};
constexpr double kSqrtHalf = 0x1.6a09e667f3bcdp-1;

// ln x for finite x > 0: x = 2^e m with m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh(f) with
// f = (m - 1) / (m + 1), |f| <= 0.172, and 2 atanh(f) = 2f (1 + f^2/3 + f^4/5 + ...). The leading
// terms are carried in double-double; the series from f^4/5 on, whose share of the result is below
// 2^-12, in double.
DoubleDouble logOf(double x)
{
    int e = 0;
    if (x < 0x1p-1022) { // subnormal: make it normal first
        x = x * 0x1p54;
        e = -54;
    }
    const std::uint64_t bits = bitsOf(x);
    e += static_cast<int>(bits >> kMantissaBits) - kExponentBias;
    double m = fromBits((bits & kMantissaMask) | (std::uint64_t{kExponentBias} << kMantissaBits)); // [1, 2)
    if (m > 2.0 * kSqrtHalf) {
        m = m * 0.5;
        e += 1;
    }

    const double numerator = m - 1.0;                     // exact
    const DoubleDouble denominator = quickTwoSum(1.0, m); // m + 1, exact
    const DoubleDouble f = divide(numerator, denominator);
    const DoubleDouble f2 = multiply(f, f);

    const double s = f2.hi;
    double v = 1.0 / 25.0;
    v = v * s + 1.0 / 23.0;
    v = v * s + 1.0 / 21.0;
    v = v * s + 1.0 / 19.0;
    v = v * s + 1.0 / 17.0;
    v = v * s + 1.0 / 15.0;
    v = v * s + 1.0 / 13.0;
    v = v * s + 1.0 / 11.0;
    v = v * s + 1.0 / 9.0;
    v = v * s + 1.0 / 7.0;
    v = v * s + 1.0 / 5.0;
    // u = 1/3 + f^2/5 + f^4/7 + ...
    const DoubleDouble u = add(kOneThird, multiply(f2, v));
    const DoubleDouble twoF = {2.0 * f.hi, 2.0 * f.lo};
    const DoubleDouble lnM = add(twoF, multiply(multiply(twoF, f2), u));

    const double exponent = static_cast<double>(e);
    const DoubleDouble eLn2 = quickTwoSum(exponent * kLn2.hi, exponent * kLn2.lo); // first product exact
    return add(eLn2, lnM);
}

// ---- Sine and cosine ----

// pi/2 in three parts; the first two have 33 bits, so their products with a quadrant count below
// 2^20 are exact.
constexpr double kHalfPi1 = 0x1.921fb54400000p+0;
constexpr double kHalfPi2 = 0x1.0b4611a600000p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// Below this sin x rounds to x and cos x to 1.
constexpr double kTinyAngle = 0x1p-27;

// x = n pi/2 + (hi + lo), |hi + lo| <= pi/4 (a hair more at the rounding's edges).
struct ReducedAngle
{
    int quadrant; // n mod 4
    double hi;
    double lo;
};

ReducedAngle reduce(double x)
{
    const double shifted = x * kTwoOverPi + kRoundingShift;
    const double n = shifted - kRoundingShift;
    const double r1 = x - n * kHalfPi1; // exact
    const double part2 = n * kHalfPi2;  // exact
    const double r2 = r1 - part2;
    const double r2Error = (r1 - r2) - part2;
    const double part3 = n * kHalfPi3 - r2Error;
    const double hi = r2 - part3;
    const double lo = (r2 - hi) - part3;
    return {static_cast<int>(bitsOf(shifted) & 3u), hi, lo};
}

// sin(hi + lo) for |hi + lo| <= pi/4: hi - hi^3/3! + hi^5 (1/5! - hi^2/7! + ... + hi^12/17!) + lo cos hi,
// with hi - hi^3/3! carried in double-double. The truncation's relative error is below 2^-62.
double sinOfReduced(double hi, double lo)
{
    const DoubleDouble z = twoProduct(hi, hi);
    DoubleDouble cube = twoProduct(hi, z.hi);
    cube.lo = cube.lo + hi * z.lo;
    const double cubeTerm = cube.hi / -6.0;
    const DoubleDouble back = twoProduct(cubeTerm, -6.0);
    const double cubeTermError = (((cube.hi - back.hi) - back.lo) + cube.lo) / -6.0;

    double q = 1.0 / 355687428096000.0;
    q = q * z.hi - 1.0 / 1307674368000.0;
    q = q * z.hi + 1.0 / 6227020800.0;
    q = q * z.hi - 1.0 / 39916800.0;
    q = q * z.hi + 1.0 / 362880.0;
    q = q * z.hi - 1.0 / 5040.0;
    q = q * z.hi + 1.0 / 120.0;
    const double fifthAndUp = (cube.hi * z.hi) * q;

    const DoubleDouble head = quickTwoSum(hi, cubeTerm);
    return head.hi + (head.lo + ((cubeTermError + fifthAndUp) + (lo - (0.5 * z.hi) * lo)));
}

// cos(hi + lo) for |hi + lo| <= pi/4: 1 - hi^2/2 + hi^4 (1/4! - hi^2/6! + ... + hi^14/18!) - lo hi,
// with hi^2 and 1 - hi^2/2 carried exactly. The truncation's relative error is below 2^-68.
double cosOfReduced(double hi, double lo)
{
    const DoubleDouble z = twoProduct(hi, hi);
    const double half = 0.5 * z.hi;
    const double halfError = 0.5 * z.lo;
    const double head = 1.0 - half;
    double q = 1.0 / 6402373705728000.0;
    q = q * z.hi - 1.0 / 20922789888000.0;
    q = q * z.hi + 1.0 / 87178291200.0;
    q = q * z.hi - 1.0 / 479001600.0;
    q = q * z.hi + 1.0 / 3628800.0;
    q = q * z.hi - 1.0 / 40320.0;
    q = q * z.hi + 1.0 / 720.0;
    q = q * z.hi - 1.0 / 24.0;
    const double tail = (((1.0 - head) - half) - halfError) + ((z.hi * z.hi) * -q - hi * lo);
    return head + tail;
}

// sin of the angle quadrant quarter turns past the reduced one.
double sinInQuadrant(int quadrant, double hi, double lo)
{
    switch (quadrant & 3) {
    case 0:
        return sinOfReduced(hi, lo);
    case 1:
        return cosOfReduced(hi, lo);
    case 2:
        return -sinOfReduced(hi, lo);
    default:
        return -cosOfReduced(hi, lo);
    }
}

bool isReducible(double x)
{
    return ScalarDoubleOps::magnitude(x) <= kLargestTrigArgument; // false for NaN
}

} // namespace

float tanhf(float x)
{
    return static_cast<float>(TanhKernel::tanhOfWidened<ScalarDoubleOps>(static_cast<double>(x)));
}

double exp(double x)
{
    return expOfSum(x, 0.0);
}

double sin(double x)
{
    if (!isReducible(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (ScalarDoubleOps::magnitude(x) < kTinyAngle)
        return x;
    const ReducedAngle a = reduce(x);
    return sinInQuadrant(a.quadrant, a.hi, a.lo);
}

double cos(double x)
{
    if (!isReducible(x))
        return std::numeric_limits<double>::quiet_NaN();
    if (ScalarDoubleOps::magnitude(x) < kTinyAngle)
        return 1.0;
    const ReducedAngle a = reduce(x);
    return sinInQuadrant(a.quadrant + 1, a.hi, a.lo);
}

double pow(double base, double exponent)
{
    if (exponent == 0.0 || base == 1.0)
        return 1.0;
    if (!(base >= 0.0) || exponent != exponent)
        return std::numeric_limits<double>::quiet_NaN();
    if (base == 0.0)
        return exponent > 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    if (base == std::numeric_limits<double>::infinity())
        return exponent > 0.0 ? base : 0.0;
    const DoubleDouble lnBase = logOf(base);
    // Outside the exponential's range the product needs no more than its leading part, which also
    // keeps the exact product below from overflowing its splitting.
    const double estimate = exponent * lnBase.hi;
    if (estimate > kExpOverflow || estimate < kExpUnderflow)
        return expOfSum(estimate, 0.0);
    const DoubleDouble product = multiply(lnBase, exponent);
    return expOfSum(product.hi, product.lo);
}

} // namespace Zemlo::PortableMath
