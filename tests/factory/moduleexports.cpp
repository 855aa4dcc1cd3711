#include "moduleexports.h"

#include "moduleloader.h"

#include "public.sdk/source/main/moduleentry.h"

namespace Zemlo {
namespace Testing {

ModuleExports::ModuleExports (const std::string& bundlePath)
{
    const std::string moduleFile = ModuleLoader::modulePathInBundle (bundlePath);
    if (!library.open (moduleFile, errorText))
        return;
    auto entry = reinterpret_cast<ModuleEntryFunc> (library.symbol ("ModuleEntry"));
    if (entry == nullptr || library.symbol ("ModuleExit") == nullptr || !entry (library.handle ()))
    {
        errorText = "ModuleEntry or ModuleExit missing or failing in " + moduleFile;
        return;
    }
    entered = true;
    getFactory = reinterpret_cast<GetFactoryProc> (library.symbol ("GetPluginFactory"));
    if (getFactory == nullptr)
        errorText = "no GetPluginFactory in " + moduleFile;
}

ModuleExports::~ModuleExports ()
{
    if (entered)
        reinterpret_cast<ModuleExitFunc> (library.symbol ("ModuleExit")) ();
}

Steinberg::uint32 referenceCount (Steinberg::FUnknown* object)
{
    object->addRef ();
    return object->release ();
}

} // namespace Testing
} // namespace Zemlo
