#pragma once

#include "vstgui/uidescription/iviewcreator.h"

namespace VSTGUI {

//------------------------------------------------------------------------
/** Makes views from UI description attributes. */
class IViewFactory
{
public:
	virtual ~IViewFactory () noexcept = default;

	/** makes the view that the attribute "class" names and applies all attributes to it */
	virtual CView* createView (const UIAttributes& attributes,
	                          const IUIDescription* description) const = 0;
	/** applies the attributes to a view of the class that the attribute "class" names */
	virtual bool applyAttributeValues (CView* view, const UIAttributes& attributes,
	                                   const IUIDescription* desc) const = 0;
	/** applies the attributes to a view made elsewhere, starting at the creator of baseViewName */
	virtual bool applyCustomViewAttributeValues (CView* customView, IdStringPtr baseViewName,
	                                             const UIAttributes& attributes,
	                                             const IUIDescription* desc) const = 0;
};

} // VSTGUI
