// The event objects that the frame dispatches to views: mouse, wheel and keyboard.
#pragma once

#include "cbuttonstate.h"
#include "cpoint.h"
#include "vstguifwd.h"

#include <initializer_list>

namespace VSTGUI {

enum class EventType : uint32_t
{
	Unknown,
	MouseDown,
	MouseMove,
	MouseUp,
	MouseCancel,
	MouseEnter,
	MouseExit,
	MouseWheel,
	ZoomGesture,
	KeyUp,
	KeyDown
};

/** Whether a receiver has taken the event; the bits above Last carry flags of particular events. */
struct EventConsumeState
{
	static constexpr uint32_t NotHandled = 0;
	static constexpr uint32_t Handled = 1 << 0;
	static constexpr uint32_t Last = Handled;

	EventConsumeState& operator= (bool state)
	{
		data = state ? (data | Handled) : (data & ~Handled);
		return *this;
	}
	operator bool () const { return (data & Handled) != 0; }
	void reset () { data = NotHandled; }

	uint32_t data {NotHandled};
};

struct Event
{
	Event () noexcept;
	virtual ~Event () noexcept = default;
	Event (const Event&) = default;
	Event& operator= (const Event&) = default;

	EventType type {EventType::Unknown};
	/** Unique for each event made in the process. */
	uint64_t id;
	uint64_t timestamp {0};
	EventConsumeState consumed;
};

enum class ModifierKey : uint32_t
{
	Shift = 1 << 0,
	Alt = 1 << 1,
	Control = 1 << 2,
	Super = 1 << 3,
	None = 0
};

struct Modifiers
{
	Modifiers () = default;
	explicit Modifiers (ModifierKey key) : data (static_cast<uint32_t> (key)) {}

	bool empty () const { return data == 0; }
	/** True when key is held, whatever else is held too. */
	bool has (ModifierKey key) const { return (data & static_cast<uint32_t> (key)) != 0; }
	/** True when key is the only modifier held. */
	bool is (ModifierKey key) const { return data == static_cast<uint32_t> (key); }
	/** True when exactly the given keys are held. */
	bool is (std::initializer_list<ModifierKey> keys) const
	{
		uint32_t mask = 0;
		for (auto key : keys)
			mask |= static_cast<uint32_t> (key);
		return data == mask;
	}
	bool operator== (ModifierKey key) const { return is (key); }
	bool operator!= (ModifierKey key) const { return !is (key); }
	bool operator== (const Modifiers& other) const { return data == other.data; }
	bool operator!= (const Modifiers& other) const { return data != other.data; }

	void add (ModifierKey key) { data |= static_cast<uint32_t> (key); }
	void remove (ModifierKey key) { data &= ~static_cast<uint32_t> (key); }
	void clear () { data = 0; }
	Modifiers& operator= (ModifierKey key)
	{
		data = static_cast<uint32_t> (key);
		return *this;
	}

private:
	uint32_t data {0};
};

struct ModifierEvent : Event
{
	Modifiers modifiers;
};

struct MousePositionEvent : ModifierEvent
{
	/** In the coordinates of the receiving view's parent, as the view's own size is. */
	CPoint mousePosition;
};

struct MouseEventButtonState
{
	enum Position : uint32_t
	{
		Left = 1 << 1,
		Middle = 1 << 2,
		Right = 1 << 3,
		Fourth = 1 << 4,
		Fifth = 1 << 5
	};

	MouseEventButtonState () = default;
	MouseEventButtonState (Position pos) : data (pos) {}

	/** The left button and no other. */
	bool isLeft () const { return data == Left; }
	/** The middle button and no other. */
	bool isMiddle () const { return data == Middle; }
	/** The right button and no other. */
	bool isRight () const { return data == Right; }
	bool has (Position pos) const { return (data & pos) != 0; }
	/** True when exactly the buttons of the mask are down. */
	bool isOther (uint32_t mask) const { return data == mask; }
	bool empty () const { return data == 0; }

	void add (Position pos) { data |= pos; }
	void set (Position pos) { data = pos; }
	void clear () { data = 0; }

