// The two components joined the way a host joins them on loading a project: the processor takes
// a saved state and writes its own, and the controller reads what the processor wrote.

#include "controllertesthost.h"
#include "plugin/identifiers.h"
#include "plugin/sorvaneprocessor.h"

#include "pluginterfaces/vst/ivstcomponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Zemlo::Testing {
namespace {

using Steinberg::IPtr;
using Steinberg::kResultOk;

IPtr<Steinberg::Vst::IComponent> makeProcessor()
{
    return heldAs<Steinberg::Vst::IComponent>(SorvaneProcessor::createInstance(nullptr));
}

struct JoinRow
{
    std::vector<std::int32_t> saved;
    std::int32_t speedStep; // what the processor holds after loading `saved`
    std::int32_t depthStep;
    std::int32_t modeStep;
};

TEST(ProcessorAndControllerState, ControllerFollowsTheStepsTheProcessorHolds)
{
    const JoinRow rows[] = {
        {{1, 65, 10, 1, 20}, 10, 1, 20},
        {{1, 65, 0, 0, 64}, 0, 0, 64},
        {{1, 33, 16, 0, 33}, 32, 0, 64},
        {{7, 2, 1, 5, -1}, 64, 1, 0},
        {{1, 2147483647, 2147483646, 1, 1073741824}, 64, 1, 32},
        {{1, -4, 70, -3, 40}, 64, 0, 40},
        // Fields missing from the saved state: the processor takes its defaults, and the
        // controller, reading what the processor writes, follows them.
        {{1, 65, 10}, 10, 0, 64},
        {{1, 65}, 32, 0, 64},
        {{1}, 32, 0, 64},
    };
    Steinberg::Vst::HostApplication host;
    for (const JoinRow& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.saved));
        const auto processor = makeProcessor();
        const auto controller = makeController();
        ASSERT_TRUE(processor && controller);
        ASSERT_EQ(processor->initialize(&host), kResultOk);
        ASSERT_EQ(controller->initialize(&host), kResultOk);
        // Away from every value a state sets, so that a parameter left alone shows.
        controller->setParamNormalized(kSpeedId, 0.3);
        controller->setParamNormalized(kDepthId, 0.6);
        controller->setParamNormalized(kModeId, 0.7);

        ASSERT_EQ(processor->setState(stateStream(row.saved)), kResultOk);
        const auto written = Steinberg::owned(new Steinberg::MemoryStream);
        ASSERT_EQ(processor->getState(written), kResultOk);
        ASSERT_EQ(written->getSize(), 20);
        EXPECT_EQ(decodeField(written->getData(), 2), row.speedStep);
        EXPECT_EQ(decodeField(written->getData(), 3), row.depthStep);
        EXPECT_EQ(decodeField(written->getData(), 4), row.modeStep);

        written->seek(0, Steinberg::IBStream::kIBSeekSet, nullptr);
        ASSERT_EQ(controller->setComponentState(written), kResultOk);
        EXPECT_EQ(controller->getParamNormalized(kSpeedId), decodeField(written->getData(), 2) / 64.0);
        EXPECT_EQ(controller->getParamNormalized(kDepthId),
                  static_cast<double>(decodeField(written->getData(), 3)));
        EXPECT_EQ(controller->getParamNormalized(kModeId), decodeField(written->getData(), 4) / 64.0);

        controller->terminate();
        processor->terminate();
    }
}

} // namespace
} // namespace Zemlo::Testing
