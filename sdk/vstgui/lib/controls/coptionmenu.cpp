/*
 * Keeps the item list of an option menu and holds the control's max at the last index, so that the
 * value is the current index. popup validates the command items and hands the menu to the frame.
 * The platform then reports the choice through setPopupResult, which records it, updates this
 * menu's value and executes a command item.
 */
#include "coptionmenu.h"

#include "../cframe.h"

#include <algorithm>

namespace VSTGUI {

COptionMenu::COptionMenu () : COptionMenu (CRect (), nullptr, -1, nullptr, nullptr, kMultipleCheckStyle) {}

COptionMenu::COptionMenu (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background,
                          CBitmap* bgWhenClick, const int32_t style)
: CControl (size, listener, tag, background), style (style)
{
	// The look of a pressed menu button is the platform's; the bitmap for it is not used.
	(void)bgWhenClick;
	// An empty menu has the range 0 .. 0, so its value is 0.
	setMin (0.f);
	setMax (0.f);
}

COptionMenu::COptionMenu (const COptionMenu& menu) : CControl (menu), items (menu.items), style (menu.style) {}

COptionMenu::~COptionMenu () noexcept = default;

CMenuItem* COptionMenu::addEntry (CMenuItem* item, int32_t index)
{
	if (!item)
		return nullptr;
	// A negative index, or one past the count, appends the item.
	if (index < 0 || index > getNbEntries ())
		items.emplace_back (owned (item));
	else
		items.insert (items.begin () + index, owned (item));
	// The first item gives max 0, and three items give max 2.
	setMax (static_cast<float> (getNbEntries () - 1));
	return item;
}

CMenuItem* COptionMenu::addEntry (COptionMenu* submenu, const UTF8String& title)
{
	return addEntry (new CMenuItem (title, submenu));
}

CMenuItem* COptionMenu::addEntry (const UTF8String& title, int32_t index, int32_t itemFlags)
{
	if (title == "-")
		return addSeparator (index);
	return addEntry (new CMenuItem (title, "", 0, nullptr, itemFlags), index);
}

CMenuItem* COptionMenu::addSeparator (int32_t index)
{
	return addEntry (new CMenuItem ("", "", 0, nullptr, CMenuItem::kSeparator), index);
}

bool COptionMenu::removeEntry (int32_t index)
{
	if (!getEntry (index))
		return false;
	items.erase (items.begin () + index);
	// setMax clamps the value again. Example: three items with current index 2, remove one, and
	// max 1 pulls the value to 1.
	setMax (static_cast<float> (std::max (getNbEntries () - 1, 0)));
	return true;
}

bool COptionMenu::removeAllEntry ()
{
	items.clear ();
	setMax (0.f);
	return true;
}

CMenuItem* COptionMenu::getEntry (int32_t index) const
{
	if (index < 0 || index >= getNbEntries ())
		return nullptr;
	return items[static_cast<size_t> (index)];
}

COptionMenu* COptionMenu::getSubMenu (int32_t index) const
{
	auto item = getEntry (index);
	return item ? item->getSubmenu () : nullptr;
}

bool COptionMenu::checkEntry (int32_t index, bool state)
{
	auto item = getEntry (index);
	if (!item || item->isSeparator ())
		return false;
	item->setChecked (state);
	return true;
}

bool COptionMenu::checkEntryAlone (int32_t index)
{
	if (!getEntry (index))
		return false;
	// Every entry is set, separators and titles included.
	for (int32_t i = 0; i < getNbEntries (); ++i)
		items[static_cast<size_t> (i)]->setChecked (i == index);
	return true;
}

bool COptionMenu::isCheckEntry (int32_t index) const
{
	auto item = getEntry (index);
	return item && item->isChecked ();
}

bool COptionMenu::setCurrent (int32_t index)
{
	if (!getEntry (index))
		return false;
	// getEntry has already bounded the index to 0 .. max, so setValue stores it unchanged.
	setValue (static_cast<float> (index));
	// Only with kCheckStyle does the current item become the single checked one.
	if (style & kCheckStyle)
		checkEntryAlone (index);
	invalid ();
	return true;
}

// The float value is truncated to an index.
int32_t COptionMenu::getCurrentIndex () const { return static_cast<int32_t> (getValue ()); }

bool COptionMenu::popup (CFrame* frame, const CPoint& frameLocation, const PopupCallback& callback)
{
	if (!frame)
		return false;
	validateItems ();
	return frame->popupOptionMenu (this, frameLocation, callback);
}

bool COptionMenu::isChoosable (int32_t index) const
{
	auto item = getEntry (index);
	// Only enabled leaf items that are neither separators nor titles can be chosen.
	return item && item->isEnabled () && !item->isSeparator () && !item->isTitle () && !item->getSubmenu ();
}

bool COptionMenu::setPopupResult (COptionMenu* selectedMenu, int32_t selectedIndex)
{
	if (!selectedMenu || !selectedMenu->isChoosable (selectedIndex))
		return false;
	// The listener or the command called below may drop the menu or the item; these references
	// keep both alive until return.
	SharedPointer<COptionMenu> keepAlive (this);
	SharedPointer<CMenuItem> item (selectedMenu->getEntry (selectedIndex));
	lastMenu = selectedMenu;
	lastResult = selectedIndex;
	// A choice in a submenu leaves this menu's value alone; it is only recorded and, if it is a
	// command item, executed.
	if (selectedMenu == this)
	{
		beginEdit ();
		setCurrent (selectedIndex);
		valueChanged ();
		endEdit ();
	}
	if (auto command = dynamic_cast<CCommandMenuItem*> (item.get ()))
		command->execute ();
	return true;
}

COptionMenu* COptionMenu::getLastItemMenu (int32_t& idxInMenu) const
{
	// With no recorded menu, the index given back is -1.
	idxInMenu = lastMenu ? lastResult : -1;
	return lastMenu;
}

void COptionMenu::validateItems ()
{
	for (const auto& item : items)
	{
		if (auto command = dynamic_cast<CCommandMenuItem*> (item.get ()))
			command->validate ();
		// Submenus are validated recursively, so the whole menu tree is ready before it is shown.
		if (auto submenu = item->getSubmenu ())
			submenu->validateItems ();
	}
}

} // namespace VSTGUI
