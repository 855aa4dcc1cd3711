#pragma once

// What sorvane-host does with its options: load the bundle, make the plug-in, apply a stored
// state and the settings, render, save the state and list the parameters.

#include "commandline.h"

#include <ostream>

namespace Zemlo::Host {

// Reports on `out` and warns on `warnings`, a line each. Throws std::runtime_error (one line) for
// anything that stops the job, before writing any file when the files named clash.
void runHost(const HostOptions& options, std::ostream& out, std::ostream& warnings);

} // namespace Zemlo::Host
