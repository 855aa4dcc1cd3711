/*
 * Opens the plug-in module inside a bundle the way a host does: the platform's entry export is
 * called, then GetPluginFactory is looked up, and errorText records the first step that failed.
 * The destructor calls the exit export only when the entry call succeeded. referenceCount reads an
 * object's count through a balanced addRef and release pair.
 */
#include "moduleexports.h"

#include "moduleloader.h"

#include "sorvanesdk/main/moduleentry.h"

namespace Zemlo {
namespace Testing {

namespace {

#if SMTG_OS_WINDOWS
constexpr const char* kEntryName = "InitDll";
constexpr const char* kExitName = "ExitDll";

bool callEntry (const DynamicLibrary& library)
{
    auto entry = reinterpret_cast<InitModuleFunc> (library.symbol (kEntryName));
    return entry != nullptr && entry ();
}
#else
constexpr const char* kEntryName = "ModuleEntry";
constexpr const char* kExitName = "ModuleExit";

bool callEntry (const DynamicLibrary& library)
{
    auto entry = reinterpret_cast<ModuleEntryFunc> (library.symbol (kEntryName));
    return entry != nullptr && entry (library.handle ());
}
#endif

} // namespace

ModuleExports::ModuleExports (const std::string& bundlePath)
{
    const std::string moduleFile = ModuleLoader::modulePathInBundle (bundlePath);
    if (!library.open (moduleFile, errorText))
        return;
    // The exit export is checked before the entry is called. The destructor calls it without a
    // null check once entered is set, so it must be known to exist.
    if (library.symbol (kExitName) == nullptr || !callEntry (library))
    {
        errorText = std::string (kEntryName) + " or " + kExitName + " missing or failing in " + moduleFile;
        return;
    }
    // Set before the factory lookup, so the exit export still runs when GetPluginFactory is
    // absent.
    entered = true;
    getFactory = reinterpret_cast<GetFactoryProc> (library.symbol ("GetPluginFactory"));
    if (getFactory == nullptr)
        errorText = "no GetPluginFactory in " + moduleFile;
}

ModuleExports::~ModuleExports ()
{
    if (!entered)
        return;
#if SMTG_OS_WINDOWS
    reinterpret_cast<ExitModuleFunc> (library.symbol (kExitName)) ();
#else
    reinterpret_cast<ModuleExitFunc> (library.symbol (kExitName)) ();
#endif
}

Steinberg::uint32 referenceCount (Steinberg::FUnknown* object)
{
    // release answers the count after its own decrement, which equals the count before addRef. The
    // object's count is left unchanged.
    object->addRef ();
    return object->release ();
}

} // namespace Testing
} // namespace Zemlo
