#pragma once

// Loads a VST 3 bundle the way a Linux host does: dlopen of
// <bundle>/Contents/<arch>-linux/<Name>.so, ModuleEntry with the handle, GetPluginFactory.
// The destructor releases the factory, calls ModuleExit and dlcloses the module.

#include "pluginterfaces/base/ipluginbase.h"

#include <string>

namespace Zemlo {
namespace Testing {

class ModuleLoader
{
public:
    // bundlePath: the <Name>.vst3 folder. Check isLoaded(); errorMessage() says what failed.
    explicit ModuleLoader (std::string bundlePath);
    ~ModuleLoader ();

    ModuleLoader (const ModuleLoader&) = delete;
    ModuleLoader& operator= (const ModuleLoader&) = delete;

    bool isLoaded () const { return pluginFactory != nullptr; }
    const std::string& errorMessage () const { return errorText; }

    // The module file inside the bundle, as resolved from the bundle path.
    const std::string& modulePath () const { return moduleFile; }

    // Borrowed: the loader holds the reference that GetPluginFactory answered.
    Steinberg::IPluginFactory* factory () const { return pluginFactory; }

    // A symbol of the module's dynamic symbol table, null when the module does not export it.
    void* findSymbol (const char* name) const;

    // <bundle>/Contents/<arch>-linux/<Name>.so for <bundle> = .../<Name>.vst3
    static std::string modulePathInBundle (const std::string& bundlePath);

private:
    bool open ();
    bool enterModule ();
    bool fetchFactory ();
    void* requireSymbol (const char* name);
    void fail (const std::string& message);

    std::string moduleFile;
    std::string errorText;
    void* handle = nullptr;
    bool entered = false;
    Steinberg::IPluginFactory* pluginFactory = nullptr;
};

} // namespace Testing
} // namespace Zemlo
