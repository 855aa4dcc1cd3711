// Peak followers and the meter scale.

#include "plugin/peakmeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Zemlo::Testing {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct MeterCase
{
    float peak;
    float value;
};

TEST(MeterValue, MapsMinus72To12DecibelsOntoZeroToOne)
{
    // From these cases, the scale spans 84 dB with 0 at -72 dB. So 1.0 (0 dB) maps to 72/84 and
    // 0.001 (-60 dB) maps to 12/84 = 1/7. Magnitudes are taken; NaN and anything below -72 dB read
    // 0, and anything above +12 dB reads 1.
    const MeterCase cases[] = {
        {0.0f, 0.0f},
        {-0.0f, 0.0f},
        {kNaN, 0.0f},
        {1.0f, static_cast<float>(72.0 * (1.0 / 84.0))},
        {-1.0f, static_cast<float>(72.0 * (1.0 / 84.0))},
        {0.001f, static_cast<float>(1.0 / 7.0)},
        {1e-4f, 0.0f},  // -80 dB
        {1e-40f, 0.0f}, // a denormal
        {3.99f, 1.0f},  // just above +12 dB
        {1e30f, 1.0f},
        {kInf, 1.0f},
        {-kInf, 1.0f},
    };
    for (const MeterCase& c : cases) {
        SCOPED_TRACE(c.peak);
        EXPECT_FLOAT_EQ(meterValue(c.peak), c.value);
        EXPECT_GE(meterValue(c.peak), 0.0f);
        EXPECT_LE(meterValue(c.peak), 1.0f);
    }
    // Each decibel is 1/84 of the scale.
    EXPECT_NEAR(meterValue(std::pow(10.0f, -36.0f / 20.0f)), 36.0f / 84.0f, 1e-6f);
}

struct PeakCase
{
    const char* name;
    float peak;
    float sample;
    float next;
};

TEST(UpdatePeak, TakesAGreaterMagnitudeAndOtherwiseDecays)
{
    // A sample whose magnitude exceeds the peak replaces it. An equal or smaller one, or NaN,
    // leaves the peak times 0.9995, and -Inf becomes +Inf because its magnitude is taken.
    const PeakCase cases[] = {
        {"rise from silence", 0.0f, 0.5f, 0.5f},
        {"negative sample", 0.5f, -0.8f, 0.8f},
        {"smaller sample", 0.5f, 0.2f, 0.5f * 0.9995f},
        {"equal sample", 0.5f, 0.5f, 0.5f * 0.9995f},
        {"equal negative sample", 0.5f, -0.5f, 0.5f * 0.9995f},
        {"NaN sample", 0.5f, kNaN, 0.5f * 0.9995f},
        {"silence stays silence", 0.0f, 0.0f, 0.0f},
        {"infinite sample", 0.5f, -kInf, kInf},
    };
    for (const PeakCase& c : cases) {
        SCOPED_TRACE(c.name);
        float peak = c.peak;
        updatePeak(c.sample, peak);
        // Exact equality, not a tolerance, because the decay must be exactly one float multiply.
        EXPECT_EQ(peak, c.next);
    }
}

TEST(UpdatePeak, FallsBySinglePrecisionProductsPerSample)
{
    float peak = 0.0f;
    updatePeak(1.0f, peak);
    // The expected value repeats the same single-precision multiply each sample, so a decay
    // computed any other way shows up at the first sample that differs.
    float expected = 1.0f;
    for (int n = 1; n <= 44100; ++n) {
        updatePeak(0.0f, peak);
        expected = expected * 0.9995f;
        ASSERT_EQ(peak, expected) << n;
    }
    // About 192 dB in a second at 44.1 kHz.
    EXPECT_NEAR(20.0 * std::log10(static_cast<double>(peak)), -191.5, 0.5);
}

} // namespace
} // namespace Zemlo::Testing
