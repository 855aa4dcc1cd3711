/*
 * Converts colours between UIColorValue and "#RRGGBB" or "#RRGGBBAA" text. Parsing reads each
 * channel as two hexadecimal digits and writes to color only when the whole text parses.
 * Formatting always writes all four channels as upper-case digits.
 */
#include "sorvanesdk/vstgui/uidescription/detail/uidescriptiondata.h"

namespace VSTGUI {
namespace Detail {
namespace {

int hexDigitValue (char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

bool parseHexByte (const char* digits, uint8_t& value)
{
	int high = hexDigitValue (digits[0]);
	int low = hexDigitValue (digits[1]);
	if (high < 0 || low < 0)
		return false;
	value = static_cast<uint8_t> (high * 16 + low);
	return true;
}

} // namespace

bool parseColorText (const std::string& text, UIColorValue& color)
{
	// The length is checked before any index, so every digit read below lies inside the text.
	if ((text.size () != 7 && text.size () != 9) || text[0] != '#')
		return false;
	UIColorValue parsed;
	if (!parseHexByte (&text[1], parsed.red) || !parseHexByte (&text[3], parsed.green) ||
	    !parseHexByte (&text[5], parsed.blue))
		return false;
	if (text.size () == 9 && !parseHexByte (&text[7], parsed.alpha))
		return false;
	// On any failure color is left as it was.
	color = parsed;
	return true;
}

std::string colorToText (const UIColorValue& color)
{
	static const char digits[] = "0123456789ABCDEF";
	std::string text = "#";
	// Alpha is always written, so "#102030" comes back as "#102030FF".
	for (uint8_t byte : {color.red, color.green, color.blue, color.alpha})
	{
		text += digits[byte >> 4];
		text += digits[byte & 0x0F];
	}
	return text;
}

} // Detail
} // VSTGUI
