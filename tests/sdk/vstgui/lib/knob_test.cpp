/*
 * Tests drive a CKnobBase through its legacy mouse calls, through frame events, and through wheel
 * and key events, and check the values and listener notifications that result. The fixture places
 * a 100 by 100 knob centred at (70, 70) in an attached frame whose editor reports the knob mode,
 * so each test picks circular, relative circular or linear dragging by setting editor.mode first.
 * A drag is a down followed by moves and an up, and the listener records begin, value and end
 * calls. Tests that change the static CFrame::kDefaultKnobMode restore it afterwards because other
 * tests read it too.
 */
#include "recordinglistener.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/cknob.h"

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

struct KnobModeEditor : VSTGUIEditorInterface
{
    // The frame asks this editor for the knob mode, and a value of -1 makes it fall back to
    // CFrame::kDefaultKnobMode, as the last fixture test checks.
    int32_t getKnobMode() const override { return mode; }
    int32_t mode{-1};
};

/** A 100 x 100 knob at (20, 20) in an attached frame whose editor decides the knob mode. */
class KnobDrag : public ::testing::Test
{
protected:
    KnobDrag()
    {
        // The frame receives the editor's address, so the editor must live as long as the frame;
        // as a member declared before frame, it is destroyed after it.
        frame = owned(new CFrame(CRect(0., 0., 200., 200.), &editor));
        knob = new CKnobBase(CRect(20., 20., 120., 120.), &listener, 1, nullptr);
        frame->addView(knob);
        // Attaching the frame makes the knob reach the frame, and through it the editor's knob
        // mode.
        frame->attached(frame);
    }

    CMouseEventResult down(CPoint where, int32_t buttons = kLButton)
    {
        // The legacy calls take a non-const CPoint, which is why each helper takes its point by
        // value.
        return knob->onMouseDown(where, CButtonState(buttons));
    }
    CMouseEventResult move(CPoint where, int32_t buttons = kLButton)
    {
        return knob->onMouseMoved(where, CButtonState(buttons));
    }
    CMouseEventResult up(CPoint where, int32_t buttons = kLButton)
    {
        return knob->onMouseUp(where, CButtonState(buttons));
    }

    KnobModeEditor editor;
    RecordingListener listener;
    SharedPointer<CFrame> frame;
    CKnobBase* knob;
};

} // namespace

TEST_F(KnobDrag, CircularClickJumpsToThePointedAngleAndTheDragFollowsIt)
{
    editor.mode = kCircularMode;
    knob->setValue(0.1f);
    // The knob sweeps 270 degrees clockwise from bottom left; straight up is the middle.
    EXPECT_EQ(down({70., 20.}), kMouseEventHandled);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f);
    EXPECT_EQ(move({120., 70.}), kMouseEventHandled);
    // Right of the centre is a quarter turn clockwise from the top, 90 of 270 degrees, so 0.5 +
    // 1/3 = 5/6; left of the centre gives 0.5 - 1/3 = 1/6.
    EXPECT_NEAR(knob->getValue(), 5.f / 6.f, 1e-6);
    move({70., 20.});
    move({20., 70.});
    EXPECT_NEAR(knob->getValue(), 1.f / 6.f, 1e-6);
    EXPECT_EQ(up({20., 70.}), kMouseEventHandled);
    // The down and each of the three moves report a value, and the whole drag is a single begin
    // and end.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "value", "value", "value", "end"}));
    EXPECT_FALSE(knob->isEditing());
}

TEST_F(KnobDrag, CircularDragDoesNotJumpAcrossTheGapBetweenTheEnds)
{
    editor.mode = kCircularMode;
    down({120., 70.});
    // More than half the range in one move counts as a move through the gap: the knob stops at
    // the end it was nearer to.
    move({20., 70.});
    EXPECT_FLOAT_EQ(knob->getValue(), 1.f);
    up({20., 70.});

    down({120., 70.});
    move({120., 120.}); // bottom right: the maximum
    EXPECT_FLOAT_EQ(knob->getValue(), 1.f);
    move({70., 120.}); // bottom middle, in the gap, nearer the minimum's side
    EXPECT_FLOAT_EQ(knob->getValue(), 1.f);
    move({20., 110.}); // bottom left, at the minimum
    EXPECT_FLOAT_EQ(knob->getValue(), 1.f);
}

