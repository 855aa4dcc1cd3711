/*
 * Declares the names that view creators and UI descriptions share: view names as C strings and
 * attribute names as std::string constants, so that code sets and compares attributes through one
 * object each instead of repeated literals.
 */
#pragma once

#include "vstgui/lib/vstguifwd.h"

#include <string>

namespace VSTGUI {

//------------------------------------------------------------------------
/** The view and attribute names that VSTGUI's own view creators share with UI descriptions. */
namespace UIViewCreator {

// view names
extern const char* const kCView;
// UIDescription gives this class to a template root that names none, so a template's top view is a
// container by default.
extern const char* const kCViewContainer;
extern const char* const kCControl;
extern const char* const kCAnimKnob;

// attribute names
extern const std::string kAttrClass;
// A node with this attribute goes first to the controller's createView, and the factory makes it
// only when that answers null.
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

} // UIViewCreator
} // VSTGUI
