#include "renderer.h"

#include "hosting/parameterchanges.h"
#include "plugin/identifiers.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace Steinberg;

namespace Zemlo::Host {

namespace {

using Hosting::ParameterChanges;
using Hosting::ParamValueQueue;

// Room for the controller's own edits of one parameter between two blocks. The host opens no
// editor, so only a controller that edits by itself makes any; more are refused with an error.
constexpr std::size_t kEditsPerBlock = 64;

// Lists with a queue for each of the plug-in's parameters, each with room for `pointsPerQueue`
// points: every ID that a block carries, in or out, is one of the controller's parameters.
ParameterChanges makeChanges(PluginInstance& plugin, std::size_t pointsPerQueue)
{
    return ParameterChanges(plugin.controller().getParameterCount(), static_cast<int32>(pointsPerQueue));
}

// The most automation events that fall into any one block; the events come in the order of their
// positions.
std::size_t mostEventsInOneBlock(const RenderJob& job)
{
    std::size_t most = 0;
    std::size_t inBlock = 0;
    int64 block = -1;
    for (const AutomationEvent& event : job.automation) {
        const int64 eventBlock = event.samplePosition / job.blockSize;
        inBlock = eventBlock == block ? inBlock + 1 : 1;
        block = eventBlock;
        most = std::max(most, inBlock);
    }
    return most;
}

// A point for `id` in the block, after the points already given for it. Only the controller's
// edits can overflow a queue sized for the job.
void addChange(ParameterChanges& changes, Vst::ParamID id, int32 sampleOffset, Vst::ParamValue value)
{
    int32 queueIndex = 0;
    int32 pointIndex = 0;
    Vst::IParamValueQueue* queue = changes.addParameterData(id, queueIndex);
    if (queue == nullptr || queue->addPoint(sampleOffset, value, pointIndex) != kResultOk)
        throw std::runtime_error("more changes of parameter " + std::to_string(id)
                                 + " fall into one block than the host has room for");
}

// The audio of one block: interleaved as the files hold it, one array per channel as the
// processor takes it.
class BlockAudio
{
public:
    BlockAudio(int channels, int32 blockSize)
        : channelCount(channels),
          interleavedInput(static_cast<std::size_t>(channels) * static_cast<std::size_t>(blockSize)),
          interleavedOutput(interleavedInput.size())
    {
        for (int c = 0; c < channels; ++c) {
            inputChannels.emplace_back(static_cast<std::size_t>(blockSize));
            outputChannels.emplace_back(static_cast<std::size_t>(blockSize));
        }
        for (int c = 0; c < channels; ++c) {
            inputPointers.push_back(inputChannels[static_cast<std::size_t>(c)].data());
            outputPointers.push_back(outputChannels[static_cast<std::size_t>(c)].data());
        }
        inputBus.numChannels = channels;
        inputBus.channelBuffers32 = inputPointers.data();
        outputBus.numChannels = channels;
        outputBus.channelBuffers32 = outputPointers.data();
    }

    float* fileInput() { return interleavedInput.data(); }
    const float* fileOutput() const { return interleavedOutput.data(); }

    void splitInput(int64 frames)
    {
        for (int64 i = 0; i < frames; ++i) {
            for (int c = 0; c < channelCount; ++c)
                inputPointers[static_cast<std::size_t>(c)][i]
                    = interleavedInput[static_cast<std::size_t>(i * channelCount + c)];
        }
        inputBus.silenceFlags = 0;
    }

    void joinOutput(int64 frames)
    {
        for (int64 i = 0; i < frames; ++i) {
            for (int c = 0; c < channelCount; ++c)
                interleavedOutput[static_cast<std::size_t>(i * channelCount + c)]
                    = outputPointers[static_cast<std::size_t>(c)][i];
        }
    }

