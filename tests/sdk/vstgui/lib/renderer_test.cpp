/*
 * Tests the software renderer that CDrawContext drives over a PixelBuffer. It covers anti-aliased
 * fills weighted by covered area, source-over blending, stroked outlines, clip rects under a
 * transform, global alpha, bitmap drawing with offsets and alpha, and zoom and backing-scale
 * factors. It also checks the order in which containers draw, CAnimKnob's choice of strip frame,
 * PNG round trips, and loading bitmaps by name under a resource base path. Each test draws into a
 * small buffer and compares single pixels through pixelIs; filled and bitmapOf build the starting
 * buffers and bitmaps.
 */
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/cknob.h"
#include "vstgui/lib/pixelbuffer.h"
#include "sorvanesdk/vstgui/lib/pngfile.h"
#include "sorvanesdk/vstgui/lib/resourcebasepath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

::testing::AssertionResult pixelIs(const PixelBuffer& buffer, int32_t x, int32_t y, CColor expected)
{
    // Colours are compared with ==, so all four channels, alpha included, must match. The failure
    // message casts each channel to int so it prints as a number rather than a character.
    const CColor actual = buffer.getPixel(x, y);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "pixel " << x << "," << y << " is " << int(actual.red) << "," << int(actual.green) << ","
        << int(actual.blue) << "," << int(actual.alpha) << " not " << int(expected.red) << ","
        << int(expected.green) << "," << int(expected.blue) << "," << int(expected.alpha);
}

PixelBuffer filled(int32_t width, int32_t height, CColor color)
{
    // The buffer is returned by value, and every pixel holds the one colour.
    PixelBuffer buffer(width, height);
    buffer.fill(color);
    return buffer;
}

/** A bitmap made in memory from a row-major list of colours. */
SharedPointer<CBitmap> bitmapOf(int32_t width, int32_t height, std::initializer_list<CColor> colors)
{
    // colors must hold at least width × height values; they are read row by row, so the first
    // width entries fill row 0.
    auto bitmap = makeOwned<CBitmap>(width, height);
    auto it = colors.begin();
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            bitmap->getPixelBuffer().setPixel(x, y, *it++);
    return bitmap;
}

std::string tempPath(const std::string& name)
{
    // Files go under googletest's temporary directory, so the tests write nothing beside the
    // sources.
    return (std::filesystem::path(::testing::TempDir()) / name).string();
}

} // namespace

TEST(SoftwareRenderer, FilledRectangleAtFractionalCoordinatesCoversEdgePixelsByTheirCoveredArea)
{
    auto buffer = filled(4, 4, kBlackCColor);
    CDrawContext context(buffer);
    context.setFillColor(kRedCColor);
    // Only row 1 is touched, since the rect spans y 1.25 to 2. Pixel (0,1) is covered over x 0.5
    // to 1 and 0.75 of its height, so 255 × 0.5 × 0.75 = 95.6 rounds to 96. Pixel (1,1) gets 255 ×
    // 0.75 = 191.25, which gives 191.
    context.drawRect(CRect(0.5, 1.25, 2.5, 2.), kDrawFilled);

    EXPECT_TRUE(pixelIs(buffer, 0, 1, CColor(96, 0, 0)));  // 0.5 x 0.75 of the pixel
    EXPECT_TRUE(pixelIs(buffer, 1, 1, CColor(191, 0, 0))); // 1 x 0.75
    EXPECT_TRUE(pixelIs(buffer, 2, 1, CColor(96, 0, 0)));
    EXPECT_TRUE(pixelIs(buffer, 3, 1, kBlackCColor));
    EXPECT_TRUE(pixelIs(buffer, 1, 0, kBlackCColor));
    EXPECT_TRUE(pixelIs(buffer, 1, 2, kBlackCColor));
}

