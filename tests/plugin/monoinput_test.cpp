// The engine's mono input: which samples are read as they are and which as silence.

#include "hosting/testsignals.h"
#include "plugin/monoinput.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace Zemlo::Testing {
namespace {

using TestSignals::bitsOf;

struct MixCase
{
    float left;
    float right;
    float mono;
};

TEST(MonoInput, MeanOfAudioAndSilenceForTheRest)
{
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const float aboveLoudest = std::nextafter(kLoudestInput, kInf);
    const float belowSmallestNormal = std::nextafter(FLT_MIN, 0.0f);
    // From these cases, a NaN or subnormal channel is read as zero, so NaN beside 0.5 gives 0.25.
    // A sample beyond kLoudestInput in magnitude, or an infinite one, makes the result 0 even
    // beside 0.5. A mean below FLT_MIN is also 0, as with FLT_MIN and 0.
    const MixCase cases[] = {
        {0.5f, -0.25f, 0.125f},
        {0.1f, 0.2f, (0.1f + 0.2f) * 0.5f},
        {kLoudestInput, kLoudestInput, kLoudestInput},
        {-kLoudestInput, 0.0f, -kLoudestInput * 0.5f},
        {aboveLoudest, aboveLoudest, 0.0f},
        {FLT_MAX, FLT_MAX, 0.0f},
        {FLT_MAX, 0.5f, 0.0f},
        {kInf, 0.5f, 0.0f},
        {-kInf, kInf, 0.0f},
        {kNaN, 0.5f, 0.25f},
        {0.5f, kNaN, 0.25f},
        {FLT_MIN, FLT_MIN, FLT_MIN},
        {belowSmallestNormal, belowSmallestNormal, 0.0f},
        {1e-40f, 0.5f, 0.25f},
        {-1e-40f, -1e-40f, 0.0f},
        {FLT_MIN, 0.0f, 0.0f}, // a subnormal mean of two normal samples
        {-0.0f, 0.25f, 0.125f},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << ", " << c.right);
        // Preset to -1, so a call that writes nothing cannot pass for a 0 result.
        float mono = -1.0f;
        mixToMono(&c.left, &c.right, &mono, 1);
        // Bits are compared, so a -0 where +0 is expected fails, and each expected mean must equal
        // the float result exactly.
        EXPECT_EQ(bitsOf(mono), bitsOf(c.mono)) << mono << " instead of " << c.mono;
    }
}

TEST(MonoInput, MixesEverySampleOfTheBlock)
{
    const std::vector<float> left = {1.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f, 1e-40f, 3.0f};
    const std::vector<float> right = {0.0f, 1.0f, 0.5f, 1e-40f, -1.0f};
    std::vector<float> mono(left.size(), -1.0f);
    // Shows that every index is mixed on its own: NaN beside 1 gives 0.5, two subnormals give 0,
    // and 3 with -1 gives 1.
    mixToMono(left.data(), right.data(), mono.data(), static_cast<std::int32_t>(mono.size()));
    EXPECT_EQ(mono, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.0f, 1.0f}));
}

} // namespace
} // namespace Zemlo::Testing
