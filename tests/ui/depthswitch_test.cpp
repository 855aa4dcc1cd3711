/*
 * Tests DepthSwitch: how its four rectangle setters parse text, where and with which buttons a
 * click toggles it, which values count as on, and which bitmaps it draws where in each state. The
 * mouse tests use SwitchFixture, whose listener records each edit. The drawing tests use
 * SwitchDrawing, whose RecordingBitmaps append each draw to a shared log that is compared in place
 * of pixels. rectsOf and textsOf read the rectangles and texts in the order button, frame, LED
 * spot, glow spot.
 */
#include "ui/depthswitch.h"

#include "recordingbitmap.h"
#include "recordinglistener.h"
#include "switchstate.h"

#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/pixelbuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;

using Rects = std::vector<CRect>;

void setAllRects(DepthSwitch& s, const std::string& text)
{
    // All four setters get the same text, so each row checks every parser at once.
    s.setButtonRect(text);
    s.setFrameRect(text);
    s.setLedSpot(text);
    s.setGlowSpot(text);
}

TEST(DepthSwitch, StartsEmptyWithoutFocusOrTag)
{
    DepthSwitch depthSwitch(CRect(0, 0, 60, 90));
    // A new switch has four empty rectangles and four empty texts.
    EXPECT_EQ(rectsOf(depthSwitch), Rects(4, CRect()));
    EXPECT_EQ(textsOf(depthSwitch), std::vector<std::string>(4));
    EXPECT_EQ(depthSwitch.getLedBitmap(), nullptr);
    EXPECT_EQ(depthSwitch.getGlowBitmap(), nullptr);
    EXPECT_EQ(depthSwitch.getBackground(), nullptr);
    EXPECT_FALSE(depthSwitch.wantsFocus());
    EXPECT_EQ(depthSwitch.getTag(), -1);
}

TEST(DepthSwitchRectTexts, EachSetterReadsFourNumbersAndKeepsItsTextVerbatim)
{
    // Each row first sets "1,2,3,4", so a rejected text shows up as this rectangle being kept.
    const CRect previous(1, 2, 3, 4);
    struct Row
    {
        std::string text;
        CRect expected;
    };
    // Numbers are read field by field between commas, and anything after the fourth field is
    // ignored. Fewer than four fields, or no commas at all, keep the previous rectangle. A field
    // that does not start with a number reads as 0, as with "a", a leading tab or "0x10".
    // Exponents and a trailing unit are accepted.
    const Row rows[] = {
        {"10,20,50,70", {10, 20, 50, 70}},
        {"10, 20, 50, 70", {10, 20, 50, 70}},
        {"10,20,50,70,99", {10, 20, 50, 70}},
        {"10,20,50,70,", {10, 20, 50, 70}},
        {"10,20,50", previous},
        {",20,50,70", {0, 20, 50, 70}},
        {"1e1,2E+1,.5,-3", {10, 20, 0.5, -3}},
        {"5px,6px,7px,8px", {5, 6, 7, 8}},
        {"10;20;50;70", previous},
        {"\t10,20,50,70", {0, 20, 50, 70}},
        {"0x10,20,50,70", {0, 20, 50, 70}},
        {"a,b,c,d", {0, 0, 0, 0}},
        {"", previous},
    };
    for (const auto& row : rows) {
        DepthSwitch depthSwitch(CRect(0, 0, 60, 90));
        setAllRects(depthSwitch, "1,2,3,4");
        setAllRects(depthSwitch, row.text);
        EXPECT_EQ(rectsOf(depthSwitch), Rects(4, row.expected)) << "\"" << row.text << "\"";
        // The text is stored verbatim even when the rectangle is rejected.
        EXPECT_EQ(textsOf(depthSwitch), std::vector<std::string>(4, row.text));
    }
}

