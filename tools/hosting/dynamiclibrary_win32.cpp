/*
 * Implements DynamicLibrary on Windows. UTF-8 paths are turned into UTF-16 with slashes replaced
 * by backslashes. Modules are loaded with LoadLibraryW and freed with FreeLibrary, and symbols are
 * found with GetProcAddress. The file and folder tests read the attributes that GetFileAttributesW
 * answers for the same converted path.
 */
#include "hosting/dynamiclibrary.h"

#if defined(_WIN32)

#include <windows.h>

#include <algorithm>

namespace Zemlo::Hosting {

namespace {

// Windows wants backslashes in a library path; paths are often written with slashes.
std::wstring widePath(const std::string& utf8)
{
    std::string path = utf8;
    std::replace(path.begin(), path.end(), '/', '\\');
    const int length = static_cast<int>(path.size());
    // A first call with no output buffer answers the length in wide characters. Passing an
    // explicit byte length means no terminating null is counted, so the string is sized exactly;
    // "a/b.dll" becomes the 7 characters of "a\b.dll".
    const int size = MultiByteToWideChar(CP_UTF8, 0, path.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), length, wide.data(), size);
    return wide;
}

// INVALID_FILE_ATTRIBUTES when nothing lies at path.
DWORD attributesOf(const std::string& path)
{
    return GetFileAttributesW(widePath(path).c_str());
}

} // namespace

DynamicLibrary::~DynamicLibrary()
{
    if (nativeHandle != nullptr)
        FreeLibrary(static_cast<HMODULE>(nativeHandle));
}

bool DynamicLibrary::open(const std::string& path, std::string& reason)
{
    nativeHandle = LoadLibraryW(widePath(path).c_str());
    if (nativeHandle == nullptr) {
        // Only the numeric GetLastError code is reported, not its message text.
        reason = "error " + std::to_string(GetLastError());
        return false;
    }
    return true;
}

void* DynamicLibrary::symbol(const char* name) const
{
    if (nativeHandle == nullptr)
        return nullptr;
    // GetProcAddress answers a function pointer type, which is cast to void* to match the POSIX
    // symbol().
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(nativeHandle), name));
}

bool DynamicLibrary::fileExists(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    // Anything that exists without the directory attribute counts as a file.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DynamicLibrary::folderExists(const std::string& path)
{
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace Zemlo::Hosting

#endif
