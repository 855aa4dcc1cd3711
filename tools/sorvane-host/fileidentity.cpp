/*
 * Works out which file a path names. linkTarget follows a chain of symbolic links by hand, up to
 * the kernel's limit, to the path that a write would land on. sameFile compares two paths by
 * device and inode when both exist, and by the canonical folder plus name of their link targets
 * when neither exists. folderOf and nameOf split a path at its last slash for both of them.
 */
#include "fileidentity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace Zemlo::Host {

namespace {

// As many links as the kernel follows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

struct FreeDeleter
{
    void operator()(char* text) const { std::free(text); }
};

// Where a file that does not exist yet would be made: its folder's canonical path and its name.
std::string canonicalPlace(const std::string& path)
{
    // The link target is placed rather than the path, because a write through a link creates the
    // file at the link's end.
    const std::string target = linkTarget(path);
    const std::unique_ptr<char, FreeDeleter> folder(realpath(folderOf(target).c_str(), nullptr));
    // When realpath cannot resolve the folder, for example because it does not exist, the target
    // is compared as written.
    if (!folder)
        return target;
    return std::string(folder.get()) + "/" + nameOf(target);
}

} // namespace

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // A path such as "/tmp" has its slash at index 0, so its folder is the root "/", not an empty
    // string.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1); // npos + 1 == 0
}

std::string linkTarget(const std::string& path)
{
    std::string current = path;
    for (int links = 0; links < kMostLinks; ++links) {
        struct stat info
        {};
        // Stops at the first path that is missing or is not a link; a missing end is returned,
        // because a write there would create it.
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t length = readlink(current.c_str(), target, sizeof(target));
        // A link text that fills the whole buffer may have been cut short, so the chain is not
        // followed any further.
        if (length <= 0 || static_cast<std::size_t>(length) >= sizeof(target))
            return current;
        const std::string linked(target, static_cast<std::size_t>(length));
        // A relative link is read from the folder of the link itself: "/a/b/link" pointing to "c"
        // gives "/a/b/c".
        current = linked.front() == '/' ? linked : folderOf(current) + "/" + linked;
    }
    return current;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first
    {};
    struct stat second
    {};
    const bool firstExists = stat(a.c_str(), &first) == 0;
    const bool secondExists = stat(b.c_str(), &second) == 0;
    if (firstExists && secondExists)
        return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
    // An existing path and a missing one can never name the same file.
    if (firstExists != secondExists)
        return false;
    return canonicalPlace(a) == canonicalPlace(b);
}

} // namespace Zemlo::Host
