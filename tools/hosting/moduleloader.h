#pragma once

// A VST 3 bundle and its factory as a host keeps them: the module opened and started (see
// Vst3Module), and the factory that its GetPluginFactory answers held until the loader goes. The
// destructor releases the factory before the module's exit export is called.

#include "hosting/vst3module.h"

namespace Zemlo::Hosting {

class ModuleLoader : public Vst3Module
{
public:
    // bundlePath: the <Name>.vst3 folder, UTF-8. Check isLoaded(); errorMessage() says in one
    // line what failed.
    explicit ModuleLoader(const std::string& bundlePath);
    ~ModuleLoader();

    bool isLoaded() const { return pluginFactory != nullptr; }

    // Borrowed: the loader holds the reference that GetPluginFactory answered.
    Steinberg::IPluginFactory* factory() const { return pluginFactory; }

private:
    Steinberg::IPluginFactory* pluginFactory = nullptr;
};

} // namespace Zemlo::Hosting
