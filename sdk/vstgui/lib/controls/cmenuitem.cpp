/*
 * Constructs menu items and sets their title, key, flags, icon, tag and submenu. Keys are set one
 * of two ways, and setting one clears the other.
 */
#include "coptionmenu.h"

namespace VSTGUI {

CMenuItem::CMenuItem (const UTF8String& title, const UTF8String& keycode, int32_t keyModifiers,
                      CBitmap* icon, int32_t flags)
: title (title), keyCode (keycode), keyModifiers (keyModifiers), flags (flags), icon (icon)
{
}

// submenu and icon are held in SharedPointer members.
CMenuItem::CMenuItem (const UTF8String& title, COptionMenu* submenu, CBitmap* icon)
: title (title), icon (icon), submenu (submenu)
{
}

CMenuItem::CMenuItem (const UTF8String& title, int32_t tag) : title (title), tag (tag) {}

CMenuItem::CMenuItem (const CMenuItem& item) = default;

CMenuItem::~CMenuItem () noexcept = default;

void CMenuItem::setTitle (const UTF8String& newTitle) { title = newTitle; }

void CMenuItem::setSubmenu (COptionMenu* menu) { submenu = menu; }

COptionMenu* CMenuItem::getSubmenu () const { return submenu; }

void CMenuItem::setKey (const UTF8String& newKeyCode, int32_t newKeyModifiers)
{
	keyCode = newKeyCode;
	keyModifiers = newKeyModifiers;
	// A text key and a virtual key exclude each other: setting one clears the other.
	virtualKey = VirtualKey::None;
}

void CMenuItem::setVirtualKey (VirtualKey newVirtualKey, int32_t newKeyModifiers)
{
	virtualKey = newVirtualKey;
	keyModifiers = newKeyModifiers;
	keyCode = UTF8String ();
}

// Enabled is stored inverted, as the kDisabled flag.
void CMenuItem::setEnabled (bool state) { setFlag (kDisabled, !state); }

void CMenuItem::setChecked (bool state) { setFlag (kChecked, state); }

void CMenuItem::setIsTitle (bool state) { setFlag (kTitle, state); }

void CMenuItem::setIcon (CBitmap* newIcon) { icon = newIcon; }

void CMenuItem::setTag (int32_t newTag) { tag = newTag; }

} // namespace VSTGUI
