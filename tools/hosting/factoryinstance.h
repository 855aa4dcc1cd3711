#pragma once

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/base/smartpointer.h"

namespace Zemlo::Hosting {

// The factory's object of the class `classId`, asked for as `Interface` the way a host asks, or
// null when the factory makes none. The answer holds the creation reference.
template <typename Interface>
Steinberg::IPtr<Interface> createFromFactory(Steinberg::IPluginFactory& factory,
                                             const Steinberg::TUID classId)
{
    void* made = nullptr;
    if (factory.createInstance(classId, Interface::iid.toTUID(), &made) != Steinberg::kResultOk)
        return nullptr;
    return Steinberg::owned(static_cast<Interface*>(made));
}

} // namespace Zemlo::Hosting
