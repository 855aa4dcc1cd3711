/*
 * Tests LEDMeterView: its defaults, how many segments a normalised value lights, segment colours,
 * segment rectangles in each direction, copying, and the pixels it draws. Each test either builds
 * a meter with makeMeter or calls the free function dbLitSegmentCount directly. valueAtDb turns a
 * dB level into the value the meter takes, so thresholds can be stated in dB. The pixel tests draw
 * into a PixelBuffer through a CDrawContext. They compare blended colours with pixelNear and
 * composite, and exact colours with getPixel.
 */
#include "ui/ledmeterview.h"

#include "pixelcheck.h"

#include "engine/meterscale.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/pixelbuffer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;

// The normalised meter value that stands for a level in dB.
float valueAtDb(double db)
{
    // This is the inverse of the linear meter scale: kMeterMinDb maps to 0 and kMeterMaxDb to 1.
    // The result is narrowed to float, as setValueNormalized takes it.
    return static_cast<float>((db - kMeterMinDb) / (kMeterMaxDb - kMeterMinDb));
}

// The segment count and gap are set after construction, so every test starts from the defaults
// below. A gap of 2.0 equals the default.
SharedPointer<LEDMeterView> makeMeter(const CRect& size, int32_t segments, double gap = 2.0)
{
    auto meter = makeOwned<LEDMeterView>(size);
    meter->numSegments = segments;
    meter->segmentGap = gap;
    return meter;
}

TEST(LEDMeterView, StartsWithTwelveHorizontalSegmentsInTheLevelSchemeAndTakesNoFocus)
{
    LEDMeterView meter(CRect(0, 0, 20, 200));
    EXPECT_EQ(meter.numSegments, 12);
    EXPECT_EQ(meter.segmentGap, 2.0);
    EXPECT_TRUE(meter.isHorizontal);
    EXPECT_FALSE(meter.isInverted);
    EXPECT_FALSE(meter.reductionScheme);
    EXPECT_EQ(meter.glowRings, 3);
    EXPECT_EQ(meter.glowAlpha, 42);
    EXPECT_EQ(meter.backgroundColor, CColor(0, 0, 0, 255));
    EXPECT_EQ(meter.getTag(), -1);
    EXPECT_FALSE(meter.wantsFocus());
}

// Segment i's threshold is -48 + i × 48/11 dB. A level 0.01 dB above it lights i + 1 segments and
// 0.01 dB below lights i. For example, i = 0 gives -47.99 dB lighting 1 and -48.01 dB lighting 0.
// The top segment, with threshold 0 dB, is checked in the next test.
TEST(LEDMeterViewLevels, TwelveSegmentsLightAtEvenStepsOverTheFortyEightDbBelowZero)
{
    // -48 + i x 48/11 dB: -48.0, -43.6, -39.3, -34.9, -30.5, -26.2, -21.8, -17.5, -13.1, -8.7, -4.4
    for (int32_t i = 0; i <= 10; ++i) {
        const double threshold = 48.0 / 11.0 * i - 48.0;
        EXPECT_EQ(dbLitSegmentCount(valueAtDb(threshold + 0.01), 12), i + 1) << "segment " << i;
        EXPECT_EQ(dbLitSegmentCount(valueAtDb(threshold - 0.01), 12), i) << "segment " << i;
    }
}

