#pragma once

// A file that is replaced whole or not at all. It is written under a temporary name in the folder
// of the file it replaces (of a symbolic link's target, so that the link stays a link) and renamed
// over that file only once it is complete; until then the old file is untouched, and a
// replacement that is never committed leaves nothing behind. A device or a pipe, which cannot be
// replaced, is written directly.

#include <string>

namespace Zemlo::Host {

class ReplacementFile
{
public:
    // `what` names the file in errors, e.g. "output". Makes the empty temporary file with the
    // permissions of the file it replaces (a new file's usual ones for a new file). Throws
    // std::runtime_error when it cannot be made.
    ReplacementFile(const std::string& path, const std::string& what);
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();

    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Where to write the new contents.
    const std::string& temporaryPath() const { return temporary; }

    // Puts the temporary file in the place of the old one. Throws std::runtime_error.
    void commit();

private:
    std::string path;
    std::string what;
    std::string target;
    std::string temporary;
    bool committed = false;
};

} // namespace Zemlo::Host
