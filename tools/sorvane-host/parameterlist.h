#pragma once

// The controller's parameters as a table: ID, title, flags, step count and the current value's
// text.

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <ostream>

namespace Zemlo::Host {

void printParameterList(Steinberg::Vst::IEditController& controller, std::ostream& out);

} // namespace Zemlo::Host
