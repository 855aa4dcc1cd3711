// An option menu shown as the system's popup menu, with its check marks, separators, disabled
// items and submenus.
#pragma once

#include "../../vstguifwd.h"

#include <windows.h>

#include <cstdint>

namespace VSTGUI {

/** The item the user chose: the menu that holds it (the shown menu or one of its submenus) and
    its index there; a null menu when the user dismissed the popup. */
struct Win32MenuChoice
{
	COptionMenu* menu {nullptr};
	int32_t index {-1};
};

/** Shows menu at where (screen coordinates) for the window owner and waits until the user has
    chosen an item or dismissed the popup. */
Win32MenuChoice trackPopupMenu (COptionMenu& menu, HWND owner, POINT where);

} // namespace VSTGUI
