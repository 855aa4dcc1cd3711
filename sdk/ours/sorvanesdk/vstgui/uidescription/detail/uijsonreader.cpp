/*
 * Reads a JSON UI description into UIDescriptionData. The text must parse as an object holding an
 * object under kRootMember. That object's optional sections (bitmaps, fonts, colors, control-tags,
 * templates) are each read by their own function into a scratch UIDescriptionData, which replaces
 * the caller's data only when every step succeeds. Attribute values become text through
 * valueToText, colours and tags go through parseColorText and UIAttributeText::toInteger, and
 * templates are read recursively by readView under kMaxViewNesting.
 */
#include "sorvanesdk/vstgui/uidescription/detail/uidescriptiondata.h"
#include "sorvanesdk/vstgui/uidescription/uiattributetext.h"

#include <rapidjson/document.h>
#include <rapidjson/error/error.h>

namespace VSTGUI {
namespace Detail {
namespace {

using JsonValue = rapidjson::Value;

// The one member of the document's top-level object that holds the description.
const char* const kRootMember = "vstgui-ui-description";

std::string keyOf (const JsonValue::ConstMemberIterator& member)
{
	return std::string (member->name.GetString (), member->name.GetStringLength ());
}

// Attribute values are texts; numbers and booleans are taken as the text they stand for.
bool valueToText (const JsonValue& value, std::string& text)
{
	// Integers within int64 range are taken by IsInt64; only larger unsigned ones reach IsUint64.
	// Null, arrays and objects give false.
	if (value.IsString ())
		text.assign (value.GetString (), value.GetStringLength ());
	else if (value.IsBool ())
		text = value.GetBool () ? "true" : "false";
	else if (value.IsInt64 ())
		text = std::to_string (value.GetInt64 ());
	else if (value.IsUint64 ())
		text = std::to_string (value.GetUint64 ());
	else if (value.IsDouble ())
		text = UIAttributeText::fromDouble (value.GetDouble ());
	else
		return false;
	return true;
}

bool readAttributes (const JsonValue& object, UIAttributes& attributes)
{
	// A value that is not an object, or any member that valueToText rejects, fails the whole read.
	if (!object.IsObject ())
		return false;
	for (auto member = object.MemberBegin (); member != object.MemberEnd (); ++member)
	{
		std::string text;
		if (!valueToText (member->value, text))
			return false;
		attributes.setAttribute (keyOf (member), text);
	}
	return true;
}

// A section that is absent is empty; one that is present must be an object.
const JsonValue* sectionOf (const JsonValue& root, const char* name, bool& wellFormed)
{
	auto member = root.FindMember (name);
	if (member == root.MemberEnd ())
		return nullptr;
	// wellFormed is only ever set to false, so one section of the wrong type fails the description
	// even if the others are fine.
	if (!member->value.IsObject ())
	{
		wellFormed = false;
		return nullptr;
	}
	return &member->value;
}

bool readBitmaps (const JsonValue& section, UIDescriptionData& data)
{
	for (auto member = section.MemberBegin (); member != section.MemberEnd (); ++member)
	{
		UIAttributes attributes;
		if (!readAttributes (member->value, attributes))
			return false;
		// A bitmap without "path" is left out, while one whose attributes do not read fails the
		// read.
		if (attributes.hasAttribute ("path"))
			data.bitmaps[keyOf (member)] = std::move (attributes);
	}
	return true;
}

bool readFonts (const JsonValue& section, UIDescriptionData& data)
{
	for (auto member = section.MemberBegin (); member != section.MemberEnd (); ++member)
	{
		UIAttributes attributes;
		if (!readAttributes (member->value, attributes))
			return false;
		data.fonts[keyOf (member)] = std::move (attributes);
	}
	return true;
}

/** A section of named texts: each text that parse reads goes into values under its name, one it
    cannot read is left out; a member that is no text fails the section. */
template <typename Value, typename Parse>
bool readParsedTexts (const JsonValue& section, std::map<std::string, Value>& values, Parse parse)
{
	for (auto member = section.MemberBegin (); member != section.MemberEnd (); ++member)
	{
		std::string text;
		if (!valueToText (member->value, text))
			return false;
		Value value {};
		// A text that does not parse is only left out (a colour "#12345" is skipped), while a
		// member that is an array or object fails the section.
		if (parse (text, value))
			values[keyOf (member)] = value;
	}
	return true;
}

bool readColors (const JsonValue& section, UIDescriptionData& data)
{
	return readParsedTexts (section, data.colors, parseColorText);
}

bool readControlTags (const JsonValue& section, UIDescriptionData& data)
{
	return readParsedTexts (section, data.controlTags, UIAttributeText::toInteger);
}

// A view is {"attributes": {...}, "children": {"<class>": {...}, ...}}; a child's key names its
// class when its attributes do not.
bool readView (const JsonValue& object, const std::string& key, size_t nesting, UIViewNode& node)
{
	// Template roots start at 1, so views nested up to 128 deep read and the 129th level fails.
	if (!object.IsObject () || nesting > kMaxViewNesting)
		return false;
	auto attributes = object.FindMember ("attributes");
	if (attributes != object.MemberEnd () && !readAttributes (attributes->value, node.attributes))
		return false;
	// Example: a child under key "CTextLabel" without a "class" attribute gets class "CTextLabel".
	// Template roots pass an empty key and never take one.
	if (!key.empty () && !node.attributes.hasAttribute ("class"))
		node.attributes.setAttribute ("class", key);
	auto children = object.FindMember ("children");
	if (children == object.MemberEnd ())
		return true;
	// A "children" member that is present but not an object is malformed; an absent one means a
	// leaf view.
	if (!children->value.IsObject ())
		return false;
	for (auto child = children->value.MemberBegin (); child != children->value.MemberEnd ();
	     ++child)
	{
		// The child is appended first and filled in place. On failure the partial tree is
		// discarded along with the scratch data.
		node.children.emplace_back ();
		if (!readView (child->value, keyOf (child), nesting + 1, node.children.back ()))
			return false;
	}
	return true;
}

bool readTemplates (const JsonValue& section, UIDescriptionData& data)
{
	for (auto member = section.MemberBegin (); member != section.MemberEnd (); ++member)
	{
		UIViewNode root;
		if (!readView (member->value, {}, 1, root))
			return false;
		data.templates[keyOf (member)] = std::move (root);
	}
	return true;
}

bool readDescription (const JsonValue& root, UIDescriptionData& data)
{
	bool wellFormed = true;
	auto bitmaps = sectionOf (root, "bitmaps", wellFormed);
	auto fonts = sectionOf (root, "fonts", wellFormed);
	auto colors = sectionOf (root, "colors", wellFormed);
	auto controlTags = sectionOf (root, "control-tags", wellFormed);
	auto templates = sectionOf (root, "templates", wellFormed);
	// All five sections are looked up before any is read, so a mistyped section fails the read
	// even when a section before it is fine. The && chain stops at the first section that fails.
	return wellFormed && (!bitmaps || readBitmaps (*bitmaps, data)) &&
	       (!fonts || readFonts (*fonts, data)) && (!colors || readColors (*colors, data)) &&
	       (!controlTags || readControlTags (*controlTags, data)) &&
	       (!templates || readTemplates (*templates, data));
}

} // namespace

bool readUIDescriptionJson (const std::string& text, UIDescriptionData& data)
{
	rapidjson::Document document;
	// Iterative parsing keeps a hostile nesting depth off the call stack.
	document.Parse<rapidjson::kParseIterativeFlag> (text.data (), text.size ());
	// A syntax error, or a top-level value that is not an object, fails here.
	if (document.HasParseError () || !document.IsObject ())
		return false;
	auto root = document.FindMember (kRootMember);
	if (root == document.MemberEnd () || !root->value.IsObject ())
		return false;
	UIDescriptionData parsed;
	if (!readDescription (root->value, parsed))
		return false;
	// The caller's data is replaced whole, not merged; on any failure it is left untouched.
	data = std::move (parsed);
	return true;
}

} // Detail
} // VSTGUI
