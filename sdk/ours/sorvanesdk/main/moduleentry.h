#pragma once

// The entry points through which a host starts and stops a VST 3 module (besides
// GetPluginFactory, which the plug-in defines). They count the host's calls; see moduleinit.h.

#include "pluginterfaces/base/fplatform.h"

extern "C" {

#if SMTG_OS_WINDOWS
SMTG_EXPORT_SYMBOL bool PLUGIN_API InitDll ();
SMTG_EXPORT_SYMBOL bool PLUGIN_API ExitDll ();
using InitModuleFunc = bool (PLUGIN_API*) ();
using ExitModuleFunc = bool (PLUGIN_API*) ();
#else
// sharedLibraryHandle: the handle dlopen answered for this module.
SMTG_EXPORT_SYMBOL bool PLUGIN_API ModuleEntry (void* sharedLibraryHandle);
SMTG_EXPORT_SYMBOL bool PLUGIN_API ModuleExit ();
using ModuleEntryFunc = bool (PLUGIN_API*) (void*);
using ModuleExitFunc = bool (PLUGIN_API*) ();
#endif

} // extern "C"
