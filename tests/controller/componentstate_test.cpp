// The controller following the processor's saved state (setComponentState), and its own empty
// state (setState, getState).

#include "controllertesthost.h"
#include "hostdoubles.h"
#include "plugin/identifiers.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Zemlo::Testing {
namespace {

using Steinberg::IPtr;
using Steinberg::kResultFalse;
using Steinberg::kResultOk;
using Steinberg::tresult;
using Steinberg::Vst::ParamID;
using Steinberg::Vst::ParamValue;

// Holds the three normalised parameter values in one bundle; expected speeds and modes are written
// as step/64.0, which are exact binary fractions, so the plain EXPECT_EQ comparisons in
// expectValues hold without a tolerance.
struct Steps
{
    ParamValue speed;
    ParamValue depth;
    ParamValue mode;
};

// Each test gets its own controller, initialised with a host and given a recording component
// handler before anything is loaded, so that any edit or restart it reports during a load is
// captured.
class ComponentState : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->initialize(&host), kResultOk);
        ASSERT_EQ(controller->setComponentHandler(handler), Steinberg::kResultTrue);
    }

    void TearDown() override
    {
        // Guarded because the controller member may be null, in which case SetUp's assertion has
        // already failed.
        if (controller)
            controller->terminate();
    }

    // The record is a run of 4-byte fields in the order version, position count, speed, depth and
    // mode.
    tresult load(const std::vector<std::int32_t>& fields)
    {
        return controller->setComponentState(stateStream(fields));
    }

    // Away from the defaults and from every value a test record sets, so that an untouched
    // parameter is told apart from one that was set.
    void setUnusualValues()
    {
        controller->setParamNormalized(kSpeedId, 0.3);
        controller->setParamNormalized(kDepthId, 0.6);
        controller->setParamNormalized(kModeId, 0.7);
    }

    // Read back in the order speed, depth, mode, matching the members of Steps.
    Steps values()
    {
        return {controller->getParamNormalized(kSpeedId), controller->getParamNormalized(kDepthId),
                controller->getParamNormalized(kModeId)};
    }

    void expectValues(const Steps& expected)
    {
        const Steps actual = values();
        EXPECT_EQ(actual.speed, expected.speed);
        EXPECT_EQ(actual.depth, expected.depth);
        EXPECT_EQ(actual.mode, expected.mode);
    }

    // The host loaded the state itself: the controller tells it of no edit and asks no restart.
    void expectHostNotTold()
    {
        EXPECT_TRUE(handler->edits.empty()) << testing::PrintToString(handler->edits);
        EXPECT_TRUE(handler->restarts.empty());
    }

    Steinberg::Vst::HostApplication host;
    IPtr<Steinberg::Vst::IEditController> controller = makeController();
    IPtr<RecordingComponentHandler> handler = Steinberg::owned(new RecordingComponentHandler);
};

// Matches what setUnusualValues writes, for checking parameters that a load must leave untouched.
const Steps kUnusual{0.3, 0.6, 0.7};

TEST_F(ComponentState, SetsTheThreeParametersFromACompleteRecord)
{
    setUnusualValues();
    // Version 1 and a count of 65 need no rescaling: speed step 10 gives 10/64 = 0.15625, depth 1
    // gives 1.0, and mode step 0 gives 0.0.
    EXPECT_EQ(load({1, 65, 10, 1, 0}), kResultOk);
    expectValues({10 / 64.0, 1.0, 0.0});
    expectHostNotTold();
}

struct RecordRow
{
    std::vector<std::int32_t> fields;
    Steps expected;
};

TEST_F(ComponentState, LimitsAndRescalesStoredPositions)
{
    // Worked row: with a count of 33 there are 32 intervals, so speed 16 becomes 16 * 64 / 32 =
    // 32, giving 32/64, and mode 33 is first limited to 32, which becomes 64/64. With a count of
    // 66, speed 64 becomes 64 * 64 / 65 = 63.01, truncated to 63.
    const RecordRow rows[] = {
        // Another position count: limited to it, then rescaled to our 65 positions, truncating.
        {{1, 33, 16, 0, 33}, {32 / 64.0, 0.0, 64 / 64.0}},
        {{1, 129, 128, 1, 64}, {64 / 64.0, 1.0, 32 / 64.0}},
        {{1, 2, 1, 0, 0}, {1.0, 0.0, 0.0}},
        {{1, 66, 64, 0, 1}, {63 / 64.0, 0.0, 0.0}},
        {{1, 2147483647, 2147483646, 0, 1073741824}, {1.0, 0.0, 32 / 64.0}},
        // A count of 1 or less stands for 65.
        {{1, 1, 40, 1, 20}, {40 / 64.0, 1.0, 20 / 64.0}},
        {{1, 0, 40, 1, 20}, {40 / 64.0, 1.0, 20 / 64.0}},
        {{1, -4, 40, 1, 20}, {40 / 64.0, 1.0, 20 / 64.0}},
        // Out-of-range steps are limited; depth is never rescaled.
        {{1, 65, 70, 7, -5}, {1.0, 1.0, 0.0}},
        {{1, 65, -5, -3, 2147483647}, {0.0, 0.0, 1.0}},
        {{1, 33, 0, 5, 0}, {0.0, 1.0, 0.0}},
        // Any version is read alike, and what follows the fifth field is not read.
        {{7, 65, 10, 1, 20}, {10 / 64.0, 1.0, 20 / 64.0}},
        {{-1, 65, 10, 1, 20, 99, 99}, {10 / 64.0, 1.0, 20 / 64.0}},
    };
    for (const RecordRow& row : rows) {
        // Reset before every row so that a row whose fields fail to set a parameter cannot pass on
        // the previous row's value.
        setUnusualValues();
        SCOPED_TRACE(testing::PrintToString(row.fields));
        EXPECT_EQ(load(row.fields), kResultOk);
        expectValues(row.expected);
    }
}

