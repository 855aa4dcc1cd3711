// The mouse buttons, modifier keys and double-click flag of a legacy mouse call.
#pragma once

#include "vstguibase.h"

namespace VSTGUI {

enum CButton
{
	kLButton = 1 << 1,
	kMButton = 1 << 2,
	kRButton = 1 << 3,
	kShift = 1 << 4,
	kControl = 1 << 5,
	kAlt = 1 << 6,
	kApple = 1 << 7,
	kButton4 = 1 << 8,
	kButton5 = 1 << 9,
	kDoubleClick = 1 << 10,
	kMouseWheelInverted = 1 << 11
};

constexpr int32_t kMouseButtonMask = kLButton | kMButton | kRButton | kButton4 | kButton5;
constexpr int32_t kModifierMask = kShift | kControl | kAlt | kApple;

struct CButtonState
{
	constexpr CButtonState (int32_t state = 0) : state (state) {}

	constexpr int32_t getButtonState () const { return state & kMouseButtonMask; }
	constexpr int32_t getModifierState () const { return state & kModifierMask; }

	/** True when the left button is the only button down (modifiers do not count). */
	constexpr bool isLeftButton () const { return getButtonState () == kLButton; }
	/** True when the right button is the only button down (modifiers do not count). */
	constexpr bool isRightButton () const { return getButtonState () == kRButton; }
	constexpr bool isDoubleClick () const { return (state & kDoubleClick) != 0; }

	constexpr bool operator== (const CButtonState& other) const { return state == other.state; }
	constexpr bool operator!= (const CButtonState& other) const { return state != other.state; }
	constexpr int32_t operator& (int32_t mask) const { return state & mask; }
	constexpr int32_t operator| (int32_t mask) const { return state | mask; }
	CButtonState& operator|= (int32_t mask)
	{
		state |= mask;
		return *this;
	}
	constexpr int32_t operator() () const { return state; }

private:
	int32_t state;
};

} // namespace VSTGUI
