/*
 * Keeps one process-wide map from view class names to creators, and builds and inspects views
 * through chains of creators. A view is made by the creator that the node's "class" attribute
 * names. Attributes are then applied by walking from that creator through its base creators. Name,
 * value and type queries walk the same chain, each stopping at the first creator whose answer
 * settles the question. The map is filled with the standard creators on first use, before any
 * registration or lookup touches it.
 */
#include "vstgui/uidescription/uiviewfactory.h"

#include "vstgui/uidescription/uiattributes.h"
#include "sorvanesdk/vstgui/uidescription/viewcreator/standardviewcreators.h"

#include <algorithm>
#include <map>
#include <vector>

namespace VSTGUI {
namespace {

using Registry = std::map<std::string, const IViewCreator*>;

Registry& registry ()
{
	// This is a function-local static, built once on the first call, so the standard creators are
	// in place before any registerViewCreator can overwrite one of them.
	static Registry creators = [] {
		Registry standard;
		for (auto creator : UIViewCreator::standardViewCreators ())
			standard[creator->getViewName ()] = creator;
		return standard;
	}();
	return creators;
}

// Calls step for the creator of viewName and then for each base creator in turn, until step
// answers false or the chain ends. A chain that leads back to a creator already visited ends
// there, so a misdeclared base name cannot loop. Answers false when step answered false or no
// creator of viewName exists.
template <typename Step>
bool walkCreatorChain (IdStringPtr viewName, Step step)
{
	auto creator = UIViewFactory::findViewCreator (viewName);
	if (!creator)
		return false;
	std::vector<const IViewCreator*> visited;
	while (creator && std::find (visited.begin (), visited.end (), creator) == visited.end ())
	{
		visited.push_back (creator);
		if (!step (*creator))
			return false;
		// A null base name finds no creator, which ends the chain with true.
		creator = UIViewFactory::findViewCreator (creator->getBaseViewName ());
	}
	return true;
}

IdStringPtr classOf (const UIAttributes& attributes)
{
	auto className = attributes.getAttributeValue (UIViewFactory::kClassAttribute);
	return className ? className->c_str () : nullptr;
}

} // namespace

const std::string UIViewFactory::kClassAttribute = "class";

//------------------------------------------------------------------------
CView* UIViewFactory::createView (const UIAttributes& attributes,
                                  const IUIDescription* description) const
{
	// With no "class" attribute, or one that is not registered, no view is built.
	auto creator = findViewCreator (classOf (attributes));
	if (!creator)
		return nullptr;
	// The creator only makes a bare view; every attribute comes from the chain walk, derived
	// creator first. For "CAnimKnob" the order is CAnimKnob, CKnobBase, CControl, CView, so
	// CView's placement and bitmaps are applied last.
	auto view = creator->create (attributes, description);
	if (view)
		applyAttributeValues (view, attributes, description);
	return view;
}

bool UIViewFactory::applyAttributeValues (CView* view, const UIAttributes& attributes,
                                          const IUIDescription* desc) const
{
	return applyCustomViewAttributeValues (view, classOf (attributes), attributes, desc);
}

bool UIViewFactory::applyCustomViewAttributeValues (CView* customView, IdStringPtr baseViewName,
                                                    const UIAttributes& attributes,
                                                    const IUIDescription* desc) const
{
	if (!customView)
		return false;
	// A creator whose apply answers false, such as one whose cast to its view type fails, stops
	// the walk, so its base creators apply nothing.
	return walkCreatorChain (baseViewName, [&] (const IViewCreator& creator) {
		return creator.apply (customView, attributes, desc);
	});
}

bool UIViewFactory::getAttributeNames (IdStringPtr viewName,
                                       IViewCreator::StringList& attributeNames) const
{
	return walkCreatorChain (viewName, [&] (const IViewCreator& creator) {
		return creator.getAttributeNames (attributeNames);
	});
}

bool UIViewFactory::getAttributeValue (CView* view, IdStringPtr viewName,
                                       const std::string& attributeName, std::string& stringValue,
                                       const IUIDescription* desc) const
{
	bool found = false;
	// The walk's own answer is ignored here, because a false from step means the value was found.
	walkCreatorChain (viewName, [&] (const IViewCreator& creator) {
		found = creator.getAttributeValue (view, attributeName, stringValue, desc);
		return !found;
	});
	return found;
}

IViewCreator::AttrType UIViewFactory::getAttributeType (IdStringPtr viewName,
                                                        const std::string& attributeName) const
{
	auto type = IViewCreator::kUnknownType;
	walkCreatorChain (viewName, [&] (const IViewCreator& creator) {
		type = creator.getAttributeType (attributeName);
		return type == IViewCreator::kUnknownType;
	});
	return type;
}

//------------------------------------------------------------------------
void UIViewFactory::registerViewCreator (const IViewCreator& viewCreator)
{
	registry ()[viewCreator.getViewName ()] = &viewCreator;
}

void UIViewFactory::unregisterViewCreator (const IViewCreator& viewCreator)
{
	auto& creators = registry ();
	auto it = creators.find (viewCreator.getViewName ());
	// Unregistering a creator that has since been replaced under its name leaves the replacement
	// in place.
	if (it != creators.end () && it->second == &viewCreator)
		creators.erase (it);
}

const IViewCreator* UIViewFactory::findViewCreator (IdStringPtr viewName)
{
	// Null or empty names find nothing, without touching the map.
	if (!viewName || !*viewName)
		return nullptr;
	auto& creators = registry ();
	auto it = creators.find (viewName);
	return it == creators.end () ? nullptr : it->second;
}

} // VSTGUI