TEST_F(KnobDrag, RelativeCircularDragTurnsByTheSweptAngleFromTheStartingValue)
{
    editor.mode = kRelativCircularMode;
    knob->setValue(0.2f);
    down({70., 20.}); // the middle angle: no jump
    EXPECT_FLOAT_EQ(knob->getValue(), 0.2f);
    // Relative mode ignores the absolute angle: a quarter turn adds 90 / 270 = 1/3 to the starting
    // 0.2.
    move({120., 70.}); // a quarter turn clockwise: a third of the range
    EXPECT_NEAR(knob->getValue(), 0.2f + 1.f / 3.f, 1e-6);
}

TEST_F(KnobDrag, LinearDragCoversTheRangeInTwoHundredPixelsUpOrRight)
{
    editor.mode = kLinearMode;
    knob->setValue(0.5f);
    down({70., 70.});
    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f) << "a click alone does not move a linear knob";
    move({70., 30.});
    // 40 pixels up over the 200 pixel range add 0.2, giving 0.7; the later 10 pixels to the right
    // add 0.05.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.7f);
    move({80., 30.});
    EXPECT_FLOAT_EQ(knob->getValue(), 0.75f);
    move({70., 300.});
    // 270 pixels downward from 70 would be -1.35, so the value clamps at the minimum 0.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.f) << "clamped to the range";
    up({70., 300.});
    EXPECT_EQ(listener.calls.front(), "begin");
    EXPECT_EQ(listener.calls.back(), "end");
}

TEST_F(KnobDrag, ZoomModifierMakesTheLinearDragTenTimesFinerWithoutAJump)
{
    editor.mode = kLinearMode;
    knob->setValue(0.f);
    down({70., 70.}, kLButton | kShift);
    move({70., 20.}, kLButton | kShift);
    // With Shift, 50 pixels count as a tenth of 50 / 200, so 0.25 / 10 = 0.025.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.025f);
    up({70., 20.});

    knob->setValue(0.f);
    down({70., 70.});
    move({70., 50.});
    EXPECT_FLOAT_EQ(knob->getValue(), 0.1f);
    // Shift pressed mid-drag: the move on which it appears still counts in full, the value does not
    // jump, and from there on each pixel counts a tenth.
    move({70., 49.}, kLButton | kShift);
    // The 1 pixel move on which Shift appears still counts in full, 1/200 = 0.005; the next 20
    // pixels count 20/2000 = 0.01, giving 0.115.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.105f);
    move({70., 29.}, kLButton | kShift);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.115f);
}

TEST_F(KnobDrag, AltSwitchesModeForOneDragAndTheEditorsAnswerOfMinusOneMeansTheDefault)
{
    editor.mode = kCircularMode;
    knob->setValue(0.5f);
    down({120., 70.}, kLButton | kAlt);
    // Alt turns the circular mode into linear for this drag, so the down at the right side does
    // not jump to 5/6.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f) << "linear for this drag";
    up({120., 70.});

    editor.mode = -1;
    const int32_t saved = CFrame::kDefaultKnobMode;
    CFrame::kDefaultKnobMode = kLinearMode;
    EXPECT_EQ(frame->getKnobMode(), kLinearMode);
    down({120., 70.});
    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f);
    // The static default is shared with the other tests, so it is put back; EXPECT failures do not
    // abort the test, so this line still runs.
    CFrame::kDefaultKnobMode = saved;
}

