#pragma once

#include "vstgui/lib/vstguifwd.h"

#include <string>

namespace VSTGUI {

class IUIDescription;

//------------------------------------------------------------------------
/** The names that VSTGUI's own view creators share with UI descriptions, and the conversions
 *  between attribute texts and values that they share with custom creators. */
namespace UIViewCreator {

// view names
extern const char* const kCView;
extern const char* const kCViewContainer;
extern const char* const kCControl;
extern const char* const kCKnobBase;
extern const char* const kCAnimKnob;

// attribute names
extern const std::string kAttrClass;
extern const std::string kAttrCustomViewName;
extern const std::string kAttrOrigin;
extern const std::string kAttrSize;
extern const std::string kAttrTransparent;
extern const std::string kAttrMouseEnabled;
extern const std::string kAttrWantsFocus;
extern const std::string kAttrBitmap;
extern const std::string kAttrDisabledBitmap;
extern const std::string kAttrOpacity;
extern const std::string kAttrBackgroundColor;
extern const std::string kAttrControlTag;
extern const std::string kAttrDefaultValue;
extern const std::string kAttrMinValue;
extern const std::string kAttrMaxValue;
extern const std::string kAttrWheelIncValue;
extern const std::string kAttrAngleStart;
extern const std::string kAttrAngleRange;
extern const std::string kAttrZoomFactor;
extern const std::string kAttrHeightOfOneImage;
extern const std::string kAttrSubPixmaps;
extern const std::string kAttrInverseBitmap;

/** A colour from a declared colour name (through desc, which may be null) or from a colour
 *  text "#RRGGBB" / "#RRGGBBAA"; false, with color untouched, for anything else. */
bool stringToColor (const std::string* value, CColor& color, const IUIDescription* desc);
/** The colour's declared name when desc has one, else its text "#RRGGBBAA". */
bool colorToString (const CColor& color, std::string& string, const IUIDescription* desc);
/** The bitmap's declared name, or the empty text for no bitmap; false when desc knows no name. */
bool bitmapToString (CBitmap* bitmap, std::string& string, const IUIDescription* desc);

} // UIViewCreator
} // VSTGUI
