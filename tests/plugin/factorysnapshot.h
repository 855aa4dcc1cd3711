#pragma once

// Everything a host can read from a factory, in the three forms of IPluginFactory,
// IPluginFactory2 and IPluginFactory3, so that two factories can be compared byte for byte.

#include "pluginterfaces/base/ipluginbase.h"

#include <vector>

namespace Zemlo::Testing {

struct FactorySnapshot
{
    Steinberg::PFactoryInfo info;
    std::vector<Steinberg::PClassInfo> classes;
    std::vector<Steinberg::PClassInfo2> classes2;
    std::vector<Steinberg::PClassInfoW> classesW;
};

FactorySnapshot takeSnapshot(Steinberg::IPluginFactory& factory);

// Byte equality: all three record types are zero-filled before the factory writes them.
bool operator==(const FactorySnapshot& a, const FactorySnapshot& b);

} // namespace Zemlo::Testing
