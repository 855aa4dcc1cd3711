#include "moduleloader.h"

#include "public.sdk/source/main/moduleentry.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>

namespace Zemlo {
namespace Testing {

namespace {

std::string withoutTrailingSlashes (std::string path)
{
    while (path.size () > 1 && path.back () == '/')
        path.pop_back ();
    return path;
}

// The architecture folder a host on this machine looks in, e.g. "x86_64-linux".
std::string architectureFolder ()
{
    utsname machine {};
    uname (&machine);
    return std::string (machine.machine) + "-linux";
}

bool isRegularFile (const std::string& path)
{
    struct stat info {};
    return stat (path.c_str (), &info) == 0 && S_ISREG (info.st_mode);
}

} // namespace

std::string ModuleLoader::modulePathInBundle (const std::string& bundlePath)
{
    const std::string bundle = withoutTrailingSlashes (bundlePath);
    const size_t nameStart = bundle.find_last_of ('/') + 1; // npos + 1 == 0
    std::string name = bundle.substr (nameStart);
    const std::string extension = ".vst3";
    if (name.size () > extension.size () &&
        name.compare (name.size () - extension.size (), extension.size (), extension) == 0)
        name.resize (name.size () - extension.size ());
    return bundle + "/Contents/" + architectureFolder () + "/" + name + ".so";
}

ModuleLoader::ModuleLoader (std::string bundlePath) : moduleFile (modulePathInBundle (bundlePath))
{
    if (open () && enterModule ())
        fetchFactory ();
}

ModuleLoader::~ModuleLoader ()
{
    if (pluginFactory != nullptr)
        pluginFactory->release ();
    if (entered)
    {
        if (auto moduleExit = reinterpret_cast<ModuleExitFunc> (findSymbol ("ModuleExit")))
            moduleExit ();
    }
    if (handle != nullptr)
        dlclose (handle);
}

void ModuleLoader::fail (const std::string& message)
{
    errorText = message;
}

bool ModuleLoader::open ()
{
    if (!isRegularFile (moduleFile))
    {
        fail ("module file not found: " + moduleFile);
        return false;
    }
    handle = dlopen (moduleFile.c_str (), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
    {
        const char* reason = dlerror ();
        fail ("dlopen failed for " + moduleFile + ": " + (reason != nullptr ? reason : "unknown error"));
        return false;
    }
    return true;
}

void* ModuleLoader::findSymbol (const char* name) const
{
    return handle != nullptr ? dlsym (handle, name) : nullptr;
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
    auto moduleEntry = reinterpret_cast<ModuleEntryFunc> (requireSymbol ("ModuleEntry"));
    if (moduleEntry == nullptr || requireSymbol ("ModuleExit") == nullptr)
        return false;
    if (!moduleEntry (handle))
    {
        fail ("ModuleEntry answered false: " + moduleFile);
        return false;
    }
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
