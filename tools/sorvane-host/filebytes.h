#pragma once

// Whole files read and written at once, with one-line errors that say which file and why.

#include <string>
#include <vector>

namespace Zemlo::Host {

// `what` names the file in errors, e.g. "state file". Throws std::runtime_error.
std::vector<char> readFileBytes(const std::string& path, const std::string& what);
void writeFileBytes(const std::string& path, const std::vector<char>& bytes, const std::string& what);

} // namespace Zemlo::Host