TEST(LEDMeterViewLevels, LitCountsAtTheListedValues)
{
    struct Row
    {
        float value;
        int32_t count;
        int32_t lit;
    };
    // With n segments the thresholds are -48 + i × 48/(n - 1) dB. For five that is -48, -36, -24,
    // -12 and 0, which the paired rows bracket. For nine, segment 3 sits at -48 + 18 = -30 dB, and
    // for seventeen, segment 13 sits at -48 + 39 = -9 dB. NaN, a count of 0 and a negative count
    // all light nothing.
    const Row rows[] = {
        {0.f, 12, 0},
        {1e-6f, 12, 0},
        {std::numeric_limits<float>::quiet_NaN(), 12, 0},
        {0.85f, 12, 11}, // -0.6 dB
        {0.86f, 12, 12}, // +0.24 dB lights the top segment too
        {1.f, 12, 12},
        {valueAtDb(-47.99), 5, 1},
        {valueAtDb(-36.01), 5, 1},
        {valueAtDb(-35.99), 5, 2},
        {valueAtDb(-24.01), 5, 2},
        {valueAtDb(-23.99), 5, 3},
        {valueAtDb(-12.01), 5, 3},
        {valueAtDb(-11.99), 5, 4},
        {valueAtDb(-0.01), 5, 4},
        {valueAtDb(0.01), 5, 5},
        // Values whose level lies exactly on a threshold light that segment.
        {0.5f, 9, 4},    // -30 dB, the threshold of segment 3 of 9
        {0.75f, 17, 14}, // -9 dB, the threshold of segment 13 of 17
        // One segment: red, lit only above 0 dB.
        {valueAtDb(-0.01), 1, 0},
        {valueAtDb(0.01), 1, 1},
        {1.f, 0, 0},
        {1.f, -4, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(dbLitSegmentCount(row.value, row.count), row.lit)
            << "value " << row.value << ", " << row.count << " segments";
}

// In the reduction scheme, the rows fit value × segments rounded to the nearest, with halves
// rounding up. For example, 0.55 × 12 = 6.6 lights 7, and 0.04 × 12 = 0.48 lights 0. With one
// segment, 0.5 lights it. In the level scheme the same values follow dbLitSegmentCount.
TEST(LEDMeterViewLevels, TheViewsLitCountFollowsItsValueAndScheme)
{
    struct Row
    {
        bool reduction;
        int32_t segments;
        float value;
        int32_t lit;
    };
    const Row rows[] = {
        {false, 12, 0.85f, 11}, {false, 12, 0.86f, 12}, {true, 12, 0.04f, 0},  {true, 12, 0.05f, 1},
        {true, 12, 0.5f, 6},    {true, 12, 0.55f, 7},   {true, 12, 0.95f, 11}, {true, 12, 0.96f, 12},
        {true, 12, 1.f, 12},    {true, 12, 0.f, 0},     {true, 1, 0.49f, 0},   {true, 1, 0.5f, 1},
        {true, 0, 1.f, 0},      {true, -3, 1.f, 0},
    };
    for (const auto& row : rows) {
        auto meter = makeMeter(CRect(0, 0, 200, 20), row.segments);
        meter->reductionScheme = row.reduction;
        meter->setValueNormalized(row.value);
        EXPECT_EQ(meter->litSegmentCount(), row.lit) << (row.reduction ? "reduction, " : "level, ")
                                                     << row.segments << " segments, value " << row.value;
    }
}

// Segments 0 to 7 are green, 8 to 10 yellow, and 11 red. Segment 7 ends at the -13.1 dB threshold
// and segment 8 at -8.7 dB.
TEST(LEDMeterViewColours, TwelveSegmentsAreGreenThenYellowWithARedTop)
{
    auto meter = makeMeter(CRect(0, 0, 200, 20), 12);
    for (int32_t i = 0; i < 12; ++i) {
        const bool green = i <= 7;
        const bool red = i == 11;
        const CColor on = red ? meter->redOnColor : green ? meter->greenOnColor : meter->yellowOnColor;
        const CColor off = red ? meter->redOffColor : green ? meter->greenOffColor : meter->yellowOffColor;
        EXPECT_EQ(meter->segmentOnColor(i), on) << "segment " << i;
        EXPECT_EQ(meter->segmentOffColor(i), off) << "segment " << i;
    }
}

// Segment 2 ends exactly at -12 dB and stays green. So, as with twelve segments, a lower segment
// whose upper threshold is at or below -12 dB is green. The next one is yellow and the top is red.
TEST(LEDMeterViewColours, FiveSegmentsKeepTheSegmentEndingAtMinusTwelveDbGreen)
{
    auto meter = makeMeter(CRect(0, 0, 200, 20), 5);
    const CColor expected[] = {meter->greenOnColor, meter->greenOnColor, meter->greenOnColor,
                               meter->yellowOnColor, meter->redOnColor};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(meter->segmentOnColor(i), expected[i]) << "segment " << i;
}

// The reduction scheme uses one fixed amber pair for every segment, even a single one. Without it,
// a lone segment takes the red pair.
TEST(LEDMeterViewColours, TheReductionSchemeIsAmberThroughoutAndOneSegmentIsRedOtherwise)
{
    for (int32_t segments : {12, 1}) {
        auto meter = makeMeter(CRect(0, 0, 200, 20), segments);
        meter->reductionScheme = true;
        for (int32_t i = 0; i < segments; ++i) {
            EXPECT_EQ(meter->segmentOnColor(i), CColor(255, 176, 26, 255)) << i;
            EXPECT_EQ(meter->segmentOffColor(i), CColor(44, 31, 8, 255)) << i;
        }
    }
    auto single = makeMeter(CRect(0, 0, 200, 20), 1);
    EXPECT_EQ(single->segmentOnColor(0), single->redOnColor);
    EXPECT_EQ(single->segmentOffColor(0), single->redOffColor);
}

TEST(LEDMeterViewGeometry, SegmentsAndGapsFillTheViewInEachDirection)
{
    // The segment length is 200 minus 11 gaps of 2, divided among 12 segments: 178 / 12 ≈ 14.83.
    const double s = 178.0 / 12.0;
    struct Row
    {
        CRect view;
        bool horizontal;
        bool inverted;
        int32_t index;
        CRect expected;
    };
    // Vertical meters put segment 0 at the bottom and horizontal ones at the left. Inverting moves
    // it to the top or right, and the gap separates neighbours.
    const Row rows[] = {
        {{0, 0, 20, 200}, false, false, 0, {0, 200 - s, 20, 200}},
        {{0, 0, 20, 200}, false, false, 1, {0, 200 - 2 * s - 2, 20, 200 - s - 2}},
        {{0, 0, 20, 200}, false, false, 11, {0, 0, 20, s}},
        {{0, 0, 20, 200}, false, true, 0, {0, 0, 20, s}},
        {{0, 0, 20, 200}, false, true, 11, {0, 200 - s, 20, 200}},
        {{0, 0, 200, 20}, true, false, 0, {0, 0, s, 20}},
        {{0, 0, 200, 20}, true, false, 1, {s + 2, 0, 2 * s + 2, 20}},
        {{0, 0, 200, 20}, true, false, 11, {200 - s, 0, 200, 20}},
        {{0, 0, 200, 20}, true, true, 0, {200 - s, 0, 200, 20}},
        {{0, 0, 200, 20}, true, true, 11, {0, 0, s, 20}},
        // The view draws in its parent's coordinates.
        {{10, 30, 30, 230}, false, false, 0, {10, 230 - s, 30, 230}},
        {{10, 30, 210, 50}, true, false, 11, {210 - s, 30, 210, 50}},
    };
    for (const auto& row : rows) {
        auto meter = makeMeter(row.view, 12);
        meter->isHorizontal = row.horizontal;
        meter->isInverted = row.inverted;
        const CRect r = meter->segmentRect(row.index);
        const std::string where = std::string(row.horizontal ? "horizontal" : "vertical")
            + (row.inverted ? " inverted" : "") + ", segment " + std::to_string(row.index);
        // The segment edges are fractions of a pixel, so each edge is compared within a tolerance
        // rather than exactly.
        EXPECT_NEAR(r.left, row.expected.left, 1e-9) << where;
        EXPECT_NEAR(r.top, row.expected.top, 1e-9) << where;
        EXPECT_NEAR(r.right, row.expected.right, 1e-9) << where;
        EXPECT_NEAR(r.bottom, row.expected.bottom, 1e-9) << where;
    }
}

// With one segment there is no gap, so it covers the whole view size, offset and all.
TEST(LEDMeterViewGeometry, OneSegmentCoversTheWholeView)
{
    for (bool horizontal : {true, false}) {
        auto meter = makeMeter(CRect(5, 6, 45, 206), 1);
        meter->isHorizontal = horizontal;
        EXPECT_EQ(meter->segmentRect(0), CRect(5, 6, 45, 206)) << horizontal;
    }
}

TEST(LEDMeterView, CopyTakesEveryFieldAndTheValue)
{
    auto meter = makeMeter(CRect(0, 0, 20, 200), 7, 1.5);
    meter->isHorizontal = false;
    meter->isInverted = true;
    meter->reductionScheme = true;
    meter->setValueNormalized(0.25f);
    // newCopy returns a CView pointer. owned takes over that reference so the copy is released at
    // the end of the test.
    auto copy = owned(static_cast<LEDMeterView*>(meter->newCopy()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->numSegments, 7);
    EXPECT_EQ(copy->segmentGap, 1.5);
    EXPECT_FALSE(copy->isHorizontal);
    EXPECT_TRUE(copy->isInverted);
    EXPECT_TRUE(copy->reductionScheme);
    EXPECT_EQ(copy->reductionOnColor, meter->reductionOnColor);
    EXPECT_EQ(copy->getValueNormalized(), 0.25f);
    EXPECT_EQ(copy->getViewSize(), meter->getViewSize());
}

// The meter fills its own rectangle with this background colour.
constexpr CColor kBlack(0, 0, 0, 255);
// Pixels nobody draws stay transparent black, which is how the tests tell glow outside the view
// from untouched space.
constexpr CColor kUntouched(0, 0, 0, 0);

// The view draws at its own view size, which the buffer's coordinates take as is.
void draw(LEDMeterView& meter, PixelBuffer& pixels)
{
    auto context = makeOwned<CDrawContext>(pixels);
    meter.draw(context);
}

// Four amber segments 10 wide with gaps of 6 at x = 8, 24, 40 and 56, from y = 10 to 30, half of
// them lit: whole-pixel edges, so that every pixel is covered fully or not at all.
TEST(LEDMeterViewPixels, GlowRingsFadeOutwardBeyondTheViewAndNeverCoverASegment)
{
    // 58 pixels hold 3 gaps of 6 and 4 segments of 10. In the reduction scheme, 0.5 × 4 rounds to
    // 2 lit segments.
    PixelBuffer pixels(80, 40);
    auto meter = makeMeter(CRect(8, 10, 66, 30), 4, 6.0);
    meter->reductionScheme = true;
    meter->setValueNormalized(0.5f);
    draw(*meter, pixels);

    const CColor amber = meter->reductionOnColor;
    // These are the ring alphas, outermost first. The rings reach 3, 2 and 1 pixels beyond a lit
    // segment's edge, so the pixel just past an edge gets all three blended over what lies
    // beneath.
    const int outer = 10, middle = 21, inner = 31;
    EXPECT_TRUE(pixelNear(pixels, 12, 20, amber));
    EXPECT_TRUE(pixelNear(pixels, 28, 20, amber));
    EXPECT_TRUE(pixelNear(pixels, 44, 20, meter->reductionOffColor));
    EXPECT_TRUE(pixelNear(pixels, 60, 20, meter->reductionOffColor));
    // In the gap after segment 0, over the background: three rings, then two, then one.
    EXPECT_TRUE(
        pixelNear(pixels, 18, 20, composite(kBlack, {{amber, outer}, {amber, middle}, {amber, inner}})));
    EXPECT_TRUE(pixelNear(pixels, 19, 20, composite(kBlack, {{amber, outer}, {amber, middle}})));
    EXPECT_TRUE(pixelNear(pixels, 20, 20, composite(kBlack, {{amber, outer}})));
    EXPECT_TRUE(pixelNear(pixels, 21, 20, composite(kBlack, {{amber, outer}}))) << "segment 1's outer ring";
    // Beyond the view's rectangle the rings are not cut off.
    EXPECT_TRUE(
        pixelNear(pixels, 7, 20, composite(kUntouched, {{amber, outer}, {amber, middle}, {amber, inner}})));
    EXPECT_TRUE(pixelNear(pixels, 5, 20, composite(kUntouched, {{amber, outer}})));
    EXPECT_EQ(pixels.getPixel(4, 20), kUntouched);
    EXPECT_TRUE(
        pixelNear(pixels, 12, 9, composite(kUntouched, {{amber, outer}, {amber, middle}, {amber, inner}})));
    EXPECT_TRUE(pixelNear(pixels, 12, 32, composite(kUntouched, {{amber, outer}})));
    EXPECT_EQ(pixels.getPixel(12, 33), kUntouched);
    // Unlit segments have no glow.
    EXPECT_EQ(pixels.getPixel(38, 20), kBlack);
    EXPECT_EQ(pixels.getPixel(52, 20), kBlack);
    EXPECT_EQ(pixels.getPixel(44, 9), kUntouched);
    // Drawing marks the view clean.
    EXPECT_FALSE(meter->isDirty());
}

// Twelve segments 10 wide with gaps of 2: segment 7 (green) spans x = 84 .. 94 and segment 8
// (yellow) x = 96 .. 106, so each one's rings reach into the other.
TEST(LEDMeterViewPixels, AllGlowIsDrawnBeforeAnySegment)
{
    // 142 pixels hold 11 gaps of 2 and 12 segments of 10. A value of 1 lights all twelve.
    PixelBuffer pixels(150, 20);
    auto meter = makeMeter(CRect(0, 0, 142, 10), 12);
    meter->setValueNormalized(1.f);
    draw(*meter, pixels);

    const CColor green = meter->greenOnColor;
    const CColor yellow = meter->yellowOnColor;
    EXPECT_EQ(pixels.getPixel(93, 5), green);
    EXPECT_EQ(pixels.getPixel(96, 5), yellow);
    EXPECT_EQ(pixels.getPixel(141, 5), meter->redOnColor);
    // The gap pixel at 94 .. 95: segment 7's three rings, then segment 8's outer two.
    EXPECT_TRUE(
        pixelNear(pixels, 94, 5,
                  composite(kBlack, {{green, 10}, {green, 21}, {green, 31}, {yellow, 10}, {yellow, 21}})));

    // Redrawing over the same buffer repaints the background, so no earlier glow survives at the
    // gap pixel.
    meter->setValueNormalized(0.f);
    draw(*meter, pixels);
    EXPECT_EQ(pixels.getPixel(90, 5), meter->greenOffColor);
    EXPECT_EQ(pixels.getPixel(100, 5), meter->yellowOffColor);
    EXPECT_EQ(pixels.getPixel(94, 5), kBlack) << "silence leaves no glow";
}

// A count of zero or below draws only the background, whatever the scheme or value: no segments
// and no glow.
TEST(LEDMeterViewPixels, NoSegmentsDrawsOnlyTheBackground)
{
    for (int32_t segments : {0, -3}) {
        for (bool reduction : {false, true}) {
            for (float value : {0.f, 1.f}) {
                PixelBuffer pixels(30, 30);
                auto meter = makeMeter(CRect(5, 5, 25, 25), segments);
                meter->reductionScheme = reduction;
                meter->setValueNormalized(value);
                draw(*meter, pixels);
                for (int32_t y = 0; y < 30; ++y) {
                    for (int32_t x = 0; x < 30; ++x) {
                        const bool inView = x >= 5 && x < 25 && y >= 5 && y < 25;
                        ASSERT_EQ(pixels.getPixel(x, y), inView ? kBlack : kUntouched)
                            << x << ", " << y << ": " << segments << " segments, value " << value;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace Zemlo::Testing