TEST(DepthSwitchRectTexts, EachSetterKeepsToItsOwnRectangle)
{
    DepthSwitch depthSwitch(CRect(0, 0, 60, 90));
    depthSwitch.setButtonRect("1,1,2,2");
    depthSwitch.setFrameRect("3,3,4,4");
    depthSwitch.setLedSpot("5,5,6,6");
    depthSwitch.setGlowSpot("7,7,8,8");
    EXPECT_EQ(rectsOf(depthSwitch), (Rects{{1, 1, 2, 2}, {3, 3, 4, 4}, {5, 5, 6, 6}, {7, 7, 8, 8}}));
}

// A switch at 100, 50 in its parent, 60 wide and 90 high, whose button covers 10, 20 .. 50, 70
// of its own area, with a listener that records its edits.
struct SwitchFixture : ::testing::Test
{
    SwitchFixture()
    {
        depthSwitch->setListener(&listener);
        // The button area is in the switch's own coordinates. Since the switch sits at 100, 50,
        // the area is 110, 70 .. 150, 120 in its parent.
        depthSwitch->setButtonRect("10,20,50,70");
    }

    CMouseEventResult press(CCoord x, CCoord y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        // onMouseDown takes the point in the parent's coordinates, as the rows below show.
        return depthSwitch->onMouseDown(where, CButtonState(buttons));
    }

    SharedPointer<DepthSwitch> depthSwitch = makeOwned<DepthSwitch>(CRect(100, 50, 160, 140));
    RecordingListener listener;
};

TEST_F(SwitchFixture, TheButtonAreaHoldsItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    struct Row
    {
        CCoord x;
        CCoord y;
        bool inside;
    };
    // The area is half-open: points on the left and top edges are inside, while those on the right
    // and bottom edges, even by 0.001, are outside.
    const Row rows[] = {
        {110, 70, true},                            // left edge
        {130, 70, true},                            // top edge
        {149.999, 119.999, true}, {150, 90, false}, // right edge
        {130, 120, false},                          // bottom edge
        {109.999, 90, false},     {130, 69.999, false},
        {10, 20, false}, // the button's own coordinates, taken as the parent's
    };
    for (const auto& row : rows) {
        // The value is reset to 0 first, so every press inside the area shows as a value of 1.
        depthSwitch->setValueNormalized(0.f);
        const auto result = press(row.x, row.y);
        EXPECT_EQ(result, row.inside ? kMouseEventHandled : kMouseEventNotHandled) << row.x << ", " << row.y;
        EXPECT_EQ(depthSwitch->getValueNormalized(), row.inside ? 1.f : 0.f) << row.x << ", " << row.y;
    }
}

TEST_F(SwitchFixture, OnlyTheLeftButtonAloneToggles)
{
    struct Row
    {
        int32_t buttons;
        bool toggles;
    };
    // The left button toggles with Shift, Control, Alt or a double click, but not with any other
    // mouse button, and no other button toggles on its own.
    const Row rows[] = {
        {kLButton, true},
        {kLButton | kShift, true},
        {kLButton | kControl, true},
        {kLButton | kAlt, true},
        {kLButton | kDoubleClick, true},
        {kLButton | kRButton, false},
        {kLButton | kMButton, false},
        {kLButton | kButton4, false},
        {kLButton | kButton5, false},
        {kRButton, false},
        {kMButton, false},
        {0, false},
    };
    for (const auto& row : rows) {
        depthSwitch->setValueNormalized(0.f);
        listener.clear();
        EXPECT_EQ(press(130, 90, row.buttons), row.toggles ? kMouseEventHandled : kMouseEventNotHandled)
            << row.buttons;
        EXPECT_EQ(listener.trace(), row.toggles ? "begin changed:1 end" : "") << row.buttons;
    }
}

TEST_F(SwitchFixture, AClickSetsOnBelowOneHalfAndOffFromOneHalfUp)
{
    // Values below 0.5 switch on and values from 0.5 up switch off; nextafter gives the largest
    // float below 0.5.
    const std::pair<float, const char*> rows[] = {
        {0.f, "begin changed:1 end"},
        {0.3f, "begin changed:1 end"},
        {std::nextafter(0.5f, 0.f), "begin changed:1 end"},
        {0.5f, "begin changed:0 end"},
        {1.f, "begin changed:0 end"},
    };
    for (auto [value, trace] : rows) {
        depthSwitch->setValueNormalized(value);
        listener.clear();
        press(130, 90);
        EXPECT_EQ(listener.trace(), trace) << value;
    }
}

