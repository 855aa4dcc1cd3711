#pragma once

// A shared library opened by path, closed on destruction: dlopen on Linux, LoadLibrary on
// Windows.

#include <string>

namespace Zemlo::Hosting {

class DynamicLibrary
{
public:
    DynamicLibrary() = default;
    ~DynamicLibrary();

    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // path: UTF-8. On failure the answer is false and reason holds the platform loader's own
    // words.
    bool open(const std::string& path, std::string& reason);

    bool isOpen() const { return nativeHandle != nullptr; }
    // The handle that the platform's loader answered (void* for dlopen, HMODULE on Windows).
    void* handle() const { return nativeHandle; }
    // An exported symbol, or null.
    void* symbol(const char* name) const;

    // path: UTF-8.
    static bool fileExists(const std::string& path);
    static bool folderExists(const std::string& path);

private:
    void* nativeHandle = nullptr;
};

} // namespace Zemlo::Hosting
