#include "plugincontroller.h"

#include "plugin/identifiers.h"

namespace Zemlo::Testing {

using namespace Steinberg;

PluginController::PluginController(IPluginFactory& factory, Vst::IComponentHandler* handler)
{
    void* made = nullptr;
    if (factory.createInstance(SorvaneControllerUID.toTUID(), Vst::IEditController::iid.toTUID(), &made)
            != kResultOk
        || !made)
        return;
    auto candidate = owned(static_cast<Vst::IEditController*>(made));
    if (candidate->initialize(&hostContext) != kResultOk)
        return;
    candidate->setComponentHandler(handler);
    controller = candidate;
}

PluginController::~PluginController()
{
    if (!controller)
        return;
    controller->setComponentHandler(nullptr);
    controller->terminate();
}

} // namespace Zemlo::Testing
