/*
 * Tests ChorusKnob on its own as a VSTGUI knob: its defaults, how step count and coarse step are
 * clamped, how values snap to single and coarse positions, and how drags, clicks, wheel events and
 * arrow keys turn into edits. The edits are checked through a RecordingListener's trace.
 * KnobFixture gives each test a fresh 60 by 60 knob and switches the process-wide default knob
 * mode to linear. startAt sets a value and then clears the dirty flag and the trace, so that only
 * the action under test is recorded.
 */
#include "ui/chorusknob.h"

#include "recordinglistener.h"

#include "vstgui/lib/cframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;

// A NaN input, which the rows below expect to end at 0.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A knob as the editor holds it: 60 by 60 at the origin, range 0 .. 1, a listener that records
// the edits, and linear dragging (restored afterwards, since the default knob mode is
// process-wide).
struct KnobFixture : ::testing::Test
{
    KnobFixture()
    {
        knob->setListener(&listener);
        // The destructor restores the saved mode, so a test that switches the mode, such as the
        // circular click test, does not affect later tests.
        savedKnobMode = CFrame::kDefaultKnobMode;
        CFrame::kDefaultKnobMode = kLinearMode;
    }
    ~KnobFixture() override { CFrame::kDefaultKnobMode = savedKnobMode; }

    // Puts the knob at value as the editor's binding would, then forgets that edit.
    void startAt(float value)
    {
        knob->setValue(value);
        // Clearing the dirty flag and the trace makes the knob look untouched, so the next trace
        // starts empty.
        knob->setDirty(false);
        listener.clear();
    }

    SharedPointer<ChorusKnob> knob = makeOwned<ChorusKnob>(CRect(0, 0, 60, 60));
    RecordingListener listener;
    int32_t savedKnobMode;
};

TEST_F(KnobFixture, StartsWithElevenPositionsCoarseStepOneAndATenthPerWheelStep)
{
    // Eleven positions are 0.1 apart, so a wheel increment of 0.1 is exactly one position.
    EXPECT_EQ(knob->getStepCount(), 11);
    EXPECT_EQ(knob->getCoarseStep(), 1);
    EXPECT_EQ(knob->getWheelInc(), 0.1f);
    EXPECT_FALSE(knob->getInverseBitmap());
    EXPECT_EQ(knob->getTag(), -1);
    EXPECT_EQ(knob->getBackground(), nullptr);
}

TEST_F(KnobFixture, StepCountIsAtLeastTwoAndSetsTheWheelIncrementToOnePosition)
{
    struct Row
    {
        int32_t given;
        int32_t stored;
        float wheelInc;
    };
    // Any count below 2 is stored as 2, just the two ends, with a wheel increment of 1. 65
    // positions have 64 gaps, so the increment is 1/64. Inverse bitmap is set to true before each
    // call, to show that setStepCount clears it.
    for (const Row row :
         {Row{1, 2, 1.f}, Row{0, 2, 1.f}, Row{-5, 2, 1.f}, Row{65, 65, 1.f / 64.f}, Row{11, 11, 0.1f}}) {
        knob->setInverseBitmap(true);
        knob->setStepCount(row.given);
        EXPECT_EQ(knob->getStepCount(), row.stored) << row.given;
        EXPECT_EQ(knob->getWheelInc(), row.wheelInc) << row.given;
        EXPECT_FALSE(knob->getInverseBitmap()) << row.given;
    }
}

TEST_F(KnobFixture, CoarseStepIsAtLeastOneAndLeavesTheValueAlone)
{
    startAt(0.5f);
    for (int32_t given : {0, -2}) {
        knob->setCoarseStep(given);
        EXPECT_EQ(knob->getCoarseStep(), 1);
    }
    knob->setCoarseStep(20);
    EXPECT_EQ(knob->getCoarseStep(), 20);
    knob->setStepCount(4);
    // With 4 positions a third apart, 0.5 lies off the grid, yet the value is kept.
    EXPECT_EQ(knob->getValue(), 0.5f) << "a new grid waits for the next change";
}

struct SnapRow
{
    int32_t coarseStep;
    float value;
    bool fine;
    float snapped;
};

