// A VSTGUI menu's entries as short strings, so that a test compares a whole menu at once.
#pragma once

#include "vstgui/lib/controls/coptionmenu.h"

#include <string>
#include <vector>

namespace Zemlo::Testing {

/** The menu's entries: "-" for a separator, "*" before a checked title, ">" after a submenu's. */
std::vector<std::string> describe(const VSTGUI::COptionMenu& menu);

} // namespace Zemlo::Testing
