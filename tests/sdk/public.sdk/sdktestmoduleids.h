/*
 * Declares the two class IDs that the test module's factory registers and that the loader tests
 * look up.
 */
#pragma once

#include "pluginterfaces/base/funknown.h"

namespace Zemlo::Testing {

static const Steinberg::FUID JournalClassUID(0x1E0A5C37, 0x92B44D61, 0x8F3A0C25, 0x6D7B4E19);
static const Steinberg::FUID ModulePathClassUID(0x7C2F9A04, 0x3B1E4E8D, 0xA65D27F0, 0x0C94B3E2);

} // namespace Zemlo::Testing
