/*
 * Loads one UI description file, detects XML or JSON from its first character, parses it into data
 * and answers IUIDescription queries from that. parse must run first, and it resets the parsed
 * data and the bitmap cache each time. A build starts at createView, which installs the caller's
 * controller for the duration through ControllerScope. createViewFromNode then recurses over the
 * template's nodes: makeView obtains each view from the controller or the view factory, child
 * views go into containers, and the controller's verifyView sees each finished view bottom-up.
 * Bitmaps load lazily on first request and are cached by name in loadedBitmaps.
 */
#include "vstgui/uidescription/uidescription.h"

#include "sorvanesdk/vstgui/lib/resourcebasepath.h"
#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/cviewcontainer.h"
#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/icontroller.h"
#include "vstgui/uidescription/uiviewcreator.h"
#include "vstgui/uidescription/uiviewfactory.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace VSTGUI {
namespace {

using NamedColor = std::pair<const char*, CColor>;

const std::array<NamedColor, 8>& standardColors ()
{
	// Names start with "~ ". getColor and lookupColorName check them only after the declared
	// colours, so a declared colour of the same name or value wins.
	static const std::array<NamedColor, 8> colors {{
	    {"~ BlackCColor", kBlackCColor},
	    {"~ WhiteCColor", kWhiteCColor},
	    {"~ GreyCColor", kGreyCColor},
	    {"~ RedCColor", kRedCColor},
	    {"~ GreenCColor", kGreenCColor},
	    {"~ BlueCColor", kBlueCColor},
	    {"~ YellowCColor", kYellowCColor},
	    {"~ TransparentCColor", kTransparentCColor},
	}};
	return colors;
}

CColor toCColor (const Detail::UIColorValue& value)
{
	return CColor (value.red, value.green, value.blue, value.alpha);
}

IViewFactory* defaultViewFactory ()
{
	// A function-local static is built on first call and shared by every description that was
	// given no factory of its own.
	static UIViewFactory factory;
	return &factory;
}

bool readWholeFile (const std::string& path, std::string& text)
{
	// path is UTF-8: on Windows the file is opened by its wide name, not in the ANSI code page.
	std::ifstream file (std::filesystem::u8path (path), std::ios::binary);
	if (!file)
		return false;
	std::ostringstream contents;
	contents << file.rdbuf ();
	// bad only reports a read error, not reaching the end, so an empty file succeeds with empty
	// text.
	if (file.bad ())
		return false;
	text = contents.str ();
	return true;
}

enum class DescriptionForm
{
	Unknown,
	Xml,
	Json
};

// The form shows in the first character after an optional byte order mark and blanks.
DescriptionForm formOf (const std::string& text)
{
	// Skips a UTF-8 byte order mark, then blanks. For example, "\xEF\xBB\xBF  <vstgui" stops at
	// position 5 and gives Xml. Empty or all-blank text reaches npos and gives Unknown.
	size_t position = text.compare (0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
	position = text.find_first_not_of (" \t\r\n", position);
	if (position == std::string::npos)
		return DescriptionForm::Unknown;
	if (text[position] == '<')
		return DescriptionForm::Xml;
	if (text[position] == '{')
		return DescriptionForm::Json;
	return DescriptionForm::Unknown;
}

bool readDescription (const std::string& text, Detail::UIDescriptionData& data)
{
	switch (formOf (text))
	{
		case DescriptionForm::Xml: return Detail::readUIDescriptionXml (text, data);
		case DescriptionForm::Json: return Detail::readUIDescriptionJson (text, data);
		case DescriptionForm::Unknown: break;
	}
	// An unknown form fails and leaves data as parse reset it.
	return false;
}

template <typename Map>
void collectNames (const Map& map, std::list<const std::string*>& names)
{
	// Appends pointers to the map keys without clearing the list. They stay valid only until the
	// next parse replaces data.
	for (const auto& entry : map)
		names.push_back (&entry.first);
}

// Makes controller the description's controller for one build and restores the previous one
// afterwards, so that a controller may itself build a template while being asked.
class ControllerScope
{
public:
	// std::exchange installs the new controller and keeps the old one in a single step. Nested
	// builds therefore unwind correctly: a build for controller B run inside one for A leaves A in
	// place when it returns.
	ControllerScope (IController*& slot, IController* controller)
	: slot (slot), previous (std::exchange (slot, controller))
	{
	}
	// The destructor also runs during stack unwinding, so an exception thrown while building
	// cannot leave a stale controller installed.
	~ControllerScope () noexcept { slot = previous; }
	ControllerScope (const ControllerScope&) = delete;
	ControllerScope& operator= (const ControllerScope&) = delete;

private:
	IController*& slot;
	IController* previous;
};

} // namespace

//------------------------------------------------------------------------
UIDescription::UIDescription (const CResourceDescription& uidescFile, IViewFactory* viewFactory)
: fileName (uidescFile.name)
, fileNamed (uidescFile.type == CResourceDescription::kStringType && !uidescFile.name.empty ())
, viewFactory (viewFactory ? viewFactory : defaultViewFactory ())
{
}

UIDescription::~UIDescription () noexcept = default;

bool UIDescription::parse ()
{
	// Both are cleared before reading, so a failed parse leaves an empty description rather than a
	// mix of old data and stale bitmaps.
	data = {};
	loadedBitmaps.clear ();
	std::string text;
	// When the resource was not given by a non-empty name, fileNamed is false and the parse fails
	// without touching the disk.
	if (!fileNamed || !readWholeFile (resolveResourcePath (fileName), text))
		return false;
	return readDescription (text, data);
}

const UIAttributes* UIDescription::getViewAttributes (UTF8StringPtr name) const
{
	auto it = name ? data.templates.find (name) : data.templates.end ();
	return it == data.templates.end () ? nullptr : &it->second.attributes;
}

//------------------------------------------------------------------------
CView* UIDescription::createView (UTF8StringPtr name, IController* controller) const
{
	auto it = name ? data.templates.find (name) : data.templates.end ();
	if (it == data.templates.end ())
		return nullptr;
	// controller may be null. In that case no custom views are offered, verifyView is skipped, and
	// getTagForName answers only the declared tags.
	ControllerScope scope (this->controller, controller);
	return createViewFromNode (it->second, true);
}

CView* UIDescription::createViewFromNode (const Detail::UIViewNode& node,
                                          bool isTemplateRoot) const
{
	const UIAttributes* attributes = &node.attributes;
	UIAttributes rootAttributes;
	// Only the template root defaults to CViewContainer. It uses a copy, so the stored template is
	// untouched, and verifyView receives the copy.
	if (isTemplateRoot && !node.attributes.hasAttribute (UIViewCreator::kAttrClass))
	{
		rootAttributes = node.attributes;
		rootAttributes.setAttribute (UIViewCreator::kAttrClass, UIViewCreator::kCViewContainer);
		attributes = &rootAttributes;
	}
	auto view = makeView (*attributes);
	if (!view)
		return nullptr;
	// Children of a view that is not a container are never built. A child that fails to build is
	// dropped and its siblings still go in.
	if (auto container = view->asViewContainer ())
	{
		for (const auto& child : node.children)
		{
			if (auto childView = createViewFromNode (child, false))
				container->addView (childView);
		}
	}
	// Runs after the children are built and added, so a child is verified before its parent. The
	// view returned replaces the one that was built.
	if (controller)
		view = controller->verifyView (view, *attributes, this);
	return view;
}

// A node with a "custom-view-name" is first offered to the controller; the view it makes then
// takes the attributes of the node's class, or those of every view when no class is given.
CView* UIDescription::makeView (const UIAttributes& attributes) const
{
	if (controller && attributes.hasAttribute (UIViewCreator::kAttrCustomViewName))
	{
		// When the controller answers null, control falls through to the factory.
		if (auto view = controller->createView (attributes, this))
		{
			auto className = attributes.getAttributeValue (UIViewCreator::kAttrClass);
			// Without a class, the view gets the attributes of kCView, which apply to every view.
			viewFactory->applyCustomViewAttributeValues (
			    view, className ? className->c_str () : UIViewCreator::kCView, attributes, this);
			return view;
		}
	}
	return viewFactory->createView (attributes, this);
}

//------------------------------------------------------------------------
CBitmap* UIDescription::getBitmap (UTF8StringPtr name) const
{
	if (!name)
		return nullptr;
	auto loaded = loadedBitmaps.find (name);
	if (loaded != loadedBitmaps.end ())
		return loaded->second;
	auto declared = data.bitmaps.find (name);
	if (declared == data.bitmaps.end ())
		return nullptr;
	auto path = declared->second.getAttributeValue ("path");
	auto bitmap = owned (new CBitmap (CResourceDescription (path->c_str ())));
	// A failed load is cached as null, so later calls answer null without reading the file again.
	if (!bitmap->isLoaded ())
		bitmap = nullptr;
	return loadedBitmaps.emplace (name, std::move (bitmap)).first->second;
}

bool UIDescription::getBitmapFrameCount (UTF8StringPtr name, int32_t& frames) const
{
	auto declared = name ? data.bitmaps.find (name) : data.bitmaps.end ();
	// False when the bitmap is undeclared or "frames" is not a valid integer. In both cases frames
	// is left unchanged.
	return declared != data.bitmaps.end () &&
	       declared->second.getIntegerAttribute ("frames", frames);
}

bool UIDescription::getColor (UTF8StringPtr name, CColor& color) const
{
	if (!name)
		return false;
	auto declared = data.colors.find (name);
	if (declared != data.colors.end ())
	{
		color = toCColor (declared->second);
		return true;
	}
	for (const auto& standard : standardColors ())
	{
		if (std::string (standard.first) == name)
		{
			color = standard.second;
			return true;
		}
	}
	// Tried last, so a declared or standard name always takes precedence over colour text such as
	// "#FF0000".
	Detail::UIColorValue parsed;
	if (!Detail::parseColorText (name, parsed))
		return false;
	color = toCColor (parsed);
	return true;
}

const UIAttributes* UIDescription::getFontAttributes (UTF8StringPtr name) const
{
	auto declared = name ? data.fonts.find (name) : data.fonts.end ();
	return declared == data.fonts.end () ? nullptr : &declared->second;
}

int32_t UIDescription::getTagForName (UTF8StringPtr name) const
{
	if (!name)
		return -1;
	auto declared = data.controlTags.find (name);
	int32_t tag = declared == data.controlTags.end () ? -1 : declared->second;
	// The controller sees -1 for an undeclared name, so it can supply a tag of its own. For
	// example, a declared "Gain" of 5 stays 5 under the default controller.
	return controller ? controller->getTagForName (name, tag) : tag;
}

IControlListener* UIDescription::getControlListener (UTF8StringPtr name) const
{
	return controller ? controller->getControlListener (name) : nullptr;
}

//------------------------------------------------------------------------
UTF8StringPtr UIDescription::lookupColorName (const CColor& color) const
{
	// Returns the first equal colour in data.colors' iteration order. Colours declared with the
	// same value are not told apart.
	for (const auto& declared : data.colors)
	{
		if (toCColor (declared.second) == color)
			return declared.first.c_str ();
	}
	for (const auto& standard : standardColors ())
	{
		if (standard.second == color)
			return standard.first;
	}
	return nullptr;
}

UTF8StringPtr UIDescription::lookupBitmapName (const CBitmap* bitmap) const
{
	if (!bitmap)
		return nullptr;
	// Only bitmaps already requested through getBitmap are found. bitmap is non-null here, so it
	// never matches a cached failed load.
	for (const auto& loaded : loadedBitmaps)
	{
		if (loaded.second.get () == bitmap)
			return loaded.first.c_str ();
	}
	return nullptr;
}

UTF8StringPtr UIDescription::lookupControlTagName (const int32_t tag) const
{
	// Searches the declared tags only, ignoring any remapping by the controller. When tags are
	// duplicated, the first in iteration order wins.
	for (const auto& declared : data.controlTags)
	{
		if (declared.second == tag)
			return declared.first.c_str ();
	}
	return nullptr;
}

void UIDescription::collectTemplateViewNames (std::list<const std::string*>& names) const
{
	collectNames (data.templates, names);
}

void UIDescription::collectColorNames (std::list<const std::string*>& names) const
{
	collectNames (data.colors, names);
}

void UIDescription::collectFontNames (std::list<const std::string*>& names) const
{
	collectNames (data.fonts, names);
}

void UIDescription::collectBitmapNames (std::list<const std::string*>& names) const
{
	collectNames (data.bitmaps, names);
}

void UIDescription::collectControlTagNames (std::list<const std::string*>& names) const
{
	collectNames (data.controlTags, names);
}

} // VSTGUI
