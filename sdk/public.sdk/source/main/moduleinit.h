#pragma once

// Module-wide start-up and shut-down work, and what the platform's module entry learnt about
// the module file.
//
// A ModuleInitializer or ModuleTerminator, defined as a static object, registers its function
// while the module is loaded. The platform's entry points (InitDll/ExitDll on Windows,
// ModuleEntry/ModuleExit on Linux) count the host's calls: the initialisers run each time the
// count rises from 0 to 1, the terminators each time it returns to 0. Both run in ascending
// order of priority; functions of equal priority run in the order they were registered.

#include "pluginterfaces/base/ftypes.h"

#include <functional>
#include <string>

namespace Steinberg {

using ModuleInitFunction = std::function<void ()>;
using ModuleInitPriority = uint32;
constexpr ModuleInitPriority DefaultModulePriority = 1000;

void addModuleInitFunction (ModuleInitFunction func, ModuleInitPriority prio = DefaultModulePriority);
void addModuleTerminateFunction (ModuleInitFunction func, ModuleInitPriority prio = DefaultModulePriority);

struct ModuleInitializer
{
    explicit ModuleInitializer (ModuleInitFunction&& func, ModuleInitPriority prio = DefaultModulePriority)
    {
        addModuleInitFunction (std::move (func), prio);
    }
};

struct ModuleTerminator
{
    explicit ModuleTerminator (ModuleInitFunction&& func, ModuleInitPriority prio = DefaultModulePriority)
    {
        addModuleTerminateFunction (std::move (func), prio);
    }
};

// The host's entry call: counts up and runs the initialisers on the rise from 0 to 1. Always true.
bool enterModule ();
// The host's exit call: counts down and runs the terminators on the return to 0. False, with
// the count left at 0, for an exit that no entry matches.
bool exitModule ();

// The module handle (HINSTANCE on Windows, the dlopen handle on Linux) and the full path of the
// module file in UTF-8, as the platform's module entry recorded them; null and empty before.
using PlatformModuleHandle = void*;
PlatformModuleHandle getPlatformModuleHandle ();
const std::string& getPlatformModulePath ();

// For the platform's module entry only.
void setPlatformModule (PlatformModuleHandle handle, std::string modulePath);

} // namespace Steinberg
