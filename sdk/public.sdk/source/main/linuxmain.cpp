// The Linux module entry: the host dlopens the module, then calls ModuleEntry with the handle
// and, before dlclose, ModuleExit.

#include "sorvanesdk/main/moduleentry.h"
#include "public.sdk/source/main/moduleinit.h"

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <string>

namespace {

// Any object of this module serves to ask the dynamic loader which file holds the module;
// a hidden one cannot be mistaken for a same-named symbol of the host.
const char moduleAnchor = 0;

std::string modulePath ()
{
    Dl_info info {};
    if (dladdr (&moduleAnchor, &info) == 0 || info.dli_fname == nullptr)
        return {};
    char resolved[PATH_MAX];
    if (realpath (info.dli_fname, resolved) == nullptr)
        return info.dli_fname;
    return resolved;
}

} // namespace

extern "C" {

SMTG_EXPORT_SYMBOL bool PLUGIN_API ModuleEntry (void* sharedLibraryHandle)
{
    Steinberg::setPlatformModule (sharedLibraryHandle, modulePath ());
    return Steinberg::enterModule ();
}

SMTG_EXPORT_SYMBOL bool PLUGIN_API ModuleExit ()
{
    return Steinberg::exitModule ();
}

} // extern "C"