TEST_F(ComponentState, LeavesParametersOfMissingFieldsAsTheyAre)
{
    setUnusualValues();
    // A record that ends after a whole field still loads and answers kResultOk; only the
    // parameters whose fields are present change.
    EXPECT_EQ(load({1, 65, 10, 1}), kResultOk);
    expectValues({10 / 64.0, 1.0, kUnusual.mode});

    setUnusualValues();
    EXPECT_EQ(load({1, 33, 16}), kResultOk);
    expectValues({32 / 64.0, kUnusual.depth, kUnusual.mode});

    // A record with no speed field at all, with or without a count, leaves all three parameters
    // untouched.
    for (const std::vector<std::int32_t>& fields :
         {std::vector<std::int32_t>{1, 65}, std::vector<std::int32_t>{1}}) {
        setUnusualValues();
        EXPECT_EQ(load(fields), kResultOk);
        expectValues(kUnusual);
    }
}

TEST_F(ComponentState, LeavesTheSpeedOfAFieldCutShort)
{
    setUnusualValues();
    const auto record = stateStream({1, 65, 10});
    // Ten bytes are the version, the count and half of the speed field; the partial field is not
    // applied.
    record->setSize(10); // the speed field keeps only two of its four bytes
    EXPECT_EQ(controller->setComponentState(record), kResultOk);
    expectValues(kUnusual);
}

TEST_F(ComponentState, RefusesAStreamWithoutVersion)
{
    setUnusualValues();
    EXPECT_EQ(controller->setComponentState(nullptr), kResultFalse);
    // An empty record and a three-byte record both lack a whole version field, and both are
    // refused like a null stream, with no parameter changed.
    EXPECT_EQ(load({}), kResultFalse);
    const auto threeBytes = stateStream({1});
    threeBytes->setSize(3);
    EXPECT_EQ(controller->setComponentState(threeBytes), kResultFalse);
    expectValues(kUnusual);
    expectHostNotTold();
}

// No fixture here, because this controller must not be initialised before the first loads.
TEST(ComponentStateBeforeInitialize, AcceptsARecordAndChangesNothing)
{
    Steinberg::Vst::HostApplication host;
    const auto controller = makeController();
    EXPECT_EQ(controller->setComponentState(stateStream({1, 65, 10, 1, 0})), kResultOk);
    EXPECT_EQ(controller->setComponentState(stateStream({})), kResultFalse);
    // Before initialize there is no parameter to store into, yet a record with a version is still
    // accepted.
    EXPECT_EQ(controller->getParameterCount(), 0);

    ASSERT_EQ(controller->initialize(&host), kResultOk);
    // The earlier record left no trace: initialize builds the parameters at their defaults, speed
    // 0.5, depth 0 and mode 1.
    EXPECT_EQ(controller->getParamNormalized(kSpeedId), 0.5);
    EXPECT_EQ(controller->getParamNormalized(kDepthId), 0.0);
    EXPECT_EQ(controller->getParamNormalized(kModeId), 1.0);
    controller->terminate();
}

TEST_F(ComponentState, OwnStateNeitherReadsNorWritesAByte)
{
    const auto saved = stateStream({1, 65, 10, 1, 0});
    EXPECT_EQ(controller->setState(saved), kResultOk);
    Steinberg::int64 position = -1;
    // The stream is never read: its position stays at 0.
    saved->tell(&position);
    EXPECT_EQ(position, 0);
    // The defaults from SetUp are unchanged, although the stream holds a complete record.
    expectValues({0.5, 0.0, 1.0});

    const auto target = Steinberg::owned(new Steinberg::MemoryStream);
    EXPECT_EQ(controller->getState(target), kResultOk);
    EXPECT_EQ(target->getSize(), 0);
    target->tell(&position);
    EXPECT_EQ(position, 0);

    // Null streams are accepted as well, since nothing is read or written either way.
    EXPECT_EQ(controller->setState(nullptr), kResultOk);
    EXPECT_EQ(controller->getState(nullptr), kResultOk);
}

} // namespace
} // namespace Zemlo::Testing
