/*
 * The Windows counterpart works the same way with LoadLibraryW, GetProcAddress and FreeLibrary
 * over the same handle, turning each UTF-8 path into a backslashed wide string first.
 */
#include "dynamiclibrary.h"

#if defined(_WIN32)

#include <windows.h>

#include <algorithm>

namespace Zemlo {
namespace Testing {

namespace {

// Windows wants backslashes in a library path; test paths are often written with slashes.
std::wstring widePath (const std::string& utf8)
{
    std::string path = utf8;
    std::replace (path.begin (), path.end (), '/', '\\');
    const int length = static_cast<int> (path.size ());
    // The first call passes no buffer and gets the length in wide characters; the second fills a
    // string of exactly that size. The input length is given explicitly, so no terminator is
    // counted.
    const int size = MultiByteToWideChar (CP_UTF8, 0, path.data (), length, nullptr, 0);
    std::wstring wide (static_cast<size_t> (size), L'\0');
    MultiByteToWideChar (CP_UTF8, 0, path.data (), length, wide.data (), size);
    return wide;
}

} // namespace

DynamicLibrary::~DynamicLibrary ()
{
    if (nativeHandle != nullptr)
        FreeLibrary (static_cast<HMODULE> (nativeHandle));
}

bool DynamicLibrary::open (const std::string& path, std::string& error)
{
    nativeHandle = LoadLibraryW (widePath (path).c_str ());
    if (nativeHandle == nullptr)
    {
        // GetLastError is read right after the failed load, before any other call can change it,
        // and the message shows its numeric code.
        error = "LoadLibrary failed for " + path + ": error " + std::to_string (GetLastError ());
        return false;
    }
    return true;
}

void* DynamicLibrary::symbol (const char* name) const
{
    if (nativeHandle == nullptr)
        return nullptr;
    return reinterpret_cast<void*> (GetProcAddress (static_cast<HMODULE> (nativeHandle), name));
}

bool DynamicLibrary::fileExists (const std::string& path)
{
    const DWORD attributes = GetFileAttributesW (widePath (path).c_str ());
    // A directory also has attributes, so it is excluded here, as the POSIX version accepts only
    // regular files.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace Testing
} // namespace Zemlo

#endif
