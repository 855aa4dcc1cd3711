// The engine's own elementary functions: within 1 ulp of the exact value over the ranges the engine
// uses and well beyond, the special values of their C counterparts, the paired tanh equal to the
// single one, and pinned output bits, which must come out the same on every platform.
//
// The exact values come from the long double functions (64-bit significands, eleven bits more than
// a double's) and, for the single-precision tanh, from the double one. Only glibc's long double
// functions are accurate enough for that everywhere (others, built on the x87's own sine, lose
// accuracy next to multiples of pi/2): elsewhere the double-precision sweeps are skipped, and the
// pinned bits show that the results are the ones measured here.

#include "engine/portablemath.h"
#include "engine/ssepairlanes.h"
#include "hosting/testsignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace Zemlo::Testing {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kInfF = std::numeric_limits<float>::infinity();

// The error of `value` in units in the last place of the exact result, for a format with
// `mantissaBits` stored bits whose smallest normal exponent is `minExponent`.
double ulpError(long double value, long double exact, int mantissaBits, int minExponent)
{
    int exponent = 0;
    std::frexp(static_cast<double>(std::fabs(exact)), &exponent);
    const int ulpExponent = (exponent - 1 < minExponent ? minExponent : exponent - 1) - mantissaBits;
    return static_cast<double>(std::fabs(value - exact) / std::ldexp(1.0L, ulpExponent));
}

double floatUlpError(float value, double exact)
{
    return ulpError(value, exact, 23, -126);
}

double doubleUlpError(double value, long double exact)
{
    return ulpError(value, exact, 52, -1022);
}

bool hasAccurateLongDoubleFunctions()
{
#if defined(__GLIBC__)
    return true;
#else
    return false;
#endif
}

constexpr const char* kNoExactReference
    = "this platform's long double functions are not exact enough to measure against";

// The largest error of a sweep, and where it was.
struct WorstError
{
    const char* what;
    double ulps = 0.0;
    double at = 0.0;
    long count = 0;

    void add(double error, double argument)
    {
        ++count;
        if (error > ulps || error != error) {
            ulps = error;
            at = argument;
        }
    }

    void report() const
    {
        std::printf("%s: max error %.4f ulp (at %a) over %ld arguments\n", what, ulps, at, count);
        EXPECT_LE(ulps, 1.0) << what << " at " << at;
    }
};

// Deterministic doubles, uniform in [low, high).
class Sweep
{
public:
    explicit Sweep(std::uint64_t seed) : state(seed | 1u) {}

    double next(double low, double high)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return low + (high - low) * (static_cast<double>(state >> 11) * 0x1p-53);
    }

private:
    std::uint64_t state;
};

