// createView of the built module when memory runs out part of the way: the host gets an editor or
// null, never an exception, and an editor that could not be finished is not leaked. The global
// allocation functions are replaced, and the module's own calls reach them too, so that any one
// allocation can be refused.

#include "hosting/factoryinstance.h"
#include "hosting/moduleloader.h"
#include "plugin/identifiers.h"
#include "refusedallocations.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <gtest/gtest.h>

namespace Zemlo::Testing {
namespace {

using Steinberg::IPtr;
using Steinberg::kResultOk;

class CreateViewWithoutMemory : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        controller = Hosting::createFromFactory<Steinberg::Vst::IEditController>(
            *module.factory(), SorvaneControllerUID.toTUID());
        ASSERT_TRUE(controller) << "the factory made no controller";
        ASSERT_EQ(controller->initialize(&hostContext), kResultOk);
    }

    void TearDown() override
    {
        if (controller)
            controller->terminate();
    }

    Hosting::ModuleLoader module{SORVANE_BUNDLE};
    Steinberg::Vst::HostApplication hostContext;
    IPtr<Steinberg::Vst::IEditController> controller;
};

// Each allocation of createView in turn is refused, until one call runs through without a refusal.
TEST_F(CreateViewWithoutMemory, AnswersNullOrAWholeEditorWhicheverAllocationFails)
{
    long allowed = 0;
    for (;; ++allowed) {
        Steinberg::IPlugView* view = nullptr;
        bool refusalHappened = false;
        {
            RefuseOneAllocation refusal(allowed);
            EXPECT_NO_THROW(view = controller->createView(Steinberg::Vst::ViewType::kEditor))
                << "allocation " << allowed << " refused";
            refusalHappened = refusal.happened();
        }
        if (allowed == 0) {
            EXPECT_EQ(view, nullptr) << "without memory for the editor itself there is none";
        }
        if (view) {
            EXPECT_EQ(view->isPlatformTypeSupported(Steinberg::kPlatformTypeHWND), Steinberg::kResultTrue);
            view->release();
        }
        if (!refusalHappened)
            break;
        ASSERT_LT(allowed, 10000) << "createView keeps allocating";
    }
    EXPECT_GT(allowed, 0);

    IPtr<Steinberg::IPlugView> view
        = Steinberg::owned(controller->createView(Steinberg::Vst::ViewType::kEditor));
    EXPECT_TRUE(view) << "memory is back: so is the editor";
}

} // namespace
} // namespace Zemlo::Testing
