#pragma once

#include "vstgui/uidescription/uiattributes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VSTGUI {
namespace Detail {

//------------------------------------------------------------------------
/** One view of a template, with the views it contains in order. */
struct UIViewNode
{
	UIAttributes attributes;
	std::vector<UIViewNode> children;
};

struct UIColorValue
{
	uint8_t red {0};
	uint8_t green {0};
	uint8_t blue {0};
	uint8_t alpha {255};
};

//------------------------------------------------------------------------
/** What a UI description file declares, whether it was written as XML or as JSON. A name
 *  declared twice keeps its last declaration. */
struct UIDescriptionData
{
	/** bitmap name to its attributes ("path", "frames" ...) */
	std::map<std::string, UIAttributes> bitmaps;
	/** font name to its attributes ("font-name", "size", "bold", "italic" ...) */
	std::map<std::string, UIAttributes> fonts;
	std::map<std::string, UIColorValue> colors;
	std::map<std::string, int32_t> controlTags;
	/** template name to its root view; the template's attributes are the root's */
	std::map<std::string, UIViewNode> templates;
};

/** Views nested deeper than this make a description malformed, which bounds the recursion of
 *  everything that walks a template. */
constexpr size_t kMaxViewNesting = 128;

/** "#RRGGBBAA", or "#RRGGBB" meaning opaque; hexadecimal digits of either case */
bool parseColorText (const std::string& text, UIColorValue& color);
std::string colorToText (const UIColorValue& color);

/** Entries without the fields they need (a bitmap without path, a colour or tag that does not
 *  parse) are left out; a text that is not a well-formed description answers false. */
bool readUIDescriptionXml (const std::string& text, UIDescriptionData& data);
bool readUIDescriptionJson (const std::string& text, UIDescriptionData& data);

} // Detail
} // VSTGUI
