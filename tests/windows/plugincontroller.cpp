/*
 * Makes the controller through the factory and keeps it only after initialize succeeds and it has
 * been handed the handler; the destructor detaches the handler before terminate, and does nothing
 * when none was kept.
 */
#include "plugincontroller.h"

#include "hosting/factoryinstance.h"
#include "plugin/identifiers.h"

namespace Zemlo::Testing {

using namespace Steinberg;

PluginController::PluginController(IPluginFactory& factory, Vst::IComponentHandler* handler)
{
    auto candidate = Hosting::createFromFactory<Vst::IEditController>(factory, SorvaneControllerUID.toTUID());
    if (!candidate || candidate->initialize(&hostContext) != kResultOk)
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
