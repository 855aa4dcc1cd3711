// UTF-8 text as VSTGUI passes it around (titles, names, command identifiers).
#pragma once

#include "vstguibase.h"

#include <string>

namespace VSTGUI {

// The wrapped std::string never stands for a null: a null pointer becomes the empty string, and
// comparing with a null pointer acts like comparing with an empty string.
class UTF8String
{
public:
	UTF8String (UTF8StringPtr str = nullptr) : string (str ? str : "") {}
	UTF8String (const std::string& str) : string (str) {}
	UTF8String (std::string&& str) noexcept : string (std::move (str)) {}

	const std::string& getString () const noexcept { return string; }
	UTF8StringPtr data () const noexcept { return string.data (); }
	// The implicit conversion hands out the internal buffer, which stays valid only while this
	// object lives and is not changed.
	operator UTF8StringPtr () const noexcept { return data (); }
	// length and getByteCount both count bytes, not characters, so a letter that takes two bytes
	// in UTF-8 counts as 2.
	size_t length () const noexcept { return string.length (); }
	size_t getByteCount () const noexcept { return string.size (); }
	bool empty () const noexcept { return string.empty (); }

	bool operator== (const UTF8String& other) const noexcept { return string == other.string; }
	bool operator!= (const UTF8String& other) const noexcept { return string != other.string; }
	bool operator== (UTF8StringPtr other) const noexcept { return string == (other ? other : ""); }
	bool operator!= (UTF8StringPtr other) const noexcept { return !(*this == other); }

	UTF8String& operator+= (const UTF8String& other)
	{
		string += other.string;
		return *this;
	}
	UTF8String operator+ (const UTF8String& other) const { return UTF8String (string + other.string); }

private:
	std::string string;
};

} // namespace VSTGUI
