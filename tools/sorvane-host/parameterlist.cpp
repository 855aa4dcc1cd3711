/*
 * Prints one table row per parameter the controller reports: ID, title, raw flag number, flag
 * names, step count and the text of the current value. Each row is formatted into a fixed line
 * buffer with snprintf so the columns line up. Parameters whose info cannot be read are skipped.
 */
#include "parameterlist.h"

#include "utf16text.h"

#include <cstdio>
#include <string>

using namespace Steinberg;

namespace Zemlo::Host {

namespace {

std::string flagNames(int32 flags)
{
    struct Name
    {
        int32 flag;
        const char* name;
    };
    // Seven flags are named here; any other set bit shows only in the raw number column.
    static const Name names[] = {
        {Vst::ParameterInfo::kCanAutomate, "automatable"},
        {Vst::ParameterInfo::kIsReadOnly, "read-only"},
        {Vst::ParameterInfo::kIsWrapAround, "wrap-around"},
        {Vst::ParameterInfo::kIsList, "list"},
        {Vst::ParameterInfo::kIsHidden, "hidden"},
        {Vst::ParameterInfo::kIsProgramChange, "program-change"},
        {Vst::ParameterInfo::kIsBypass, "bypass"},
    };
    std::string text;
    for (const Name& name : names) {
        if ((flags & name.flag) != 0)
            text += (text.empty() ? "" : ",") + std::string(name.name);
    }
    // A parameter with none of these flags shows "-", so the column is never blank.
    return text.empty() ? "-" : text;
}

std::string currentValueText(Vst::IEditController& controller, Vst::ParamID id)
{
    Vst::String128 text{};
    // The value is read from the controller each time it is printed, and a failed conversion
    // prints "?".
    if (controller.getParamStringByValue(id, controller.getParamNormalized(id), text) != kResultOk)
        return "?";
    return toUtf8(text, 128);
}

} // namespace

void printParameterList(Vst::IEditController& controller, std::ostream& out)
{
    char line[512];
    // The empty fourth column sits above the flag names, while the "Flags" header covers the
    // number column.
    std::snprintf(line, sizeof(line), "%4s  %-16s  %-5s %-22s  %5s  %s\n", "ID", "Title", "Flags", "",
                  "Steps", "Value");
    out << line;
    const int32 count = controller.getParameterCount();
    for (int32 i = 0; i < count; ++i) {
        Vst::ParameterInfo info{};
        if (controller.getParameterInfo(i, info) != kResultOk)
            continue;
        // snprintf cuts a row longer than 511 characters rather than overflowing; a title longer
        // than 16 characters widens its column instead of being cut.
        std::snprintf(line, sizeof(line), "%4u  %-16s  %-5d %-22s  %5d  %s\n", static_cast<unsigned>(info.id),
                      toUtf8(info.title, 128).c_str(), static_cast<int>(info.flags),
                      flagNames(info.flags).c_str(), static_cast<int>(info.stepCount),
                      currentValueText(controller, info.id).c_str());
        out << line;
    }
}

} // namespace Zemlo::Host
