/*
 * Builds CViewContainer views and handles only their background colour; the CView creator comes
 * next in the chain.
 */
#include "vstgui/uidescription/viewcreator/viewcontainercreator.h"

#include "vstgui/lib/cviewcontainer.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewcreator.h"

namespace VSTGUI {
namespace UIViewCreator {

IdStringPtr ViewContainerCreator::getViewName () const { return kCViewContainer; }
IdStringPtr ViewContainerCreator::getBaseViewName () const { return kCView; }
UTF8StringPtr ViewContainerCreator::getDisplayName () const { return "View Container"; }

CView* ViewContainerCreator::create (const UIAttributes&, const IUIDescription*) const
{
	// This is an empty container; its frame and the other view attributes come later in the chain,
	// from the CView creator.
	return new CViewContainer (CRect (0, 0, 0, 0));
}

bool ViewContainerCreator::apply (CView* view, const UIAttributes& attributes,
                                  const IUIDescription* description) const
{
	auto container = dynamic_cast<CViewContainer*> (view);
	if (!container)
		return false;
	CColor color;
	// A missing attribute, or a colour that does not resolve, leaves the container's current
	// background.
	if (stringToColor (attributes.getAttributeValue (kAttrBackgroundColor), color, description))
		container->setBackgroundColor (color);
	return true;
}

bool ViewContainerCreator::getAttributeNames (StringList& attributeNames) const
{
	attributeNames.push_back (kAttrBackgroundColor);
	return true;
}

auto ViewContainerCreator::getAttributeType (const string& attributeName) const -> AttrType
{
	return attributeName == kAttrBackgroundColor ? kColorType : kUnknownType;
}

bool ViewContainerCreator::getAttributeValue (CView* view, const string& attributeName,
                                              string& stringValue,
                                              const IUIDescription* desc) const
{
	auto container = dynamic_cast<CViewContainer*> (view);
	// Any other attribute, or a view that is not a container, answers false so the chain goes on
	// to the CView creator.
	if (!container || attributeName != kAttrBackgroundColor)
		return false;
	// This always answers true, since a colour without a name falls back to its text.
	return colorToString (container->getBackgroundColor (), stringValue, desc);
}

} // UIViewCreator
} // VSTGUI
