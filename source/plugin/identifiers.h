#pragma once

// Identifiers shared by the processor, the controller and the factory.
// The class IDs are stored in hosts' projects: never change these words.

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/vst/vsttypes.h"

namespace Zemlo {

// Internal linkage on purpose: each translation unit that names a class ID holds its own copy.
static const Steinberg::FUID SorvaneProcessorUID(0x5A3C9E71, 0x0B4D4F26, 0x9E1A7C53, 0x2D86F0B4);
static const Steinberg::FUID SorvaneControllerUID(0xC47B1D08, 0x6E294A95, 0xB3F05E2C, 0x71D8A6E3);

enum ChorusParamId : Steinberg::Vst::ParamID
{
    kSpeedId = 0,
    kDepthId = 1,
    kModeId = 2,
    kInputMeterId = 3,
    kOutputMeterLId = 4,
    kOutputMeterRId = 5,
};

// ComponentState: five little-endian int32 fields (version, positionCount, speed, depth, mode).
constexpr Steinberg::int32 kStateVersion = 1;
constexpr Steinberg::int32 kPositionCount = 65;

} // namespace Zemlo
