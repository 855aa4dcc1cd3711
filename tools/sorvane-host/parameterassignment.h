#pragma once

// "TITLE=VALUE" from the command line or an automation file, turned into a parameter ID and a
// normalised value with the controller's help.
//
// VALUE is either a normalised value, a number from 0 to 1 with a trailing n ("0.25n"), or a
// text, which is read the way the plug-in reads typed values (getParamValueByString) and, when
// that gives no value from 0 to 1, matched against the value texts of the parameter's steps,
// whole ("DEEP", "45 deg") or by their first word ("45", "5.0"), letters in any case.

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <string>

namespace Zemlo::Host {

struct ParameterSetting
{
    Steinberg::Vst::ParamID id;
    Steinberg::Vst::ParamValue value;
};

// Throws std::runtime_error with a one-line reason: no '=', an unknown or read-only title, or
// a value that does not parse.
ParameterSetting resolveAssignment(Steinberg::Vst::IEditController& controller, const std::string& assignment);

} // namespace Zemlo::Host
