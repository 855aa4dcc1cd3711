#pragma once

// Conversions between the UTF-8 of the command line and files and the UTF-16 of VST 3 texts.

#include "pluginterfaces/base/ftypes.h"

#include <string>

namespace Zemlo::Host {

// A zero-terminated UTF-16 text of at most maxUnits units; unpaired surrogates become U+FFFD.
std::string toUtf8(const Steinberg::char16* text, std::size_t maxUnits);

// False when the text is not valid UTF-8.
bool toUtf16(const std::string& text, std::u16string& converted);

// ASCII letters compared without regard to case; other characters must be equal.
bool equalsIgnoringCase(const std::string& a, const std::string& b);

// Without leading and trailing blanks and tabs.
std::string trimmed(const std::string& text);

} // namespace Zemlo::Host
