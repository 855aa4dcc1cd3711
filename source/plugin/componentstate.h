#pragma once

// The component state record: five little-endian int32 fields, version, positionCount, speedStep,
// depthStep and modeStep, 20 bytes with nothing before or after them.

#include "engine/chorusparams.h"
#include "pluginterfaces/base/ibstream.h"

#include <cstdint>
#include <optional>

namespace Zemlo {

// Writes the record with the current version and position count. A stream that refuses bytes is not
// noticed.
void writeComponentState(Steinberg::IBStream& stream, const ChorusParams& steps);

// Reads a record; empty when the stream ends before `version`. Fields missing at the end take the
// default steps; a position count of 1 or less, or none, means the current 65 positions; bytes after
// `modeStep` are not read.
std::optional<ChorusParams> readComponentState(Steinberg::IBStream& stream);

// A stored Speed or Mode position on a scale of `positionCount` positions (at least 2), as a step of
// today's 65-position scale.
std::int32_t positionToStep(std::int32_t position, std::int32_t positionCount);

} // namespace Zemlo
