/*
 * Builds plain CView views and ends any chain that reaches it, since it names no base. Its apply
 * sets placement, the transparency, mouse and focus flags, the two background bitmaps and the
 * opacity. Each is set only when its attribute is present and readable. Its reads turn the same
 * properties back into text. Because the factory applies derived creators first, these settings
 * come after those of every derived creator.
 */
#include "vstgui/uidescription/viewcreator/viewcreator.h"

#include "sorvanesdk/vstgui/uidescription/uiattributetext.h"
#include "vstgui/lib/cview.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/iuidescription.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {
namespace {

bool isValidSize (const CPoint& size)
{
	// A size of zero is allowed; a negative width or height is not.
	return size.x >= 0. && size.y >= 0.;
}

// origin moves the view keeping its size; size keeps its top-left corner.
void applyPlacement (CView& view, const UIAttributes& attributes)
{
	CPoint origin;
	CPoint size;
	bool hasOrigin = attributes.getPointAttribute (kAttrOrigin, origin);
	// An invalid size is dropped on its own, so an origin given beside it still moves the view.
	bool hasSize = attributes.getPointAttribute (kAttrSize, size) && isValidSize (size);
	if (!hasOrigin && !hasSize)
		return;
	// This starts from the current frame. With (10, 10, 110, 60), origin (0, 0) gives (0, 0, 100,
	// 50), and size (200, 20) then gives (0, 0, 200, 20).
	CRect rect = view.getViewSize ();
	if (hasOrigin)
		rect.moveTo (origin);
	if (hasSize)
		rect.setSize (size);
	view.setViewSize (rect, false);
	// This keeps the mouseable area equal to the new frame.
	view.setMouseableArea (rect);
}

// A name the description does not know leaves the view's bitmap as it is; the empty name
// removes it.
template <typename Setter>
void applyBitmap (const UIAttributes& attributes, const std::string& name,
                  const IUIDescription* description, Setter set)
{
	auto bitmapName = attributes.getAttributeValue (name);
	if (!bitmapName)
		return;
	if (bitmapName->empty ())
		return set (nullptr);
	// Without a description, every name counts as unknown.
	if (auto bitmap = description ? description->getBitmap (bitmapName->c_str ()) : nullptr)
		set (bitmap);
}

std::string pointText (const CPoint& point)
{
	// Both coordinates are written as one list text.
	return UIAttributeText::fromDoubleList ({point.x, point.y});
}

} // namespace

IdStringPtr ViewCreator::getViewName () const { return kCView; }
// With no base, findViewCreator answers null and the chain walk ends here.
IdStringPtr ViewCreator::getBaseViewName () const { return nullptr; }
UTF8StringPtr ViewCreator::getDisplayName () const { return "View"; }

CView* ViewCreator::create (const UIAttributes&, const IUIDescription*) const
{
	return new CView (CRect (0, 0, 0, 0));
}

bool ViewCreator::apply (CView* view, const UIAttributes& attributes,
                         const IUIDescription* description) const
{
	if (!view)
		return false;
	applyPlacement (*view, attributes);
	// One flag serves all three booleans; each setter runs only when its attribute was read.
	bool flag = false;
	if (attributes.getBooleanAttribute (kAttrTransparent, flag))
		view->setTransparency (flag);
	if (attributes.getBooleanAttribute (kAttrMouseEnabled, flag))
		view->setMouseEnabled (flag);
	if (attributes.getBooleanAttribute (kAttrWantsFocus, flag))
		view->setWantsFocus (flag);
	applyBitmap (attributes, kAttrBitmap, description,
	             [&] (CBitmap* bitmap) { view->setBackground (bitmap); });
	applyBitmap (attributes, kAttrDisabledBitmap, description,
	             [&] (CBitmap* bitmap) { view->setDisabledBackground (bitmap); });
	double opacity = 0.;
	// An opacity outside 0 to 1, such as 1.5, is ignored rather than clamped;
	// getAttributeValueRange reports the same range.
	if (attributes.getDoubleAttribute (kAttrOpacity, opacity) && opacity >= 0. && opacity <= 1.)
		view->setAlphaValue (static_cast<float> (opacity));
	return true;
}

bool ViewCreator::getAttributeNames (StringList& attributeNames) const
{
	for (const auto& name : {kAttrOrigin, kAttrSize, kAttrTransparent, kAttrMouseEnabled,
	                         kAttrWantsFocus, kAttrBitmap, kAttrDisabledBitmap, kAttrOpacity})
		attributeNames.push_back (name);
	return true;
}

auto ViewCreator::getAttributeType (const string& attributeName) const -> AttrType
{
	if (attributeName == kAttrOrigin || attributeName == kAttrSize)
		return kPointType;
	if (attributeName == kAttrTransparent || attributeName == kAttrMouseEnabled ||
	    attributeName == kAttrWantsFocus)
		return kBooleanType;
	if (attributeName == kAttrBitmap || attributeName == kAttrDisabledBitmap)
		return kBitmapType;
	if (attributeName == kAttrOpacity)
		return kFloatType;
	return kUnknownType;
}

bool ViewCreator::getAttributeValue (CView* view, const string& attributeName,
                                     string& stringValue, const IUIDescription* desc) const
{
	if (!view)
		return false;
	// Size is written as width and height, not as the bottom-right corner. The two bitmaps return
	// bitmapToString's answer, which is false for a bitmap without a declared name.
	if (attributeName == kAttrOrigin)
		stringValue = pointText (view->getViewSize ().getTopLeft ());
	else if (attributeName == kAttrSize)
		stringValue = pointText (view->getViewSize ().getSize ());
	else if (attributeName == kAttrTransparent)
		stringValue = view->getTransparency () ? "true" : "false";
	else if (attributeName == kAttrMouseEnabled)
		stringValue = view->getMouseEnabled () ? "true" : "false";
	else if (attributeName == kAttrWantsFocus)
		stringValue = view->wantsFocus () ? "true" : "false";
	else if (attributeName == kAttrBitmap)
		return bitmapToString (view->getBackground (), stringValue, desc);
	else if (attributeName == kAttrDisabledBitmap)
		return bitmapToString (view->getDisabledBackground (), stringValue, desc);
	else if (attributeName == kAttrOpacity)
		stringValue = UIAttributeText::fromDouble (view->getAlphaValue ());
	else
		return false;
	return true;
}

// A range is reported only for opacity, the one attribute here with a numeric range.
bool ViewCreator::getAttributeValueRange (const string& attributeName, double& minValue,
                                          double& maxValue) const
{
	if (attributeName != kAttrOpacity)
		return false;
	minValue = 0.;
	maxValue = 1.;
	return true;
}

} // UIViewCreator
} // VSTGUI
