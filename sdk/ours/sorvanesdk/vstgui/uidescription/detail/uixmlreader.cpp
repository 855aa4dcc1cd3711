/*
 * Reads a VSTGUI UI description from XML text into UIDescriptionData with expat, and hands the
 * result to the caller only when the whole read succeeds. Expat calls static callbacks for each
 * start and end tag. These track the element depth, the current section and a skip counter that
 * passes over unknown or already-read subtrees. Entries of the bitmaps, fonts, colors and
 * control-tags sections go into name-keyed tables. Each template becomes a tree of view nodes,
 * built through a stack of the nodes still open.
 */
#include "sorvanesdk/vstgui/uidescription/detail/uidescriptiondata.h"

#include <expat.h>

#include <climits>
#include <memory>
#include <new>

namespace VSTGUI {
namespace Detail {
namespace {

const std::string kRootElement = "vstgui-ui-description";
const std::string kNameAttribute = "name";

// Expat passes attributes as a null-terminated array of alternating names and values; the loop
// stops at the first null name or value.
UIAttributes toAttributes (const XML_Char** pairs)
{
	UIAttributes attributes;
	for (auto pair = pairs; pair[0] && pair[1]; pair += 2)
		attributes.setAttribute (pair[0], pair[1]);
	return attributes;
}

// Takes the "name" out of an entry's attributes; false when there is none.
bool takeName (UIAttributes& attributes, std::string& name)
{
	// An empty name counts as none; the name is removed so the stored attributes hold only the
	// other settings.
	auto value = attributes.getAttributeValue (kNameAttribute);
	if (!value || value->empty ())
		return false;
	name = *value;
	attributes.removeAttribute (kNameAttribute);
	return true;
}

bool componentValue (const UIAttributes& attributes, const std::string& name, uint8_t& value)
{
	int32_t number = 0;
	// Each component must be an integer from 0 to 255: 256 or -1 rejects the whole colour.
	if (!attributes.getIntegerAttribute (name, number) || number < 0 || number > 255)
		return false;
	value = static_cast<uint8_t> (number);
	return true;
}

// A colour is given either as rgba="#RRGGBBAA" or as red, green, blue and optional alpha.
bool colorOf (const UIAttributes& attributes, UIColorValue& color)
{
	// When rgba is present it alone decides, even if separate components are also given.
	if (auto rgba = attributes.getAttributeValue ("rgba"))
		return parseColorText (*rgba, color);
	UIColorValue parsed;
	if (!componentValue (attributes, "red", parsed.red) ||
	    !componentValue (attributes, "green", parsed.green) ||
	    !componentValue (attributes, "blue", parsed.blue))
		return false;
	// Without alpha the component keeps UIColorValue's default; an alpha that is present but
	// invalid rejects the colour.
	if (attributes.hasAttribute ("alpha") && !componentValue (attributes, "alpha", parsed.alpha))
		return false;
	color = parsed;
	return true;
}

//------------------------------------------------------------------------
class XmlDescriptionReader
{
public:
	explicit XmlDescriptionReader (UIDescriptionData& data) : data (data) {}

	bool read (const std::string& text)
	{
		// XML_Parse takes the length as an int, so longer text is refused rather than cut.
		if (text.size () > static_cast<size_t> (INT_MAX))
			return false;
		// The unique_ptr frees the parser on every return, and also when bad_alloc is thrown
		// below.
		std::unique_ptr<XML_ParserStruct, decltype (&XML_ParserFree)> parser (
		    XML_ParserCreate (nullptr), &XML_ParserFree);
		if (!parser)
			return false;
		this->parser = parser.get ();
		XML_SetUserData (parser.get (), this);
		XML_SetElementHandler (parser.get (), &XmlDescriptionReader::onStart,
		                       &XmlDescriptionReader::onEnd);
		auto status =
		    XML_Parse (parser.get (), text.data (), static_cast<int> (text.size ()), XML_TRUE);
		// Thrown again only here, where nothing but C++ frames lie between this and the caller.
		if (outOfMemory)
			throw std::bad_alloc ();
		// Empty text has no root element, so it yields false even if expat's status were OK.
		return status == XML_STATUS_OK && !failed && sawRoot;
	}

private:
	enum class Section
	{
		None,
		Bitmaps,
		Fonts,
		Colors,
		ControlTags,
		Template
	};

	static void XMLCALL onStart (void* userData, const XML_Char* element, const XML_Char** pairs)
	{
		handleWithoutThrowing (userData, [&] (XmlDescriptionReader& reader) { reader.startElement (element, pairs); });
	}

	static void XMLCALL onEnd (void* userData, const XML_Char* element)
	{
		handleWithoutThrowing (userData, [&] (XmlDescriptionReader& reader) { reader.endElement (element); });
	}

	// No exception may pass through the XML parser's C code, which would leave it unfreed: a
	// failed allocation stops the parse and is reported once the parser has returned.
	template <typename Handler>
	static void handleWithoutThrowing (void* userData, Handler&& handler)
	{
		auto reader = static_cast<XmlDescriptionReader*> (userData);
		try
		{
			handler (*reader);
		}
		catch (const std::bad_alloc&)
		{
			reader->stopWithoutMemory ();
		}
	}

