#include "plugin/sorvaneprocessor.h"

#include "plugin/componentstate.h"
#include "plugin/identifiers.h"
#include "plugin/monoinput.h"
#include "plugin/peakmeter.h"
#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Zemlo {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

bool isMonoOrStereo(SpeakerArrangement arrangement)
{
    return arrangement == SpeakerArr::kMono || arrangement == SpeakerArr::kStereo;
}

// A bus with a channel, whose first two channels (all that are read or written) are there.
bool busCarriesAudio(const AudioBusBuffers& bus)
{
    if (bus.numChannels < 1 || bus.channelBuffers32 == nullptr || bus.channelBuffers32[0] == nullptr)
        return false;
    return bus.numChannels < 2 || bus.channelBuffers32[1] != nullptr;
}

// 64-bit samples were refused at set-up; their buffers share the place of the 32-bit ones, so such
// a block is neither read nor written.
bool blockCarriesAudio(const ProcessData& data)
{
    return data.symbolicSampleSize == kSample32 && data.numInputs > 0 && data.numOutputs > 0
        && data.inputs != nullptr && data.outputs != nullptr && data.numSamples > 0
        && busCarriesAudio(data.inputs[0]) && busCarriesAudio(data.outputs[0]);
}

void writeSilence(AudioBusBuffers& bus, int32 numSamples)
{
    for (int32 channel = 0; channel < bus.numChannels; ++channel) {
        if (float* samples = bus.channelBuffers32[channel])
            std::fill_n(samples, numSamples, 0.0f);
    }
    bus.silenceFlags = 0;
}

} // namespace

SorvaneProcessor::SorvaneProcessor()
{
    setControllerClass(SorvaneControllerUID);
}

SorvaneProcessor::~SorvaneProcessor() = default;

FUnknown* SorvaneProcessor::createInstance(void* /*context*/)
{
    return static_cast<IAudioProcessor*>(new (std::nothrow) SorvaneProcessor());
}

tresult PLUGIN_API SorvaneProcessor::initialize(FUnknown* context)
{
    const tresult result = AudioEffect::initialize(context);
    if (result != kResultOk)
        return result;
    addAudioInput(STR16("Stereo In"), SpeakerArr::kStereo);
    addAudioOutput(STR16("Stereo Out"), SpeakerArr::kStereo);
    return kResultOk;
}

tresult PLUGIN_API SorvaneProcessor::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                        SpeakerArrangement* outputs, int32 numOuts)
{
    if (numIns != 1 || numOuts != 1 || inputs == nullptr || outputs == nullptr)
        return kResultFalse;
    if (!isMonoOrStereo(inputs[0]) || !isMonoOrStereo(outputs[0]))
        return kResultFalse;
    return AudioEffect::setBusArrangements(inputs, 1, outputs, 1);
}

