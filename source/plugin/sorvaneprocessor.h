#pragma once

// The audio-processor component: one mono-or-stereo input bus and one output bus, the chorus engine
// on the host's audio thread, peak meters reported as output parameter changes, and the component
// state.

#include "engine/chorusengine.h"
#include "plugin/atomicchorusparams.h"
#include "plugin/scratchbuffers.h"
#include "public.sdk/source/vst/vstaudioeffect.h"

#include <atomic>

static_assert(std::atomic<float>::is_always_lock_free, "peaks are shared with the audio thread");

namespace Zemlo {

class SorvaneProcessor : public Steinberg::Vst::AudioEffect
{
public:
    SorvaneProcessor();
    ~SorvaneProcessor() override;

    // The factory's create function: a new processor as its IAudioProcessor, or null.
    static Steinberg::FUnknown* createInstance(void* context);

    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;

    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state) override;

    Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs,
                                                     Steinberg::int32 numIns,
                                                     Steinberg::Vst::SpeakerArrangement* outputs,
                                                     Steinberg::int32 numOuts) override;
    Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;

private:
    void applyParameterChanges(Steinberg::Vst::IParameterChanges& changes);
    // Stores the step of Speed, Depth or Mode from a normalised value; other IDs are ignored.
    void applyParameterStep(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);
    bool ensureScratchLength(Steinberg::int32 numSamples);
    void followPeaks(const float* inputMix, const float* outL, const float* outR,
                     Steinberg::int32 numSamples);
    void reportMeters(Steinberg::Vst::IParameterChanges& changes);
    void reportMeter(Steinberg::Vst::IParameterChanges& changes, Steinberg::Vst::ParamID id,
                     const std::atomic<float>& peak, float& lastSent);

    ScratchBuffers scratch;
    ChorusEngine engine;
    AtomicChorusParams params;
    std::atomic<float> inputPeak{0.0f};   // of the mono input, (left + right) / 2
    std::atomic<float> outputPeakL{0.0f}; // of the engine's left output
    std::atomic<float> outputPeakR{0.0f}; // of the engine's right output
    float lastSentInputMeter = 0.0f;
    float lastSentOutputMeterL = 0.0f;
    float lastSentOutputMeterR = 0.0f;
};

} // namespace Zemlo
