/*
 * Handles mouse, wheel and keyboard input for knobs. onMouseDown opens an edit, handles a
 * default-value click, records the gesture in mouseState, chooses linear or circular mode and runs
 * the first move. onMouseMoved then applies followLinearDrag or followCircularDrag and reports
 * each change. onMouseUp closes the edit, and onMouseCancel puts back mouseState.entryValue first.
 * Wheel and arrow keys go through stepValue, which is a whole edit of its own each time.
 */
#include "cknob.h"

#include "../cframe.h"

#include <cmath>

namespace VSTGUI {

// With y pointing down, 3π/4 is the lower left. A sweep of 3π/2 then ends at the lower right,
// which leaves the gap at the bottom.
CKnobBase::CKnobBase (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background)
: CControl (size, listener, tag, background)
, startAngle (static_cast<float> (3. * Constants::quarter_pi))
, rangeAngle (static_cast<float> (3. * Constants::half_pi))
{
}

CKnobBase::CKnobBase (const CKnobBase& knob)
: CControl (knob), startAngle (knob.startAngle), rangeAngle (knob.rangeAngle), zoomFactor (knob.zoomFactor)
{
}

float CKnobBase::valueFromPoint (CPoint& point) const
{
	const CPoint center (getWidth () / 2., getHeight () / 2.);
	// A knob with no size, or one with no sweep, leaves the value as it is.
	if (center.x <= 0. || center.y <= 0. || rangeAngle == 0.f)
		return getValue ();
	const double halfRange = std::fabs (rangeAngle) * 0.5;
	const double middleAngle = startAngle + rangeAngle * 0.5;
	// Dividing by the radii makes an oval knob behave like a round one.
	const double dx = (point.x - center.x) / center.x;
	const double dy = (point.y - center.y) / center.y;
	// The angle is taken relative to the middle of the sweep and wrapped into -π .. π. Example
	// with the defaults: the middle is 3π/2, straight up. A point to the right gives 0 - 3π/2,
	// wrapped to π/2, so the fraction is 0.5 + (π/2) / (3π/2) ≈ 0.833.
	double alpha = std::atan2 (dy, dx) - middleAngle;
	while (alpha >= Constants::pi)
		alpha -= Constants::double_pi;
	while (alpha < -Constants::pi)
		alpha += Constants::double_pi;
	// A negative sweep runs counterclockwise, so the angle is mirrored.
	if (rangeAngle < 0.f)
		alpha = -alpha;
	// A point in the gap snaps to the end on its side of the gap's middle.
	if (alpha > halfRange)
		return getMax ();
	if (alpha < -halfRange)
		return getMin ();
	const double fraction = 0.5 + alpha / std::fabs (rangeAngle);
	return static_cast<float> (getMin () + fraction * getRange ());
}

int32_t CKnobBase::knobModeOfFrame () const
{
	if (auto frame = getFrame ())
		return frame->getKnobMode ();
	return CFrame::kDefaultKnobMode;
}

float CKnobBase::linearDragRange (const CButtonState& buttons) const
{
	// With the zoom modifier and the default factor, 200 * 10 = 2000 pixels cross the whole range.
	return (buttons & kZoomModifier) ? kLinearDragRange * zoomFactor : kLinearDragRange;
}

CMouseEventResult CKnobBase::onMouseDown (CPoint& where, const CButtonState& buttons)
{
	if (!buttons.isLeftButton ())
		return kMouseEventNotHandled;

	// checkDefaultValue nests its own begin and end, so this outer edit is closed right here when
	// it answers true.
	beginEdit ();
	if (checkDefaultValue (buttons))
	{
		endEdit ();
		return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
	}

	mouseState.firstPoint = where;
	// This point differs from where (unless where is (-1, -1)), so the onMouseMoved call at the
	// end is not skipped as a repeat.
	mouseState.lastPoint = CPoint (-1., -1.);
	mouseState.entryValue = getValue ();
	mouseState.oldButton = buttons;
	// Alt switches between the linear and a circular drag for this one gesture.
	mouseState.mode = knobModeOfFrame ();
	if (buttons & kAlt)
		mouseState.mode = mouseState.mode == kLinearMode ? kCircularMode : kLinearMode;

	if (mouseState.mode == kLinearMode)
	{
		mouseState.range = linearDragRange (buttons);
		// coef is value per pixel. Example: range 0 .. 1 over 200 pixels gives 0.005.
		mouseState.coef = getRange () / mouseState.range;
	}
	else
	{
		CPoint inKnob (where);
		inKnob.offset (-getViewSize ().left, -getViewSize ().top);
		// startValue is the value under the pointer at the press; circular mode measures from it.
		mouseState.startValue = valueFromPoint (inKnob);
	}
	// In linear mode diff is 0 here, so the value stays entryValue. In absolute circular mode the
	// value jumps to the pointed angle.
	return onMouseMoved (where, buttons);
}

CMouseEventResult CKnobBase::onMouseMoved (CPoint& where, const CButtonState& buttons)
{
	// Without an edit opened by onMouseDown, moves are not taken.
	if (!buttons.isLeftButton () || !isEditing ())
		return kMouseEventNotHandled;
	if (where == mouseState.lastPoint)
		return kMouseEventHandled;
	mouseState.lastPoint = where;

	const float before = getValue ();
	if (mouseState.mode == kLinearMode)
		followLinearDrag (where, buttons);
	else
		followCircularDrag (where);
	if (getValue () != before)
	{
		valueChanged ();
		invalid ();
	}
	return kMouseEventHandled;
}

void CKnobBase::followLinearDrag (const CPoint& where, const CButtonState& buttons)
{
	// Up and to the right both increase the value.
	const CCoord diff = (mouseState.firstPoint.y - where.y) + (where.x - mouseState.firstPoint.x);
	if (buttons != mouseState.oldButton)
	{
		// The zoom modifier changed during the drag: rebase so that the value does not jump.
		mouseState.range = linearDragRange (buttons);
		const float newCoef = getRange () / mouseState.range;
		// Example: entryValue 0.2, diff 100, coef 0.005 gives 0.7. With zoom pressed, newCoef is
		// 0.0005 and entryValue becomes 0.2 + 100 * 0.0045 = 0.65, so 0.65 + 100 * 0.0005 is still
		// 0.7.
		mouseState.entryValue += static_cast<float> (diff * (mouseState.coef - newCoef));
		mouseState.coef = newCoef;
		mouseState.oldButton = buttons;
	}
	// value is written directly rather than through setValue, so bounceValue does the clamping.
	value = static_cast<float> (mouseState.entryValue + diff * mouseState.coef);
	bounceValue ();
}

void CKnobBase::followCircularDrag (const CPoint& where)
{
	CPoint inKnob (where);
	inKnob.offset (-getViewSize ().left, -getViewSize ().top);
	const float pointed = valueFromPoint (inKnob);
	const float halfRange = getRange () * 0.5f;
	if (mouseState.mode == kRelativCircularMode)
	{
		// Turn by the angle swept since the last point; a sweep across the gap between the two
		// ends is not a turn.
		const float delta = pointed - mouseState.startValue;
		mouseState.startValue = pointed;
		if (delta > halfRange || delta < -halfRange)
			return;
		value += delta;
		bounceValue ();
		return;
	}
	// Follow the pointed angle, but do not jump between the ends across the gap.
	if (mouseState.startValue - pointed > halfRange)
		value = getMax ();
	else if (pointed - mouseState.startValue > halfRange)
		value = getMin ();
	else
	{
		value = pointed;
		mouseState.startValue = pointed;
	}
}

CMouseEventResult CKnobBase::onMouseUp (CPoint& where, const CButtonState& buttons)
{
	(void)where;
	(void)buttons;
	if (isEditing ())
		endEdit ();
	return kMouseEventHandled;
}

CMouseEventResult CKnobBase::onMouseCancel ()
{
	if (!isEditing ())
		return kMouseEventNotHandled;
	const float before = getValue ();
	// The value goes back to mouseState.entryValue, and listeners hear of it only if that is a
	// change.
	value = mouseState.entryValue;
	if (getValue () != before)
	{
		valueChanged ();
		invalid ();
	}
	endEdit ();
	return kMouseEventHandled;
}

void CKnobBase::stepValue (float steps, bool fine)
{
	// Steps are in normalized units. A wheelInc of 0.1 moves a tenth of the range, and fine moves
	// a hundredth.
	const float increment = fine ? getWheelInc () * 0.1f : getWheelInc ();
	const float before = getValue ();
	beginEdit ();
	// Example: range 0 .. 10, value 5 is 0.5, one step gives 0.6, that is 6. setValueNormalized
	// clamps at the ends.
	setValueNormalized (getValueNormalized () + steps * increment);
	if (getValue () != before)
	{
		invalid ();
		valueChanged ();
	}
	endEdit ();
}

void CKnobBase::onMouseWheelEvent (MouseWheelEvent& event)
{
	float steps = static_cast<float> (event.deltaY);
	if (event.flags & MouseWheelEvent::DirectionInvertedFromDevice)
		steps = -steps;
	// A zero vertical delta changes nothing, but the event is still consumed.
	if (steps != 0.f)
		stepValue (steps, (buttonStateFromEventModifiers (event.modifiers) & kZoomModifier) != 0);
	event.consumed = true;
}

void CKnobBase::onKeyboardEvent (KeyboardEvent& event)
{
	if (event.type != EventType::KeyDown)
		return;
	const bool fine = (buttonStateFromEventModifiers (event.modifiers) & kZoomModifier) != 0;
	switch (event.virt)
	{
		case VirtualKey::Up:
		case VirtualKey::Right:
			stepValue (1.f, fine);
			event.consumed = true;
			break;
		case VirtualKey::Down:
		case VirtualKey::Left:
			stepValue (-1.f, fine);
			event.consumed = true;
			break;
		case VirtualKey::Escape:
			// Escape is consumed only while an edit is open. It then cancels through
			// onMouseCancel.
			if (isEditing ())
			{
				onMouseCancel ();
				event.consumed = true;
			}
			break;
		default:
			break;
	}
}

} // namespace VSTGUI