    Vst::AudioBusBuffers inputBus;
    Vst::AudioBusBuffers outputBus;

private:
    int channelCount;
    std::vector<float> interleavedInput;
    std::vector<float> interleavedOutput;
    std::vector<std::vector<float>> inputChannels;
    std::vector<std::vector<float>> outputChannels;
    std::vector<float*> inputPointers;
    std::vector<float*> outputPointers;
};

// The block's input changes: the settings on the first block, the controller's recorded edits,
// and the automation events that fall into [blockStart, blockStart + frames).
void collectInputChanges(PluginInstance& plugin, const RenderJob& job, int64 blockStart, int64 frames,
                         std::size_t& nextEvent, ParameterChanges& changes)
{
    changes.clear();
    if (blockStart == 0) {
        for (const ParameterSetting& setting : job.initialSettings)
            addChange(changes, setting.id, 0, setting.value);
    }
    for (const EditRecorder::Edit& edit : plugin.edits().takeEdits())
        addChange(changes, edit.id, 0, edit.value);
    for (;
         nextEvent < job.automation.size() && job.automation[nextEvent].samplePosition < blockStart + frames;
         ++nextEvent) {
        const AutomationEvent& event = job.automation[nextEvent];
        addChange(changes, event.setting.id, static_cast<int32>(event.samplePosition - blockStart),
                  event.setting.value);
        // The controller follows the automation as it plays, as a host's generic editor would.
        plugin.controller().setParamNormalized(event.setting.id, event.setting.value);
    }
}

// The processor's output changes go to the controller, and the meters are kept for the summary.
void takeOutputChanges(PluginInstance& plugin, ParameterChanges& changes, MeterReading& meters)
{
    for (int32 i = 0; i < changes.queueCount(); ++i) {
        const ParamValueQueue& queue = changes.queue(i);
        if (queue.points().empty())
            continue;
        const Vst::ParamID id = queue.parameterId();
        const Vst::ParamValue value = queue.points().back().value;
        plugin.controller().setParamNormalized(id, value);
        if (id == kInputMeterId)
            meters.input = value;
        else if (id == kOutputMeterLId)
            meters.outputLeft = value;
        else if (id == kOutputMeterRId)
            meters.outputRight = value;
    }
}

} // namespace

int64 render(PluginInstance& plugin, SoundFileReader& input, SoundFileWriter& output, const RenderJob& job,
             ProgressBar& progress, MeterReading& meters)
{
    BlockAudio audio(input.channels(), job.blockSize);
    // The initial settings and all the events of the busiest block could be changes of one
    // parameter; the processor's output changes get a point for each frame.
    ParameterChanges inputChanges
        = makeChanges(plugin, job.initialSettings.size() + mostEventsInOneBlock(job) + kEditsPerBlock);
    ParameterChanges outputChanges = makeChanges(plugin, static_cast<std::size_t>(job.blockSize));
    Vst::ProcessContext context{};
    context.sampleRate = input.sampleRate();

    Vst::ProcessData data;
    data.processMode = Vst::kOffline;
    data.symbolicSampleSize = Vst::kSample32;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &audio.inputBus;
    data.outputs = &audio.outputBus;
    data.inputParameterChanges = &inputChanges;
    data.outputParameterChanges = &outputChanges;
    data.processContext = &context;

    std::size_t nextEvent = 0;
    int64 position = 0;
    for (;;) {
        const int64 frames = input.read(audio.fileInput(), job.blockSize);
        if (frames == 0)
            break;
        audio.splitInput(frames);
        collectInputChanges(plugin, job, position, frames, nextEvent, inputChanges);
        outputChanges.clear();
        data.numSamples = static_cast<int32>(frames);
        context.projectTimeSamples = position;
        if (plugin.processor().process(data) != kResultOk)
            throw std::runtime_error("the audio processor failed a block at frame "
                                     + std::to_string(position));
        takeOutputChanges(plugin, outputChanges, meters);
        audio.joinOutput(frames);
        output.write(audio.fileOutput(), frames);
        position += frames;
        progress.update(position);
    }
    return position;
}

void deliverWithoutAudio(PluginInstance& plugin, const std::vector<ParameterSetting>& settings)
{
    ParameterChanges changes = makeChanges(plugin, settings.size());
    for (const ParameterSetting& setting : settings)
        addChange(changes, setting.id, 0, setting.value);
    Vst::ProcessData data;
    data.processMode = Vst::kOffline;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = 0;
    data.inputParameterChanges = &changes;
    if (plugin.processor().process(data) != kResultOk)
        throw std::runtime_error("the audio processor refused the parameter changes");
}

} // namespace Zemlo::Host
