#pragma once

#include "vstgui/lib/controls/icontrollistener.h"
#include "vstgui/lib/vstguifwd.h"

namespace VSTGUI {

class UIAttributes;
class IUIDescription;

//------------------------------------------------------------------------
/** Takes part in building a view tree from a UI description: it hears the controls' edits,
 *  may map control-tag names to other tags, may make custom views, and sees every view once
 *  it has been built. */
class IController : public IControlListener
{
public:
	/** The tag for a control-tag name; registeredTag is the description's own (-1 if none). */
	virtual int32_t getTagForName (UTF8StringPtr name, int32_t registeredTag) const
	{
		(void)name;
		return registeredTag;
	}
	/** The listener that a control with the given control-tag name reports to. */
	virtual IControlListener* getControlListener (UTF8StringPtr controlTagName)
	{
		(void)controlTagName;
		return this;
	}
	/** A view for a node with a "custom-view-name" attribute, or null to let the factory make
	 *  it; the caller owns the answer. */
	virtual CView* createView (const UIAttributes& attributes, const IUIDescription* description)
	{
		(void)attributes;
		(void)description;
		return nullptr;
	}
	/** Sees each view after it and its children have been built; answers the view to use. */
	virtual CView* verifyView (CView* view, const UIAttributes& attributes,
	                           const IUIDescription* description)
	{
		(void)attributes;
		(void)description;
		return view;
	}
	virtual IController* createSubController (UTF8StringPtr name,
	                                          const IUIDescription* description)
	{
		(void)name;
		(void)description;
		return nullptr;
	}
};

} // VSTGUI
