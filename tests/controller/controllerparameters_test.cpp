// The parameter list as a host reads it through IEditController.

#include "controllertesthost.h"
#include "plugin/identifiers.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstmessage.h"
#include "pluginterfaces/vst/ivstunits.h"

#include <gtest/gtest.h>

#include <string>

namespace Zemlo::Testing {
namespace {

using Steinberg::IPtr;
using Steinberg::kResultFalse;
using Steinberg::kResultOk;
using Steinberg::kResultTrue;
using Steinberg::Vst::IEditController;
using Steinberg::Vst::ParameterInfo;
using Steinberg::Vst::ParamValue;

// Checks the controller as a host sees it through IEditController: the six parameters' info, their
// texts, typed values, limiting on setting, and the interfaces it answers. Each test gets a new
// fixture, so a new controller from makeController, initialised in SetUp with the host context and
// terminated in TearDown. No test sees another's values. textOf asks the controller for a value
// text and turns the UTF-16 result into ASCII for comparison.
class ControllerParameters : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body.
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->initialize(&host), kResultOk);
    }

    void TearDown() override
    {
        // TearDown runs even when SetUp failed, so the controller may be null here.
        if (controller)
            controller->terminate();
    }

    std::string textOf(Steinberg::Vst::ParamID id, ParamValue value)
    {
        // Zero-initialised so the buffer holds a terminator even if the controller writes nothing,
        // since toAscii stops at the first zero.
        Steinberg::Vst::String128 text{};
        // EXPECT rather than ASSERT because gtest's fatal assertions need a void function. A
        // failed call still returns the buffer's text.
        EXPECT_EQ(controller->getParamStringByValue(id, value, text), kResultTrue);
        return toAscii(text);
    }

    // Declared before the controller, so it is built first and destroyed after the controller is
    // released.
    Steinberg::Vst::HostApplication host;
    IPtr<IEditController> controller = makeController();
};

// One expected row of ParameterInfo. A stepCount of 0 means a continuous parameter and 1 means two
// states.
struct InfoRow
{
    Steinberg::Vst::ParamID id;
    const char* title;
    Steinberg::int32 stepCount;
    ParamValue defaultValue;
    Steinberg::int32 flags;
};

TEST_F(ControllerParameters, ListsTheSixParametersInOrderAtTheirDefaults)
{
    // Rows are in the index order getParameterInfo must report.
    const InfoRow table[] = {
        {kSpeedId, "Speed", 64, 0.5, ParameterInfo::kCanAutomate},
        {kDepthId, "Depth", 1, 0.0, ParameterInfo::kCanAutomate | ParameterInfo::kIsList},
        {kModeId, "Mode", 64, 1.0, ParameterInfo::kCanAutomate},
        {kInputMeterId, "Input Meter", 0, 0.0, ParameterInfo::kIsReadOnly},
        {kOutputMeterLId, "Output Meter L", 0, 0.0, ParameterInfo::kIsReadOnly},
        {kOutputMeterRId, "Output Meter R", 0, 0.0, ParameterInfo::kIsReadOnly},
    };
    // ASSERT so the loop never reads past the table.
    ASSERT_EQ(controller->getParameterCount(), 6);
    for (Steinberg::int32 index = 0; index < 6; ++index) {
        const InfoRow& row = table[index];
        ParameterInfo info{};
        ASSERT_EQ(controller->getParameterInfo(index, info), kResultTrue);
        EXPECT_EQ(info.id, row.id) << "index " << index;
        EXPECT_EQ(toAscii(info.title), row.title);
        EXPECT_EQ(toAscii(info.shortTitle), "") << row.title;
        EXPECT_EQ(toAscii(info.units), "") << row.title;
        EXPECT_EQ(info.stepCount, row.stepCount) << row.title;
        EXPECT_EQ(info.defaultNormalizedValue, row.defaultValue) << row.title;
        EXPECT_EQ(info.unitId, Steinberg::Vst::kRootUnitId) << row.title;
        EXPECT_EQ(info.flags, row.flags) << row.title;
        EXPECT_EQ(controller->getParamNormalized(row.id), row.defaultValue) << row.title;
        // Plain and normalised values are the same for every parameter, so 0.3 maps to 0.3 both
        // ways.
        EXPECT_EQ(controller->normalizedParamToPlain(row.id, 0.3), 0.3) << row.title;
        EXPECT_EQ(controller->plainParamToNormalized(row.id, 0.3), 0.3) << row.title;
    }
    ParameterInfo info{};
    // An index past the end and a negative one are both refused.
    EXPECT_EQ(controller->getParameterInfo(6, info), kResultFalse);
    EXPECT_EQ(controller->getParameterInfo(-1, info), kResultFalse);
}

