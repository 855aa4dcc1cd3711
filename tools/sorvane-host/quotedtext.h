#pragma once

// Text from the command line or an input file, quoted in a one-line message so that it cannot
// spoil the terminal or the line: control characters and bytes that are not UTF-8 are escaped,
// and a long text is cut.

#include <cstddef>
#include <string>

namespace Zemlo::Host {

// The text between single quotes, at most kMostQuotedCharacters characters of it followed by
// "..." when it is longer; a newline shows as \n, a tab as \t, other control characters and
// stray bytes as \xNN.
std::string quoted(const std::string& text);

constexpr std::size_t kMostQuotedCharacters = 60;

} // namespace Zemlo::Host