TEST(SoftwareRenderer, TranslucentFillBlendsSourceOverAndWholeCoordinatesFillExactly)
{
    auto buffer = filled(3, 3, kWhiteCColor);
    CDrawContext context(buffer);
    context.setFillColor(CColor(0, 0, 255, 128));
    context.drawRect(CRect(1., 1., 2., 2.), kDrawFilled);
    // An alpha of 128 is about 0.502, so white's red and green keep 255 × 0.498 ≈ 127, while blue
    // stays at 255.
    EXPECT_TRUE(pixelIs(buffer, 1, 1, CColor(127, 127, 255)));
    EXPECT_TRUE(pixelIs(buffer, 0, 1, kWhiteCColor));
    EXPECT_TRUE(pixelIs(buffer, 2, 2, kWhiteCColor));

    PixelBuffer clear(2, 1);
    CDrawContext onClear(clear);
    onClear.setFillColor(CColor(255, 0, 0, 128));
    onClear.drawRect(CRect(0., 0., 1., 1.), kDrawFilled);
    // Over a fully transparent pixel the result keeps alpha 128 and the full red of 255, not a red
    // scaled down by alpha.
    EXPECT_TRUE(pixelIs(clear, 0, 0, CColor(255, 0, 0, 128))) << "straight colour kept over transparency";
    EXPECT_TRUE(pixelIs(clear, 1, 0, CColor(0, 0, 0, 0)));
}

TEST(SoftwareRenderer, StrokedRectangleDrawsItsOutlineInsideTheRectangle)
{
    auto buffer = filled(6, 6, kBlackCColor);
    CDrawContext context(buffer);
    context.setFrameColor(kWhiteCColor);
    context.setFillColor(kBlueCColor);
    context.setLineWidth(1.);
    // A one-unit line inside the 1 to 5 rect fills pixels 1 and 4 of each side, which leaves the
    // fill showing only in 2 to 3.
    context.drawRect(CRect(1., 1., 5., 5.), kDrawFilledAndStroked);
    for (int32_t i = 1; i < 5; ++i) {
        EXPECT_TRUE(pixelIs(buffer, i, 1, kWhiteCColor));
        EXPECT_TRUE(pixelIs(buffer, i, 4, kWhiteCColor));
        EXPECT_TRUE(pixelIs(buffer, 1, i, kWhiteCColor));
        EXPECT_TRUE(pixelIs(buffer, 4, i, kWhiteCColor));
    }
    EXPECT_TRUE(pixelIs(buffer, 2, 2, kBlueCColor));
    EXPECT_TRUE(pixelIs(buffer, 3, 3, kBlueCColor));
    EXPECT_TRUE(pixelIs(buffer, 0, 0, kBlackCColor));
    EXPECT_TRUE(pixelIs(buffer, 5, 3, kBlackCColor));
}

TEST(SoftwareRenderer, ClipRectLimitsDrawingAndFollowsTheTransform)
{
    auto buffer = filled(8, 8, kBlackCColor);
    CDrawContext context(buffer);
    {
        // The transform lasts until the end of this block. The clip rect is given and read back in
        // local units, and under the (2,2) translation it covers window x 2 to 4 and y 2 to 3.5.
        CDrawContext::Transform offset(context, CGraphicsTransform().translate(2., 2.));
        context.setClipRect(CRect(0., 0., 2., 1.5));
        CRect clip;
        EXPECT_EQ(context.getClipRect(clip), CRect(0., 0., 2., 1.5));
        context.setFillColor(kGreenCColor);
        context.drawRect(CRect(-5., -5., 20., 20.), kDrawFilled);
    }
    EXPECT_TRUE(pixelIs(buffer, 2, 2, kGreenCColor));
    EXPECT_TRUE(pixelIs(buffer, 3, 2, kGreenCColor));
    // Row 3 lies half inside the clip, because the clip ends at y 3.5, so green comes out at 255 ×
    // 0.5 ≈ 128.
    EXPECT_TRUE(pixelIs(buffer, 3, 3, CColor(0, 128, 0)));
    EXPECT_TRUE(pixelIs(buffer, 4, 2, kBlackCColor));
    EXPECT_TRUE(pixelIs(buffer, 1, 2, kBlackCColor));
    EXPECT_TRUE(pixelIs(buffer, 2, 4, kBlackCColor));

    context.resetClipRect();
    context.saveGlobalState();
    // With alpha 0 the whole-buffer fill below leaves every pixel as it was; restoreGlobalState
    // then brings alpha back to 1.
    context.setGlobalAlpha(0.f);
    context.drawRect(CRect(0., 0., 8., 8.), kDrawFilled);
    context.restoreGlobalState();
    EXPECT_FLOAT_EQ(context.getGlobalAlpha(), 1.f);
    EXPECT_TRUE(pixelIs(buffer, 0, 0, kBlackCColor));
}

