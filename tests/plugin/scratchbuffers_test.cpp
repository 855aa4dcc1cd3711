// The stand-in channels for one-channel buses.

#include "plugin/scratchbuffers.h"

#include <gtest/gtest.h>

#include <vector>

namespace Zemlo::Testing {
namespace {

TEST(ScratchBuffers, LengthOfZeroOrLessMeansTheDefaultBlock)
{
    // Zero and negative lengths alike fall back to 4096.
    for (std::int32_t requested : {0, -1, -4096}) {
        ScratchBuffers scratch;
        scratch.resize(requested);
        EXPECT_EQ(scratch.length(), 4096) << requested;
    }
}

TEST(ScratchBuffers, ResizeGivesBothArraysThatManyZeros)
{
    ScratchBuffers scratch;
    scratch.resize(16);
    scratch.in()[3] = 1.0f;
    scratch.out()[15] = 2.0f;
    // After writes to both arrays, a resize to the same length and then a larger one must leave
    // every sample zero, including the ones written.
    scratch.resize(16);
    scratch.resize(8192);
    EXPECT_EQ(scratch.length(), 8192);
    EXPECT_EQ(std::vector<float>(scratch.in(), scratch.in() + 8192), std::vector<float>(8192, 0.0f));
    EXPECT_EQ(std::vector<float>(scratch.out(), scratch.out() + 8192), std::vector<float>(8192, 0.0f));
}

TEST(ScratchBuffers, FoldsTheRightOutputOntoTheLeftForTheGivenSamples)
{
    std::vector<float> left{1.0f, -0.5f, 0.25f, 3.0f};
    const std::vector<float> right{0.0f, 0.5f, 0.75f, 1.0f};
    // Only the first 3 samples become the average: (1+0)/2 = 0.5, (-0.5+0.5)/2 = 0 and
    // (0.25+0.75)/2 = 0.5. The fourth sample keeps 3.0.
    ScratchBuffers::foldToMono(left.data(), right.data(), 3);
    EXPECT_EQ(left, (std::vector<float>{0.5f, 0.0f, 0.5f, 3.0f}));
}

} // namespace
} // namespace Zemlo::Testing
