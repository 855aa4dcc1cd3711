// What a careless or hostile host may hand the controller of the built module: numbers no meter
// can hold, texts that are no text, values that are not a number. The processor of the same
// module is asked what it plays, so that the controller's texts can be held against it.

#include "controllertesthost.h"
#include "hosting/factoryinstance.h"
#include "hosting/moduleloader.h"
#include "hosting/parameterchanges.h"
#include "plugin/identifiers.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

using Steinberg::int32;
using Steinberg::IPtr;
using Steinberg::kResultFalse;
using Steinberg::kResultOk;
using Steinberg::kResultTrue;
using Steinberg::Vst::ParamID;
using Steinberg::Vst::ParamValue;
using Steinberg::Vst::TChar;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr ParamID kAllIds[] = {kSpeedId, kDepthId, kModeId, kInputMeterId, kOutputMeterLId, kOutputMeterRId};
constexpr ParamID kMeterIds[] = {kInputMeterId, kOutputMeterLId, kOutputMeterRId};

// All the digits of a value, for the messages of failed checks.
std::string exactly(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

class HostileInput : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        controller = Hosting::createFromFactory<Steinberg::Vst::IEditController>(
            *module.factory(), SorvaneControllerUID.toTUID());
        component = Hosting::createFromFactory<Steinberg::Vst::IComponent>(*module.factory(),
                                                                           SorvaneProcessorUID.toTUID());
        ASSERT_TRUE(controller && component);
        processor = Steinberg::FUnknownPtr<Steinberg::Vst::IAudioProcessor>(component);
        ASSERT_TRUE(processor);
        ASSERT_EQ(controller->initialize(&hostContext), kResultOk);
        ASSERT_EQ(component->initialize(&hostContext), kResultOk);
    }

    void TearDown() override
    {
        if (controller)
            controller->terminate();
        if (component)
            component->terminate();
    }

    // The text the controller shows for `value`, checked to end within the host's 128 units: the
    // buffer goes on past them, filled with a mark that must stay untouched.
    std::string textOf(ParamID id, ParamValue value)
    {
        constexpr TChar kMark = 0x55AA;
        std::vector<TChar> buffer(256, kMark);
        EXPECT_EQ(controller->getParamStringByValue(id, value, buffer.data()), kResultTrue);
        const auto end = std::find(buffer.begin(), buffer.begin() + 128, TChar{0});
        EXPECT_NE(end, buffer.begin() + 128) << "no terminator within 128 units";
        EXPECT_TRUE(std::all_of(buffer.begin() + 128, buffer.end(), [](TChar c) { return c == kMark; }))
            << "written past 128 units";
        return std::string(buffer.begin(), end);
    }

    // The step the processor plays once a block has brought it `value`, as its saved state shows it.
    int32 playedStep(ParamID id, ParamValue value)
    {
        Hosting::ParameterChanges changes;
        changes.addQueue(id)->add(0, value);
        Steinberg::Vst::ProcessData data{};
        data.processMode = Steinberg::Vst::kRealtime;
        data.symbolicSampleSize = Steinberg::Vst::kSample32;
        data.inputParameterChanges = &changes;
        EXPECT_EQ(processor->process(data), kResultOk);

        IPtr<Steinberg::MemoryStream> saved = Steinberg::owned(new Steinberg::MemoryStream);
        EXPECT_EQ(component->getState(saved), kResultOk);
        EXPECT_EQ(saved->getSize(), 20);
        return decodeField(saved->getData(), 2 + id); // after the version and the position count
    }

    Hosting::ModuleLoader module{SORVANE_BUNDLE};
    Steinberg::Vst::HostApplication hostContext;
    IPtr<Steinberg::Vst::IEditController> controller;
    IPtr<Steinberg::Vst::IComponent> component;
    IPtr<Steinberg::Vst::IAudioProcessor> processor;
};

TEST_F(HostileInput, MeterTextsFitTheHostsBufferForEveryNumber)
{
    struct Row
    {
        ParamValue value;
        const char* text;
    };
    const Row rows[] = {
        // Ordinary values keep the plain four-decimal text.
        {0.0, "0.0000"},
        {0.123456, "0.1235"},
        {0.5, "0.5000"},
        {static_cast<float>(72.0 / 84.0), "0.8571"},
        {1.0, "1.0000"},
        {-0.3, "-0.3000"},
        {1e99,
         "999999999999999967336168804116691273849533185806555472917961779471295845921727862608739868455469056"
         ".0000"},
        // Beyond that the digits would run past 128 units.
        {1e100, "1.0000e+100"},
        {1e122, "1.0000e+122"},
        {-1e300, "-1.0000e+300"},
        {std::numeric_limits<double>::max(), "1.7977e+308"},
        {-std::numeric_limits<double>::max(), "-1.7977e+308"},
        {kInf, "inf"},
        {-kInf, "-inf"},
    };
    for (ParamID id : kMeterIds) {
        for (const Row& row : rows)
            EXPECT_EQ(textOf(id, row.value), row.text) << "id " << id << ", value " << exactly(row.value);
        // The C library spells not-a-number its own way; it must only fit.
        EXPECT_NE(textOf(id, kNaN).find("nan"), std::string::npos);
        EXPECT_NE(textOf(id, -kNaN).find("nan"), std::string::npos);
    }
}

