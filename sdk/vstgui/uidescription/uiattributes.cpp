/*
 * Implements UIAttributes as a vector of name and text pairs that is searched linearly, so entries
 * keep the order in which they were first set. The typed getters fetch the raw text and, except
 * for booleans, hand the parsing to UIAttributeText. The setters format through UIAttributeText in
 * the same way, so reading and writing use the same text forms.
 */
#include "vstgui/uidescription/uiattributes.h"

#include "sorvanesdk/vstgui/uidescription/uiattributetext.h"

#include "vstgui/lib/cpoint.h"
#include "vstgui/lib/crect.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace VSTGUI {

//------------------------------------------------------------------------
std::vector<UIAttributes::Entry>::iterator UIAttributes::find (const std::string& name)
{
	// Returns the first match. setAttribute overwrites an existing name instead of adding a second
	// entry, so each name occurs at most once.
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
	// The pointer is into the vector, so any later set or remove may move or erase the entry and
	// leave the pointer dangling.
	return it == entries.end () ? nullptr : &it->second;
}

void UIAttributes::setAttribute (const std::string& name, const std::string& value)
{
	auto it = find (name);
	// A new name goes to the end, while replacing a value keeps the entry where it was, so the
	// order of first setting survives.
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
	// Only the exact lowercase words match with no trimming, so "True" or " true" answers false
	// and leaves value as it was.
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
	// On failure the point is left untouched. For example, "10, 20" yields CPoint (10, 20).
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
	// The four numbers are edges, not origin and size: "0, 0, 100, 50" gives a rect 100 wide and
	// 50 high.
	rect = CRect (ltrb[0], ltrb[1], ltrb[2], ltrb[3]);
	return true;
}

void UIAttributes::setRectAttribute (const std::string& name, const CRect& rect)
{
	setAttribute (name,
	              UIAttributeText::fromDoubleList ({rect.left, rect.top, rect.right, rect.bottom}));
}

std::string UIAttributes::doubleToString (double value, uint32_t precision)
{
	std::ostringstream text;
	// The classic locale keeps the decimal point a dot whatever the global locale is. With the
	// default precision of 6, 3.14159265 becomes "3.14159" and 1234567.0 becomes "1.23457e+06".
	text.imbue (std::locale::classic ());
	text.precision (precision);
	text << value;
	return text.str ();
}

} // VSTGUI
