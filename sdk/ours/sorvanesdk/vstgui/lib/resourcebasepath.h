// The folder under which bitmaps and UI description files are opened by name.
#pragma once

#include "vstgui/lib/cstring.h"

#include <optional>

namespace VSTGUI {

/** Sets the folder; the module initialiser of the editor support calls this. */
void setResourceBasePath (const UTF8String& path);
/** Forgets the folder: names are then opened as they stand. */
void clearResourceBasePath ();
/** The folder, when one is set. */
std::optional<UTF8String> getResourceBasePath ();
/** The file path of a resource name: the name under the folder when one is set and the name is
    relative, else the name itself. */
std::string resolveResourcePath (const std::string& name);

} // namespace VSTGUI
