// The Windows module entry: DllMain records the module, the host calls InitDll after
// LoadLibrary and ExitDll before FreeLibrary.

#include "sorvanesdk/main/moduleentry.h"
#include "public.sdk/source/main/moduleinit.h"

#include <windows.h>

#include <string>

namespace {

std::wstring wideModulePath (HINSTANCE instance)
{
    std::wstring buffer (MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW (instance, buffer.data (), static_cast<DWORD> (buffer.size ()));
        if (length == 0)
            return {};
        // A full buffer means the path may have been cut: try again with more room.
        if (length < buffer.size ())
        {
            buffer.resize (length);
            return buffer;
        }
        buffer.resize (buffer.size () * 2);
    }
}

std::string toUtf8 (const std::wstring& wide)
{
    if (wide.empty ())
        return {};
    const int wideLength = static_cast<int> (wide.size ());
    const int size = WideCharToMultiByte (CP_UTF8, 0, wide.data (), wideLength, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string utf8 (static_cast<size_t> (size), '\0');
    WideCharToMultiByte (CP_UTF8, 0, wide.data (), wideLength, utf8.data (), size, nullptr, nullptr);
    return utf8;
}

} // namespace

extern "C" BOOL WINAPI DllMain (HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
        Steinberg::setPlatformModule (instance, toUtf8 (wideModulePath (instance)));
    return TRUE;
}

extern "C" {

SMTG_EXPORT_SYMBOL bool PLUGIN_API InitDll ()
{
    return Steinberg::enterModule ();
}

SMTG_EXPORT_SYMBOL bool PLUGIN_API ExitDll ()
{
    return Steinberg::exitModule ();
}

} // extern "C"
