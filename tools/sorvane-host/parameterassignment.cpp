#include "parameterassignment.h"

#include "utf16text.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

using namespace Steinberg;

namespace Zemlo::Host {

namespace {

std::string titleOf(const Vst::ParameterInfo& info)
{
    return toUtf8(info.title, 128);
}

std::string knownTitles(Vst::IEditController& controller)
{
    std::string titles;
    const int32 count = controller.getParameterCount();
    for (int32 i = 0; i < count; ++i)
    {
        Vst::ParameterInfo info {};
        if (controller.getParameterInfo(i, info) != kResultOk)
            continue;
        titles += (titles.empty() ? "" : ", ") + titleOf(info);
    }
    return titles;
}

Vst::ParameterInfo findParameter(Vst::IEditController& controller, const std::string& title)
{
    const int32 count = controller.getParameterCount();
    for (int32 i = 0; i < count; ++i)
    {
        Vst::ParameterInfo info {};
        if (controller.getParameterInfo(i, info) == kResultOk && equalsIgnoringCase(titleOf(info), title))
            return info;
    }
    throw std::runtime_error("no parameter titled '" + title + "' (the parameters are " + knownTitles(controller) +
                             ")");
}

bool isNormalised(Vst::ParamValue value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 1.0;
}

// "0.25n": the whole text but its trailing n must be a number.
std::optional<Vst::ParamValue> normalisedNumber(const std::string& text)
{
    if (text.size() < 2 || (text.back() != 'n' && text.back() != 'N'))
        return std::nullopt;
    const std::string number = text.substr(0, text.size() - 1);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || *end != '\0')
        return std::nullopt;
    return value;
}

std::optional<Vst::ParamValue> readByController(Vst::IEditController& controller, Vst::ParamID id,
                                                const std::string& text)
{
    std::u16string wide;
    if (!toUtf16(text, wide))
        throw std::runtime_error("the value '" + text + "' is not valid UTF-8");
    if (wide.size() >= 128)
        throw std::runtime_error("the value '" + text + "' is too long");
    Vst::String128 buffer {};
    wide.copy(reinterpret_cast<char16_t*>(buffer), wide.size());
    Vst::ParamValue value = 0.0;
    if (controller.getParamValueByString(id, buffer, value) != kResultOk || !isNormalised(value))
        return std::nullopt;
    return value;
}

std::string valueText(Vst::IEditController& controller, Vst::ParamID id, Vst::ParamValue value)
{
    Vst::String128 text {};
    if (controller.getParamStringByValue(id, value, text) != kResultOk)
        return {};
    return toUtf8(text, 128);
}

std::string firstWord(const std::string& text)
{
    return text.substr(0, text.find_first_of(" \t"));
}

std::optional<Vst::ParamValue> matchStepText(Vst::IEditController& controller, const Vst::ParameterInfo& info,
                                             const std::string& text)
{
    for (int32 step = 0; step <= info.stepCount && info.stepCount > 0; ++step)
    {
        const Vst::ParamValue value = static_cast<double>(step) / info.stepCount;
        const std::string shown = valueText(controller, info.id, value);
        if (equalsIgnoringCase(shown, text) || equalsIgnoringCase(firstWord(shown), text))
            return value;
    }
    return std::nullopt;
}

Vst::ParamValue readValue(Vst::IEditController& controller, const Vst::ParameterInfo& info, const std::string& text)
{
    const std::string title = titleOf(info);
    if (const auto normalised = normalisedNumber(text))
    {
        if (!isNormalised(*normalised))
            throw std::runtime_error("the normalised value '" + text + "' for " + title + " is outside 0 to 1");
        return *normalised;
    }
    if (const auto typed = readByController(controller, info.id, text))
        return *typed;
    if (const auto step = matchStepText(controller, info, text))
        return *step;
    throw std::runtime_error("'" + text + "' is no value of " + title + " (examples: '" +
                             valueText(controller, info.id, 0.0) + "', '" + valueText(controller, info.id, 1.0) +
                             "', or a normalised value such as 0.5n)");
}

} // namespace

ParameterSetting resolveAssignment(Vst::IEditController& controller, const std::string& assignment)
{
    const auto equals = assignment.find('=');
    if (equals == std::string::npos)
        throw std::runtime_error("'" + assignment + "' is not of the form TITLE=VALUE");
    const std::string title = trimmed(assignment.substr(0, equals));
    const std::string text = trimmed(assignment.substr(equals + 1));
    if (text.empty())
        throw std::runtime_error("'" + assignment + "' gives no value");

    const Vst::ParameterInfo info = findParameter(controller, title);
    if ((info.flags & Vst::ParameterInfo::kIsReadOnly) != 0)
        throw std::runtime_error("the parameter " + title + " is read-only");
    return {info.id, readValue(controller, info, text)};
}

} // namespace Zemlo::Host