TEST(SoftwareRenderer, BitmapIsDrawnWithItsOwnAlphaTheCallersAlphaAndASourceOffset)
{
    auto bitmap = bitmapOf(2, 1, {CColor(255, 0, 0, 128), CColor(0, 255, 0, 255)});
    auto buffer = filled(3, 2, kBlueCColor);
    CDrawContext context(buffer);

    // Alpha 0.5 multiplies the bitmap's own alpha. For pixel 0 that is 128/255 × 0.5 ≈ 0.25, so
    // red becomes 255 × 0.25 = 64 and blue 255 × 0.75 = 191. For the opaque green pixel the weight
    // is 0.5, which gives about 128 green over 128 blue.
    bitmap->draw(&context, CRect(0., 0., 2., 1.), CPoint(0., 0.), 0.5f);
    EXPECT_TRUE(pixelIs(buffer, 0, 0, CColor(64, 0, 191)));
    EXPECT_TRUE(pixelIs(buffer, 1, 0, CColor(0, 128, 128)));
    EXPECT_TRUE(pixelIs(buffer, 2, 0, kBlueCColor));

    // From offset 1 the bitmap has one pixel left: the rest of the destination stays untouched.
    context.drawBitmap(bitmap, CRect(0., 1., 3., 2.), CPoint(1., 0.));
    EXPECT_TRUE(pixelIs(buffer, 0, 1, kGreenCColor));
    EXPECT_TRUE(pixelIs(buffer, 1, 1, kBlueCColor));
}

TEST(SoftwareRenderer, ZoomOfOneAndAQuarterScalesFillsAndBitmapsWithFiltering)
{
    // A frame zoomed by 1.25 over a 5 x 5 window; its content is 4 x 4 units.
    auto frame = owned(new CFrame(CRect(0., 0., 5., 5.), nullptr));
    // Scaling by 1.25 maps the 4 × 4 content onto the 5 × 5 window.
    frame->setTransform(CGraphicsTransform().scale(1.25, 1.25));
    frame->setBackgroundColor(kBlackCColor);
    auto gradient
        = bitmapOf(4, 1, {CColor(0, 0, 0), CColor(100, 0, 0), CColor(200, 0, 0), CColor(250, 0, 0)});
    auto strip = new CView(CRect(0., 0., 4., 1.));
    strip->setBackground(gradient);
    frame->addView(strip);
    auto box = new CViewContainer(CRect(1., 2., 3., 4.));
    box->setBackgroundColor(kWhiteCColor);
    frame->addView(box);

    PixelBuffer window(5, 5);
    CDrawContext context(window);
    frame->drawRect(&context, frame->getViewSize());

    // Each window pixel samples the bitmap at its centre divided by 1.25, between pixel centres.
    EXPECT_TRUE(pixelIs(window, 0, 0, CColor(0, 0, 0)));
    // Pixel 1's centre is 1.5 / 1.25 = 1.2 units, 0.7 of the way from bitmap centre 0.5 (value 0)
    // to 1.5 (value 100), giving 70. Pixel 2 samples 2.0, halfway between 100 and 200, giving 150.
    // Pixel 3 samples 2.8, giving 200 + 0.3 × 50 = 215. Pixel 4 samples 3.6, past the last centre,
    // so it keeps 250.
    EXPECT_TRUE(pixelIs(window, 1, 0, CColor(70, 0, 0)));
    EXPECT_TRUE(pixelIs(window, 2, 0, CColor(150, 0, 0)));
    EXPECT_TRUE(pixelIs(window, 3, 0, CColor(215, 0, 0)));
    EXPECT_TRUE(pixelIs(window, 4, 0, CColor(250, 0, 0)));
    // The unit row 1 .. 1.25 of the strip's bottom edge: a quarter of window row 1 is the bitmap.
    EXPECT_TRUE(pixelIs(window, 0, 1, CColor(0, 0, 0)));
    // The white box spans window 1.25 .. 3.75 in x and 2.5 .. 5 in y.
    EXPECT_TRUE(pixelIs(window, 1, 2, CColor(96, 96, 96))); // 0.75 x 0.5
    // Window pixel (2,3) lies wholly inside the box's window span, so it is pure white.
    EXPECT_TRUE(pixelIs(window, 2, 3, kWhiteCColor));
    EXPECT_TRUE(pixelIs(window, 3, 4, CColor(191, 191, 191))); // 0.75 x 1
    EXPECT_TRUE(pixelIs(window, 4, 4, kBlackCColor));
    EXPECT_TRUE(pixelIs(window, 0, 3, kBlackCColor));
    // Drawing the whole frame leaves it marked clean.
    EXPECT_FALSE(frame->isDirty());
}

