/*
 * Asks a started module for its factory once, keeps that reference, and releases it before the
 * base destructor calls the exit export.
 */
#include "hosting/moduleloader.h"

namespace Zemlo::Hosting {

ModuleLoader::ModuleLoader(const std::string& bundlePath) : Vst3Module(bundlePath)
{
    if (!isOpen())
        return;
    pluginFactory = getPluginFactory();
    if (pluginFactory == nullptr)
        fail(modulePath() + ": GetPluginFactory answered no factory");
}

ModuleLoader::~ModuleLoader()
{
    if (pluginFactory != nullptr)
        pluginFactory->release();
}

} // namespace Zemlo::Hosting
