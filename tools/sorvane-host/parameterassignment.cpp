/*
 * Turns a TITLE=VALUE assignment into a parameter ID and a normalised value by asking the
 * controller. The title is matched without regard to case against each parameter's title. The
 * value is then tried in turn: as a normalised number with a trailing n, as a plain number in the
 * parameter's typed range that is handed to the plug-in's own string parser, and as the text shown
 * for one of the parameter's steps. A refusal throws std::runtime_error, and its message lists
 * what would have been accepted, built from the same controller queries.
 */
#include "parameterassignment.h"

#include "controller/speedscale.h"
#include "plugin/identifiers.h"
#include "quotedtext.h"
#include "utf16text.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

using namespace Steinberg;

namespace Zemlo::Host {

namespace {

// Titles are fixed arrays of 128 UTF-16 units, and toUtf8 is given that bound.
std::string titleOf(const Vst::ParameterInfo& info)
{
    return toUtf8(info.title, 128);
}

std::string knownTitles(Vst::IEditController& controller)
{
    std::string titles;
    const int32 count = controller.getParameterCount();
    for (int32 i = 0; i < count; ++i) {
        Vst::ParameterInfo info{};
        if (controller.getParameterInfo(i, info) != kResultOk)
            continue;
        // Parameters whose info cannot be read are left out, so the list names only titles that
        // the search below can match.
        titles += (titles.empty() ? "" : ", ") + titleOf(info);
    }
    return titles;
}

Vst::ParameterInfo findParameter(Vst::IEditController& controller, const std::string& title)
{
    const int32 count = controller.getParameterCount();
    for (int32 i = 0; i < count; ++i) {
        Vst::ParameterInfo info{};
        // The first match in index order wins, so of two titles that differ only in case, the one
        // at the lower index is chosen.
        if (controller.getParameterInfo(i, info) == kResultOk && equalsIgnoringCase(titleOf(info), title))
            return info;
    }
    throw std::runtime_error("no parameter titled " + quoted(title) + " (the parameters are "
                             + knownTitles(controller) + ")");
}

bool isNormalised(Vst::ParamValue value)
{
    // NaN and the infinities fail here, so a value that passes can be sent as normalised.
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

// The numbers that the plug-in reads as typed values: Speed on its 0 to 10 scale, the others as
// normalised values. The plug-in limits what lies beyond; the host refuses it instead.
struct TypedRange
{
    double lowest;
    double highest;
};

TypedRange typedRangeOf(Vst::ParamID id)
{
    // Only kSpeedId is typed on its 0 to kSpeedScaleTop scale; every other ID is typed from 0 to
    // 1.
    return id == kSpeedId ? TypedRange{0.0, kSpeedScaleTop} : TypedRange{0.0, 1.0};
}

// A decimal number and nothing else: digits with an optional sign, point and exponent. No blanks,
// no hexadecimal, no inf or nan. An exponent too large gives an infinity, which no range holds.
std::optional<double> decimalNumber(const std::string& text)
{
    // The character filter runs before strtod so that strtod never gets leading blanks, "inf",
    // "nan" or hexadecimal. A text such as "1-2" passes the filter, but strtod stops at the "-"
    // and the end check below refuses it.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

// "0.25n": the whole text but its trailing n must be a decimal number.
std::optional<Vst::ParamValue> normalisedNumber(const std::string& text)
{
    // At least one character must come before the n, so "n" alone is not read as a normalised
    // value; "0.25n" gives 0.25.
    if (text.size() < 2 || (text.back() != 'n' && text.back() != 'N'))
        return std::nullopt;
    return decimalNumber(text.substr(0, text.size() - 1));
}

// The plug-in's reading of a number from the parameter's typed range.
Vst::ParamValue readByController(Vst::IEditController& controller, const Vst::ParameterInfo& info,
                                 const std::string& number)
{
    std::u16string wide;
    // String128 holds 128 units including the terminator, so at most 127 fit. The buffer is
    // zeroed, so the copy stays terminated.
    if (!toUtf16(number, wide) || wide.size() >= 128)
        throw std::runtime_error("the value " + quoted(number) + " is too long");
    Vst::String128 buffer{};
    wide.copy(reinterpret_cast<char16_t*>(buffer), wide.size());
    Vst::ParamValue value = 0.0;
    // A successful parse whose result lies outside 0 to 1 is refused as well, so only a normalised
    // value leaves this function.
    if (controller.getParamValueByString(info.id, buffer, value) != kResultOk || !isNormalised(value))
        throw std::runtime_error("the plug-in does not read " + quoted(number) + " as a value of "
                                 + titleOf(info));
    return value;
}

std::string valueText(Vst::IEditController& controller, Vst::ParamID id, Vst::ParamValue value)
{
    Vst::String128 text{};
    // A failed lookup gives an empty text, which never matches, because an empty value is refused
    // before any lookup.
    if (controller.getParamStringByValue(id, value, text) != kResultOk)
        return {};
    return toUtf8(text, 128);
}

std::string firstWord(const std::string& text)
{
    // Cuts the text at its first space or tab; a text with neither is returned whole.
    return text.substr(0, text.find_first_of(" \t"));
}

std::optional<Vst::ParamValue> matchStepText(Vst::IEditController& controller, const Vst::ParameterInfo& info,
                                             const std::string& text)
{
    // Steps run from 0 to stepCount inclusive, each at step / stepCount: with stepCount 4 the
    // values tried are 0, 0.25, 0.5, 0.75 and 1. A continuous parameter (stepCount 0) has no step
    // texts and matches nothing.
    for (int32 step = 0; step <= info.stepCount && info.stepCount > 0; ++step) {
        const Vst::ParamValue value = static_cast<double>(step) / info.stepCount;
        const std::string shown = valueText(controller, info.id, value);
        // The whole text and its first word are both compared, so "45" matches "45 deg".
        if (equalsIgnoringCase(shown, text) || equalsIgnoringCase(firstWord(shown), text))
            return value;
    }
    return std::nullopt;
}

std::string numberText(double value)
{
    std::string text = std::to_string(value);
    // to_string prints six decimals, and the trailing zeros and then a bare point are removed:
    // 10.000000 gives "10", 0.500000 gives "0.5" and 0.000000 gives "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// What a value of the parameter may be, for the error that refuses another.
std::string validValues(Vst::IEditController& controller, const Vst::ParameterInfo& info)
{
    const TypedRange range = typedRangeOf(info.id);
    std::string valid
        = "a number from " + numberText(range.lowest) + " to " + numberText(range.highest) + ", ";
    const std::string first = quoted(valueText(controller, info.id, 0.0));
    const std::string last = quoted(valueText(controller, info.id, 1.0));
    // A switch (one step) is offered as its two texts, and a longer list as its first and last
    // text.
    if (info.stepCount == 1)
        valid += "the value text " + first + " or " + last + ", ";
    else if (info.stepCount > 1)
        valid += "a value text from " + first + " to " + last + " or its first word, ";
    return valid + "or a normalised value from 0n to 1n";
}

Vst::ParamValue readValue(Vst::IEditController& controller, const Vst::ParameterInfo& info,
                          const std::string& text)
{
    const std::string title = titleOf(info);
    if (const auto normalised = normalisedNumber(text)) {
        // An n-suffixed number outside 0 to 1 is refused at once and is not tried as a step text.
        if (!isNormalised(*normalised))
            throw std::runtime_error("the normalised value " + quoted(text) + " for " + title
                                     + " is outside 0 to 1");
        return *normalised;
    }
    if (const auto number = decimalNumber(text)) {
        const TypedRange range = typedRangeOf(info.id);
        // A number in range is parsed by the plug-in from the original text, so the plug-in's own
        // conversion applies: for Speed, "5" is read on the 0 to 10 scale.
        if (*number >= range.lowest && *number <= range.highest)
            return readByController(controller, info, text);
    }
    // A number beyond the typed range may still be a value text's first word ("45" of "45 deg").
    if (const auto step = matchStepText(controller, info, text))
        return *step;
    throw std::runtime_error(quoted(text) + " is no value of " + title + " (give "
                             + validValues(controller, info) + ")");
}

} // namespace

ParameterSetting resolveAssignment(Vst::IEditController& controller, const std::string& assignment)
{
    const auto equals = assignment.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error(quoted(assignment) + " is not of the form TITLE=VALUE");
    // Blanks around the title and the value are trimmed. Only the first '=' splits the text, so
    // the value may itself contain '='.
    const std::string title = trimmed(assignment.substr(0, equals));
    const std::string text = trimmed(assignment.substr(equals + 1));
    if (text.empty())
        throw std::runtime_error(quoted(assignment) + " gives no value");

    const Vst::ParameterInfo info = findParameter(controller, title);
    // A read-only parameter is refused before its value is read, so its value texts are never
    // queried.
    if ((info.flags & Vst::ParameterInfo::kIsReadOnly) != 0)
        throw std::runtime_error("the parameter " + title + " is read-only");
    return {info.id, readValue(controller, info, text)};
}

} // namespace Zemlo::Host
