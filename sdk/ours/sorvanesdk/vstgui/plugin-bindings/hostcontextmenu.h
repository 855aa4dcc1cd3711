// Merging an editor's menu into the context menu that a host offers through
// IComponentHandler3::createContextMenu.
#pragma once

#include "pluginterfaces/vst/ivstcontextmenu.h"
#include "vstgui/lib/vstguifwd.h"

namespace VSTGUI {

/** Appends the entries of menu to hostMenu in order. A separator becomes a separator item, a
    submenu a group (start item with the entry's title, its entries, end item), a title or a
    disabled entry a disabled item; the check mark is kept. Choosing an item in the host's menu
    chooses the entry in menu, as a popup of menu would (COptionMenu::setPopupResult). Each item's
    tag is its position among the copied items. */
void addEntriesToHostMenu (COptionMenu& menu, Steinberg::Vst::IContextMenu& hostMenu);

} // namespace VSTGUI
