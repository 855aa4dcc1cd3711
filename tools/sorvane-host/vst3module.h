#pragma once

// A VST 3 bundle opened the way a host opens it: the module file is loaded from
// <Name>.vst3/Contents/<arch>-linux/<Name>.so, started with its ModuleEntry export, and its
// factory taken from its GetPluginFactory export. Nothing else of the module is used.

#include "pluginterfaces/base/ipluginbase.h"

#include <string>

namespace Zemlo::Host {

class Vst3Module
{
public:
    // Throws std::runtime_error with a one-line reason when the bundle cannot be used.
    explicit Vst3Module(const std::string& bundlePath);
    // Releases the factory, calls ModuleExit and unloads the module.
    ~Vst3Module();

    Vst3Module(const Vst3Module&) = delete;
    Vst3Module& operator=(const Vst3Module&) = delete;

    Steinberg::IPluginFactory& factory() const { return *pluginFactory; }
    const std::string& modulePath() const { return moduleFile; }

private:
    void* requireExport(const char* name) const;
    void close();

    std::string moduleFile;
    void* handle = nullptr;
    bool entered = false;
    Steinberg::IPluginFactory* pluginFactory = nullptr;
};

// <bundle>/Contents/<machine>-linux/<Name>.so for <bundle> = .../<Name>.vst3
std::string modulePathInBundle(const std::string& bundlePath);

} // namespace Zemlo::Host
