#include "win32optionmenu.h"

#include "../../controls/coptionmenu.h"

#include <string>
#include <vector>

namespace VSTGUI {

namespace {

std::wstring toWide (const std::string& utf8)
{
	if (utf8.empty ())
		return {};
	const int length = static_cast<int> (utf8.size ());
	const int size = MultiByteToWideChar (CP_UTF8, 0, utf8.data (), length, nullptr, 0);
	if (size <= 0)
		return {};
	std::wstring wide (static_cast<size_t> (size), L'\0');
	MultiByteToWideChar (CP_UTF8, 0, utf8.data (), length, wide.data (), size);
	return wide;
}

/** The item's title as the menu shows it: an ampersand would underline the next letter, so it is
    doubled to show as itself. */
std::wstring menuText (const UTF8String& title)
{
	std::wstring text;
	for (wchar_t c : toWide (title.getString ()))
	{
		text += c;
		if (c == L'&')
			text += L'&';
	}
	return text;
}

/** The system menus of an option menu and its submenus; command n + 1 stands for choices[n]. */
class SystemMenu
{
public:
	explicit SystemMenu (COptionMenu& menu) : root (build (menu)) {}
	~SystemMenu () noexcept
	{
		// Destroying a menu destroys its submenus too.
		if (root)
			DestroyMenu (root);
	}
	SystemMenu (const SystemMenu&) = delete;
	SystemMenu& operator= (const SystemMenu&) = delete;

	HMENU handle () const { return root; }
	Win32MenuChoice choiceOf (UINT_PTR command) const
	{
		if (command == 0 || command > choices.size ())
			return {};
		return choices[command - 1];
	}

private:
	HMENU build (COptionMenu& menu)
	{
		HMENU handle = CreatePopupMenu ();
		if (!handle)
			return nullptr;
		for (int32_t index = 0; index < menu.getNbEntries (); ++index)
			append (handle, menu, index);
		return handle;
	}

	void append (HMENU handle, COptionMenu& menu, int32_t index)
	{
		const CMenuItem* item = menu.getEntry (index);
		if (item->isSeparator ())
		{
			AppendMenuW (handle, MF_SEPARATOR, 0, nullptr);
			return;
		}
		UINT flags = MF_STRING;
		if (!item->isEnabled () || item->isTitle ())
			flags |= MF_GRAYED;
		if (item->isChecked ())
			flags |= MF_CHECKED;
		UINT_PTR command = 0;
		if (auto submenu = item->getSubmenu ())
		{
			HMENU subHandle = build (*submenu);
			if (!subHandle)
				return;
			flags |= MF_POPUP;
			command = reinterpret_cast<UINT_PTR> (subHandle);
		}
		else
		{
			choices.push_back ({&menu, index});
			command = choices.size ();
		}
		AppendMenuW (handle, flags, command, menuText (item->getTitle ()).c_str ());
	}

	std::vector<Win32MenuChoice> choices;
	HMENU root;
};

} // namespace

Win32MenuChoice trackPopupMenu (COptionMenu& menu, HWND owner, POINT where)
{
	SystemMenu systemMenu (menu);
	if (!systemMenu.handle ())
		return {};
	// The owner hears of the menu (WM_INITMENUPOPUP and the like) as with any popup menu; the
	// choice comes back as the answer instead of a WM_COMMAND.
	const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN;
	const BOOL command = TrackPopupMenu (systemMenu.handle (), flags, where.x, where.y, 0, owner, nullptr);
	return systemMenu.choiceOf (static_cast<UINT_PTR> (command));
}

} // namespace VSTGUI