TEST(ContainerDrawing, BackgroundBitmapOrColourThenChildrenInOrderEachClippedToItsSize)
{
    const CColor r(255, 0, 0), g(0, 255, 0);
    auto frame = owned(new CFrame(CRect(0., 0., 4., 2.), nullptr));
    auto pattern = bitmapOf(3, 1, {r, g, r});
    frame->setBackground(pattern);
    // The offset starts the background at pattern column 1, so the three-pixel pattern fills only
    // two window columns.
    frame->setBackgroundOffset(CPoint(1., 0.));
    auto transparent = new CViewContainer(CRect(3., 0., 4., 2.));
    transparent->setTransparency(true);
    frame->addView(transparent);
    auto under = new CViewContainer(CRect(0., 1., 2., 2.));
    under->setBackgroundColor(kBlueCColor);
    auto over = new CViewContainer(CRect(1., 1., 3., 2.));
    over->setBackgroundColor(kWhiteCColor);
    // Children are drawn in the order they were added, so over, added second, covers under where
    // they share window x 1 to 2.
    frame->addView(under);
    frame->addView(over);

    auto window = filled(4, 2, kBlackCColor);
    CDrawContext context(window);
    frame->drawRect(&context, frame->getViewSize());
    // The background bitmap from offset 1: green, red, then nothing where the bitmap ends.
    EXPECT_TRUE(pixelIs(window, 0, 0, g));
    EXPECT_TRUE(pixelIs(window, 1, 0, r));
    EXPECT_TRUE(pixelIs(window, 2, 0, kBlackCColor));
    EXPECT_TRUE(pixelIs(window, 3, 0, kBlackCColor)) << "a transparent container draws no background";
    EXPECT_TRUE(pixelIs(window, 0, 1, kBlueCColor));
    EXPECT_TRUE(pixelIs(window, 1, 1, kWhiteCColor)) << "the later child is drawn on top";
    EXPECT_TRUE(pixelIs(window, 2, 1, kWhiteCColor));

    // A repaint of part of the frame leaves the rest alone.
    window.fill(kBlackCColor);
    // Only the area passed to drawRect is repainted, here pixel (0,1), while the rest of the
    // refilled black buffer is left as it is.
    frame->drawRect(&context, CRect(0., 1., 1., 2.));
    EXPECT_TRUE(pixelIs(window, 0, 1, kBlueCColor));
    EXPECT_TRUE(pixelIs(window, 1, 1, kBlackCColor));
    EXPECT_TRUE(pixelIs(window, 0, 0, kBlackCColor));
}

TEST(SoftwareRenderer, BackingScaleFactorDrawsUnitsAsSeveralPixels)
{
    PixelBuffer buffer(4, 4);
    // A factor of 2 draws each unit as 2 × 2 pixels: the unit rect 0.5 to 1.5 becomes pixels 1 to
    // 3, which fully covers pixels 1 and 2. A new PixelBuffer starts out transparent black.
    CDrawContext context(buffer, 2.);
    context.setFillColor(kRedCColor);
    context.drawRect(CRect(0.5, 0.5, 1.5, 1.5), kDrawFilled);
    EXPECT_TRUE(pixelIs(buffer, 1, 1, kRedCColor));
    EXPECT_TRUE(pixelIs(buffer, 2, 2, kRedCColor));
    EXPECT_TRUE(pixelIs(buffer, 0, 0, CColor(0, 0, 0, 0)));
    EXPECT_TRUE(pixelIs(buffer, 3, 1, CColor(0, 0, 0, 0)));
}

