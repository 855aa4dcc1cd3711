#pragma once

// "TITLE=VALUE" from the command line or an automation file, turned into a parameter ID and a
// normalised value with the controller's help.
//
// VALUE is one of
// - a normalised value: a decimal number from 0 to 1 with a trailing n ("0.25n");
// - a decimal number in the range that the plug-in reads typed values in (Speed 0 to 10, the
//   others 0 to 1), read by the plug-in (getParamValueByString);
// - a value text of one of the parameter's steps, whole ("DEEP", "45 deg") or its first word
//   ("45", "5.0"), letters in any case.
// Anything else is refused, also a number that the plug-in would limit to its range.

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <string>

namespace Zemlo::Host {

struct ParameterSetting
{
    Steinberg::Vst::ParamID id;
    Steinberg::Vst::ParamValue value;
};

// Throws std::runtime_error with a one-line reason: no '=', an unknown or read-only title, or
// a value that is none of the above (the reason then says what the values are).
ParameterSetting resolveAssignment(Steinberg::Vst::IEditController& controller,
                                   const std::string& assignment);

} // namespace Zemlo::Host