TEST_F(ControllerParameters, ShowsTheTextsOfTheirOwnClasses)
{
    // 0.5 is step 32 of 64, shown as scale 5.0 with its rate.
    EXPECT_EQ(textOf(kSpeedId, 0.5), "5.0  (0.71 Hz)");
    EXPECT_EQ(textOf(kDepthId, 0.0), "SHALLOW");
    EXPECT_EQ(textOf(kModeId, 1.0), "CHORUS");
    // Between the named ends Mode shows degrees: 32/64 of 180 gives 90.
    EXPECT_EQ(textOf(kModeId, 0.5), "90 deg");
    // The meters keep the plain number text, four decimals.
    EXPECT_EQ(textOf(kInputMeterId, 0.123456), "0.1235");
    EXPECT_EQ(textOf(kOutputMeterRId, 1.0), "1.0000");
}

TEST_F(ControllerParameters, ReadsTypedTextsThroughTheParameterOfTheirId)
{
    ParamValue value = -1.0;
    HostText text = toU16("5.1");
    EXPECT_EQ(controller->getParamValueByString(kSpeedId, text.data(), value), kResultTrue);
    // "5.1" is a scale number. 5.1 / 10 x 64 = 32.64, which rounds to step 33.
    EXPECT_EQ(value, 33 / 64.0);

    text = toU16("0.5");
    EXPECT_EQ(controller->getParamValueByString(kModeId, text.data(), value), kResultTrue);
    // Mode reads a typed number as the normalised value itself, not as degrees.
    EXPECT_EQ(value, 0.5);

    text = toU16("90 deg");
    EXPECT_EQ(controller->getParamValueByString(kModeId, text.data(), value), kResultTrue);
    // The trailing " deg" is ignored, so the result is 90.0, far outside 0 to 1.
    EXPECT_EQ(value, 90.0);
    EXPECT_EQ(controller->setParamNormalized(kModeId, value), kResultTrue);
    EXPECT_EQ(controller->getParamNormalized(kModeId), 1.0); // limited on setting, as the processor would

    value = 0.77;
    // After clear, data() points to an empty text, which has no number and is refused.
    text.clear();
    EXPECT_EQ(controller->getParamValueByString(kSpeedId, text.data(), value), kResultFalse);
    // Refused calls leave value at 0.77, which is checked once after all of them.
    for (Steinberg::Vst::ParamID id : {kSpeedId, kDepthId, kModeId})
        EXPECT_EQ(controller->getParamValueByString(id, nullptr, value), kResultFalse) << "id " << id;
    EXPECT_EQ(value, 0.77);
}

TEST_F(ControllerParameters, KeepsWhatTheHostSetsWithinZeroToOne)
{
    // 10/64 is kept as it is, -0.3 is limited to 0, and a meter takes 0.25 like any other
    // parameter.
    EXPECT_EQ(controller->setParamNormalized(kSpeedId, 10 / 64.0), kResultTrue);
    EXPECT_EQ(controller->setParamNormalized(kDepthId, -0.3), kResultTrue);
    EXPECT_EQ(controller->setParamNormalized(kOutputMeterLId, 0.25), kResultTrue);
    EXPECT_EQ(controller->getParamNormalized(kSpeedId), 10 / 64.0);
    EXPECT_EQ(controller->getParamNormalized(kDepthId), 0.0);
    EXPECT_EQ(controller->getParamNormalized(kOutputMeterLId), 0.25);
    // Id 6 names no parameter.
    EXPECT_EQ(controller->setParamNormalized(6, 0.5), kResultFalse);
}

TEST_F(ControllerParameters, AnswersTheInterfacesOfAnEditController)
{
    const Steinberg::FUID* offered[] = {
        &Steinberg::Vst::IUnitInfo::iid,        &Steinberg::Vst::IEditController::iid,
        &Steinberg::Vst::IEditController2::iid, &Steinberg::IPluginBase::iid,
        &Steinberg::Vst::IConnectionPoint::iid, &Steinberg::FUnknown::iid,
    };
    for (const Steinberg::FUID* iid : offered) {
        void* object = nullptr;
        EXPECT_EQ(controller->queryInterface(*iid, &object), kResultOk);
        ASSERT_NE(object, nullptr);
        // Each successful query adds a reference; releasing it keeps the controller's count
        // balanced.
        static_cast<Steinberg::FUnknown*>(object)->release();
    }
    // The non-null start value shows that a refused query writes null.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(controller->queryInterface(Steinberg::Vst::IAudioProcessor::iid, &object),
              Steinberg::kNoInterface);
    EXPECT_EQ(object, nullptr);
}

} // namespace
} // namespace Zemlo::Testing
