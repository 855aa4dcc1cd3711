#pragma once

#include "vstgui/uidescription/iviewfactory.h"

#include <string>

namespace VSTGUI {

//------------------------------------------------------------------------
/** The process-wide registry of view creators, and the factory that builds views through them.
 *
 *  VSTGUI's own creators ("CView", "CViewContainer", "CControl", "CKnobBase", "CAnimKnob") are
 *  registered before any other registration or lookup. Registering a creator under a name that
 *  is taken replaces the earlier one. Creators are not owned: each must outlive its registration.
 *  Registration and lookup belong to the user-interface thread.
 */
class UIViewFactory : public IViewFactory
{
public:
	/** the attribute that names a node's view creator */
	static const std::string kClassAttribute;

	CView* createView (const UIAttributes& attributes,
	                  const IUIDescription* description) const override;
	bool applyAttributeValues (CView* view, const UIAttributes& attributes,
	                           const IUIDescription* desc) const override;
	bool applyCustomViewAttributeValues (CView* customView, IdStringPtr baseViewName,
	                                     const UIAttributes& attributes,
	                                     const IUIDescription* desc) const override;

	/** the attribute names of the creator of viewName and of its base creators, in chain order */
	bool getAttributeNames (IdStringPtr viewName, IViewCreator::StringList& attributeNames) const;
	/** the first answer in the chain from the creator of viewName */
	bool getAttributeValue (CView* view, IdStringPtr viewName, const std::string& attributeName,
	                        std::string& stringValue, const IUIDescription* desc) const;
	/** the first type other than kUnknownType in the chain from the creator of viewName */
	IViewCreator::AttrType getAttributeType (IdStringPtr viewName,
	                                         const std::string& attributeName) const;

	static void registerViewCreator (const IViewCreator& viewCreator);
	/** removes the creator if it is the one registered under its name */
	static void unregisterViewCreator (const IViewCreator& viewCreator);
	/** null when no creator is registered under the name */
	static const IViewCreator* findViewCreator (IdStringPtr viewName);
};

} // VSTGUI
