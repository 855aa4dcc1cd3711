#pragma once

// Whole files read and written at once, with one-line errors that say which file and why.

#include <cstddef>
#include <string>
#include <vector>

namespace Zemlo::Host {

// `what` names the file in errors, e.g. "state file". Throws std::runtime_error, also for a file
// longer than `mostBytes` (so that a device such as /dev/zero cannot fill the memory).
std::vector<char> readFileBytes(const std::string& path, const std::string& what, std::size_t mostBytes);
// Replaces the file whole or not at all (see replacementfile.h). Throws std::runtime_error.
void writeFileBytes(const std::string& path, const std::vector<char>& bytes, const std::string& what);

} // namespace Zemlo::Host
