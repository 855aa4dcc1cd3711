// Option menus: the menu entries (plain items and command items) and the menu of them, shown
// as a popup by the frame's platform.
#pragma once

#include "../cbitmap.h"
#include "../cstring.h"
#include "../events.h"
#include "../vstguifwd.h"
#include "ccontrol.h"
#include "icommandmenuitemtarget.h"

#include <functional>

namespace VSTGUI {

// One entry of an option menu: a title with flags, a key, an icon, or a submenu.
class CMenuItem : public CBaseObject
{
public:
	enum Flags
	{
		kNoFlags = 0,
		kDisabled = 1 << 0,
		kTitle = 1 << 1,
		kChecked = 1 << 2,
		kSeparator = 1 << 3
	};

	CMenuItem (const UTF8String& title, const UTF8String& keycode = "", int32_t keyModifiers = 0,
	           CBitmap* icon = nullptr, int32_t flags = kNoFlags);
	/** An item that opens submenu; the item holds a reference of its own on it. */
	CMenuItem (const UTF8String& title, COptionMenu* submenu, CBitmap* icon = nullptr);
	CMenuItem (const UTF8String& title, int32_t tag);
	CMenuItem (const CMenuItem& item);
	~CMenuItem () noexcept override;

	virtual void setTitle (const UTF8String& title);
	virtual void setSubmenu (COptionMenu* submenu);
	virtual void setKey (const UTF8String& keyCode, int32_t keyModifiers = 0);
	virtual void setVirtualKey (VirtualKey virtualKey, int32_t keyModifiers = 0);
	virtual void setEnabled (bool state = true);
	virtual void setChecked (bool state = true);
	virtual void setIsTitle (bool state = true);
	virtual void setIcon (CBitmap* icon);
	virtual void setTag (int32_t tag);

	bool isEnabled () const { return !hasFlag (kDisabled); }
	bool isChecked () const { return hasFlag (kChecked); }
	bool isTitle () const { return hasFlag (kTitle); }
	bool isSeparator () const { return hasFlag (kSeparator); }

	const UTF8String& getTitle () const { return title; }
	COptionMenu* getSubmenu () const;
	const UTF8String& getKeycode () const { return keyCode; }
	int32_t getKeyModifiers () const { return keyModifiers; }
	VirtualKey getVirtualKey () const { return virtualKey; }
	CBitmap* getIcon () const { return icon; }
	int32_t getTag () const { return tag; }

	CLASS_METHODS (CMenuItem, CBaseObject)

private:
	bool hasFlag (int32_t flag) const { return (flags & flag) != 0; }
	void setFlag (int32_t flag, bool state) { flags = state ? (flags | flag) : (flags & ~flag); }

	UTF8String title;
	UTF8String keyCode;
	VirtualKey virtualKey {VirtualKey::None};
	int32_t keyModifiers {0};
	int32_t flags {kNoFlags};
	int32_t tag {-1};
	SharedPointer<CBitmap> icon;
	SharedPointer<COptionMenu> submenu;
};

//------------------------------------------------------------------------
// A menu item that names a command and calls its target when it is chosen.
class CCommandMenuItem : public CMenuItem
{
public:
	struct Desc
	{
		UTF8String title;
		UTF8String keycode;
		int32_t keyModifiers {0};
		SharedPointer<CBitmap> icon;
		int32_t flags {kNoFlags};
		SharedPointer<ICommandMenuItemTarget> target;
		UTF8String commandCategory;
		UTF8String commandName;
		int32_t tag {-1};

		Desc () = default;
		Desc (const UTF8String& title, const UTF8String& keycode = nullptr, int32_t keyModifiers = 0,
		      CBitmap* icon = nullptr, int32_t flags = kNoFlags,
		      ICommandMenuItemTarget* target = nullptr, const UTF8String& commandCategory = nullptr,
		      const UTF8String& commandName = nullptr)
		: title (title)
		, keycode (keycode)
		, keyModifiers (keyModifiers)
		, icon (icon)
		, flags (flags)
		, target (target)
		, commandCategory (commandCategory)
		, commandName (commandName)
		{
		}
		Desc (const UTF8String& title, int32_t tag, ICommandMenuItemTarget* target = nullptr,
		      const UTF8String& commandCategory = nullptr, const UTF8String& commandName = nullptr)
		: title (title), target (target), commandCategory (commandCategory), commandName (commandName), tag (tag)
		{
		}
		Desc (const UTF8String& title, ICommandMenuItemTarget* target,
		      const UTF8String& commandCategory = nullptr, const UTF8String& commandName = nullptr)
		: title (title), target (target), commandCategory (commandCategory), commandName (commandName)
		{
		}
	};

	using ValidateCallbackFunction = std::function<void (CCommandMenuItem* item)>;
	using SelectedCallbackFunction = std::function<void (CCommandMenuItem* item)>;

	explicit CCommandMenuItem (Desc&& args);
	explicit CCommandMenuItem (const Desc& args);
	CCommandMenuItem (const CCommandMenuItem& item);
	~CCommandMenuItem () noexcept override;

	void setCommandCategory (const UTF8String& category) { commandCategory = category; }
	const UTF8String& getCommandCategory () const { return commandCategory; }
	bool isCommandCategory (const UTF8String& category) const { return commandCategory == category; }
	void setCommandName (const UTF8String& name) { commandName = name; }
	const UTF8String& getCommandName () const { return commandName; }
	bool isCommandName (const UTF8String& name) const { return commandName == name; }

	void setItemTarget (ICommandMenuItemTarget* target) { itemTarget = target; }
	ICommandMenuItemTarget* getItemTarget () const { return itemTarget; }

	/** Callbacks that replace the target's calls. */
	void setActions (SelectedCallbackFunction&& selected, ValidateCallbackFunction&& validate = nullptr);

	/** The item was chosen: runs the selected callback, or else tells the target. */
	virtual void execute ();
	/** The item is about to be shown: runs the validate callback, or else asks the target. */
	virtual void validate ();

	CLASS_METHODS (CCommandMenuItem, CMenuItem)

private:
	UTF8String commandCategory;
	UTF8String commandName;
	SharedPointer<ICommandMenuItemTarget> itemTarget;
	SelectedCallbackFunction selectedFunc;
	ValidateCallbackFunction validateFunc;
};

//------------------------------------------------------------------------
// A menu of items, shown as a popup by the frame's platform.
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
