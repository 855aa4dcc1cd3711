#pragma once

// Makers of the parameter objects for Speed, Depth, Mode and the meters. The classes themselves stay private
// to their source files; each maker answers a new object whose info is still blank (the
// controller fills in title, ID, step count, default and flags) and which carries one reference,
// the one the parameter container takes over.

#include "public.sdk/source/vst/vstparameters.h"

namespace Zemlo {

// Speed: shows the 0 to 10 scale with the LFO rate, and reads a typed scale number.
Steinberg::Vst::Parameter* makeScaleParameter();

// Depth: shows "SHALLOW" or "DEEP".
Steinberg::Vst::Parameter* makeDepthParameter();

// Mode: shows "VIB", the right LFO's phase offset in degrees, or "CHORUS".
Steinberg::Vst::Parameter* makeModeParameter();

// A meter: shows the SDK's plain number text, four decimals, and reads a typed number.
Steinberg::Vst::Parameter* makeMeterParameter();

} // namespace Zemlo
