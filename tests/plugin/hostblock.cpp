/*
 * Builds one host processing block whose single input and output AudioBusBuffers point into
 * channel vectors that the object owns. The constructor sizes every channel, then records each
 * channel's data() in a pointer vector that the bus uses. setInput and the fill methods write into
 * that storage without resizing it, so those pointers stay valid.
 */
#include "hostblock.h"

#include <algorithm>

namespace Zemlo::Testing {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// numChannels follows the number of channel vectors; channelBuffers32 points into the pointer
// vector, which must not grow after this call.
void attach(std::vector<std::vector<float>>& channels, std::vector<float*>& pointers, AudioBusBuffers& bus)
{
    for (std::vector<float>& channel : channels)
        pointers.push_back(channel.data());
    bus.numChannels = static_cast<int32>(channels.size());
    bus.silenceFlags = 0;
    bus.channelBuffers32 = pointers.data();
}

} // namespace

HostBlock::HostBlock(int32 inputChannels, int32 outputChannels, int32 numSamples)
    : inputs(static_cast<std::size_t>(inputChannels),
             std::vector<float>(static_cast<std::size_t>(numSamples))),
      outputs(static_cast<std::size_t>(outputChannels),
              std::vector<float>(static_cast<std::size_t>(numSamples)))
{
    attach(inputs, inputPointers, inBus);
    attach(outputs, outputPointers, outBus);
    processData.processMode = kRealtime;
    processData.symbolicSampleSize = kSample32;
    processData.numSamples = numSamples;
    processData.numInputs = 1;
    processData.numOutputs = 1;
    processData.inputs = &inBus;
    processData.outputs = &outBus;
}

void HostBlock::setInput(int32 channel, const std::vector<float>& samples)
{
    std::vector<float>& target = inputs[static_cast<std::size_t>(channel)];
    // Copies min(source, channel) samples: three samples into a 480-sample channel change only
    // indices 0 to 2 and leave the rest as they were.
    std::copy_n(samples.begin(), std::min(samples.size(), target.size()), target.begin());
}

void HostBlock::setStereoInput(const std::vector<float>& left, const std::vector<float>& right)
{
    setInput(0, left);
    setInput(1, right);
}

void HostBlock::fillInput(int32 channel, float value)
{
    std::vector<float>& target = inputs[static_cast<std::size_t>(channel)];
    std::fill(target.begin(), target.end(), value);
}

void HostBlock::fillOutputs(float value)
{
    for (std::vector<float>& channel : outputs)
        std::fill(channel.begin(), channel.end(), value);
}

void HostBlock::setChanges(IParameterChanges* in, IParameterChanges* out)
{
    processData.inputParameterChanges = in;
    processData.outputParameterChanges = out;
}

} // namespace Zemlo::Testing
