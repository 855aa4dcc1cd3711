#pragma once

#include "vstgui/lib/cresourcedescription.h"
#include "sorvanesdk/vstgui/uidescription/detail/uidescriptiondata.h"
#include "vstgui/uidescription/iuidescription.h"

#include <map>
#include <string>

namespace VSTGUI {

//------------------------------------------------------------------------
/** A UI description file: its bitmaps, fonts, colours, control tags and templates, and the
 *  view trees built from the templates.
 *
 *  The file is named like a resource (see resolveResourcePath) and read by parse, in VSTGUI's
 *  XML form (root element "vstgui-ui-description") or JSON form (root member
 *  "vstgui-ui-description"), whichever its first character shows. Bitmap files are opened by
 *  their declared path the same way, on first use.
 *
 *  Besides the declared colours, the names "~ BlackCColor", "~ WhiteCColor", "~ GreyCColor",
 *  "~ RedCColor", "~ GreenCColor", "~ BlueCColor", "~ YellowCColor" and "~ TransparentCColor"
 *  stand for VSTGUI's standard colours.
 */
class UIDescription : public NonAtomicReferenceCounted, public IUIDescription
{
public:
	/** viewFactory is not owned; without one the process-wide UIViewFactory builds the views. */
	explicit UIDescription (const CResourceDescription& uidescFile,
	                        IViewFactory* viewFactory = nullptr);
	~UIDescription () noexcept override;

	/** Reads the file. A file that is missing or malformed answers false and leaves the
	 *  description empty, so that it builds no view. */
	virtual bool parse ();
	/** The file name as given. */
	UTF8StringPtr getFilePath () const { return fileName.c_str (); }
	/** The attributes of a template's root view ("size", "class", "minSize" ...), or null. */
	const UIAttributes* getViewAttributes (UTF8StringPtr name) const;

	CView* createView (UTF8StringPtr name, IController* controller) const override;
	CBitmap* getBitmap (UTF8StringPtr name) const override;
	bool getColor (UTF8StringPtr name, CColor& color) const override;
	const UIAttributes* getFontAttributes (UTF8StringPtr name) const override;
	int32_t getTagForName (UTF8StringPtr name) const override;
	IControlListener* getControlListener (UTF8StringPtr name) const override;
	IController* getController () const override { return controller; }
	const IViewFactory* getViewFactory () const override { return viewFactory; }
	UTF8StringPtr lookupColorName (const CColor& color) const override;
	UTF8StringPtr lookupBitmapName (const CBitmap* bitmap) const override;
	UTF8StringPtr lookupControlTagName (const int32_t tag) const override;
	bool getBitmapFrameCount (UTF8StringPtr name, int32_t& frames) const override;
	void collectTemplateViewNames (std::list<const std::string*>& names) const override;
	void collectColorNames (std::list<const std::string*>& names) const override;
	void collectFontNames (std::list<const std::string*>& names) const override;
	void collectBitmapNames (std::list<const std::string*>& names) const override;
	void collectControlTagNames (std::list<const std::string*>& names) const override;

private:
	CView* createViewFromNode (const Detail::UIViewNode& node, bool isTemplateRoot) const;
	CView* makeView (const UIAttributes& attributes) const;

	std::string fileName;
	bool fileNamed {false};
	IViewFactory* viewFactory;
	Detail::UIDescriptionData data;
	/** bitmaps by name once asked for; null where the file could not be read */
	mutable std::map<std::string, SharedPointer<CBitmap>> loadedBitmaps;
	/** the controller of the view tree being built */
	mutable IController* controller {nullptr};
};

} // VSTGUI
