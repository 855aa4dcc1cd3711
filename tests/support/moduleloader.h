#pragma once

// Loads a VST 3 bundle the way a host does. On Linux: dlopen of
// <bundle>/Contents/<arch>-linux/<Name>.so, ModuleEntry with the handle, GetPluginFactory; on
// Windows: LoadLibrary of <bundle>/Contents/x86_64-win/<Name>.vst3, InitDll, GetPluginFactory.
// The destructor releases the factory, calls ModuleExit (ExitDll) and unloads the module.

#include "dynamiclibrary.h"

#include "pluginterfaces/base/ipluginbase.h"

#include <string>

namespace Zemlo {
namespace Testing {

class ModuleLoader
{
public:
    // bundlePath: the <Name>.vst3 folder. Check isLoaded(); errorMessage() says what failed.
    explicit ModuleLoader (const std::string& bundlePath);
    ~ModuleLoader ();

    ModuleLoader (const ModuleLoader&) = delete;
    ModuleLoader& operator= (const ModuleLoader&) = delete;

    bool isLoaded () const { return pluginFactory != nullptr; }
    const std::string& errorMessage () const { return errorText; }

    // The module file inside the bundle, as resolved from the bundle path.
    const std::string& modulePath () const { return moduleFile; }

    // Borrowed: the loader holds the reference that GetPluginFactory answered.
    Steinberg::IPluginFactory* factory () const { return pluginFactory; }

    // A symbol the module exports, null when it exports no such symbol.
    void* findSymbol (const char* name) const { return library.symbol (name); }

    // The platform's entry or exit export once more, as a host that opens the module twice
    // would call it. False when the export answers false or is missing.
    bool callModuleEntry ();
    bool callModuleExit ();

    // <bundle>/Contents/<arch>-linux/<Name>.so or <bundle>/Contents/x86_64-win/<Name>.vst3,
    // for <bundle> = .../<Name>.vst3
    static std::string modulePathInBundle (const std::string& bundlePath);

private:
    bool open ();
    bool enterModule ();
    bool fetchFactory ();
    void* requireSymbol (const char* name);
    void fail (const std::string& message) { errorText = message; }

    std::string moduleFile;
    std::string errorText;
    DynamicLibrary library;
    bool entered = false;
    Steinberg::IPluginFactory* pluginFactory = nullptr;
};

} // namespace Testing
} // namespace Zemlo
