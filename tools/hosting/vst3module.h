#pragma once

// A VST 3 bundle opened the way a host opens it: the module file is found in the bundle
// (<Name>.vst3/Contents/<arch>-linux/<Name>.so on Linux, <Name>.vst3/Contents/x86_64-win/
// <Name>.vst3 on Windows), loaded, and started with its entry export (ModuleEntry with the
// library's handle on Linux, InitDll on Windows); the destructor calls the matching exit export
// (ModuleExit, ExitDll) and unloads the module. It holds no factory reference of its own, so a
// caller sees exactly the references that its own GetPluginFactory calls hand out.

#include "hosting/dynamiclibrary.h"

#include "pluginterfaces/base/ipluginbase.h"

#include <string>

namespace Zemlo::Hosting {

// The platform's entry and exit exports.
extern const char* const kModuleEntryName;
extern const char* const kModuleExitName;

class Vst3Module
{
public:
    // bundlePath: the <Name>.vst3 folder, UTF-8. Check isOpen(); errorMessage() says in one line
    // what failed.
    explicit Vst3Module(const std::string& bundlePath);
    ~Vst3Module();

    Vst3Module(const Vst3Module&) = delete;
    Vst3Module& operator=(const Vst3Module&) = delete;

    // Loaded, started, and exporting GetPluginFactory.
    bool isOpen() const { return entered; }
    const std::string& errorMessage() const { return errorText; }

    // The module file inside the bundle, as resolved from the bundle path.
    const std::string& modulePath() const { return moduleFile; }

    // One call of the module's GetPluginFactory; the caller owns the reference it answers.
    Steinberg::IPluginFactory* getPluginFactory() const { return getFactory(); }
    GetFactoryProc getPluginFactoryExport() const { return getFactory; }

    // A symbol the module exports, null when it exports no such symbol.
    void* findSymbol(const char* name) const { return library.symbol(name); }

    // The platform's entry or exit export once more, as a host that opens the module twice
    // would call it. False when the export answers false or is missing.
    bool callModuleEntry();
    bool callModuleExit();

protected:
    void fail(const std::string& message) { errorText = message; }

private:
    bool load(const std::string& bundlePath);
    bool requireExports();
    bool enter();

    std::string moduleFile;
    std::string errorText;
    DynamicLibrary library;
    bool entered = false;
    GetFactoryProc getFactory = nullptr;
};

// <bundle>/Contents/<machine>-linux/<Name>.so or <bundle>/Contents/x86_64-win/<Name>.vst3, for
// <bundle> = .../<Name>.vst3
std::string modulePathInBundle(const std::string& bundlePath);

} // namespace Zemlo::Hosting
