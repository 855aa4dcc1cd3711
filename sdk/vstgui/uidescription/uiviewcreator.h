#pragma once

#include "vstgui/lib/vstguifwd.h"

#include <string>

namespace VSTGUI {

class IUIDescription;

//------------------------------------------------------------------------
/** The conversions between attribute texts and values that VSTGUI's own view creators share
 *  with custom creators. */
namespace UIViewCreator {

/** A colour from a declared colour name (through desc, which may be null) or from a colour
 *  text "#RRGGBB" / "#RRGGBBAA"; false, with color untouched, for anything else. */
bool stringToColor (const std::string* value, CColor& color, const IUIDescription* desc);
/** The colour's declared name when desc has one, else its text "#RRGGBBAA". */
bool colorToString (const CColor& color, std::string& string, const IUIDescription* desc);
/** The bitmap's declared name, or the empty text for no bitmap; false when desc knows no name. */
bool bitmapToString (CBitmap* bitmap, std::string& string, const IUIDescription* desc);

} // UIViewCreator
} // VSTGUI
