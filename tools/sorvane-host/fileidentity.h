#pragma once

// Which file a path names, for a host that must never write over a file that it reads: through
// symbolic links, hard links and differently written paths alike.

#include <string>

namespace Zemlo::Host {

// The path that a write through `path` lands on: `path` itself or, when it is a symbolic link,
// the end of its chain of links (which need not exist yet).
std::string linkTarget(const std::string& path);

// True when both paths name one file. Existing files are compared by device and inode, so that
// hard links match too; files that do not exist yet by the canonical place where a write would
// make them.
bool sameFile(const std::string& a, const std::string& b);

// The folder part of a path ("." for a bare name) and the name after the last slash.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

} // namespace Zemlo::Host
