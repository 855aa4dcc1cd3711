/*
 * Copies a COptionMenu tree into a host's IContextMenu. HostMenuWriter walks the entries
 * depth-first. It turns each entry into an Item whose UTF-8 title setName converts to UTF-16 with
 * nextCodePoint, and it numbers tags in order of addition with one counter shared across submenus.
 * A selectable entry gets an EntryChoice target holding the root menu, the entry's own menu and
 * its index; when the host invokes it, the root's setPopupResult chooses the entry. Separators,
 * group markers, titles and disabled entries get no target.
 */
#include "sorvanesdk/vstgui/plugin-bindings/hostcontextmenu.h"

#include "base/source/fobject.h"
#include "vstgui/lib/controls/coptionmenu.h"

#include <string>

namespace VSTGUI {

using namespace Steinberg;
using Item = Vst::IContextMenu::Item;

namespace {

/** The host calls this when the user picks the item: the entry is chosen in the editor's menu. */
class EntryChoice : public FObject, public Vst::IContextMenuTarget
{
public:
	EntryChoice (COptionMenu* rootMenu, COptionMenu* entryMenu, int32_t index)
	: rootMenu (rootMenu), entryMenu (entryMenu), index (index)
	{
	}

	// The tag is not needed: each target already knows its menu and index.
	tresult PLUGIN_API executeMenuItem (int32 tag) override
	{
		(void)tag;
		return rootMenu->setPopupResult (entryMenu, index) ? kResultTrue : kResultFalse;
	}

	// These macros supply FObject's class information, queryInterface for IContextMenuTarget, and
	// FObject's reference counting.
	OBJ_METHODS (EntryChoice, FObject)
	DEFINE_INTERFACES
		DEF_INTERFACE (Vst::IContextMenuTarget)
	END_DEFINE_INTERFACES (FObject)
	REFCOUNT_METHODS (FObject)

private:
	SharedPointer<COptionMenu> rootMenu;
	SharedPointer<COptionMenu> entryMenu;
	int32_t index;
};

/** The number of continuation bytes after a UTF-8 lead byte, -1 for a byte that leads nothing. */
int continuationBytes (unsigned char lead)
{
	// Lead bytes of two-, three- and four-byte sequences. Continuation bytes, 0xC0 and 0xC1 (which
	// could only start overlong forms), and bytes above 0xF4 give -1.
	if (lead >= 0xC2 && lead <= 0xDF)
		return 1;
	if (lead >= 0xE0 && lead <= 0xEF)
		return 2;
	if (lead >= 0xF0 && lead <= 0xF4)
		return 3;
	return -1;
}

/** The next code point of UTF-8 text at pos; a malformed sequence gives U+FFFD. */
char32_t nextCodePoint (const std::string& text, size_t& pos)
{
	// Precondition: pos < text.size (). pos always advances at least past the lead, so the
	// caller's loop ends.
	const auto lead = static_cast<unsigned char> (text[pos++]);
	if (lead < 0x80)
		return lead;
	const int extra = continuationBytes (lead);
	if (extra < 0)
		return 0xFFFD;
	// The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes.
	// Example: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
	char32_t code = lead & (0x3F >> extra);
	for (int i = 0; i < extra; ++i)
	{
		// A missing or non-continuation byte is not consumed, so it is read again as the next
		// lead.
		if (pos >= text.size () || (static_cast<unsigned char> (text[pos]) & 0xC0) != 0x80)
			return 0xFFFD;
		code = (code << 6) | (static_cast<unsigned char> (text[pos++]) & 0x3F);
	}
	constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
	// Rejects overlong encodings (values below the smallest the length may carry), values past
	// U+10FFFF and surrogate code points.
	if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
		return 0xFFFD;
	return code;
}

/** title as UTF-16 in name, cut where the next character would not fit with the terminator. */
void setName (Item& item, const std::string& title)
{
	// One slot is kept for the terminating zero.
	constexpr size_t capacity = sizeof (item.name) / sizeof (item.name[0]) - 1;
	size_t length = 0;
	for (size_t pos = 0; pos < title.size ();)
	{
		const char32_t code = nextCodePoint (title, pos);
		const size_t units = code >= 0x10000 ? 2 : 1;
		// A character needing a surrogate pair is never split: if only one unit is left, the name
		// ends before it.
		if (length + units > capacity)
			break;
		if (units == 2)
		{
			// Example: U+1F600 minus 0x10000 is 0xF600, giving 0xD83D (high ten bits 0x3D) and
			// 0xDE00 (low ten bits 0x200).
			item.name[length++] = static_cast<char16> (0xD800 + ((code - 0x10000) >> 10));
			item.name[length++] = static_cast<char16> (0xDC00 + ((code - 0x10000) & 0x3FF));
		}
		else
			item.name[length++] = static_cast<char16> (code);
	}
	item.name[length] = 0;
}

class HostMenuWriter
{
public:
	HostMenuWriter (COptionMenu& rootMenu, Vst::IContextMenu& hostMenu) : rootMenu (rootMenu), hostMenu (hostMenu) {}

	void addEntries (COptionMenu& menu)
	{
		for (int32_t index = 0; index < menu.getNbEntries (); ++index)
			addEntry (menu, index, *menu.getEntry (index));
	}

private:
	void addEntry (COptionMenu& menu, int32_t index, const CMenuItem& entry)
	{
		if (entry.isSeparator ())
			return add (Item::kIsSeparator, "", nullptr);
		if (auto submenu = entry.getSubmenu ())
		{
			// A submenu becomes a start item with its title, its own entries and an end item, each
			// taking a tag.
			add (Item::kIsGroupStart, entry.getTitle (), nullptr);
			addEntries (*submenu);
			return add (Item::kIsGroupEnd, "", nullptr);
		}
		const int32 checked = entry.isChecked () ? Item::kIsChecked : 0;
		// Title and disabled entries keep their check mark but get no target, so the host has
		// nothing to invoke for them.
		if (entry.isTitle () || !entry.isEnabled ())
			return add (checked | Item::kIsDisabled, entry.getTitle (), nullptr);
		// owned adopts the new object's initial reference, so this handle releases it when
		// addEntry returns.
		auto choice = Steinberg::owned (new EntryChoice (&rootMenu, &menu, index));
		add (checked, entry.getTitle (), choice);
	}

	void add (int32 flags, const UTF8String& title, Vst::IContextMenuTarget* target)
	{
		Item item {};
		setName (item, title.getString ());
		// Separators and group markers also take a tag, so tags are positions among all copied
		// items, starting at 0.
		item.tag = nextTag++;
		item.flags = flags;
		hostMenu.addItem (item, target);
	}

	COptionMenu& rootMenu;
	Vst::IContextMenu& hostMenu;
	int32 nextTag {0};
};

} // namespace

void addEntriesToHostMenu (COptionMenu& menu, Vst::IContextMenu& hostMenu)
{
	// The starting menu is also the root, so every choice goes through the top-level menu's
	// setPopupResult.
	HostMenuWriter (menu, hostMenu).addEntries (menu);
}

} // namespace VSTGUI
