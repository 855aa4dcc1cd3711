#include "replacementfile.h"

#include "fileidentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace Zemlo::Host {

namespace {

// What a newly made file gets: read and write for all, less the process's umask.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& path, const std::string& what)
    : path(path), what(what), target(linkTarget(path))
{
    struct stat existing
    {};
    if (stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        // A device or a pipe holds no file to lose and cannot be replaced: it is written as it is.
        temporary = path;
        committed = true;
        return;
    }
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : newFileMode();
    const std::string pattern = folderOf(target) + "/." + nameOf(target) + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0)
        throw std::runtime_error("cannot write the " + what + " " + path + ": " + std::strerror(errno));
    temporary = name.data();
    const bool modeSet = fchmod(descriptor, mode) == 0;
    const int modeError = errno;
    close(descriptor);
    if (!modeSet) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write the " + what + " " + path + ": " + std::strerror(modeError));
    }
}

ReplacementFile::~ReplacementFile()
{
    if (!committed)
        std::remove(temporary.c_str());
}

void ReplacementFile::commit()
{
    if (committed)
        return;
    if (std::rename(temporary.c_str(), target.c_str()) != 0)
        throw std::runtime_error("cannot write the " + what + " " + path + ": " + std::strerror(errno));
    committed = true;
}

} // namespace Zemlo::Host
