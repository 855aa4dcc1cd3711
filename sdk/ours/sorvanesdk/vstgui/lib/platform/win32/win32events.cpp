/*
 * Translates the parts of Win32 window messages into VSTGUI event values: buttons and modifiers
 * from a mouse message's wParam, the position from lParam, and the virtual key, typed character
 * and repeat flag from a key message. Alt, the Windows keys and all keyboard modifiers are read
 * from the thread's key state at the time of the call, since the messages do not carry them.
 */
#include "win32events.h"

#include <windowsx.h>

#include <array>
#include <utility>

namespace VSTGUI {
namespace Win32 {

namespace {

// The high bit of GetKeyState is set while the key is held.
bool isDown (int virtualKeyCode) { return (GetKeyState (virtualKeyCode) & 0x8000) != 0; }

/** Keys that have a name of their own in VSTGUI. Page Down is VK_NEXT on Windows. */
constexpr std::array<std::pair<WPARAM, VirtualKey>, 55> kVirtualKeys {{
    {VK_BACK, VirtualKey::Back},
    {VK_TAB, VirtualKey::Tab},
    {VK_CLEAR, VirtualKey::Clear},
    {VK_RETURN, VirtualKey::Return},
    {VK_PAUSE, VirtualKey::Pause},
    {VK_ESCAPE, VirtualKey::Escape},
    {VK_SPACE, VirtualKey::Space},
    {VK_END, VirtualKey::End},
    {VK_HOME, VirtualKey::Home},
    {VK_LEFT, VirtualKey::Left},
    {VK_UP, VirtualKey::Up},
    {VK_RIGHT, VirtualKey::Right},
    {VK_DOWN, VirtualKey::Down},
    {VK_PRIOR, VirtualKey::PageUp},
    {VK_NEXT, VirtualKey::PageDown},
    {VK_SELECT, VirtualKey::Select},
    {VK_PRINT, VirtualKey::Print},
    {VK_SNAPSHOT, VirtualKey::Snapshot},
    {VK_INSERT, VirtualKey::Insert},
    {VK_DELETE, VirtualKey::Delete},
    {VK_HELP, VirtualKey::Help},
    {VK_NUMPAD0, VirtualKey::NumPad0},
    {VK_NUMPAD1, VirtualKey::NumPad1},
    {VK_NUMPAD2, VirtualKey::NumPad2},
    {VK_NUMPAD3, VirtualKey::NumPad3},
    {VK_NUMPAD4, VirtualKey::NumPad4},
    {VK_NUMPAD5, VirtualKey::NumPad5},
    {VK_NUMPAD6, VirtualKey::NumPad6},
    {VK_NUMPAD7, VirtualKey::NumPad7},
    {VK_NUMPAD8, VirtualKey::NumPad8},
    {VK_NUMPAD9, VirtualKey::NumPad9},
    {VK_MULTIPLY, VirtualKey::Multiply},
    {VK_ADD, VirtualKey::Add},
    {VK_SEPARATOR, VirtualKey::Separator},
    {VK_SUBTRACT, VirtualKey::Subtract},
    {VK_DECIMAL, VirtualKey::Decimal},
    {VK_DIVIDE, VirtualKey::Divide},
    {VK_F1, VirtualKey::F1},
    {VK_F2, VirtualKey::F2},
    {VK_F3, VirtualKey::F3},
    {VK_F4, VirtualKey::F4},
    {VK_F5, VirtualKey::F5},
    {VK_F6, VirtualKey::F6},
    {VK_F7, VirtualKey::F7},
    {VK_F8, VirtualKey::F8},
    {VK_F9, VirtualKey::F9},
    {VK_F10, VirtualKey::F10},
    {VK_F11, VirtualKey::F11},
    {VK_F12, VirtualKey::F12},
    {VK_NUMLOCK, VirtualKey::NumLock},
    {VK_SCROLL, VirtualKey::Scroll},
    {VK_SHIFT, VirtualKey::ShiftModifier},
    {VK_CONTROL, VirtualKey::ControlModifier},
    {VK_MENU, VirtualKey::AltModifier},
    {VK_OEM_PLUS, VirtualKey::Equals},
}};

/** Adds Alt and Super (either Windows key) as the keyboard holds them now. */
void addAltAndSuperHeld (Modifiers& modifiers)
{
	if (isDown (VK_MENU))
		modifiers.add (ModifierKey::Alt);
	if (isDown (VK_LWIN) || isDown (VK_RWIN))
		modifiers.add (ModifierKey::Super);
}

/** Bit 24 of a key message's lParam: the key is one of the keyboard's extended keys. */
bool isExtendedKey (LPARAM lParam) { return (lParam & (1 << 24)) != 0; }

} // namespace

MouseEventButtonState buttonsHeld (WPARAM wParam)
{
	MouseEventButtonState buttons;
	// Each button flag in wParam adds its own button, so buttons held together all come through; X
	// buttons 1 and 2 become Fourth and Fifth.
	if (wParam & MK_LBUTTON)
		buttons.add (MouseEventButtonState::Left);
	if (wParam & MK_MBUTTON)
		buttons.add (MouseEventButtonState::Middle);
	if (wParam & MK_RBUTTON)
		buttons.add (MouseEventButtonState::Right);
	if (wParam & MK_XBUTTON1)
		buttons.add (MouseEventButtonState::Fourth);
	if (wParam & MK_XBUTTON2)
		buttons.add (MouseEventButtonState::Fifth);
	return buttons;
}

MouseEventButtonState::Position buttonOf (UINT message, WPARAM wParam)
{
	switch (message)
	{
		case WM_MBUTTONDOWN:
		case WM_MBUTTONDBLCLK:
		case WM_MBUTTONUP:
			return MouseEventButtonState::Middle;
		case WM_RBUTTONDOWN:
		case WM_RBUTTONDBLCLK:
		case WM_RBUTTONUP:
			return MouseEventButtonState::Right;
		case WM_XBUTTONDOWN:
		case WM_XBUTTONDBLCLK:
		case WM_XBUTTONUP:
			// GET_XBUTTON_WPARAM names the X button; anything but XBUTTON2 counts as the fourth
			// button.
			return GET_XBUTTON_WPARAM (wParam) == XBUTTON2 ? MouseEventButtonState::Fifth
			                                                 : MouseEventButtonState::Fourth;
		default:
			// Left-button messages, and any other message, fall here.
			return MouseEventButtonState::Left;
	}
}

Modifiers mouseModifiers (WPARAM wParam)
{
	Modifiers modifiers;
	if (wParam & MK_SHIFT)
		modifiers.add (ModifierKey::Shift);
	if (wParam & MK_CONTROL)
		modifiers.add (ModifierKey::Control);
	// Mouse messages do not carry the Alt and Windows keys.
	addAltAndSuperHeld (modifiers);
	return modifiers;
}

Modifiers keyboardModifiers ()
{
	Modifiers modifiers;
	// Shift and Control come from the key state, because a key message's wParam is the key code
	// and holds no modifier flags.
	if (isDown (VK_SHIFT))
		modifiers.add (ModifierKey::Shift);
	if (isDown (VK_CONTROL))
		modifiers.add (ModifierKey::Control);
	addAltAndSuperHeld (modifiers);
	return modifiers;
}

// GET_X_LPARAM and GET_Y_LPARAM sign-extend, so points left of or above the window stay negative.
CPoint positionOf (LPARAM lParam) { return CPoint (GET_X_LPARAM (lParam), GET_Y_LPARAM (lParam)); }

VirtualKey virtualKeyOf (WPARAM virtualKeyCode, LPARAM lParam)
{
	// The keypad's Enter key is Return with the extended bit.
	if (virtualKeyCode == VK_RETURN && isExtendedKey (lParam))
		return VirtualKey::Enter;
	// Enter is checked before the table, where VK_RETURN maps to Return. The table is searched in
	// order, and codes it lacks, such as letters and digits, give None.
	for (const auto& [code, key] : kVirtualKeys)
		if (code == virtualKeyCode)
			return key;
	return VirtualKey::None;
}

char32_t characterOf (WPARAM virtualKeyCode, LPARAM lParam)
{
	// If the keyboard state cannot be read, no character is given.
	BYTE keyboardState[256] {};
	if (!GetKeyboardState (keyboardState))
		return 0;
	// Bits 16 to 23 of lParam hold the scan code.
	const auto scanCode = static_cast<UINT> ((lParam >> 16) & 0xFF);
	wchar_t typed[4] {};
	// ToUnicode types the key against the whole keyboard state, so Shift, AltGr and Caps Lock
	// shape the character; the buffer takes up to 4 UTF-16 units.
	const int count = ToUnicode (static_cast<UINT> (virtualKeyCode), scanCode, keyboardState, typed, 4, 0);
	// Dead keys (negative) and keys that type several characters or a control character give none.
	if (count != 1 || typed[0] < 0x20 || typed[0] == 0x7F)
		return 0;
	// Only one UTF-16 unit is returned, so characters outside the Basic Multilingual Plane, which
	// take two units, already gave 0 above.
	return typed[0];
}

// Bit 30 is the key's previous state: it is set when the key was already down, as in auto-repeat.
bool isRepeat (LPARAM lParam) { return (lParam & (1 << 30)) != 0; }

} // namespace Win32
} // namespace VSTGUI
