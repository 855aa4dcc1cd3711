#pragma once

// The component state record: five little-endian int32 fields, version, positionCount, speedStep,
// depthStep and modeStep, 20 bytes with nothing before or after them. The processor writes and
// reads it; the controller reads the same bytes when the host loads them.

#include "engine/chorusparams.h"
#include "pluginterfaces/base/ibstream.h"

#include <cstdint>
#include <optional>

namespace Zemlo {

// The steps that a record holds, each empty when the stream ended before its field. Stored
// positions are already limited to their scales and rescaled to today's.
struct StoredSteps
{
    std::optional<std::int32_t> speedStep;
    std::optional<std::int32_t> depthStep;
    std::optional<std::int32_t> modeStep;
};

// Writes the record with the current version and position count. A stream that refuses bytes is not
// noticed.
void writeComponentState(Steinberg::IBStream& stream, const ChorusParams& steps);

// Reads a record; empty when the stream ends before `version`, whose value is not examined. A
// position count of 1 or less, or none, means the current 65 positions; bytes after `modeStep` are
// not read.
std::optional<StoredSteps> readStoredSteps(Steinberg::IBStream& stream);

// Reads a record as the processor takes it: fields missing at the end take the default steps.
std::optional<ChorusParams> readComponentState(Steinberg::IBStream& stream);

} // namespace Zemlo
