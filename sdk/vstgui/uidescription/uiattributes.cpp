#include "vstgui/uidescription/uiattributes.h"

#include "vstgui/lib/cpoint.h"
#include "vstgui/lib/crect.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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
	if (last - first >= 2 && *first == '+' && *(first + 1) != '-' && *(first + 1) != '+')
		return first + 1;
	return first;
}

template <typename T>
bool parseWhole (const char* first, const char* last, T& value)
{
	auto range = trimmed (first, last);
	auto begin = skipPlusSign (range.first, range.second);
	if (begin == range.second)
		return false;
	T result {};
	auto [end, error] = std::from_chars (begin, range.second, result);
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

//------------------------------------------------------------------------
std::vector<UIAttributes::Entry>::iterator UIAttributes::find (const std::string& name)
{
	return std::find_if (entries.begin (), entries.end (),
	                     [&] (const Entry& entry) { return entry.first == name; });
}

std::vector<UIAttributes::Entry>::const_iterator UIAttributes::find (const std::string& name) const
{
	return std::find_if (entries.begin (), entries.end (),
	                     [&] (const Entry& entry) { return entry.first == name; });
}

bool UIAttributes::hasAttribute (const std::string& name) const
{
	return find (name) != entries.end ();
}

const std::string* UIAttributes::getAttributeValue (const std::string& name) const
{
	auto it = find (name);
	return it == entries.end () ? nullptr : &it->second;
}

void UIAttributes::setAttribute (const std::string& name, const std::string& value)
{
	auto it = find (name);
	if (it == entries.end ())
		entries.emplace_back (name, value);
	else
		it->second = value;
}

void UIAttributes::removeAttribute (const std::string& name)
{
	auto it = find (name);
	if (it != entries.end ())
		entries.erase (it);
}

void UIAttributes::removeAll ()
{
	entries.clear ();
}

bool UIAttributes::getBooleanAttribute (const std::string& name, bool& value) const
{
	auto text = getAttributeValue (name);
	if (!text)
		return false;
	if (*text == "true")
		value = true;
	else if (*text == "false")
		value = false;
	else
		return false;
	return true;
}

void UIAttributes::setBooleanAttribute (const std::string& name, bool value)
{
	setAttribute (name, value ? "true" : "false");
}

bool UIAttributes::getIntegerAttribute (const std::string& name, int32_t& value) const
{
	auto text = getAttributeValue (name);
	return text && UIAttributeText::toInteger (*text, value);
}

void UIAttributes::setIntegerAttribute (const std::string& name, int32_t value)
{
	setAttribute (name, std::to_string (value));
}

bool UIAttributes::getDoubleAttribute (const std::string& name, double& value) const
{
	auto text = getAttributeValue (name);
	return text && UIAttributeText::toDouble (*text, value);
}

void UIAttributes::setDoubleAttribute (const std::string& name, double value)
{
	setAttribute (name, UIAttributeText::fromDouble (value));
}

bool UIAttributes::getPointAttribute (const std::string& name, CPoint& point) const
{
	auto text = getAttributeValue (name);
	double xy[2];
	if (!text || !UIAttributeText::toDoubleList (*text, 2, xy))
		return false;
	point = CPoint (xy[0], xy[1]);
	return true;
}

void UIAttributes::setPointAttribute (const std::string& name, const CPoint& point)
{
	setAttribute (name, UIAttributeText::fromDoubleList ({point.x, point.y}));
}

bool UIAttributes::getRectAttribute (const std::string& name, CRect& rect) const
{
	auto text = getAttributeValue (name);
	double ltrb[4];
	if (!text || !UIAttributeText::toDoubleList (*text, 4, ltrb))
		return false;
	rect = CRect (ltrb[0], ltrb[1], ltrb[2], ltrb[3]);
	return true;
}

void UIAttributes::setRectAttribute (const std::string& name, const CRect& rect)
{
	setAttribute (name,
	              UIAttributeText::fromDoubleList ({rect.left, rect.top, rect.right, rect.bottom}));
}

} // VSTGUI
