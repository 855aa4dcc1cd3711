/*
 * Finds the module file inside a VST 3 bundle, loads it, checks that it exports the platform's
 * entry, exit and GetPluginFactory symbols, and only then calls the entry. The exit export is
 * called on destruction only if the entry succeeded. Each step records a one-line message through
 * fail and stops the chain at that point. A Vst3Module that is not open therefore holds the reason
 * of the first step that failed.
 */
#include "hosting/vst3module.h"

#if !SMTG_OS_WINDOWS
#include <sys/utsname.h>
#endif

namespace Zemlo::Hosting {

namespace {

#if SMTG_OS_WINDOWS
using EntryFunction = bool(PLUGIN_API*)();
constexpr const char* kModuleExtension = ".vst3";

std::string architectureFolder()
{
    return "x86_64-win";
}
#else
using EntryFunction = bool(PLUGIN_API*)(void*);
constexpr const char* kModuleExtension = ".so";

// The folder a host on this machine looks in, e.g. "x86_64-linux".
std::string architectureFolder()
{
    // The machine field names the processor, so "aarch64" gives "aarch64-linux".
    utsname machine{};
    uname(&machine);
    return std::string(machine.machine) + "-linux";
}
#endif
using ExitFunction = bool(PLUGIN_API*)();

std::string withoutTrailingSeparators(std::string path)
{
    // Stripping stops at one character, so a root "/" is kept; "x/Plug.vst3//" becomes
    // "x/Plug.vst3".
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

} // namespace

#if SMTG_OS_WINDOWS
const char* const kModuleEntryName = "InitDll";
const char* const kModuleExitName = "ExitDll";
#else
const char* const kModuleEntryName = "ModuleEntry";
const char* const kModuleExitName = "ModuleExit";
#endif

std::string modulePathInBundle(const std::string& bundlePath)
{
    const std::string bundle = withoutTrailingSeparators(bundlePath);
    std::string name = bundle.substr(bundle.find_last_of("/\\") + 1); // npos + 1 == 0
    const std::string extension = ".vst3";
    // The extension is cut only from a longer name, so a bundle named just ".vst3" keeps it.
    // "/x/Sorvane.vst3" on an x86_64 Linux machine gives
    // "/x/Sorvane.vst3/Contents/x86_64-linux/Sorvane.so".
    if (name.size() > extension.size()
        && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.resize(name.size() - extension.size());
    return bundle + "/Contents/" + architectureFolder() + "/" + name + kModuleExtension;
}

Vst3Module::Vst3Module(const std::string& bundlePath) : moduleFile(modulePathInBundle(bundlePath))
{
    // Short-circuiting runs enter only after loading and the export check both succeed.
    if (load(bundlePath) && requireExports())
        enter();
}

Vst3Module::~Vst3Module()
{
    // Calling exit only when entered pairs it with a successful entry; a module whose entry failed
    // or never ran gets no exit call.
    if (entered)
        callModuleExit();
}

bool Vst3Module::callModuleEntry()
{
    auto entry = reinterpret_cast<EntryFunction>(findSymbol(kModuleEntryName));
    if (entry == nullptr)
        return false;
#if SMTG_OS_WINDOWS
    return entry();
#else
    // On Linux the entry export receives the library handle.
    return entry(library.handle());
#endif
}

bool Vst3Module::callModuleExit()
{
    auto exit = reinterpret_cast<ExitFunction>(findSymbol(kModuleExitName));
    // False covers both a missing export and an export that answers false.
    return exit != nullptr && exit();
}

bool Vst3Module::load(const std::string& bundlePath)
{
    if (!DynamicLibrary::folderExists(bundlePath)) {
        fail("no VST 3 bundle at " + bundlePath);
        return false;
    }
    if (!DynamicLibrary::fileExists(moduleFile)) {
        fail("the bundle " + bundlePath + " holds no module file " + moduleFile);
        return false;
    }
    std::string reason;
    if (!library.open(moduleFile, reason)) {
        fail("cannot load " + moduleFile + ": " + reason);
        return false;
    }
    return true;
}

// All three before the entry is called: a module that lacks one is not started at all.
bool Vst3Module::requireExports()
{
    for (const char* name : {kModuleEntryName, kModuleExitName, "GetPluginFactory"}) {
        if (findSymbol(name) == nullptr) {
            fail(moduleFile + " does not export " + name + ", so it is no VST 3 module");
            return false;
        }
    }
    return true;
}

bool Vst3Module::enter()
{
    if (!callModuleEntry()) {
        fail(moduleFile + ": " + kModuleEntryName + " failed");
        return false;
    }
    entered = true;
    // The export is stored only after a successful entry, so getFactory stays null for a module
    // that is not open.
    getFactory = reinterpret_cast<GetFactoryProc>(findSymbol("GetPluginFactory"));
    return true;
}

} // namespace Zemlo::Hosting
