// The value texts of Speed, Depth and Mode, and how Speed reads a typed number, tested on the
// parameter objects themselves.

#include "controller/chorusparameters.h"
#include "controllertesthost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Zemlo::Testing {
namespace {

using Steinberg::IPtr;
using Steinberg::owned;
using Steinberg::Vst::Parameter;
using Steinberg::Vst::ParamValue;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string textOf(const Parameter& parameter, ParamValue value)
{
    Steinberg::Vst::String128 text{};
    parameter.toString(value, text);
    return toAscii(text);
}

// The largest value whose position v x 64 + 0.5 still lies below that of `value`.
double justBelowPositionOf(double value)
{
    const double position = value * 64 + 0.5;
    double below = std::nextafter(value, 0.0);
    while (below * 64 + 0.5 >= position)
        below = std::nextafter(below, 0.0);
    return below;
}

struct TextRow
{
    double value;
    const char* text;
};

TEST(ScaleParameterText, ShowsTheScaleValueAndTheRateOfTheStepPlayed)
{
    const IPtr<Parameter> speed = owned(makeScaleParameter());
    const TextRow rows[] = {
        {0.0, "0.0  (0.05 Hz)"},
        {1 / 64.0, "0.2  (0.05 Hz)"},
        {8 / 64.0, "1.2  (0.10 Hz)"},
        {24 / 64.0, "3.8  (0.36 Hz)"},
        {0.5, "5.0  (0.71 Hz)"},
        {40 / 64.0, "6.2  (1.37 Hz)"},
        {56 / 64.0, "8.8  (5.16 Hz)"},
        {63 / 64.0, "9.8  (9.21 Hz)"},
        {1.0, "10.0  (10.00 Hz)"},
        // Between steps the text follows the processor's rounding to the nearest step.
        {32.49 / 64, "5.0  (0.71 Hz)"},
        {32.5 / 64, "5.2  (0.77 Hz)"},
        // Out of range and not-a-number: the ends of the range, as the processor plays them.
        {-0.3, "0.0  (0.05 Hz)"},
        {1.7, "10.0  (10.00 Hz)"},
        {kNaN, "0.0  (0.05 Hz)"},
        {-1e300, "0.0  (0.05 Hz)"},
        {1e300, "10.0  (10.00 Hz)"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(textOf(*speed, row.value), row.text) << "value " << row.value;
}

// Deep where the processor's v + 0.5 reaches 1, which in double precision happens already at the
// value just below 0.5.
TEST(DepthParameterText, IsDeepFromOneHalfUp)
{
    const IPtr<Parameter> depth = owned(makeDepthParameter());
    const double justBelowHalf = std::nextafter(0.5, 0.0);
    const TextRow rows[] = {
        {0.0, "SHALLOW"},        {0.49, "SHALLOW"}, {std::nextafter(justBelowHalf, 0.0), "SHALLOW"},
        {justBelowHalf, "DEEP"}, {0.5, "DEEP"},     {1.0, "DEEP"},
        {-0.3, "SHALLOW"},       {1.7, "DEEP"},     {kNaN, "SHALLOW"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(textOf(*depth, row.value), row.text) << "value " << row.value;
}

TEST(ModeParameterText, NamesTheEndsAndShowsWholeDegreesBetween)
{
    const IPtr<Parameter> mode = owned(makeModeParameter());
    const TextRow rows[] = {
        {0.0, "VIB"},          {1 / 64.0, "3 deg"}, {2 / 64.0, "6 deg"},    {8 / 64.0, "23 deg"},
        {16 / 64.0, "45 deg"}, {0.5, "90 deg"},     {48 / 64.0, "135 deg"}, {63 / 64.0, "177 deg"},
        {1.0, "CHORUS"},       {-0.3, "VIB"},       {1.7, "CHORUS"},        {kNaN, "VIB"},
    };
    for (const TextRow& row : rows)
        EXPECT_EQ(textOf(*mode, row.value), row.text) << "value " << row.value;
}

TEST(ModeParameterText, ChangesExactlyWhereTheProcessorChangesStep)
{
    const IPtr<Parameter> mode = owned(makeModeParameter());
    EXPECT_EQ(textOf(*mode, justBelowPositionOf(1 / 128.0)), "VIB");
    EXPECT_EQ(textOf(*mode, 1 / 128.0), "3 deg");
    EXPECT_EQ(textOf(*mode, justBelowPositionOf(127 / 128.0)), "177 deg");
    EXPECT_EQ(textOf(*mode, 127 / 128.0), "CHORUS");
}

struct TypedRow
{
    const char* text;
    double expected;
};

TEST(ScaleParameterTyping, SnapsATypedScaleNumberToTheNearestStep)
{
    const IPtr<Parameter> speed = owned(makeScaleParameter());
    const TypedRow rows[] = {
        {"5", 0.5},
        {"5.1", 33 / 64.0},
        {"0.078125", 0.0}, // half-way between steps 0 and 1: the lower one wins
        {"0.08", 1 / 64.0},
        {"12", 1.0},
        {"-1", 0.0},
        {"1e40", 1.0},
        {"1e999", 1.0}, // reads as infinity
        {"-1e999", 0.0},
        {"nan", 0.0},
        {"  7.5", 48 / 64.0},
        {"5.0  (0.71 Hz)", 0.5}, // a pasted value text reads as its scale number
        {"0.71 Hz", 5 / 64.0},   // the scale, not hertz
    };
    for (const TypedRow& row : rows) {
        ParamValue value = -1.0;
        const HostText text = toU16(row.text);
        EXPECT_TRUE(speed->fromString(text.c_str(), value)) << row.text;
        EXPECT_EQ(value, row.expected) << row.text;
    }
}

// The same on every platform, although the SDK's reader on Windows reports a text that begins
// with no number as read.
TEST(TypedText, WithoutANumberIsRefusedAndLeavesTheValue)
{
    const IPtr<Parameter> parameters[] = {owned(makeScaleParameter()), owned(makeDepthParameter()),
                                          owned(makeModeParameter()), owned(makeMeterParameter())};
    for (const IPtr<Parameter>& parameter : parameters) {
        for (const char* typed : {"", "   ", "abc", "-", " deg 5"}) {
            ParamValue value = 0.77;
            const HostText text = toU16(typed);
            EXPECT_FALSE(parameter->fromString(text.c_str(), value)) << '"' << typed << '"';
            EXPECT_EQ(value, 0.77) << '"' << typed << '"';
        }
        ParamValue value = 0.77;
        EXPECT_FALSE(parameter->fromString(nullptr, value));
        EXPECT_EQ(value, 0.77);
    }
}

// Texts that are not valid UTF-16 (a stray low surrogate, a high surrogate without its partner)
// are refused on every platform and throw nothing to the host; a proper surrogate pair after the
// number is read like any other trailing character.
TEST(TypedText, ThatIsNotValidUtf16IsRefusedOnEveryPlatform)
{
    const Steinberg::Vst::TChar strayLow[] = {u'5', 0xDC00, u'1', 0};
    const Steinberg::Vst::TChar loneHigh[] = {u'5', 0xD800, 0};
    const Steinberg::Vst::TChar pair[] = {u'5', 0xD83C, 0xDFB8, 0};
    const IPtr<Parameter> parameters[]
        = {owned(makeScaleParameter()), owned(makeDepthParameter()), owned(makeModeParameter())};
    for (const IPtr<Parameter>& parameter : parameters) {
        for (const Steinberg::Vst::TChar* invalid : {strayLow, loneHigh}) {
            ParamValue value = 0.77;
            EXPECT_FALSE(parameter->fromString(invalid, value));
            EXPECT_EQ(value, 0.77);
        }
        ParamValue value = 0.77;
        EXPECT_TRUE(parameter->fromString(pair, value));
    }
}

TEST(ScaleParameterTyping, ReadsEveryStepsOwnTextBackAsThatStep)
{
    const IPtr<Parameter> speed = owned(makeScaleParameter());
    for (int step = 0; step <= 64; ++step) {
        Steinberg::Vst::String128 text{};
        speed->toString(step / 64.0, text);
        ParamValue value = -1.0;
        ASSERT_TRUE(speed->fromString(text, value)) << "step " << step;
        EXPECT_EQ(value, step / 64.0) << "step " << step << ", text " << toAscii(text);
    }
}

// Depth and Mode read a typed number as the normalised value itself, neither limited nor
// snapped, and refuse a null text rather than reading through it.
TEST(DepthAndModeTyping, ReadTheNormalisedValueItself)
{
    const IPtr<Parameter> depth = owned(makeDepthParameter());
    const IPtr<Parameter> mode = owned(makeModeParameter());
    for (const Parameter* parameter : {depth.get(), mode.get()}) {
        const TypedRow rows[] = {{"1", 1.0}, {"0.5", 0.5}, {"0.3", 0.3}, {"90 deg", 90.0}};
        for (const TypedRow& row : rows) {
            ParamValue value = -1.0;
            const HostText text = toU16(row.text);
            EXPECT_TRUE(parameter->fromString(text.c_str(), value)) << row.text;
            EXPECT_EQ(value, row.expected) << row.text;
        }
        ParamValue value = 0.77;
        EXPECT_FALSE(parameter->fromString(nullptr, value));
        const HostText empty;
        EXPECT_FALSE(parameter->fromString(empty.c_str(), value));
        EXPECT_EQ(value, 0.77);
    }
}

} // namespace
} // namespace Zemlo::Testing
