#include "vstgui/lib/crect.h"
#include "sorvanesdk/vstgui/lib/platform/framepixels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

TEST(FramePixels, EachSideOfTheFrameIsRoundedToTheNearestPixelHalvesUpAndNothingBelowZero)
{
    struct Case
    {
        CRect size;
        int32_t width;
        int32_t height;
    };
    const Case cases[] = {
        {CRect(0., 0., 200., 100.), 200, 100},    // whole lengths stay
        {CRect(0., 0., 0.49, 0.5), 0, 1},         // a half is a pixel
        {CRect(0., 0., 1.5, 2.5), 2, 3},          // halves go up, not to the even pixel
        {CRect(0.25, 10., 100.75, 10.4), 101, 0}, // the length counts, not the corners
        {CRect(0., 0., 16384.49, 1.), 16384, 1},  // the longest window side
        {CRect(5., 5., 4.5, 0.), 0, 0},           // inverted: -0.5 and -5 have no pixels
        {CRect(0., 0., std::nan(""), 7.), 0, 7},  // not a number: no pixels
    };
    for (const auto& c : cases) {
        const PixelBuffer pixels = framePixelsFor(c.size);
        EXPECT_EQ(pixels.getWidth(), c.width) << "width of " << c.size.getWidth();
        EXPECT_EQ(pixels.getHeight(), c.height) << "height of " << c.size.getHeight();
    }
}

} // namespace
} // namespace Zemlo::Testing
