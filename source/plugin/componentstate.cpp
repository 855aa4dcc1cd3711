#include "plugin/componentstate.h"

#include "base/source/fstreamer.h"
#include "plugin/identifiers.h"

#include <algorithm>

namespace Zemlo {
namespace {

std::int32_t clampStep(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return std::min(std::max(value, low), high);
}

} // namespace

void writeComponentState(Steinberg::IBStream& stream, const ChorusParams& steps)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    streamer.writeInt32(kStateVersion);
    streamer.writeInt32(kPositionCount);
    streamer.writeInt32(steps.speedStep);
    streamer.writeInt32(steps.depthStep);
    streamer.writeInt32(steps.modeStep);
}

std::int32_t positionToStep(std::int32_t position, std::int32_t positionCount)
{
    const std::int32_t lastPosition = positionCount - 1;
    const std::int32_t clamped = clampStep(position, 0, lastPosition);
    if (positionCount == kPositionCount)
        return clamped;
    // 64-bit product: no stored count or position can overflow, and the quotient stays in 0..kMaxStep.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(clamped) * kMaxStep / lastPosition);
}

std::optional<ChorusParams> readComponentState(Steinberg::IBStream& stream)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    Steinberg::int32 version = 0;
    if (!streamer.readInt32(version))
        return std::nullopt;

    Steinberg::int32 positionCount = 0;
    if (!streamer.readInt32(positionCount) || positionCount <= 1)
        positionCount = kPositionCount;

    ChorusParams steps;
    Steinberg::int32 field = 0;
    if (streamer.readInt32(field))
        steps.speedStep = positionToStep(field, positionCount);
    if (streamer.readInt32(field))
        steps.depthStep = clampStep(field, 0, 1);
    if (streamer.readInt32(field))
        steps.modeStep = positionToStep(field, positionCount);
    return steps;
}

} // namespace Zemlo
