// One entry of an option menu: a title with flags, a key, an icon, or a submenu.
#pragma once

#include "cbitmap.h"
#include "cstring.h"
#include "events.h"
#include "vstguifwd.h"

namespace VSTGUI {

class CMenuItem : public CBaseObject
{
public:
	// The flags are bits of one field, so an item can be disabled and checked at once, for
	// example.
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

	// The flag is inverted, so a new item with kNoFlags is enabled.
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
	// True when any bit of flag is set.
	bool hasFlag (int32_t flag) const { return (flags & flag) != 0; }
	// Sets or clears only the bits of flag and leaves the others alone.
	void setFlag (int32_t flag, bool state) { flags = state ? (flags | flag) : (flags & ~flag); }

	UTF8String title;
	UTF8String keyCode;
	VirtualKey virtualKey {VirtualKey::None};
	int32_t keyModifiers {0};
	int32_t flags {kNoFlags};
	// -1 until a tag is set.
	int32_t tag {-1};
	// Icon and submenu are held through SharedPointer, so the item keeps a reference on each.
	SharedPointer<CBitmap> icon;
	SharedPointer<COptionMenu> submenu;
};

} // namespace VSTGUI
