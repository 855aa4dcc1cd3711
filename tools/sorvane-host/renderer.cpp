#include "renderer.h"

#include "parameterchanges.h"
#include "plugin/identifiers.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <stdexcept>

using namespace Steinberg;

namespace Zemlo::Host {

namespace {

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
        for (int c = 0; c < channels; ++c)
        {
            inputChannels.emplace_back(static_cast<std::size_t>(blockSize));
            outputChannels.emplace_back(static_cast<std::size_t>(blockSize));
        }
        for (int c = 0; c < channels; ++c)
        {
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
        for (int64 i = 0; i < frames; ++i)
        {
            for (int c = 0; c < channelCount; ++c)
                inputPointers[static_cast<std::size_t>(c)][i] = interleavedInput[static_cast<std::size_t>(i * channelCount + c)];
        }
        inputBus.silenceFlags = 0;
    }

    void joinOutput(int64 frames)
    {
        for (int64 i = 0; i < frames; ++i)
        {
            for (int c = 0; c < channelCount; ++c)
                interleavedOutput[static_cast<std::size_t>(i * channelCount + c)] = outputPointers[static_cast<std::size_t>(c)][i];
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
    if (blockStart == 0)
    {
        for (const ParameterSetting& setting : job.initialSettings)
            changes.add(setting.id, 0, setting.value);
    }
    for (const EditRecorder::Edit& edit : plugin.edits().takeEdits())
        changes.add(edit.id, 0, edit.value);
    for (; nextEvent < job.automation.size() && job.automation[nextEvent].samplePosition < blockStart + frames; ++nextEvent)
    {
        const AutomationEvent& event = job.automation[nextEvent];
        changes.add(event.setting.id, static_cast<int32>(event.samplePosition - blockStart), event.setting.value);
        // The controller follows the automation as it plays, as a host's generic editor would.
        plugin.controller().setParamNormalized(event.setting.id, event.setting.value);
    }
}

// The processor's output changes go to the controller, and the meters are kept for the summary.
void takeOutputChanges(PluginInstance& plugin, ParameterChanges& changes, MeterReading& meters)
{
    for (int32 i = 0; i < changes.getParameterCount(); ++i)
    {
        ParamValueQueue& queue = changes.queue(i);
        if (queue.getPointCount() == 0)
            continue;
        const Vst::ParamID id = queue.getParameterId();
        const Vst::ParamValue value = queue.lastValue();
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
    ParameterChanges inputChanges;
    ParameterChanges outputChanges;
    Vst::ProcessContext context {};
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
    for (;;)
    {
        const int64 frames = input.read(audio.fileInput(), job.blockSize);
        if (frames == 0)
            break;
        audio.splitInput(frames);
        collectInputChanges(plugin, job, position, frames, nextEvent, inputChanges);
        outputChanges.clear();
        data.numSamples = static_cast<int32>(frames);
        context.projectTimeSamples = position;
        if (plugin.processor().process(data) != kResultOk)
            throw std::runtime_error("the audio processor failed a block at frame " + std::to_string(position));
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
    ParameterChanges changes;
    for (const ParameterSetting& setting : settings)
        changes.add(setting.id, 0, setting.value);
    Vst::ProcessData data;
    data.processMode = Vst::kOffline;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = 0;
    data.inputParameterChanges = &changes;
    if (plugin.processor().process(data) != kResultOk)
        throw std::runtime_error("the audio processor refused the parameter changes");
}

} // namespace Zemlo::Host