float floatFromBits(std::uint32_t bits)
{
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Every `stride`-th float from `from` up to `to` (bit patterns of non-negative floats), and its
// negative.
template <class Check>
void forFloats(std::uint32_t from, std::uint32_t to, std::uint32_t stride, Check check)
{
    for (std::uint64_t bits = from; bits <= to; bits += stride) {
        const float x = floatFromBits(static_cast<std::uint32_t>(bits));
        check(x);
        check(-x);
    }
}

TEST(PortableMath, TanhfIsWithinOneUlp)
{
    WorstError worst{"tanhf"};
    const auto check = [&worst](float x) {
        worst.add(floatUlpError(PortableMath::tanhf(x), std::tanh(static_cast<double>(x))), x);
    };
    const std::uint32_t twenty = TestSignals::bitsOf(20.0f);
    const std::uint32_t tiny = TestSignals::bitsOf(0x1p-12f);
    forFloats(tiny, twenty, 37, check);                          // [2^-12, 20] densely
    forFloats(0, tiny, 4099, check);                             // the small range, subnormals too
    forFloats(twenty, TestSignals::bitsOf(3e38f), 65537, check); // saturation
    worst.report();
}

TEST(PortableMath, TanhfIsOddAndKeepsTheSpecialValues)
{
    forFloats(0, TestSignals::bitsOf(40.0f), 997, [](float x) {
        ASSERT_EQ(TestSignals::bitsOf(PortableMath::tanhf(-x)), TestSignals::bitsOf(-PortableMath::tanhf(x)))
            << x;
    });
    EXPECT_EQ(TestSignals::bitsOf(PortableMath::tanhf(0.0f)), TestSignals::bitsOf(0.0f));
    EXPECT_EQ(TestSignals::bitsOf(PortableMath::tanhf(-0.0f)), TestSignals::bitsOf(-0.0f));
    EXPECT_EQ(PortableMath::tanhf(kInfF), 1.0f);
    EXPECT_EQ(PortableMath::tanhf(-kInfF), -1.0f);
    EXPECT_EQ(PortableMath::tanhf(9.0f), std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(PortableMath::tanhf(9.1f), 1.0f);
    EXPECT_EQ(PortableMath::tanhf(0x1p-149f), 0x1p-149f);
    EXPECT_TRUE(std::isnan(PortableMath::tanhf(std::numeric_limits<float>::quiet_NaN())));
}

// The two lines' tanh runs in SSE2 lanes; each lane must give the single function's bits.
TEST(PortableMath, PairedTanhGivesTheBitsOfTheSingleOne)
{
    const float specials[] = {0.0f, -0.0f, kInfF, -kInfF, 0x1p-149f, 9.5f, -9.5f, 1e30f};
    for (const float x : specials) {
        const FloatPair pair = SsePairLanes::tanh({_mm_setr_ps(x, -x, 0.0f, 0.0f)});
        EXPECT_EQ(TestSignals::bitsOf(SsePairLanes::laneValue(pair, 0)),
                  TestSignals::bitsOf(PortableMath::tanhf(x)))
            << x;
        EXPECT_EQ(TestSignals::bitsOf(SsePairLanes::laneValue(pair, 1)),
                  TestSignals::bitsOf(PortableMath::tanhf(-x)))
            << x;
    }
    EXPECT_TRUE(std::isnan(SsePairLanes::laneValue(SsePairLanes::tanh({_mm_set1_ps(std::nanf(""))}), 1)));
    TestSignals::Noise noise(41);
    for (int i = 0; i < 2000000; ++i) {
        const float a = noise.next(12.0f);
        const float b = noise.next(1.0f) * noise.next(1.0f);
        const FloatPair pair = SsePairLanes::tanh({_mm_setr_ps(a, b, 0.0f, 0.0f)});
        ASSERT_EQ(TestSignals::bitsOf(SsePairLanes::laneValue(pair, 0)),
                  TestSignals::bitsOf(PortableMath::tanhf(a)))
            << a;
        ASSERT_EQ(TestSignals::bitsOf(SsePairLanes::laneValue(pair, 1)),
                  TestSignals::bitsOf(PortableMath::tanhf(b)))
            << b;
    }
}

TEST(PortableMath, ExpIsWithinOneUlp)
{
    if (!hasAccurateLongDoubleFunctions())
        GTEST_SKIP() << kNoExactReference;
    WorstError worst{"exp"};
    const auto check = [&worst](double x) {
        worst.add(doubleUlpError(PortableMath::exp(x), std::exp(static_cast<long double>(x))), x);
    };
    Sweep sweep(1);
    for (int i = 0; i < 1000000; ++i) {
        check(sweep.next(-745.13, 709.78)); // the whole range, subnormal results included
        check(sweep.next(-1.0, 0.0));       // the one-pole coefficients' exp(-1 / (rate x time))
        check(sweep.next(-2.0, 2.0));
    }
    for (double rate = 1.0; rate < 2e6; rate *= 1.0001)
        check(-26389.37829015426 / rate); // the noise pole
    worst.report();
}

TEST(PortableMath, ExpKeepsTheSpecialValues)
{
    EXPECT_EQ(PortableMath::exp(0.0), 1.0);
    EXPECT_EQ(PortableMath::exp(-0.0), 1.0);
    EXPECT_EQ(PortableMath::exp(1.0), 0x1.5bf0a8b145769p+1);
    EXPECT_EQ(PortableMath::exp(1e-300), 1.0);
    EXPECT_EQ(PortableMath::exp(709.78), 0x1.fe9ce5c4c52b4p+1023);
    EXPECT_EQ(PortableMath::exp(709.79), kInf);
    EXPECT_EQ(PortableMath::exp(kInf), kInf);
    EXPECT_EQ(PortableMath::exp(1e308), kInf);
    EXPECT_EQ(PortableMath::exp(-745.13), 0x1p-1074);
    EXPECT_EQ(PortableMath::exp(-745.14), 0.0);
    EXPECT_EQ(PortableMath::exp(-kInf), 0.0);
    EXPECT_EQ(PortableMath::exp(-1e308), 0.0);
    EXPECT_TRUE(std::isnan(PortableMath::exp(std::nan(""))));
}

TEST(PortableMath, SinAndCosAreWithinOneUlp)
{
    if (!hasAccurateLongDoubleFunctions())
        GTEST_SKIP() << kNoExactReference;
    WorstError sinWorst{"sin"};
    WorstError cosWorst{"cos"};
    const auto check = [&](double x) {
        const long double exact = x;
        sinWorst.add(doubleUlpError(PortableMath::sin(x), std::sin(exact)), x);
        cosWorst.add(doubleUlpError(PortableMath::cos(x), std::cos(exact)), x);
    };
    Sweep sweep(2);
    for (int i = 0; i < 1000000; ++i) {
        check(sweep.next(0.0, 3.2)); // every filter design's angle lies in [0, 0.9 pi]
        check(sweep.next(-50.0, 50.0));
    }
    for (int i = 0; i < 100000; ++i)
        check(sweep.next(-PortableMath::kLargestTrigArgument, PortableMath::kLargestTrigArgument));
    for (int n = -2000; n <= 2000; ++n) { // next to the multiples of pi/2, where the reduction cancels
        const double nearest = n * 1.5707963267948966;
        check(std::nextafter(nearest, kInf));
        check(std::nextafter(nearest, -kInf));
    }
    for (double x = 1e-300; x < 1.0; x *= 1.01)
        check(x);
    sinWorst.report();
    cosWorst.report();
}

TEST(PortableMath, SinAndCosKeepTheSpecialValues)
{
    EXPECT_EQ(TestSignals::bitsOf(PortableMath::sin(-0.0)), TestSignals::bitsOf(-0.0));
    EXPECT_EQ(PortableMath::sin(0.0), 0.0);
    EXPECT_EQ(PortableMath::cos(0.0), 1.0);
    EXPECT_EQ(PortableMath::cos(-0.0), 1.0);
    EXPECT_EQ(PortableMath::sin(1e-10), 1e-10);
    EXPECT_EQ(PortableMath::sin(-PortableMath::kLargestTrigArgument),
              -PortableMath::sin(PortableMath::kLargestTrigArgument));
    for (const double outside :
         {kInf, -kInf, std::nan(""), std::nextafter(PortableMath::kLargestTrigArgument, kInf), 1e300}) {
        EXPECT_TRUE(std::isnan(PortableMath::sin(outside))) << outside;
        EXPECT_TRUE(std::isnan(PortableMath::cos(outside))) << outside;
    }
}

TEST(PortableMath, PowIsWithinOneUlp)
{
    if (!hasAccurateLongDoubleFunctions())
        GTEST_SKIP() << kNoExactReference;
    WorstError speeds{"pow(200, k / 64)"};
    for (int k = -1000; k <= 1000; ++k) {
        const double exponent = k * 0.015625;
        speeds.add(doubleUlpError(PortableMath::pow(200.0, exponent),
                                  std::pow(200.0L, static_cast<long double>(exponent))),
                   exponent);
    }
    speeds.report();

    WorstError general{"pow"};
    Sweep sweep(3);
    for (int i = 0; i < 1000000; ++i) {
        double base = std::exp2(sweep.next(-1070.0, 1020.0));
        if (i % 3 == 0)
            base = sweep.next(0.25, 4.0);
        else if (i % 3 == 1)
            base = 1.0 + sweep.next(-1e-7, 1e-7);
        const double log2Base = std::log2(base);
        if (log2Base == 0.0)
            continue;
        // Exponents that keep the result within the doubles, subnormals included.
        const double exponent = i % 5 == 0 ? sweep.next(-3.0, 3.0) : sweep.next(-1073.0, 1023.0) / log2Base;
        const long double exact
            = std::pow(static_cast<long double>(base), static_cast<long double>(exponent));
        if (exact > std::numeric_limits<double>::max() || exact < 0x1p-1074L)
            continue;
        general.add(doubleUlpError(PortableMath::pow(base, exponent), exact), base);
    }
    general.report();
}

TEST(PortableMath, PowKeepsTheSpecialValues)
{
    const double nan = std::nan("");
    struct Case
    {
        double base;
        double exponent;
        double result;
    };
    const Case cases[] = {
        {200.0, 0.0, 1.0},          {nan, 0.0, 1.0},
        {0.0, -0.0, 1.0},           {1.0, nan, 1.0},
        {1.0, kInf, 1.0},           {200.0, 0.5, 0x1.c48c6001f0acp+3},
        {200.0, 1.0, 200.0},        {2.0, -1074.0, 0x1p-1074},
        {2.0, 1023.0, 0x1p1023},    {2.0, 1024.0, kInf},
        {2.0, -1076.0, 0.0},        {200.0, 1e300, kInf},
        {200.0, -1e300, 0.0},       {0.0, 3.0, 0.0},
        {0.0, -3.0, kInf},          {0.0, kInf, 0.0},
        {kInf, 2.0, kInf},          {kInf, -2.0, 0.0},
        {0.5, kInf, 0.0},           {0.5, -kInf, kInf},
        {2.0, kInf, kInf},          {2.0, -kInf, 0.0},
        {0x1p-1074, 0.5, 0x1p-537},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortableMath::pow(c.base, c.exponent), c.result) << c.base << " ^ " << c.exponent;
    for (const double base : {-2.0, -0.5, -kInf, nan})
        EXPECT_TRUE(std::isnan(PortableMath::pow(base, 2.0))) << base;
    EXPECT_TRUE(std::isnan(PortableMath::pow(2.0, nan)));
}

// The point of these functions: the same bits wherever the engine runs. Pinned here, these hashes
// fail on any platform, compiler or optimisation whose results differ from the rest.
TEST(PortableMath, ResultsKeepTheirBitsOnEveryPlatform)
{
    TestSignals::BitsHash tanhBits;
    forFloats(0, TestSignals::bitsOf(12.0f), 1009,
              [&tanhBits](float x) { tanhBits.add(PortableMath::tanhf(x)); });
    EXPECT_EQ(tanhBits.value(), 0xdd09f7a41372d06bu);

    TestSignals::BitsHash expBits;
    TestSignals::BitsHash trigBits;
    TestSignals::BitsHash powBits;
    Sweep sweep(4);
    for (int i = 0; i < 200000; ++i) {
        expBits.add(PortableMath::exp(sweep.next(-745.2, 709.8)));
        const double angle = sweep.next(-4.0, 4.0);
        trigBits.add(PortableMath::sin(angle));
        trigBits.add(PortableMath::cos(angle));
        const double base = sweep.next(0.0, 1000.0);
        powBits.add(PortableMath::pow(base, sweep.next(-60.0, 60.0)));
    }
    for (int k = -1000; k <= 1000; ++k)
        powBits.add(PortableMath::pow(200.0, k * 0.015625));
    EXPECT_EQ(expBits.value(), 0x25f34ebee61568aeu);
    EXPECT_EQ(trigBits.value(), 0xc7592e2f8194bc65u);
    EXPECT_EQ(powBits.value(), 0x1e4f55552ba2909cu);
}

} // namespace
} // namespace Zemlo::Testing
