#include "sorvanesdk/vstgui/uidescription/uiattributetext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace VSTGUI {
namespace UIAttributeText {
namespace {

bool isBlank (char c)
{
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::pair<const char*, const char*> trimmed (const char* first, const char* last)
{
	while (first != last && isBlank (*first))
		++first;
	while (last != first && isBlank (*(last - 1)))
		--last;
	return {first, last};
}

// std::from_chars takes no plus sign; one in front of a digit or point is allowed here.
const char* skipPlusSign (const char* first, const char* last)
{
	// "+12" becomes "12", while "+-3", "++3" and a lone "+" are left as they are, so from_chars
	// then fails on the sign.
	if (last - first >= 2 && *first == '+' && *(first + 1) != '-' && *(first + 1) != '+')
		return first + 1;
	return first;
}

template <typename T>
bool parseWhole (const char* first, const char* last, T& value)
{
	auto range = trimmed (first, last);
	auto begin = skipPlusSign (range.first, range.second);
	// Blank or empty text, or a bare plus, is no number.
	if (begin == range.second)
		return false;
	T result {};
	auto [end, error] = std::from_chars (begin, range.second, result);
	// Trailing text such as "12px" leaves end short of the range, so it fails.
	if (error != std::errc () || end != range.second)
		return false;
	value = result;
	return true;
}

} // namespace

bool toInteger (const std::string& text, int32_t& value)
{
	return parseWhole (text.data (), text.data () + text.size (), value);
}

bool toDouble (const std::string& text, double& value)
{
	double result {};
	// from_chars reads "inf" and "nan", so finiteness is checked on its own.
	if (!parseWhole (text.data (), text.data () + text.size (), result) || !std::isfinite (result))
		return false;
	value = result;
	return true;
}

bool toDoubleList (const std::string& text, size_t count, double* values)
{
	std::vector<double> parsed;
	const char* itemStart = text.data ();
	const char* textEnd = text.data () + text.size ();
	while (true)
	{
		// Each comma ends an item, so an empty item, as in "1,,2" or with a trailing comma, fails
		// the list; "1, 2.5" with count 2 gives {1, 2.5}.
		const char* itemEnd = std::find (itemStart, textEnd, ',');
		double number {};
		if (!parseWhole (itemStart, itemEnd, number) || !std::isfinite (number))
			return false;
		parsed.push_back (number);
		if (itemEnd == textEnd)
			break;
		itemStart = itemEnd + 1;
	}
	if (parsed.size () != count)
		return false;
	// values is written only after every item has parsed and the count has matched.
	std::copy (parsed.begin (), parsed.end (), values);
	return true;
}

std::string fromDouble (double value)
{
	char buffer[32];
	auto result = std::to_chars (buffer, buffer + sizeof (buffer), value);
	return std::string (buffer, result.ptr);
}

std::string fromFloat (float value)
{
	char buffer[32];
	auto result = std::to_chars (buffer, buffer + sizeof (buffer), value);
	return std::string (buffer, result.ptr);
}

std::string fromDoubleList (std::initializer_list<double> values)
{
	std::string text;
	for (double value : values)
	{
		if (!text.empty ())
			text += ", ";
		text += fromDouble (value);
	}
	return text;
}

} // UIAttributeText
} // VSTGUI