TEST(SoftwareRenderer, ScaledStripFrameSamplesOnlyItsOwnFrame)
{
    // Three 2 x 2 frames stacked: red, green, blue. Drawn at twice the size, the middle frame's
    // bottom row must not pick up the blue frame below it.
    auto strip = makeOwned<CBitmap>(2, 6);
    const CColor frames[] = {kRedCColor, kGreenCColor, kBlueCColor};
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 2; ++x)
            strip->getPixelBuffer().setPixel(x, y, frames[y / 2]);
    PixelBuffer buffer(4, 4);
    CDrawContext context(buffer, 2.);
    // The source offset y 2 selects strip rows 2 to 3, the green frame. At scale 2, filtering the
    // last destination rows would reach row 4, which is blue, and the test requires sampling to
    // stay within the frame.
    context.drawBitmap(strip, CRect(0., 0., 2., 2.), CPoint(0., 2.));
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_TRUE(pixelIs(buffer, x, y, kGreenCColor));
}

TEST(AnimKnobDrawing, ShowsTheStripFrameOfTheValueAndInverseReversesIt)
{
    // Three 2 x 2 frames stacked: red, green, blue.
    const CColor r(255, 0, 0), g(0, 255, 0), b(0, 0, 255);
    auto strip = bitmapOf(2, 6, {r, r, r, r, g, g, g, g, b, b, b, b});
    // A 6-high strip with a 2-high knob gives 3 frames of height 2.
    auto knob = makeOwned<CAnimKnob>(CRect(1., 1., 3., 3.), nullptr, 0, strip);
    EXPECT_EQ(knob->getNumSubPixmaps(), 3);
    EXPECT_DOUBLE_EQ(knob->getHeightOfOneImage(), 2.);

    struct Case
    {
        float value;
        bool inverse;
        CColor shown;
    };
    // The expected frame is value × (frames − 1), rounded. For example, 0.24 × 2 = 0.48 shows
    // frame 0 and 0.26 × 2 = 0.52 shows frame 1. Inverse mirrors the order, so 0 shows the last
    // frame.
    for (const auto& c :
         {Case{0.f, false, r}, Case{0.5f, false, g}, Case{1.f, false, b}, Case{0.24f, false, r},
          Case{0.26f, false, g}, Case{0.f, true, b}, Case{1.f, true, r}}) {
        knob->setValue(c.value);
        knob->setInverseBitmap(c.inverse);
        auto buffer = filled(4, 4, kBlackCColor);
        CDrawContext context(buffer);
        knob->draw(&context);
        EXPECT_TRUE(pixelIs(buffer, 1, 1, c.shown)) << c.value << (c.inverse ? " inverse" : "");
        EXPECT_TRUE(pixelIs(buffer, 2, 2, c.shown));
        // Pixel (3,3) lies outside the knob's 1 to 3 rect, so it stays black.
        EXPECT_TRUE(pixelIs(buffer, 3, 3, kBlackCColor));
        EXPECT_FALSE(knob->isDirty());
    }

    // A height of 3 over a 6-high strip leaves 2 frames.
    knob->setHeightOfOneImage(3.);
    EXPECT_EQ(knob->getNumSubPixmaps(), 2);
    auto copy = owned(dynamic_cast<CAnimKnob*>(knob->newCopy()));
    ASSERT_TRUE(copy);
    // The last loop case left inverse on, so the copy must carry it; it also shares the same
    // background bitmap.
    EXPECT_TRUE(copy->getInverseBitmap());
    EXPECT_EQ(copy->getNumSubPixmaps(), 2);
    EXPECT_DOUBLE_EQ(copy->getHeightOfOneImage(), 3.);
    EXPECT_EQ(copy->getBackground(), strip.get());
}

TEST(AnimKnobDrawing, AValueOnAFramesPositionShowsThatFrameDespiteFloatRounding)
{
    // A 1 × 11 strip with a 1-high knob gives 11 frames, at values 0, 0.1 and so on up to 1.
    auto strip = makeOwned<CBitmap>(1., 11.);
    auto knob = makeOwned<CAnimKnob>(CRect(0., 0., 1., 1.), nullptr, 0, strip);
    ASSERT_EQ(knob->getNumSubPixmaps(), 11);
    for (int32_t frame = 0; frame <= 10; ++frame) {
        // Some of these floats fall just below their step; 7/10 as a float is slightly under 0.7,
        // so truncating value × 10 would give 6 instead of 7.
        knob->setValue(static_cast<float>(frame) / 10.f);
        EXPECT_EQ(knob->frameIndexForValue(), frame);
    }
}

