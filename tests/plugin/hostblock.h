#pragma once

// One processing block as a host hands it over: a first input bus and a first output bus with their
// own channel storage, and the parameter change lists of the block.

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <vector>

namespace Zemlo::Testing {

class HostBlock
{
public:
    HostBlock(Steinberg::int32 inputChannels, Steinberg::int32 outputChannels, Steinberg::int32 numSamples);

    HostBlock(const HostBlock&) = delete;
    HostBlock& operator=(const HostBlock&) = delete;

    const std::vector<float>& input(Steinberg::int32 channel) const
    {
        return inputs[static_cast<std::size_t>(channel)];
    }
    const std::vector<float>& output(Steinberg::int32 channel) const
    {
        return outputs[static_cast<std::size_t>(channel)];
    }
    // Copies as many samples as the channel holds; the channel keeps its storage.
    void setInput(Steinberg::int32 channel, const std::vector<float>& samples);
    // setInput of channels 0 and 1.
    void setStereoInput(const std::vector<float>& left, const std::vector<float>& right);
    void fillInput(Steinberg::int32 channel, float value);
    Steinberg::Vst::AudioBusBuffers& inputBus() { return inBus; }
    Steinberg::Vst::AudioBusBuffers& outputBus() { return outBus; }
    Steinberg::int32 numSamples() const { return processData.numSamples; }

    // Every output sample set to `value`, to see which samples a block writes.
    void fillOutputs(float value);
    void setChanges(Steinberg::Vst::IParameterChanges* in, Steinberg::Vst::IParameterChanges* out);
    // The block handed to process; its fields may be changed to build unusual blocks.
    Steinberg::Vst::ProcessData& data() { return processData; }

private:
    std::vector<std::vector<float>> inputs;
    std::vector<std::vector<float>> outputs;
    std::vector<float*> inputPointers;
    std::vector<float*> outputPointers;
    Steinberg::Vst::AudioBusBuffers inBus;
    Steinberg::Vst::AudioBusBuffers outBus;
    Steinberg::Vst::ProcessData processData;
};

} // namespace Zemlo::Testing