	bool operator== (const MouseEventButtonState& other) const { return data == other.data; }
	bool operator!= (const MouseEventButtonState& other) const { return data != other.data; }

private:
	uint32_t data {0};
};

struct MouseEvent : MousePositionEvent
{
	MouseEventButtonState buttonState;
};

struct MouseDownUpMoveEvent : MouseEvent
{
	static constexpr uint32_t IgnoreFollowUpEventsMask = EventConsumeState::Last << 1;

	/** 2 for the second press of a double click. */
	uint32_t clickCount {0};

	/** A receiver of a mouse-down that wants no move or up events of this drag sets this. */
	void ignoreFollowUpMoveAndUpEvents (bool state)
	{
		consumed.data = state ? (consumed.data | IgnoreFollowUpEventsMask)
		                      : (consumed.data & ~IgnoreFollowUpEventsMask);
	}
	bool ignoreFollowUpMoveAndUpEvents () const
	{
		return (consumed.data & IgnoreFollowUpEventsMask) != 0;
	}
};

struct MouseDownEvent : MouseDownUpMoveEvent
{
	MouseDownEvent () { type = EventType::MouseDown; }
	MouseDownEvent (const CPoint& pos, MouseEventButtonState buttons)
	{
		type = EventType::MouseDown;
		mousePosition = pos;
		buttonState = buttons;
	}
};

struct MouseMoveEvent : MouseDownUpMoveEvent
{
	MouseMoveEvent () { type = EventType::MouseMove; }
	MouseMoveEvent (const CPoint& pos, MouseEventButtonState buttons)
	{
		type = EventType::MouseMove;
		mousePosition = pos;
		buttonState = buttons;
	}
};

struct MouseUpEvent : MouseDownUpMoveEvent
{
	MouseUpEvent () { type = EventType::MouseUp; }
	MouseUpEvent (const CPoint& pos, MouseEventButtonState buttons)
	{
		type = EventType::MouseUp;
		mousePosition = pos;
		buttonState = buttons;
	}
};

struct MouseCancelEvent : Event
{
	MouseCancelEvent () { type = EventType::MouseCancel; }
};

struct MouseEnterEvent : MouseEvent
{
	MouseEnterEvent () { type = EventType::MouseEnter; }
};

struct MouseExitEvent : MouseEvent
{
	MouseExitEvent () { type = EventType::MouseExit; }
};

struct MouseWheelEvent : MousePositionEvent
{
	enum Flags : uint32_t
	{
		DirectionInvertedFromDevice = 1 << 0,
		PreciseDeltas = 1 << 1
	};

	MouseWheelEvent () { type = EventType::MouseWheel; }

	CCoord deltaX {0.};
	/** Positive when the wheel turns away from the user. */
	CCoord deltaY {0.};
	uint32_t flags {0};
};

enum class VirtualKey : uint32_t
{
	None = 0,
	Back,
	Tab,
	Clear,
	Return,
	Pause,
	Escape,
	Space,
	Next,
	End,
	Home,
	Left,
	Up,
	Right,
	Down,
	PageUp,
	PageDown,
	Select,
	Print,
	Enter,
	Snapshot,
	Insert,
	Delete,
	Help,
	NumPad0,
	NumPad1,
	NumPad2,
	NumPad3,
	NumPad4,
	NumPad5,
	NumPad6,
	NumPad7,
	NumPad8,
	NumPad9,
	Multiply,
	Add,
	Separator,
	Subtract,
	Decimal,
	Divide,
	F1,
	F2,
	F3,
	F4,
	F5,
	F6,
	F7,
	F8,
	F9,
	F10,
	F11,
	F12,
	NumLock,
	Scroll,
	ShiftModifier,
	ControlModifier,
	AltModifier,
	Equals
};

struct KeyboardEvent : ModifierEvent
{
	explicit KeyboardEvent (EventType eventType = EventType::KeyDown) { type = eventType; }

	/** The character typed, 0 for keys that type none. */
	char32_t character {0};
	VirtualKey virt {VirtualKey::None};
	bool isRepeat {false};
};

/** An event that stands for "no event", for calls that need one. */
const Event& noEvent ();

/** The legacy button state for a mouse event: buttons, modifiers and the double-click flag. */
CButtonState buttonStateFromMouseEvent (const MouseEvent& event);
/** The legacy modifier bits for a set of modifier keys. */
CButtonState buttonStateFromEventModifiers (const Modifiers& modifiers);

} // namespace VSTGUI
