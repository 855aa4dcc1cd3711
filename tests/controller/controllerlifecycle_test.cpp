// Creation, initialisation and termination as a host drives them.

#include "controllertesthost.h"
#include "plugin/identifiers.h"

#include <gtest/gtest.h>

namespace Zemlo::Testing {
namespace {

using Steinberg::kResultFalse;
using Steinberg::kResultOk;

TEST(ControllerLifecycle, CreateInstanceAnswersTheEditControllerInterface)
{
    // Made without a context and owned by the test, so the reference counts below must balance.
    Steinberg::FUnknown* made = SorvaneController::createInstance(nullptr);
    ASSERT_NE(made, nullptr);
    void* asked = nullptr;
    ASSERT_EQ(made->queryInterface(Steinberg::Vst::IEditController::iid, &asked), kResultOk);
    // The interface pointer is the object itself; queryInterface added a reference, which the
    // first release gives back.
    EXPECT_EQ(asked, static_cast<void*>(made));
    static_cast<Steinberg::FUnknown*>(asked)->release();
    // The last release answers a count of 0, so the object had no other owner.
    EXPECT_EQ(made->release(), 0u);
}

TEST(ControllerLifecycle, HasNoParametersBeforeInitialize)
{
    const auto controller = makeController();
    EXPECT_EQ(controller->getParameterCount(), 0);
    Steinberg::Vst::ParameterInfo info{};
    // With no parameters, index 0 is already out of range.
    EXPECT_EQ(controller->getParameterInfo(0, info), kResultFalse);
}

TEST(ControllerLifecycle, RefusesASecondInitializeAndKeepsItsParameters)
{
    Steinberg::Vst::HostApplication host;
    const auto controller = makeController();
    ASSERT_EQ(controller->initialize(&host), kResultOk);
    // Moved away from its default so that a rebuild of the parameters by the second call would
    // show.
    controller->setParamNormalized(kModeId, 0.25);
    EXPECT_EQ(controller->initialize(&host), kResultFalse);
    // Still six parameters, not twelve, and the mode keeps 0.25.
    EXPECT_EQ(controller->getParameterCount(), 6);
    EXPECT_EQ(controller->getParamNormalized(kModeId), 0.25);
    EXPECT_EQ(controller->terminate(), kResultOk);
}

// The base class tells a repeated initialize only by its host context; without a context the
// parameters would otherwise be added a second time.
TEST(ControllerLifecycle, RefusesASecondInitializeWithoutHostContext)
{
    const auto controller = makeController();
    ASSERT_EQ(controller->initialize(nullptr), kResultOk);
    EXPECT_EQ(controller->initialize(nullptr), kResultFalse);
    EXPECT_EQ(controller->getParameterCount(), 6);
    EXPECT_EQ(controller->terminate(), kResultOk);
}

TEST(ControllerLifecycle, TerminateDropsTheParametersAndInitializeBuildsThemAnew)
{
    Steinberg::Vst::HostApplication host;
    const auto controller = makeController();
    ASSERT_EQ(controller->initialize(&host), kResultOk);
    controller->setParamNormalized(kSpeedId, 0.0);
    controller->setParamNormalized(kDepthId, 1.0);
    controller->setParamNormalized(kModeId, 0.0);
    // A meter parameter is set as well, to show that terminate resets meters along with the
    // editable parameters.
    controller->setParamNormalized(kInputMeterId, 0.9);

    EXPECT_EQ(controller->terminate(), kResultOk);
    EXPECT_EQ(controller->getParameterCount(), 0);

    ASSERT_EQ(controller->initialize(&host), kResultOk);
    EXPECT_EQ(controller->getParameterCount(), 6);
    EXPECT_EQ(controller->getParamNormalized(kSpeedId), 0.5);
    EXPECT_EQ(controller->getParamNormalized(kDepthId), 0.0);
    EXPECT_EQ(controller->getParamNormalized(kModeId), 1.0);
    // The rebuilt meter starts at 0 again rather than keeping 0.9.
    EXPECT_EQ(controller->getParamNormalized(kInputMeterId), 0.0);
    EXPECT_EQ(controller->terminate(), kResultOk);
}

} // namespace
} // namespace Zemlo::Testing
