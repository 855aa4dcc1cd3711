#include "public.sdk/source/main/moduleinit.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Steinberg {

namespace {

struct PrioritizedFunction
{
    ModuleInitPriority priority;
    ModuleInitFunction function;
};

using FunctionList = std::vector<PrioritizedFunction>;

// Function-local statics: registration runs during static initialisation, in whatever order
// the translation units come.
FunctionList& initFunctions ()
{
    static FunctionList functions;
    return functions;
}

FunctionList& terminateFunctions ()
{
    static FunctionList functions;
    return functions;
}

void insertByPriority (FunctionList& list, ModuleInitFunction func, ModuleInitPriority prio)
{
    const auto position = std::upper_bound (
        list.begin (), list.end (), prio,
        [] (ModuleInitPriority value, const PrioritizedFunction& entry) { return value < entry.priority; });
    list.insert (position, PrioritizedFunction {prio, std::move (func)});
}

void runAll (const FunctionList& list)
{
    for (const PrioritizedFunction& entry : list)
        entry.function ();
}

struct PlatformModule
{
    PlatformModuleHandle handle = nullptr;
    std::string path;
};

PlatformModule& platformModule ()
{
    static PlatformModule module;
    return module;
}

// Hosts make the entry and exit calls on their main thread.
int32 moduleEntryCount = 0;

} // namespace

void addModuleInitFunction (ModuleInitFunction func, ModuleInitPriority prio)
{
    insertByPriority (initFunctions (), std::move (func), prio);
}

void addModuleTerminateFunction (ModuleInitFunction func, ModuleInitPriority prio)
{
    insertByPriority (terminateFunctions (), std::move (func), prio);
}

bool enterModule ()
{
    if (++moduleEntryCount == 1)
        runAll (initFunctions ());
    return true;
}

bool exitModule ()
{
    // An unmatched exit must not leave the count below zero: the next entry would then not
    // start the module.
    if (moduleEntryCount == 0)
        return false;
    if (--moduleEntryCount == 0)
        runAll (terminateFunctions ());
    return true;
}

PlatformModuleHandle getPlatformModuleHandle ()
{
    return platformModule ().handle;
}

const std::string& getPlatformModulePath ()
{
    return platformModule ().path;
}

void setPlatformModule (PlatformModuleHandle handle, std::string modulePath)
{
    platformModule () = PlatformModule {handle, std::move (modulePath)};
}

} // namespace Steinberg
