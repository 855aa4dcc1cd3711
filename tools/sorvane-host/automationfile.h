#pragma once

// Time-stamped parameter changes for a render, read from a text file with one change a line:
//
//     SECONDS TITLE=VALUE        e.g.  2.5 Speed=7.5   or   4 Mode=45 deg
//
// SECONDS is the time from the start of the file (a number of 0 or more); TITLE=VALUE is read as
// a --set assignment. Blank lines and lines that begin with # are skipped.

#include "parameterassignment.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <string>
#include <vector>

namespace Zemlo::Host {

struct AutomationEvent
{
    Steinberg::int64 samplePosition;
    ParameterSetting setting;
};

// The events in the order of their positions (events at the same position in file order).
// Throws std::runtime_error naming the file and line of the first fault.
std::vector<AutomationEvent>
readAutomationFile(const std::string& path, Steinberg::Vst::IEditController& controller, double sampleRate);

} // namespace Zemlo::Host