TEST_F(SwitchFixture, EachPressOfADoubleClickToggles)
{
    MouseDownEvent first(CPoint(130, 90), MouseEventButtonState::Left);
    first.clickCount = 1;
    depthSwitch->onMouseDownEvent(first);
    EXPECT_TRUE(first.consumed);
    MouseUpEvent release(CPoint(130, 90), MouseEventButtonState::Left);
    depthSwitch->onMouseUpEvent(release);
    MouseDownEvent second(CPoint(130, 90), MouseEventButtonState::Left);
    second.clickCount = 2;
    depthSwitch->onMouseDownEvent(second);
    EXPECT_TRUE(second.consumed);

    // The two presses of a double click toggle 0 to 1 and back to 0, each as a complete edit.
    EXPECT_EQ(depthSwitch->getValueNormalized(), 0.f);
    EXPECT_EQ(listener.trace(), "begin changed:1 end begin changed:0 end");
}

TEST(DepthSwitch, WithoutAButtonAreaNoClickToggles)
{
    auto depthSwitch = makeOwned<DepthSwitch>(CRect(0, 0, 60, 90));
    for (CCoord x : {0., 30., 59.}) {
        CPoint where(x, x);
        // With no button area set, the area is empty, so no point is inside it and no press is
        // handled.
        EXPECT_EQ(depthSwitch->onMouseDown(where, CButtonState(kLButton)), kMouseEventNotHandled);
    }
    EXPECT_EQ(depthSwitch->getValueNormalized(), 0.f);
}

// The switch of SwitchFixture with a frame bitmap of two 40-high frames (81 high, so that the
// half is not a whole number), a 20-high LED strip and a glow, all recording their draws.
struct SwitchDrawing : ::testing::Test
{
    SwitchDrawing()
    {
        // In the parent the frame lands at 100, 50 .. 160, 90, the LED at 120, 100 .. 140, 110,
        // and the glow at 110, 90 .. 150, 120.
        depthSwitch->setFrameRect("0,0,60,40");
        depthSwitch->setLedSpot("20,50,40,60");
        depthSwitch->setGlowSpot("10,40,50,70");
        depthSwitch->setBackground(frame);
        depthSwitch->setLedBitmap(led);
        depthSwitch->setGlowBitmap(glow);
    }

    std::vector<BitmapDraw> drawIt(DepthSwitch& view)
    {
        log.clear();
        // The context draws into a 200 by 200 pixel buffer, but only the log is checked.
        auto context = makeOwned<CDrawContext>(pixels);
        view.draw(context);
        return log;
    }

    std::vector<BitmapDraw> log;
    // When on, the frame is drawn from half the bitmap's height, 40.5, and from 0 when off. The
    // 20-high LED is drawn from 10 when on and from 0 when off. The glow is drawn from 0.
    SharedPointer<CBitmap> frame = makeOwned<RecordingBitmap>("frame", 60, 81, log);
    SharedPointer<CBitmap> led = makeOwned<RecordingBitmap>("led", 20, 20, log);
    SharedPointer<CBitmap> glow = makeOwned<RecordingBitmap>("glow", 40, 30, log);
    PixelBuffer pixels{200, 200};
    SharedPointer<DepthSwitch> depthSwitch = makeOwned<DepthSwitch>(CRect(100, 50, 160, 140));
};

TEST_F(SwitchDrawing, OneHalfDrawsTheOnFramesWithTheGlowBetweenFrameAndLed)
{
    depthSwitch->setValueNormalized(0.5f);
    // The order of the draws is frame, then glow, then LED.
    EXPECT_EQ(drawIt(*depthSwitch),
              (std::vector<BitmapDraw>{
                  {"frame", {100, 50, 160, 90}, {0, 40.5}, 1.f},
                  {"glow", {110, 90, 150, 120}, {0, 0}, 1.f},
                  {"led", {120, 100, 140, 110}, {0, 10}, 1.f},
              }));
    // Drawing leaves the switch not dirty.
    EXPECT_FALSE(depthSwitch->isDirty());
}

