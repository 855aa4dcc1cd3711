// The module's edit controller as a host makes it: through the module's factory, initialised with
// a host context and given the host's component handler; terminated when the object goes.
#pragma once

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

namespace Zemlo::Testing {

class PluginController
{
public:
    /** handler may be null. Check get () for the controller. */
    explicit PluginController(Steinberg::IPluginFactory& factory,
                              Steinberg::Vst::IComponentHandler* handler = nullptr);
    ~PluginController();
    PluginController(const PluginController&) = delete;
    PluginController& operator=(const PluginController&) = delete;

    /** Null when the factory made no controller or its initialize failed. */
    Steinberg::Vst::IEditController* get() const { return controller; }

private:
    Steinberg::Vst::HostApplication hostContext;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
};

} // namespace Zemlo::Testing
