#pragma once

// Plays the host for one processor: makes it through its create function and drives it only through
// IComponent and IAudioProcessor, as a host would.

#include "hostblock.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include "componentstatebytes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Zemlo::Testing {

// The five fields of a component state record: version, positionCount, speed, depth, mode.
using StateRecord = std::array<Steinberg::int32, 5>;

// The arrangement of a bus of `channels` channels: mono for one, stereo for more (the processor
// reads and writes no channel past the second).
Steinberg::Vst::SpeakerArrangement arrangementOf(Steinberg::int32 channels);

class ProcessorHost
{
public:
    // The processor made by its create function, linked in.
    ProcessorHost();
    // The processor made by a module's factory, as a host makes it.
    explicit ProcessorHost(Steinberg::IPluginFactory& factory);
    ~ProcessorHost();

    ProcessorHost(const ProcessorHost&) = delete;
    ProcessorHost& operator=(const ProcessorHost&) = delete;

    Steinberg::Vst::IComponent& component() { return *componentInterface; }
    Steinberg::Vst::IAudioProcessor& processor() { return *processorInterface; }

    Steinberg::tresult initialize();
    // Set-up in the host's order: initialise, arrangements, 32-bit processing set-up, activation.
    // Any refused step is a test failure.
    void start(Steinberg::Vst::SpeakerArrangement input, Steinberg::Vst::SpeakerArrangement output,
               double sampleRate = 48000.0, Steinberg::int32 maxBlock = 512);
    Steinberg::tresult setup(double sampleRate, Steinberg::int32 maxBlock,
                             Steinberg::int32 sampleSize = Steinberg::Vst::kSample32);
    Steinberg::tresult activate(bool state);
    Steinberg::tresult process(HostBlock& block) { return processorInterface->process(block.data()); }

    // getState's bytes.
    std::vector<std::uint8_t> savedBytes();
    // getState's record; a test failure unless it is exactly 20 bytes.
    StateRecord savedState();
    Steinberg::tresult loadBytes(const std::vector<std::uint8_t>& bytes);
    Steinberg::tresult loadState(const std::vector<Steinberg::int32>& fields);

private:
    void adopt(Steinberg::IPtr<Steinberg::FUnknown> reference);

    // The SDK's host application does no reference counting: its owner deletes it.
    std::unique_ptr<Steinberg::Vst::HostApplication> hostContext;
    Steinberg::IPtr<Steinberg::Vst::IComponent> componentInterface;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processorInterface;
    bool initialized = false;
    bool active = false;
};

} // namespace Zemlo::Testing