TEST_F(SwitchDrawing, JustBelowOneHalfDrawsTheOffFramesWithoutGlow)
{
    depthSwitch->setValueNormalized(std::nextafter(0.5f, 0.f));
    EXPECT_EQ(drawIt(*depthSwitch),
              (std::vector<BitmapDraw>{
                  {"frame", {100, 50, 160, 90}, {0, 0}, 1.f},
                  {"led", {120, 100, 140, 110}, {0, 0}, 1.f},
              }));
}

TEST_F(SwitchDrawing, WithoutAnLedSpotNeitherLedNorGlowIsDrawn)
{
    // An empty LED spot leaves out both the LED and the glow, but the frame is still drawn.
    depthSwitch->setLedSpot("0,0,0,0");
    depthSwitch->setValueNormalized(1.f);
    EXPECT_EQ(drawIt(*depthSwitch), (std::vector<BitmapDraw>{{"frame", {100, 50, 160, 90}, {0, 40.5}, 1.f}}));
}

TEST_F(SwitchDrawing, AMissingBitmapOnlyLeavesItsPictureOut)
{
    // Without a background or a glow bitmap, only the LED is drawn.
    depthSwitch->setBackground(nullptr);
    depthSwitch->setGlowBitmap(nullptr);
    depthSwitch->setValueNormalized(1.f);
    EXPECT_EQ(drawIt(*depthSwitch), (std::vector<BitmapDraw>{{"led", {120, 100, 140, 110}, {0, 10}, 1.f}}));
}

TEST_F(SwitchDrawing, ANewSwitchDrawsNothing)
{
    auto bare = makeOwned<DepthSwitch>(CRect(0, 0, 60, 90));
    bare->setValueNormalized(1.f);
    // A switch with no rectangles or bitmaps draws nothing, even when on.
    EXPECT_TRUE(drawIt(*bare).empty());
}

TEST_F(SwitchDrawing, SettingTheSameBitmapAgainTakesNoFurtherReference)
{
    const auto before = led->getNbReference();
    depthSwitch->setLedBitmap(led);
    // Setting the bitmap it already holds leaves the count unchanged; replacing it with glow
    // releases exactly one reference.
    EXPECT_EQ(led->getNbReference(), before);
    depthSwitch->setLedBitmap(glow);
    EXPECT_EQ(led->getNbReference(), before - 1);
}

TEST_F(SwitchDrawing, ACopyKeepsItsBitmapsAfterTheOriginalIsGoneAndHasItsOwnRectangles)
{
    auto copy = owned(static_cast<DepthSwitch*>(depthSwitch->newCopy()));
    ASSERT_NE(copy, nullptr);
    // Changing the original's LED spot leaves the copy's rectangle and its text as they were.
    depthSwitch->setLedSpot("0,0,1,1");
    EXPECT_EQ(copy->getLedSpot(), CRect(20, 50, 40, 60));
    EXPECT_EQ(copy->getLedSpotText(), "20,50,40,60");

    // Once the original and the fixture's pointers are dropped, only the copy's references keep
    // the bitmaps alive. The bitmaps still append to the fixture's log, which outlives them.
    depthSwitch = nullptr;
    frame = nullptr;
    led = nullptr;
    glow = nullptr;
    copy->setValueNormalized(1.f);
    EXPECT_EQ(drawIt(*copy),
              (std::vector<BitmapDraw>{
                  {"frame", {100, 50, 160, 90}, {0, 40.5}, 1.f},
                  {"glow", {110, 90, 150, 120}, {0, 0}, 1.f},
                  {"led", {120, 100, 140, 110}, {0, 10}, 1.f},
              }));
    EXPECT_EQ(copy->getLedBitmap()->getNbReference(), 1) << "the copy holds the last reference";
}

} // namespace
} // namespace Zemlo::Testing
