#pragma once

// A VST 3 module opened the way a host opens it, with its exports called by hand. Unlike the
// test support's ModuleLoader it holds no factory reference of its own, so a test sees exactly
// the references that its own GetPluginFactory calls hand out.

#include "dynamiclibrary.h"

#include "pluginterfaces/base/ipluginbase.h"

#include <string>

namespace Zemlo {
namespace Testing {

class ModuleExports
{
public:
    // bundlePath: the <Name>.vst3 folder. Opens the module file and calls its entry point
    // (ModuleEntry on Linux, InitDll on Windows).
    explicit ModuleExports (const std::string& bundlePath);
    // Calls the exit point (ModuleExit, ExitDll) and closes the module.
    ~ModuleExports ();

    ModuleExports (const ModuleExports&) = delete;
    ModuleExports& operator= (const ModuleExports&) = delete;

    bool isReady () const { return getFactory != nullptr; }
    const std::string& errorMessage () const { return errorText; }

    // One call of the module's GetPluginFactory; the caller owns the reference it answers.
    Steinberg::IPluginFactory* getPluginFactory () const { return getFactory (); }
    GetFactoryProc getPluginFactoryExport () const { return getFactory; }

private:
    DynamicLibrary library;
    std::string errorText;
    bool entered = false;
    GetFactoryProc getFactory = nullptr;
};

// The reference count of a live object, read through addRef and release.
Steinberg::uint32 referenceCount (Steinberg::FUnknown* object);

} // namespace Testing
} // namespace Zemlo