TEST_F(KnobFixture, SnapsToTheNearestMultipleOfTheStepAndCutsBackToTheTop)
{
    // Out-of-range inputs are clamped first: -3 gives 0, 1.7 gives 1 and NaN gives 0.
    const SnapRow rows[] = {
        {1, 0.44f, false, 0.4f},
        {1, 0.45f, false, 0.5f},
        {1, 1.f, false, 1.f},
        {3, 0.5f, false, 0.6f},
        {3, 0.5f, true, 0.5f},
        {3, 0.74f, false, 0.6f},
        {3, 0.76f, false, 0.9f},
        {3, 1.f, false, 0.9f},
        {3, 1.f, true, 1.f},
        {4, 0.99f, false, 0.8f},
        {4, 1.f, false, 1.f},
        {4, 0.55f, false, 0.4f},
        {20, 0.9f, false, 0.f},
        {20, 1.f, false, 1.f},
        {std::numeric_limits<int32_t>::max(), 1.f, false, 0.f},
        {1, -3.f, false, 0.f},
        {1, 1.7f, false, 1.f},
        {3, kNaN, false, 0.f},
    };
    for (const auto& row : rows) {
        knob->setCoarseStep(row.coarseStep);
        EXPECT_EQ(knob->snapNormalized(row.value, row.fine), row.snapped)
            << "coarse " << row.coarseStep << ", value " << row.value << (row.fine ? ", fine" : "");
    }
}

TEST_F(KnobFixture, SetValueLandsOnTheNearestSinglePositionWhateverTheCoarseStep)
{
    // Coarse step 3 is set to show that setValue still snaps to single positions, here 0.1 apart.
    knob->setCoarseStep(3);
    const std::pair<float, float> rows[]
        = {{0.44f, 0.4f}, {0.45f, 0.5f}, {1.7f, 1.f}, {-3.f, 0.f}, {kNaN, 0.f}};
    for (auto [given, stored] : rows) {
        knob->setValue(given);
        EXPECT_EQ(knob->getValue(), stored) << given;
    }
    knob->setValueNormalized(0.44f);
    EXPECT_EQ(knob->getValue(), 0.4f) << "the editor's binding goes through setValue";
}

TEST_F(KnobFixture, SetValueSnapsAcrossTheControlsOwnRange)
{
    // Over -1 .. 1 the 11 positions are 0.2 apart. 0.15 is normalized 0.575, which lands on
    // position 6 and gives 0.2. -0.95 is 0.025, which lands on position 0 and gives -1.
    knob->setMin(-1.f);
    knob->setMax(1.f);
    knob->setValue(0.15f);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.2f);
    knob->setValue(-0.95f);
    EXPECT_FLOAT_EQ(knob->getValue(), -1.f);
}

// Presses at the knob's centre, moves the mouse up by the given pixels and releases.
void dragUp(ChorusKnob& knob, CCoord pixels, Modifiers modifiers = {})
{
    // The centre of the fixture's 60 by 60 knob; y grows downward, so moving up subtracts pixels.
    const CPoint start(30, 30);
    MouseDownEvent down(start, MouseEventButtonState::Left);
    down.modifiers = modifiers;
    knob.onMouseDownEvent(down);
    MouseMoveEvent move(CPoint(start.x, start.y - pixels), MouseEventButtonState::Left);
    move.modifiers = modifiers;
    knob.onMouseMoveEvent(move);
    MouseUpEvent up(move.mousePosition, MouseEventButtonState::Left);
    knob.onMouseUpEvent(up);
}

TEST_F(KnobFixture, DragComesToRestOnTheCoarseGrid)
{
    knob->setCoarseStep(3);
    startAt(0.f);
    // Half the linear drag range moves the value from 0 to 0.5. It comes to rest on the nearest
    // multiple of 0.3, which is 0.6.
    dragUp(*knob, CKnobBase::kLinearDragRange * 0.5f);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.6f);
    EXPECT_EQ(listener.trace(), "begin changed:0.5 changed:0.6 end")
        << "the listener hears the dragged value, then the snapped one";
}

TEST_F(KnobFixture, DragWithTheFineModifierComesToRestOnASinglePosition)
{
    knob->setCoarseStep(3);
    startAt(0.f);
    // The fine modifier makes the linear drag ten times longer.
    dragUp(*knob, CKnobBase::kLinearDragRange * 10.f * 0.505f, Modifiers(ModifierKey::Shift));
    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f);
    EXPECT_EQ(listener.trace(), "begin changed:0.505 changed:0.5 end");
}