	void stopWithoutMemory ()
	{
		outOfMemory = true;
		fail ();
	}

	void fail ()
	{
		failed = true;
		// Stopping without resume makes XML_Parse return an error status.
		XML_StopParser (parser, XML_FALSE);
	}

	void startElement (const std::string& element, const XML_Char** pairs)
	{
		// Depth 1 is the root, 2 a section, 3 an entry or a template's top view; while skipDepth
		// is nonzero it counts the open elements of a skipped subtree, which are counted and never
		// read.
		++depth;
		if (skipDepth > 0)
		{
			++skipDepth;
			return;
		}
		if (depth == 1)
		{
			if (element != kRootElement)
				return fail ();
			sawRoot = true;
			return;
		}
		if (depth == 2)
			return startSection (element, pairs);
		if (section == Section::Template)
			return startView (element, pairs);
		if (depth == 3)
			return readEntry (element, toAttributes (pairs));
		skipDepth = 1;
	}

	void endElement (const std::string&)
	{
		--depth;
		if (skipDepth > 0)
		{
			--skipDepth;
			return;
		}
		if (section == Section::Template)
		{
			// The template node itself is the first on openViews, so the template's end tag
			// empties the stack and leaves the section: <template name="t"><view/></template>
			// pushes two nodes and its two end tags pop both.
			openViews.pop_back ();
			if (openViews.empty ())
				section = Section::None;
			return;
		}
		if (depth == 1)
			section = Section::None;
	}

	void startSection (const std::string& element, const XML_Char** pairs)
	{
		if (element == "bitmaps")
			section = Section::Bitmaps;
		else if (element == "fonts")
			section = Section::Fonts;
		else if (element == "colors")
			section = Section::Colors;
		else if (element == "control-tags")
			section = Section::ControlTags;
		else if (element == "template")
			startTemplate (toAttributes (pairs));
		else
			skipDepth = 1;
	}

	void startTemplate (UIAttributes attributes)
	{
		std::string name;
		// A template without a name is skipped whole.
		if (!takeName (attributes, name))
		{
			skipDepth = 1;
			return;
		}
		// A later template with the same name replaces the earlier tree.
		auto& root = data.templates[name];
		root = UIViewNode {std::move (attributes), {}};
		openViews.push_back (&root);
		section = Section::Template;
	}

	void startView (const std::string& element, const XML_Char** pairs)
	{
		// Inside a template only view elements count; anything else is skipped with its subtree.
		if (element != "view")
		{
			skipDepth = 1;
			return;
		}
		// Nesting past the limit fails the whole read instead of growing the tree.
		if (openViews.size () >= kMaxViewNesting)
			return fail ();
		// Nodes are added only to the innermost open node's children, so the container holding an
		// open node never grows while it is open, and the pointers on openViews keep pointing at
		// their nodes.
		auto& siblings = openViews.back ()->children;
		siblings.push_back (UIViewNode {toAttributes (pairs), {}});
		openViews.push_back (&siblings.back ());
	}

	void readEntry (const std::string& element, UIAttributes attributes)
	{
		std::string name;
		// An entry lacking what it needs (a name, a path for bitmaps, a valid colour, an integer
		// tag) is dropped without failing the read; a later entry with the same name replaces an
		// earlier one.
		if (section == Section::Bitmaps && element == "bitmap")
		{
			if (takeName (attributes, name) && attributes.hasAttribute ("path"))
				data.bitmaps[name] = std::move (attributes);
		}
		else if (section == Section::Fonts && element == "font")
		{
			if (takeName (attributes, name))
				data.fonts[name] = std::move (attributes);
		}
		else if (section == Section::Colors && element == "color")
		{
			UIColorValue color;
			if (takeName (attributes, name) && colorOf (attributes, color))
				data.colors[name] = color;
		}
		else if (section == Section::ControlTags && element == "control-tag")
		{
			int32_t tag = 0;
			if (takeName (attributes, name) && attributes.getIntegerAttribute ("tag", tag))
				data.controlTags[name] = tag;
		}
		// Whatever the outcome, the entry and anything nested in it are skipped, and its end tag
		// only unwinds skipDepth, so the section stays set.
		skipDepth = 1;
	}

	UIDescriptionData& data;
	XML_Parser parser {nullptr};
	Section section {Section::None};
	// The chain from the template node down to the innermost open view; empty outside a template.
	std::vector<UIViewNode*> openViews;
	size_t depth {0};
	size_t skipDepth {0};
	bool sawRoot {false};
	bool failed {false};
	// Set when a handler ran out of memory; read() then throws bad_alloc after the parser has
	// returned.
	bool outOfMemory {false};
};

} // namespace

bool readUIDescriptionXml (const std::string& text, UIDescriptionData& data)
{
	// A thrown bad_alloc also leaves the caller's data unchanged, since only parsed has been
	// written.
	UIDescriptionData parsed;
	if (!XmlDescriptionReader (parsed).read (text))
		return false;
	data = std::move (parsed);
	return true;
}

} // Detail
} // VSTGUI
