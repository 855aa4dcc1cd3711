/*
 * Holds the attribute names shared by the view creators and converts colours and bitmaps between
 * values and attribute text. Each conversion asks the description first when one is given.
 */
#include "vstgui/uidescription/uiviewcreator.h"

#include "sorvanesdk/vstgui/uidescription/detail/uidescriptiondata.h"
#include "vstgui/lib/ccolor.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/iuidescription.h"

namespace VSTGUI {
namespace UIViewCreator {

// These are the class names the standard creators register under; creators name their own view and
// their base view by these texts.
const char* const kCView = "CView";
const char* const kCViewContainer = "CViewContainer";
const char* const kCControl = "CControl";
const char* const kCAnimKnob = "CAnimKnob";

const std::string kAttrClass = "class";
const std::string kAttrCustomViewName = "custom-view-name";
const std::string kAttrOrigin = "origin";
const std::string kAttrSize = "size";
const std::string kAttrTransparent = "transparent";
const std::string kAttrMouseEnabled = "mouse-enabled";
const std::string kAttrWantsFocus = "wants-focus";
const std::string kAttrBitmap = "bitmap";
const std::string kAttrDisabledBitmap = "disabled-bitmap";
const std::string kAttrOpacity = "opacity";
const std::string kAttrBackgroundColor = "background-color";
const std::string kAttrControlTag = "control-tag";
const std::string kAttrDefaultValue = "default-value";
const std::string kAttrMinValue = "min-value";
const std::string kAttrMaxValue = "max-value";
const std::string kAttrWheelIncValue = "wheel-inc-value";
const std::string kAttrAngleStart = "angle-start";
const std::string kAttrAngleRange = "angle-range";
const std::string kAttrZoomFactor = "zoom-factor";
const std::string kAttrHeightOfOneImage = "height-of-one-image";
const std::string kAttrSubPixmaps = "sub-pixmaps";
const std::string kAttrInverseBitmap = "inverse-bitmap";

bool stringToColor (const std::string* value, CColor& color, const IUIDescription* desc)
{
	// A missing attribute gives no colour.
	if (!value)
		return false;
	// With a description, the answer is whatever its getColor gives; the text is parsed here only
	// when there is no description.
	if (desc)
		return desc->getColor (value->c_str (), color);
	Detail::UIColorValue parsed;
	if (!Detail::parseColorText (*value, parsed))
		return false;
	color = CColor (parsed.red, parsed.green, parsed.blue, parsed.alpha);
	return true;
}

bool colorToString (const CColor& color, std::string& string, const IUIDescription* desc)
{
	if (auto name = desc ? desc->lookupColorName (color) : nullptr)
	{
		string = name;
		return true;
	}
	// Without a description, or for a colour it has no name for, the colour is written as text, so
	// this never answers false.
	string = Detail::colorToText ({color.red, color.green, color.blue, color.alpha});
	return true;
}

bool bitmapToString (CBitmap* bitmap, std::string& string, const IUIDescription* desc)
{
	// No bitmap is written as the empty text, which applyBitmap reads back as removing the bitmap.
	if (!bitmap)
	{
		string.clear ();
		return true;
	}
	auto name = desc ? desc->lookupBitmapName (bitmap) : nullptr;
	// A bitmap is only ever written by name, so without a description or a declared name there is
	// no text for it.
	if (!name)
		return false;
	string = name;
	return true;
}

} // UIViewCreator
} // VSTGUI