// A null text, and texts that are not valid UTF-16, are refused by every parameter, with no crash
// and no exception leaving the module; the value handed in stays as it was.
TEST_F(HostileInput, TypedTextsThatAreNoTextAreRefusedByEveryParameter)
{
    const TChar strayLow[] = {u'0', u'.', u'5', 0xDC00, 0};
    const TChar loneHigh[] = {u'0', u'.', u'5', 0xD800, 0};
    const TChar highAtStart[] = {0xD800, u'1', 0};
    for (ParamID id : kAllIds) {
        for (const TChar* text : {static_cast<const TChar*>(nullptr), strayLow, loneHigh, highAtStart}) {
            ParamValue value = 0.77;
            std::vector<TChar> copy;
            if (text)
                copy.assign(text, text + std::char_traits<TChar>::length(text) + 1);
            EXPECT_EQ(controller->getParamValueByString(id, text ? copy.data() : nullptr, value),
                      kResultFalse)
                << "id " << id;
            EXPECT_EQ(value, 0.77) << "id " << id;
        }
    }
}

TEST_F(HostileInput, MetersReadATypedNumberAsTheirValue)
{
    for (ParamID id : kMeterIds) {
        ParamValue value = -1.0;
        HostText text = toU16(" 0.25 dB");
        EXPECT_EQ(controller->getParamValueByString(id, text.data(), value), kResultTrue);
        EXPECT_EQ(value, 0.25);
    }
}

// Not-a-number is taken as the processor takes it: step 0 for Speed, Depth and Mode, silence for a
// meter. So the controller never holds a value the processor would not play.
TEST_F(HostileInput, NotANumberBecomesZeroAsTheProcessorPlaysIt)
{
    for (ParamID id : kAllIds) {
        for (ParamValue nan : {kNaN, -kNaN}) {
            ASSERT_EQ(controller->setParamNormalized(id, 0.5), kResultTrue);
            EXPECT_EQ(controller->setParamNormalized(id, nan), kResultTrue) << "id " << id;
            EXPECT_EQ(controller->getParamNormalized(id), 0.0) << "id " << id;
        }
    }
    for (ParamID id : {kSpeedId, kDepthId, kModeId})
        EXPECT_EQ(playedStep(id, kNaN), 0) << "id " << id;
}

// Each value's text names the step the processor plays for that value: the text of a value equals
// the text of the step played, at every place where the step changes and for values no host
// should send.
TEST_F(HostileInput, ValueTextsNameTheStepThatIsPlayed)
{
    std::vector<ParamValue> values = {0.0,
                                      1.0,
                                      -0.3,
                                      1.7,
                                      -1e300,
                                      1e300,
                                      -kInf,
                                      kInf,
                                      kNaN,
                                      -kNaN,
                                      std::numeric_limits<double>::denorm_min()};
    for (int32 step = 0; step < 64; ++step) {
        const double change = (step + 0.5) / 64;
        values.push_back(change);
        values.push_back(std::nextafter(change, 0.0));
        values.push_back(std::nextafter(change, 1.0));
    }
    // Depth changes at 0.5, where v + 0.5 rounds up to 1.0 from the value just below 0.5.
    double below = 0.5;
    double above = 0.5;
    for (int i = 0; i < 4; ++i) {
        values.push_back(below = std::nextafter(below, 0.0));
        values.push_back(above = std::nextafter(above, 1.0));
    }

    struct Scale
    {
        ParamID id;
        int32 topStep;
    };
    for (const Scale scale : {Scale{kSpeedId, 64}, Scale{kDepthId, 1}, Scale{kModeId, 64}}) {
        for (ParamValue value : values) {
            const int32 step = playedStep(scale.id, value);
            ASSERT_GE(step, 0);
            ASSERT_LE(step, scale.topStep);
            EXPECT_EQ(textOf(scale.id, value), textOf(scale.id, static_cast<double>(step) / scale.topStep))
                << "id " << scale.id << ", value " << exactly(value) << " plays step " << step;
        }
    }
}

} // namespace
} // namespace Zemlo::Testing
