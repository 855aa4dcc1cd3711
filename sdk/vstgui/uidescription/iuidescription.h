#pragma once

#include "vstgui/lib/vstguifwd.h"

#include <list>
#include <string>

namespace VSTGUI {

class IController;
class IViewFactory;
class UIAttributes;

//------------------------------------------------------------------------
/** What view creators and controllers may ask of a UI description. */
class IUIDescription
{
public:
	virtual ~IUIDescription () noexcept = default;

	/** Builds the view tree of the template name, or answers null; the caller owns the view. */
	virtual CView* createView (UTF8StringPtr name, IController* controller) const = 0;
	/** The bitmap declared under name, loaded on first use and held by the description; null
	 *  when none is declared or its file cannot be read. */
	virtual CBitmap* getBitmap (UTF8StringPtr name) const = 0;
	/** A colour by its declared name, or a colour text "#RRGGBB" / "#RRGGBBAA". */
	virtual bool getColor (UTF8StringPtr name, CColor& color) const = 0;
	/** The attributes of the font declared under name ("font-name", "size" ...), or null. */
	virtual const UIAttributes* getFontAttributes (UTF8StringPtr name) const = 0;
	/** The tag of a control-tag name, as the controller maps it; -1 when there is none. */
	virtual int32_t getTagForName (UTF8StringPtr name) const = 0;
	/** The listener for controls with the given control-tag name: the controller's answer
	 *  while a view tree is being built, else null. */
	virtual IControlListener* getControlListener (UTF8StringPtr name) const = 0;
	/** The controller of the view tree being built, else null. */
	virtual IController* getController () const = 0;
	virtual const IViewFactory* getViewFactory () const = 0;

	/** The declared name of a colour, of a loaded bitmap or of a tag; null when there is none. */
	virtual UTF8StringPtr lookupColorName (const CColor& color) const = 0;
	virtual UTF8StringPtr lookupBitmapName (const CBitmap* bitmap) const = 0;
	virtual UTF8StringPtr lookupControlTagName (const int32_t tag) const = 0;

	/** The number of equally high frames declared for a bitmap ("frames"); false when the
	 *  bitmap declares none. */
	virtual bool getBitmapFrameCount (UTF8StringPtr name, int32_t& frames) const = 0;

	virtual void collectTemplateViewNames (std::list<const std::string*>& names) const = 0;
	virtual void collectColorNames (std::list<const std::string*>& names) const = 0;
	virtual void collectFontNames (std::list<const std::string*>& names) const = 0;
	virtual void collectBitmapNames (std::list<const std::string*>& names) const = 0;
	virtual void collectControlTagNames (std::list<const std::string*>& names) const = 0;
};

} // VSTGUI