TEST_F(KnobDrag, OnlyALeftDragWhileEditingIsHandled)
{
    EXPECT_EQ(down({70., 70.}, kRButton), kMouseEventNotHandled);
    // The down is accepted only with the left button alone, and a move without an edit in progress
    // is not handled.
    EXPECT_EQ(down({70., 70.}, kLButton | kRButton), kMouseEventNotHandled);
    EXPECT_EQ(move({70., 70.}), kMouseEventNotHandled) << "no edit in progress";
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(KnobDrag, ControlClickResetsToTheDefaultAndWantsNoDrag)
{
    knob->setDefaultValue(0.3f);
    knob->setValue(0.9f);
    // Control resets to the default during the down itself, so the knob declines the moves and ups
    // and leaves no edit open.
    EXPECT_EQ(down({70., 70.}, kLButton | kControl), kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.3f);
    EXPECT_FALSE(knob->isEditing());
}

TEST_F(KnobDrag, EventsDrivenThroughTheFrameReachTheKnobAndEndTheEdit)
{
    editor.mode = kLinearMode;
    knob->setValue(0.5f);
    MouseDownEvent press({70., 70.}, MouseEventButtonState::Left);
    // Frame dispatch sends the events in frame coordinates, which for this knob lie inside its
    // rect; 20 pixels up in linear mode add 0.1.
    frame->dispatchEvent(press);
    EXPECT_TRUE(press.consumed);
    MouseMoveEvent drag({70., 50.}, MouseEventButtonState::Left);
    frame->dispatchEvent(drag);
    MouseUpEvent release({70., 50.}, MouseEventButtonState::Left);
    frame->dispatchEvent(release);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.6f);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
    // A value change during the drag invalidates the knob, so the frame's invalid rectangle is no
    // longer empty.
    EXPECT_FALSE(frame->getInvalidRect().isEmpty());
}

TEST_F(KnobDrag, WheelAndArrowKeysStepByTheWheelIncrementOrATenthWithShift)
{
    knob->setValue(0.5f);
    knob->setWheelInc(0.1f);

    MouseWheelEvent wheel;
    wheel.mousePosition = {70., 70.};
    wheel.deltaY = 1.;
    // A wheel delta of 1 steps up by the wheel increment: 0.5 + 0.1 = 0.6.
    frame->dispatchEvent(wheel);
    EXPECT_TRUE(wheel.consumed);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.6f);

    KeyboardEvent key;
    key.virt = VirtualKey::Down;
    key.modifiers.add(ModifierKey::Shift);
    knob->onKeyboardEvent(key);
    EXPECT_TRUE(key.consumed);
    // Down with Shift steps down by a tenth of the increment, 0.01, so 0.6 becomes 0.59.
    EXPECT_FLOAT_EQ(knob->getValue(), 0.59f);

    KeyboardEvent release(EventType::KeyUp);
    release.virt = VirtualKey::Up;
    knob->onKeyboardEvent(release);
    KeyboardEvent letter;
    letter.virt = VirtualKey::None;
    letter.character = 'a';
    knob->onKeyboardEvent(letter);
    KeyboardEvent escape;
    escape.virt = VirtualKey::Escape;
    knob->onKeyboardEvent(escape);
    // A key release, a plain character, and Escape with no drag in progress are all left
    // unconsumed and leave the value alone.
    EXPECT_FALSE(release.consumed || letter.consumed || escape.consumed);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.59f);

    // Each step is a complete edit.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end", "begin", "value", "end"}));
}

TEST_F(KnobDrag, EscapeDuringADragPutsTheValueBack)
{
    editor.mode = kLinearMode;
    knob->setValue(0.5f);
    down({70., 70.});
    move({70., 10.});
    KeyboardEvent escape;
    escape.virt = VirtualKey::Escape;
    // Escape during a drag restores the value from the down, 0.5, after the move to 0.8, and ends
    // the edit.
    knob->onKeyboardEvent(escape);
    EXPECT_TRUE(escape.consumed);
    EXPECT_FLOAT_EQ(knob->getValue(), 0.5f);
    EXPECT_FALSE(knob->isEditing());
}

TEST(KnobWithoutFrame, FollowsTheDefaultKnobMode)
{
    const int32_t saved = CFrame::kDefaultKnobMode;
    // The test checks that the shared default is circular before it changes it.
    EXPECT_EQ(saved, kCircularMode);
    CFrame::kDefaultKnobMode = kLinearMode;
    auto knob = makeOwned<CKnobBase>(CRect(0., 0., 100., 100.), nullptr, 0, nullptr);
    knob->setValue(0.5f);
    CPoint where(50., 0.);
    // With no frame, the knob uses the default mode directly; here it is linear, so 20 pixels up
    // add 0.1.
    knob->onMouseDown(where, CButtonState(kLButton));
    where(50., -20.);
    knob->onMouseMoved(where, CButtonState(kLButton));
    EXPECT_FLOAT_EQ(knob->getValue(), 0.6f);
    CFrame::kDefaultKnobMode = saved;
}

} // namespace Zemlo::Testing
