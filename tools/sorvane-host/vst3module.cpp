/*
 * Loads a VST 3 module from its Linux bundle layout and keeps it usable while the Vst3Module
 * lives. The constructor checks the bundle, opens the shared object, requires all three entry
 * exports, calls ModuleEntry and takes the factory. close undoes these steps in reverse order. It
 * runs from both the destructor and a failing constructor, so the handle, entered flag and factory
 * pointer record how far setup got.
 */
#include "vst3module.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <stdexcept>

namespace Zemlo::Host {

namespace {

using ModuleEntryFunction = bool (PLUGIN_API*)(void*);
using ModuleExitFunction = bool (PLUGIN_API*)();

bool isDirectory(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string machineName()
{
    utsname machine {};
    uname(&machine);
    return machine.machine;
}

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string modulePathInBundle(const std::string& bundlePath)
{
    const std::string bundle = withoutTrailingSlashes(bundlePath);
    // For /plugins/Foo.vst3/ the trailing slash goes and name becomes Foo, so on an x86_64 machine
    // the result is /plugins/Foo.vst3/Contents/x86_64-linux/Foo.so; a name that is exactly .vst3
    // is kept whole.
    std::string name = bundle.substr(bundle.find_last_of('/') + 1); // npos + 1 == 0
    const std::string extension = ".vst3";
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.resize(name.size() - extension.size());
    return bundle + "/Contents/" + machineName() + "-linux/" + name + ".so";
}

Vst3Module::Vst3Module(const std::string& bundlePath) : moduleFile(modulePathInBundle(bundlePath))
{
    if (!isDirectory(bundlePath))
        throw std::runtime_error("no VST 3 bundle at " + bundlePath);
    if (!isRegularFile(moduleFile))
        throw std::runtime_error("the bundle " + bundlePath + " holds no module file " + moduleFile);

    // RTLD_NOW makes unresolved symbols fail here rather than at some later call into the module.
    handle = dlopen(moduleFile.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        const char* reason = dlerror();
        throw std::runtime_error("cannot load " + moduleFile + ": " + (reason != nullptr ? reason : "unknown reason"));
    }
    try
    {
        auto moduleEntry = reinterpret_cast<ModuleEntryFunction>(requireExport("ModuleEntry"));
        // Checked up front so that close can call ModuleExit without looking for it again.
        requireExport("ModuleExit");
        auto getPluginFactory = reinterpret_cast<GetFactoryProc>(requireExport("GetPluginFactory"));
        if (!moduleEntry(handle))
            throw std::runtime_error(moduleFile + ": ModuleEntry failed");
        // Set only after ModuleEntry succeeds, so ModuleExit runs only when paired with a
        // successful entry.
        entered = true;
        pluginFactory = getPluginFactory();
        if (pluginFactory == nullptr)
            throw std::runtime_error(moduleFile + ": GetPluginFactory answered no factory");
    }
    catch (...)
    {
        close();
        throw;
    }
}

Vst3Module::~Vst3Module()
{
    close();
}

void* Vst3Module::requireExport(const char* name) const
{
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr)
        throw std::runtime_error(moduleFile + " does not export " + name + ", so it is no VST 3 module");
    return symbol;
}

void Vst3Module::close()
{
    // The factory is released before ModuleExit and dlclose because its code lives in the module
    // being unloaded.
    if (pluginFactory != nullptr)
        pluginFactory->release();
    pluginFactory = nullptr;
    if (entered)
        reinterpret_cast<ModuleExitFunction>(dlsym(handle, "ModuleExit"))();
    entered = false;
    if (handle != nullptr)
        dlclose(handle);
    handle = nullptr;
}

} // namespace Zemlo::Host
