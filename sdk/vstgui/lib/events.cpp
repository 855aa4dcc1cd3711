/*
 * Gives each event a process-wide id, supplies one shared placeholder event, and turns the new
 * modifier and mouse-button sets into the older CButtonState bits. The mouse conversion starts
 * from the modifier conversion and then adds buttons and the double-click flag.
 */
#include "events.h"

#include <atomic>

namespace VSTGUI {

namespace {
uint64_t nextEventId ()
{
	static std::atomic<uint64_t> counter {0};
	// Pre-increment, so the first id is 1; the atomic keeps ids distinct when events are made on
	// several threads.
	return ++counter;
}
} // namespace

Event::Event () noexcept : id (nextEventId ()) {}

const Event& noEvent ()
{
	// Built once, on first call; every caller shares it, and its type stays Unknown.
	static const Event none;
	return none;
}

CButtonState buttonStateFromEventModifiers (const Modifiers& modifiers)
{
	int32_t state = 0;
	if (modifiers.has (ModifierKey::Shift))
		state |= kShift;
	if (modifiers.has (ModifierKey::Alt))
		state |= kAlt;
	if (modifiers.has (ModifierKey::Control))
		state |= kControl;
	if (modifiers.has (ModifierKey::Super))
		state |= kApple;
	return CButtonState (state);
}

CButtonState buttonStateFromMouseEvent (const MouseEvent& event)
{
	int32_t state = buttonStateFromEventModifiers (event.modifiers) ();
	const auto& buttons = event.buttonState;
	if (buttons.has (MouseEventButtonState::Left))
		state |= kLButton;
	if (buttons.has (MouseEventButtonState::Middle))
		state |= kMButton;
	if (buttons.has (MouseEventButtonState::Right))
		state |= kRButton;
	if (buttons.has (MouseEventButtonState::Fourth))
		state |= kButton4;
	if (buttons.has (MouseEventButtonState::Fifth))
		state |= kButton5;
	// Only down, up and move events carry a click count: a clickCount of exactly 2 sets
	// kDoubleClick, while 1 or 3 does not.
	if (auto downUpMove = dynamic_cast<const MouseDownUpMoveEvent*> (&event))
	{
		if (downUpMove->clickCount == 2)
			state |= kDoubleClick;
	}
	return CButtonState (state);
}

} // namespace VSTGUI