tresult PLUGIN_API SorvaneProcessor::canProcessSampleSize(int32 symbolicSampleSize)
{
    return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API SorvaneProcessor::setupProcessing(ProcessSetup& setup)
{
    engine.prepare(setup.sampleRate, setup.maxSamplesPerBlock);
    // No exception may reach the host: scratch arrays that cannot be sized now grow on the first
    // block that needs them, or that block is silent.
    try {
        scratch.resize(setup.maxSamplesPerBlock);
    } catch (const std::bad_alloc&) {
    }
    return AudioEffect::setupProcessing(setup);
}

tresult PLUGIN_API SorvaneProcessor::setActive(TBool state)
{
    if (state) {
        engine.reset();
        inputPeak.store(0.0f);
        outputPeakL.store(0.0f);
        outputPeakR.store(0.0f);
        lastSentInputMeter = 0.0f;
        lastSentOutputMeterL = 0.0f;
        lastSentOutputMeterR = 0.0f;
    }
    return AudioEffect::setActive(state);
}

tresult PLUGIN_API SorvaneProcessor::setState(IBStream* state)
{
    if (state == nullptr)
        return kResultFalse;
    const std::optional<ChorusParams> steps = readComponentState(*state);
    if (!steps)
        return kResultFalse;
    // The engine takes the steps over at the start of the next block.
    params.store(*steps);
    return kResultOk;
}

tresult PLUGIN_API SorvaneProcessor::getState(IBStream* state)
{
    if (state == nullptr)
        return kResultFalse;
    writeComponentState(*state, params.load());
    return kResultOk;
}

void SorvaneProcessor::applyParameterStep(ParamID id, ParamValue value)
{
    switch (id) {
    case kSpeedId:
        params.speedStep.store(normalizedToStep(value, kMaxStep));
        break;
    case kDepthId:
        params.depthStep.store(normalizedToStep(value, kMaxDepthStep));
        break;
    case kModeId:
        params.modeStep.store(normalizedToStep(value, kMaxStep));
        break;
    default:
        break;
    }
}

void SorvaneProcessor::applyParameterChanges(IParameterChanges& changes)
{
    const int32 queueCount = changes.getParameterCount();
    for (int32 i = 0; i < queueCount; ++i) {
        IParamValueQueue* queue = changes.getParameterData(i);
        if (queue == nullptr)
            continue;
        const int32 pointCount = queue->getPointCount();
        if (pointCount <= 0)
            continue;
        // The whole block runs at the queue's last value.
        int32 sampleOffset = 0;
        ParamValue value = 0.0;
        if (queue->getPoint(pointCount - 1, sampleOffset, value) != kResultOk)
            continue;
        applyParameterStep(queue->getParameterId(), value);
    }
}

bool SorvaneProcessor::ensureScratchLength(int32 numSamples)
{
    if (numSamples <= scratch.length())
        return true;
    // The one allocation the audio thread may make: a block longer than the host's announced maximum.
    try {
        scratch.resize(numSamples);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Peaks are written only here, on the audio thread, and activation clears them between blocks, so
// each is followed in a local and stored once; the three followers run side by side.
void SorvaneProcessor::followPeaks(const float* inputMix, const float* outL, const float* outR,
                                   int32 numSamples)
{
    float peakIn = inputPeak.load(std::memory_order_relaxed);
    float peakL = outputPeakL.load(std::memory_order_relaxed);
    float peakR = outputPeakR.load(std::memory_order_relaxed);
    for (int32 i = 0; i < numSamples; ++i) {
        updatePeak(inputMix[i], peakIn);
        updatePeak(outL[i], peakL);
        updatePeak(outR[i], peakR);
    }
    inputPeak.store(peakCarriedOver(peakIn), std::memory_order_relaxed);
    outputPeakL.store(peakCarriedOver(peakL), std::memory_order_relaxed);
    outputPeakR.store(peakCarriedOver(peakR), std::memory_order_relaxed);
}

void SorvaneProcessor::reportMeter(IParameterChanges& changes, ParamID id, const std::atomic<float>& peak,
                                   float& lastSent)
{
    const float value = meterValue(peak.load(std::memory_order_relaxed));
    if (value == lastSent)
        return;
    int32 queueIndex = 0;
    if (IParamValueQueue* queue = changes.addParameterData(id, queueIndex)) {
        int32 pointIndex = 0;
        queue->addPoint(0, value, pointIndex);
    }
    lastSent = value;
}

void SorvaneProcessor::reportMeters(IParameterChanges& changes)
{
    reportMeter(changes, kInputMeterId, inputPeak, lastSentInputMeter);
    reportMeter(changes, kOutputMeterLId, outputPeakL, lastSentOutputMeterL);
    reportMeter(changes, kOutputMeterRId, outputPeakR, lastSentOutputMeterR);
}

tresult PLUGIN_API SorvaneProcessor::process(ProcessData& data)
{
    if (data.inputParameterChanges != nullptr)
        applyParameterChanges(*data.inputParameterChanges);
    // Every block, so that steps stored by a state load reach the engine too.
    engine.setParams(params.load());

    if (!blockCarriesAudio(data))
        return kResultOk;

    AudioBusBuffers& inputBus = data.inputs[0];
    AudioBusBuffers& outputBus = data.outputs[0];
    const int32 numSamples = data.numSamples;
    // Before the first set-up the engine has no delay storage to render with.
    if (!engine.isPrepared() || !ensureScratchLength(numSamples)) {
        writeSilence(outputBus, numSamples);
        return kResultOk;
    }

    const float* inL = inputBus.channelBuffers32[0];
    const float* inR = inputBus.numChannels >= 2 ? inputBus.channelBuffers32[1] : inL;
    const bool monoOutput = outputBus.numChannels < 2;
    float* outL = outputBus.channelBuffers32[0];
    float* outR = monoOutput ? scratch.out() : outputBus.channelBuffers32[1];

    // The engine and the input meter hear the mono line, taken before the engine runs (the host
    // may hand the same buffers in and out). Fed as both inputs, it gives the engine its own mono
    // sum back unchanged: (m + m) * 0.5 is m for every sample the line can hold.
    float* mono = scratch.in();
    mixToMono(inL, inR, mono, numSamples);
    engine.process(mono, mono, outL, outR, numSamples);
    followPeaks(mono, outL, outR, numSamples);

    if (data.outputParameterChanges != nullptr)
        reportMeters(*data.outputParameterChanges);
    if (monoOutput)
        ScratchBuffers::foldToMono(outL, outR, numSamples);
    outputBus.silenceFlags = 0;
    return kResultOk;
}

} // namespace Zemlo
