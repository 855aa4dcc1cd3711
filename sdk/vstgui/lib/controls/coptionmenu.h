// A menu of items, shown as a popup by the frame's platform.
#pragma once

#include "../ccommandmenuitem.h"
#include "../cmenuitem.h"
#include "ccontrol.h"

#include <functional>

namespace VSTGUI {

class COptionMenu : public CControl
{
public:
	enum Style
	{
		kPopupStyle = 1 << 0,
		kCheckStyle = 1 << 1,
		kMultipleCheckStyle = 1 << 2
	};

	using PopupCallback = std::function<void (COptionMenu* menu)>;

	COptionMenu ();
	COptionMenu (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background = nullptr,
	             CBitmap* bgWhenClick = nullptr, const int32_t style = 0);
	/** Copies the menu; the copy shares the items. */
	COptionMenu (const COptionMenu& menu);
	~COptionMenu () noexcept override;

	/** Adds item at index (at the end for -1 or an index past the end), taking over the
	    caller's reference; answers item. */
	virtual CMenuItem* addEntry (CMenuItem* item, int32_t index = -1);
	/** Adds an item that opens submenu; the menu keeps a reference of its own on it. */
	virtual CMenuItem* addEntry (COptionMenu* submenu, const UTF8String& title);
	/** Adds an item with title; the title "-" makes a separator. */
	virtual CMenuItem* addEntry (const UTF8String& title, int32_t index = -1,
	                             int32_t itemFlags = CMenuItem::kNoFlags);
	virtual CMenuItem* addSeparator (int32_t index = -1);
	virtual bool removeEntry (int32_t index);
	virtual bool removeAllEntry ();

	int32_t getNbEntries () const { return static_cast<int32_t> (items.size ()); }
	/** The item at index, or null. */
	CMenuItem* getEntry (int32_t index) const;
	/** The submenu of the item at index, or null. */
	COptionMenu* getSubMenu (int32_t index) const;
	CMenuItemList* getItems () const { return &items; }

	virtual bool checkEntry (int32_t index, bool state);
	/** Checks the item at index and unchecks all others. */
	virtual bool checkEntryAlone (int32_t index);
	virtual bool isCheckEntry (int32_t index) const;
	/** The current item is the menu's value, as an index; false for an index without an item. */
	virtual bool setCurrent (int32_t index);
	int32_t getCurrentIndex () const;
	CMenuItem* getCurrent () const { return getEntry (getCurrentIndex ()); }
	int32_t getStyle () const { return style; }

	/** Shows the menu through frame's platform at frameLocation; callback runs after a choice.
	    False when there is no frame or the platform shows no menus. */
	bool popup (CFrame* frame, const CPoint& frameLocation, const PopupCallback& callback = nullptr);
	/** What the platform menu calls once the user chose item selectedIndex of selectedMenu
	    (this menu or one of its submenus): the choice is recorded, a command item is executed,
	    and when the item is this menu's own its index becomes the value, reported to the listener.
	    False, with nothing done, for an index that names no choosable item. */
	bool setPopupResult (COptionMenu* selectedMenu, int32_t selectedIndex);
	/** The index of the last choice, and the menu that holds it, or -1 and null. */
	int32_t getLastResult () const { return lastResult; }
	COptionMenu* getLastItemMenu (int32_t& idxInMenu) const;

	/** Asks every command item, submenus included, to update its state before showing. */
	void validateItems ();

	CLASS_METHODS (COptionMenu, CControl)

private:
	bool isChoosable (int32_t index) const;

	mutable CMenuItemList items;
	int32_t style {0};
	int32_t lastResult {-1};
	COptionMenu* lastMenu {nullptr};
};

} // namespace VSTGUI
