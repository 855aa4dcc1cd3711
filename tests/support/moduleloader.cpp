/*
 * Resolves a VST 3 bundle path to its module file, loads that file, calls its entry export and
 * fetches the plug-in factory. The constructor runs open, enterModule and fetchFactory in that
 * order and stops at the first step that fails, so errorText names that step. The entered flag
 * records whether the exit export is owed. The destructor releases the factory and then calls
 * exit; the library member unloads the module after the destructor body.
 */
#include "moduleloader.h"

#include "sorvanesdk/main/moduleentry.h"

#if !SMTG_OS_WINDOWS
#include <sys/utsname.h>
#endif

namespace Zemlo {
namespace Testing {

namespace {

#if SMTG_OS_WINDOWS
constexpr const char* kEntryName = "InitDll";
constexpr const char* kExitName = "ExitDll";
constexpr const char* kModuleExtension = ".vst3";

std::string architectureFolder ()
{
    return "x86_64-win";
}
#else
constexpr const char* kEntryName = "ModuleEntry";
constexpr const char* kExitName = "ModuleExit";
constexpr const char* kModuleExtension = ".so";

// The folder a host on this machine looks in, e.g. "x86_64-linux".
std::string architectureFolder ()
{
    utsname machine {};
    uname (&machine);
    return std::string (machine.machine) + "-linux";
}
#endif

bool callEntry (const DynamicLibrary& library)
{
    void* entry = library.symbol (kEntryName);
    if (entry == nullptr)
        return false;
#if SMTG_OS_WINDOWS
    // InitDll takes no argument, while ModuleEntry receives the library's native handle.
    return reinterpret_cast<InitModuleFunc> (entry) ();
#else
    return reinterpret_cast<ModuleEntryFunc> (entry) (library.handle ());
#endif
}

bool callExit (const DynamicLibrary& library)
{
#if SMTG_OS_WINDOWS
    auto exitFunction = reinterpret_cast<ExitModuleFunc> (library.symbol (kExitName));
#else
    auto exitFunction = reinterpret_cast<ModuleExitFunc> (library.symbol (kExitName));
#endif
    // A missing exit export counts as failure, the same as one that answers false.
    return exitFunction != nullptr && exitFunction ();
}

std::string withoutTrailingSeparators (std::string path)
{
    // Stopping at one character keeps a root path such as "/" intact; for example, "a/b.vst3//"
    // becomes "a/b.vst3".
    while (path.size () > 1 && (path.back () == '/' || path.back () == '\\'))
        path.pop_back ();
    return path;
}

} // namespace

std::string ModuleLoader::modulePathInBundle (const std::string& bundlePath)
{
    const std::string bundle = withoutTrailingSeparators (bundlePath);
    const size_t nameStart = bundle.find_last_of ("/\\") + 1; // npos + 1 == 0
    std::string name = bundle.substr (nameStart);
    const std::string bundleExtension = ".vst3";
    // The module name is the bundle folder's name without ".vst3". A name that is only ".vst3"
    // keeps it, because the name must be longer than the extension. For example, "/x/Delay.vst3/"
    // gives "/x/Delay.vst3/Contents/x86_64-linux/Delay.so" on an x86_64 Linux machine.
    if (name.size () > bundleExtension.size () &&
        name.compare (name.size () - bundleExtension.size (), bundleExtension.size (), bundleExtension) == 0)
        name.resize (name.size () - bundleExtension.size ());
    return bundle + "/Contents/" + architectureFolder () + "/" + name + kModuleExtension;
}

ModuleLoader::ModuleLoader (const std::string& bundlePath) : moduleFile (modulePathInBundle (bundlePath))
{
    // Each step runs only if the one before it succeeded; isLoaded() is true only when
    // fetchFactory also did.
    if (open () && enterModule ())
        fetchFactory ();
}

ModuleLoader::~ModuleLoader ()
{
    // The factory is released before the exit export runs, while the module's code is still
    // mapped.
    if (pluginFactory != nullptr)
        pluginFactory->release ();
    if (entered)
        callExit (library);
}

bool ModuleLoader::callModuleEntry ()
{
    return callEntry (library);
}

bool ModuleLoader::callModuleExit ()
{
    return callExit (library);
}

bool ModuleLoader::open ()
{
    // This is checked first so that a missing file gets its own message instead of the loader's.
    if (!DynamicLibrary::fileExists (moduleFile))
    {
        fail ("module file not found: " + moduleFile);
        return false;
    }
    std::string reason;
    if (!library.open (moduleFile, reason))
    {
        fail (reason);
        return false;
    }
    return true;
}

void* ModuleLoader::requireSymbol (const char* name)
{
    void* symbol = findSymbol (name);
    if (symbol == nullptr)
        fail (std::string ("module does not export ") + name + ": " + moduleFile);
    return symbol;
}

bool ModuleLoader::enterModule ()
{
    // Both exports must exist before entry is called, so a module that has been entered can also
    // be exited.
    if (requireSymbol (kEntryName) == nullptr || requireSymbol (kExitName) == nullptr)
        return false;
    if (!callEntry (library))
    {
        fail (std::string (kEntryName) + " answered false: " + moduleFile);
        return false;
    }
    // This is set only after entry answers true, so the destructor calls exit only for a module
    // that was entered.
    entered = true;
    return true;
}

bool ModuleLoader::fetchFactory ()
{
    auto getFactory = reinterpret_cast<GetFactoryProc> (requireSymbol ("GetPluginFactory"));
    if (getFactory == nullptr)
        return false;
    pluginFactory = getFactory ();
    if (pluginFactory == nullptr)
    {
        fail ("GetPluginFactory answered null: " + moduleFile);
        return false;
    }
    return true;
}

} // namespace Testing
} // namespace Zemlo
