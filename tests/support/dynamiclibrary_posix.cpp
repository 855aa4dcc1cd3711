/*
 * Opens a shared library with dlopen, looks up its exports with dlsym and closes it with dlclose
 * when the object dies; it also tells whether a path names a regular file.
 */
#include "dynamiclibrary.h"

#if !defined(_WIN32)

#include <dlfcn.h>
#include <sys/stat.h>

namespace Zemlo {
namespace Testing {

DynamicLibrary::~DynamicLibrary ()
{
    if (nativeHandle != nullptr)
        dlclose (nativeHandle);
}

bool DynamicLibrary::open (const std::string& path, std::string& error)
{
    // RTLD_NOW resolves every undefined symbol at load, so a broken module fails here and not at
    // its first call.
    nativeHandle = dlopen (path.c_str (), RTLD_NOW | RTLD_LOCAL);
    if (nativeHandle == nullptr)
    {
        const char* reason = dlerror ();
        error = "dlopen failed for " + path + ": " + (reason != nullptr ? reason : "unknown error");
        return false;
    }
    return true;
}

void* DynamicLibrary::symbol (const char* name) const
{
    return nativeHandle != nullptr ? dlsym (nativeHandle, name) : nullptr;
}

bool DynamicLibrary::fileExists (const std::string& path)
{
    struct stat info {};
    return stat (path.c_str (), &info) == 0 && S_ISREG (info.st_mode);
}

} // namespace Testing
} // namespace Zemlo

#endif
