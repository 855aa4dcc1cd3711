/*
 * Walks the menu's entries in index order and turns each into one string; for example, a checked
 * entry titled Zoom with a submenu becomes "*Zoom>".
 */
#include "describemenu.h"

namespace Zemlo::Testing {

std::vector<std::string> describe(const VSTGUI::COptionMenu& menu)
{
    std::vector<std::string> titles;
    for (int32_t index = 0; index < menu.getNbEntries(); ++index) {
        auto entry = menu.getEntry(index);
        if (entry->isSeparator())
            titles.push_back("-");
        else
            titles.push_back((entry->isChecked() ? "*" : "") + entry->getTitle().getString()
                             + (entry->getSubmenu() ? ">" : ""));
    }
    return titles;
}

} // namespace Zemlo::Testing
