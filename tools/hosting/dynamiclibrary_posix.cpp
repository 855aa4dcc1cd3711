/*
 * Implements DynamicLibrary on POSIX systems: modules are loaded with dlopen, looked up with dlsym
 * and closed with dlclose, and the file and folder tests ask stat for the type of what lies at a
 * path.
 */
#include "hosting/dynamiclibrary.h"

#if !defined(_WIN32)

#include <dlfcn.h>
#include <sys/stat.h>

namespace Zemlo::Hosting {

namespace {

bool hasFileType(const std::string& path, mode_t type)
{
    struct stat info
    {};
    // Masking with S_IFMT compares only the file type bits. A failed stat, for example when
    // nothing lies at the path, counts as no match. Because stat follows symbolic links, a link
    // counts as whatever it points to.
    return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == type;
}

} // namespace

DynamicLibrary::~DynamicLibrary()
{
    if (nativeHandle != nullptr)
        dlclose(nativeHandle);
}

bool DynamicLibrary::open(const std::string& path, std::string& reason)
{
    // RTLD_NOW resolves every undefined symbol at load time, so a module with an unresolved symbol
    // fails here rather than at its first call. RTLD_LOCAL keeps its symbols out of the global
    // namespace.
    nativeHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (nativeHandle == nullptr) {
        const char* text = dlerror();
        // dlerror can answer null, so a fixed text stands in to keep reason non-empty.
        reason = text != nullptr ? text : "unknown reason";
        return false;
    }
    return true;
}

void* DynamicLibrary::symbol(const char* name) const
{
    // Null means either that no library is open or that it has no such symbol.
    return nativeHandle != nullptr ? dlsym(nativeHandle, name) : nullptr;
}

bool DynamicLibrary::fileExists(const std::string& path)
{
    return hasFileType(path, S_IFREG);
}

bool DynamicLibrary::folderExists(const std::string& path)
{
    return hasFileType(path, S_IFDIR);
}

} // namespace Zemlo::Hosting

#endif
