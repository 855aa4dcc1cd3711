// What the window messages of Windows say in VSTGUI's terms: mouse buttons, modifier keys,
// positions and virtual keys.
#pragma once

#include "vstgui/lib/events.h"

#include <windows.h>

namespace VSTGUI {
namespace Win32 {

/** The buttons that a mouse message's wParam says are held. */
MouseEventButtonState buttonsHeld (WPARAM wParam);
/** The button that a button-down or button-up message is about (an X button from wParam). */
MouseEventButtonState::Position buttonOf (UINT message, WPARAM wParam);
/** The modifier keys held during a mouse message (shift and control from wParam). */
Modifiers mouseModifiers (WPARAM wParam);
/** The modifier keys held now, as the thread's keyboard state tells. */
Modifiers keyboardModifiers ();
/** The position in a mouse message's lParam, in the receiving window's coordinates. */
CPoint positionOf (LPARAM lParam);
/** The key of a key message; None for keys that type a character. */
VirtualKey virtualKeyOf (WPARAM virtualKeyCode, LPARAM lParam);
/** The character a key message types with the present keyboard state, or 0. */
char32_t characterOf (WPARAM virtualKeyCode, LPARAM lParam);
/** Whether a key message repeats a key that was already down. */
bool isRepeat (LPARAM lParam);

} // namespace Win32
} // namespace VSTGUI
