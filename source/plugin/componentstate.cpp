/*
 * Writes the three steps as the component record and reads them back. readStoredSteps reads the
 * fields in order and leaves a step empty when its read fails; readComponentState fills each empty
 * step with its default to give full ChorusParams.
 */
#include "plugin/componentstate.h"

#include "base/source/fstreamer.h"
#include "plugin/identifiers.h"

#include <algorithm>

namespace Zemlo {

static_assert(kPositionCount == kMaxStep + 1, "the record stores Speed and Mode as steps");

void writeComponentState(Steinberg::IBStream& stream, const ChorusParams& steps)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    streamer.writeInt32(kStateVersion);
    streamer.writeInt32(kPositionCount);
    streamer.writeInt32(steps.speedStep);
    streamer.writeInt32(steps.depthStep);
    streamer.writeInt32(steps.modeStep);
}

std::optional<StoredSteps> readStoredSteps(Steinberg::IBStream& stream)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    Steinberg::int32 version = 0; // any version is read alike: the record has only ever had this layout
    if (!streamer.readInt32(version))
        return std::nullopt;

    Steinberg::int32 positionCount = 0;
    // A missing count, or one too small to scale by, is replaced, so Speed and Mode are read
    // against the current scale.
    if (!streamer.readInt32(positionCount) || positionCount <= 1)
        positionCount = kPositionCount;

    StoredSteps steps;
    Steinberg::int32 field = 0;
    if (streamer.readInt32(field))
        steps.speedStep = positionToStep(field, positionCount);
    if (streamer.readInt32(field))
        steps.depthStep = std::clamp(field, Steinberg::int32{0}, kMaxDepthStep);
    if (streamer.readInt32(field))
        steps.modeStep = positionToStep(field, positionCount);
    return steps;
}

std::optional<ChorusParams> readComponentState(Steinberg::IBStream& stream)
{
    const std::optional<StoredSteps> stored = readStoredSteps(stream);
    if (!stored)
        return std::nullopt;
    ChorusParams steps;
    steps.speedStep = stored->speedStep.value_or(kDefaultSpeedStep);
    steps.depthStep = stored->depthStep.value_or(kDefaultDepthStep);
    steps.modeStep = stored->modeStep.value_or(kDefaultModeStep);
    return steps;
}

} // namespace Zemlo