TEST(BitmapFiles, PngWrittenAndReadBackKeepsItsPixels)
{
    PixelBuffer image(3, 2);
    image.setPixel(0, 0, CColor(10, 20, 30, 255));
    image.setPixel(1, 0, CColor(200, 100, 50, 128));
    // An exact match at alpha 4 shows that colour channels are stored as given, not scaled by
    // alpha. Pixels never set compare as transparent black.
    image.setPixel(2, 1, CColor(1, 2, 3, 4));
    const std::string path = tempPath("vstgui_roundtrip.png");
    ASSERT_TRUE(writePNG(image, path));
    auto back = readPNG(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->getWidth(), 3);
    ASSERT_EQ(back->getHeight(), 2);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_TRUE(pixelIs(*back, x, y, image.getPixel(x, y)));
    std::remove(path.c_str());

    // An empty buffer and a path inside a folder that does not exist both make writePNG fail.
    EXPECT_FALSE(writePNG(PixelBuffer(), path));
    EXPECT_FALSE(writePNG(image, tempPath("no/such/folder/x.png")));
}

TEST(BitmapFiles, BitmapsAreOpenedByNameUnderTheResourceBasePath)
{
    const auto folder = std::filesystem::path(::testing::TempDir()) / "vstgui_resources";
    std::filesystem::create_directories(folder);
    PixelBuffer image(4, 6);
    image.fill(kRedCColor);
    ASSERT_TRUE(writePNG(image, (folder / "knob.png").string()));
    // A file named like a PNG but holding plain text, to show a decode failure.
    std::filesystem::path garbage = folder / "broken.png";
    {
        std::FILE* f = std::fopen(garbage.string().c_str(), "wb");
        std::fputs("not a png", f);
        std::fclose(f);
    }

    // From here on, bare resource names resolve under the temporary folder.
    setResourceBasePath(folder.string());
    auto bitmap = makeOwned<CBitmap>(CResourceDescription("knob.png"));
    EXPECT_TRUE(bitmap->isLoaded());
    EXPECT_DOUBLE_EQ(bitmap->getWidth(), 4.);
    EXPECT_DOUBLE_EQ(bitmap->getHeight(), 6.);
    EXPECT_EQ(bitmap->getResourceDescription().name, "knob.png");

    // A missing file and an unreadable one end the same way: not loaded, zero size, and drawing it
    // leaves the buffer black.
    for (const char* bad : {"missing.png", "broken.png"}) {
        auto missing = makeOwned<CBitmap>(CResourceDescription(bad));
        EXPECT_FALSE(missing->isLoaded()) << bad;
        EXPECT_DOUBLE_EQ(missing->getWidth(), 0.);
        auto buffer = filled(2, 2, kBlackCColor);
        CDrawContext context(buffer);
        missing->draw(&context, CRect(0., 0., 2., 2.));
        EXPECT_TRUE(pixelIs(buffer, 0, 0, kBlackCColor));
    }

    // Absolute paths pass through without the base path.
    EXPECT_EQ(resolveResourcePath("/abs/x.png"), "/abs/x.png");
    // Windows takes either separator; the path is compared in its preferred form.
    EXPECT_EQ(std::filesystem::path(resolveResourcePath("x.png")).make_preferred().string(),
              (folder / "x.png").string());
    // After clearing, relative names come back unchanged.
    clearResourceBasePath();
    EXPECT_FALSE(getResourceBasePath());
    EXPECT_EQ(resolveResourcePath("x.png"), "x.png");
    std::filesystem::remove_all(folder);
}

TEST(BitmapFiles, SnapshotOfADrawnFrameIsAReadablePng)
{
    auto frame = owned(new CFrame(CRect(0., 0., 8., 6.), nullptr));
    frame->setBackgroundColor(CColor(10, 20, 30));
    PixelBuffer window(8, 6);
    CDrawContext context(window);
    frame->drawRect(&context, frame->getViewSize());
    const std::string path = tempPath("vstgui_snapshot.png");
    ASSERT_TRUE(writePNG(window, path));
    auto back = readPNG(path);
    ASSERT_TRUE(back);
    // Reading back the bottom-right pixel shows that the drawn background reached the file.
    EXPECT_TRUE(pixelIs(*back, 7, 5, CColor(10, 20, 30)));
    std::remove(path.c_str());
}

} // namespace Zemlo::Testing
