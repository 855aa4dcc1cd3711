#pragma once

#include "vstgui/lib/vstguifwd.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace VSTGUI {

//------------------------------------------------------------------------
/** The attributes of one UI description node: names and texts, in the order they were set.
 *
 *  Names are matched byte for byte. The typed getters deliver a value only when the whole text
 *  (blanks around it aside) is a value of that type; otherwise they leave the output untouched
 *  and answer false.
 */
class UIAttributes
{
public:
	using Entry = std::pair<std::string, std::string>;
	using const_iterator = std::vector<Entry>::const_iterator;

	bool hasAttribute (const std::string& name) const;
	/** null when there is no attribute of that name */
	const std::string* getAttributeValue (const std::string& name) const;
	void setAttribute (const std::string& name, const std::string& value);
	void removeAttribute (const std::string& name);
	void removeAll ();
	size_t size () const { return entries.size (); }

	/** "true" or "false" */
	bool getBooleanAttribute (const std::string& name, bool& value) const;
	void setBooleanAttribute (const std::string& name, bool value);
	/** decimal, optional sign, within 32 bits */
	bool getIntegerAttribute (const std::string& name, int32_t& value) const;
	void setIntegerAttribute (const std::string& name, int32_t value);
	/** decimal with optional fraction and exponent, finite */
	bool getDoubleAttribute (const std::string& name, double& value) const;
	void setDoubleAttribute (const std::string& name, double value);
	/** "x, y" */
	bool getPointAttribute (const std::string& name, CPoint& point) const;
	void setPointAttribute (const std::string& name, const CPoint& point);
	/** "left, top, right, bottom" */
	bool getRectAttribute (const std::string& name, CRect& rect) const;
	void setRectAttribute (const std::string& name, const CRect& rect);

	/** value as text with precision significant digits, in the classic locale */
	static std::string doubleToString (double value, uint32_t precision = 6);

	const_iterator begin () const { return entries.begin (); }
	const_iterator end () const { return entries.end (); }

private:
	std::vector<Entry>::iterator find (const std::string& name);
	std::vector<Entry>::const_iterator find (const std::string& name) const;

	std::vector<Entry> entries;
};

} // VSTGUI