TEST_F(KnobFixture, ClickInCircularModeIsSnappedLikeADrag)
{
    // Only this test uses circular mode; the fixture's destructor puts the saved mode back.
    CFrame::kDefaultKnobMode = kCircularMode;
    knob->setCoarseStep(3);
    startAt(0.f);
    // The top centre points half-way through the knob's sweep.
    MouseDownEvent down(CPoint(30, 0), MouseEventButtonState::Left);
    knob->onMouseDownEvent(down);
    // The value is already snapped to 0.6 on the press itself, before any release.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.6f);
    MouseUpEvent up(CPoint(30, 0), MouseEventButtonState::Left);
    knob->onMouseUpEvent(up);
    EXPECT_EQ(listener.trace(), "begin changed:0.5 changed:0.6 end");
}

TEST_F(KnobFixture, MovesWithoutAPressAreLeftToOthers)
{
    startAt(0.3f);
    CPoint where(30, 0);
    // A move with no press before it is not handled, and it leaves both the value and the trace
    // alone.
    EXPECT_EQ(knob->onMouseMoved(where, CButtonState(kLButton)), kMouseEventNotHandled);
    EXPECT_EQ(knob->getValue(), 0.3f);
    EXPECT_EQ(listener.trace(), "");
}

MouseWheelEvent wheel(CCoord deltaX, CCoord deltaY, Modifiers modifiers = {})
{
    MouseWheelEvent event;
    event.deltaX = deltaX;
    event.deltaY = deltaY;
    event.modifiers = modifiers;
    return event;
}

// From 0.5 with coarse step 3, the nearest coarse position is 0.6, because 5/3 rounds to 2. One
// step up is 0.9 and one step down is 0.3, whatever the delta's size. Shift, with or without
// Control, moves one single position instead. A horizontal-only delta is consumed but changes
// nothing and records no edit.
TEST_F(KnobFixture, EachWheelEventMovesOneStepWhateverItsDistance)
{
    knob->setCoarseStep(3);
    struct Row
    {
        CCoord deltaX;
        CCoord deltaY;
        Modifiers modifiers;
        float expected;
        const char* trace;
    };
    const Modifiers shift(ModifierKey::Shift);
    Modifiers shiftAndControl(ModifierKey::Shift);
    shiftAndControl.add(ModifierKey::Control);
    const Row rows[] = {
        {0., 0.1, {}, 0.9f, "begin changed:0.9 end"},
        {0., 5., {}, 0.9f, "begin changed:0.9 end"},
        {0., -0.1, {}, 0.3f, "begin changed:0.3 end"},
        {0., 1., shift, 0.6f, "begin changed:0.6 end"},
        {0., -40., shiftAndControl, 0.4f, "begin changed:0.4 end"},
        {3., 0., {}, 0.5f, ""},
    };
    for (const auto& row : rows) {
        startAt(0.5f);
        auto event = wheel(row.deltaX, row.deltaY, row.modifiers);
        knob->onMouseWheelEvent(event);
        // Every row is consumed, including the horizontal one that makes no edit.
        EXPECT_TRUE(event.consumed) << row.deltaX << ", " << row.deltaY;
        EXPECT_FLOAT_EQ(knob->getValue(), row.expected) << row.deltaX << ", " << row.deltaY;
        EXPECT_EQ(listener.trace(), row.trace) << row.deltaX << ", " << row.deltaY;
    }
}

KeyboardEvent keyDown(VirtualKey key, Modifiers modifiers = {})
{
    KeyboardEvent event(EventType::KeyDown);
    event.virt = key;
    event.modifiers = modifiers;
    return event;
}

TEST_F(KnobFixture, ArrowKeysMoveOneCoarseStepOrOnePositionWithShift)
{
    knob->setCoarseStep(3);
    const Modifiers shift(ModifierKey::Shift);
    struct Row
    {
        VirtualKey key;
        Modifiers modifiers;
        float expected;
    };
    // Up and Right raise the value, Down and Left lower it; without Shift they move one coarse
    // step and with Shift one position.
    const Row rows[] = {
        {VirtualKey::Up, {}, 0.9f},      {VirtualKey::Right, {}, 0.9f},   {VirtualKey::Down, {}, 0.3f},
        {VirtualKey::Left, {}, 0.3f},    {VirtualKey::Up, shift, 0.6f},   {VirtualKey::Right, shift, 0.6f},
        {VirtualKey::Down, shift, 0.4f}, {VirtualKey::Left, shift, 0.4f},
    };
    for (const auto& row : rows) {
        startAt(0.5f);
        auto event = keyDown(row.key, row.modifiers);
        knob->onKeyboardEvent(event);
        EXPECT_TRUE(event.consumed);
        EXPECT_FLOAT_EQ(knob->getValue(), row.expected) << static_cast<int>(row.key);
        // Only the start of the trace is compared, to show that each key opens an edit.
        EXPECT_EQ(listener.trace().substr(0, 6), "begin ");
    }
}

