#pragma once

// Renders an audio file through the processor block by block: the file's frames go into the
// input bus, the processor's output into the output file, the initial settings and the
// automation into the blocks' input parameter changes, and the processor's output changes (the
// meters) back to the controller, as a host's audio engine does.

#include "automationfile.h"
#include "parameterassignment.h"
#include "plugininstance.h"
#include "progressbar.h"
#include "soundfile.h"

#include <vector>

namespace Zemlo::Host {

struct RenderJob
{
    Steinberg::int32 blockSize = 512;
    // Delivered at the start of the first block.
    std::vector<ParameterSetting> initialSettings;
    // Delivered in the block that holds each event's position, at its offset in that block.
    std::vector<AutomationEvent> automation;
};

struct MeterReading
{
    // The last normalised values that the processor reported, 0 when none was reported.
    Steinberg::Vst::ParamValue input = 0.0;
    Steinberg::Vst::ParamValue outputLeft = 0.0;
    Steinberg::Vst::ParamValue outputRight = 0.0;
};

// The processor must be set up for the reader's channel count and sample rate and active, with
// blocks of up to job.blockSize frames (a ProcessingSession). Answers the frames rendered.
// Throws std::runtime_error when a file cannot be read or written, or when the controller makes more
// edits of one parameter between two blocks than the host has room for.
Steinberg::int64 render(PluginInstance& plugin, SoundFileReader& input, SoundFileWriter& output,
                        const RenderJob& job, ProgressBar& progress, MeterReading& meters);

// One block without audio that carries the settings to the processor: what a host sends to a
// processor to apply changes when no audio runs.
void deliverWithoutAudio(PluginInstance& plugin, const std::vector<ParameterSetting>& settings);

} // namespace Zemlo::Host
