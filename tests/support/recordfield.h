#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace Zemlo::Testing {

// The text of a fixed-size record field, as a factory's class records hold them: up to its
// terminator, or the whole field when it has none.
template <typename Char, std::size_t N>
std::basic_string<Char> fieldText(const Char (&field)[N])
{
    return std::basic_string<Char>(field, std::find(field, field + N, Char(0)));
}

} // namespace Zemlo::Testing