TEST_F(KnobFixture, OtherKeysAndKeyReleasesAreLeftAlone)
{
    startAt(0.5f);
    KeyboardEvent letter(EventType::KeyDown);
    letter.character = U'a';
    KeyboardEvent release(EventType::KeyUp);
    release.virt = VirtualKey::Up;
    // Page keys, Home, Escape, a plain letter and the release of Up are all left unconsumed.
    for (auto event : {keyDown(VirtualKey::PageUp), keyDown(VirtualKey::Home), keyDown(VirtualKey::Escape),
                       keyDown(VirtualKey::PageDown), letter, release}) {
        knob->onKeyboardEvent(event);
        EXPECT_FALSE(event.consumed) << static_cast<int>(event.virt);
    }
    EXPECT_EQ(knob->getValue(), 0.5f);
    EXPECT_EQ(listener.trace(), "");
}

TEST_F(KnobFixture, TheTopIsReachedOnlyByAFineStepWhenTheCoarseGridStopsShortOfIt)
{
    knob->setCoarseStep(3);
    startAt(0.5f);
    auto up = keyDown(VirtualKey::Up);
    knob->onKeyboardEvent(up);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.9f);
    // The dirty flag and trace are reset by hand, because startAt would also set the value.
    knob->setDirty(false);
    listener.clear();

    auto again = keyDown(VirtualKey::Up);
    knob->onKeyboardEvent(again);
    // The next coarse position, 1.2, lies past the top, and the value stays at 0.9 rather than
    // being cut back to 1.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.9f);
    EXPECT_EQ(listener.trace(), "begin end") << "a step that cannot move is still a whole edit";

    auto fine = keyDown(VirtualKey::Up, Modifiers(ModifierKey::Shift));
    knob->onKeyboardEvent(fine);
    EXPECT_EQ(knob->getValue(), 1.f);
}

TEST_F(KnobFixture, StepsAtEitherEndOfTheRangeStillBeginAndEndAnEdit)
{
    // Stepping down from 0 and up from 1 cannot move the value, yet each still records a begin and
    // an end.
    const std::pair<float, int32_t> rows[] = {{0.f, -1}, {1.f, 1}};
    for (auto [value, direction] : rows) {
        startAt(value);
        knob->stepBy(direction, false);
        EXPECT_EQ(knob->getValue(), value);
        EXPECT_EQ(listener.trace(), "begin end") << value;
    }
    startAt(0.5f);
    knob->stepBy(0, false);
    EXPECT_EQ(listener.trace(), "") << "no direction, no edit";
}

TEST_F(KnobFixture, AValueBetweenCoarsePositionsMovesToTheCoarsePositionNextToItsNearestOne)
{
    knob->setCoarseStep(4);
    // With coarse step 4, 0.5 is nearest the coarse position 0.4 (5/4 rounds to 1), so up gives
    // 0.8 and down gives 0.
    startAt(0.5f);
    knob->stepBy(1, false);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.8f);
    startAt(0.5f);
    knob->stepBy(-1, false);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.f);
}

TEST_F(KnobFixture, SixtyFivePositionsCoverEveryStepOfTheParameter)
{
    knob->setStepCount(65);
    for (int32_t step = 0; step <= 64; ++step) {
        // Every k/64 is an exact binary fraction, so equality holds without tolerance.
        knob->setValueNormalized(static_cast<float>(step) / 64.f);
        EXPECT_EQ(knob->getValue(), static_cast<float>(step) / 64.f) << step;
    }
    startAt(0.5f);
    knob->stepBy(1, false);
    // From 32/64 with the default coarse step of 1, one step up is 33/64.
    EXPECT_EQ(knob->getValue(), 33.f / 64.f);
}

TEST_F(KnobFixture, CopyKeepsTheGridAndIsIndependent)
{
    knob->setStepCount(65);
    knob->setCoarseStep(8);
    // owned adopts the reference returned by newCopy, so the copy is released at the end of the
    // test.
    auto copy = owned(static_cast<ChorusKnob*>(knob->newCopy()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getStepCount(), 65);
    EXPECT_EQ(copy->getCoarseStep(), 8);
    // Changing the original afterwards leaves the copy's step count at 65.
    knob->setStepCount(3);
    EXPECT_EQ(copy->getStepCount(), 65);
}

} // namespace
} // namespace Zemlo::Testing
