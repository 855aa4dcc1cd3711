#pragma once

// The processor and the controller of a plug-in, made through its factory and driven in the
// VST 3 order: both initialised with the host context and the controller given the component
// handler; then bus arrangements, setupProcessing, setActive and setProcessing around the
// blocks (ProcessingSession), and the reverse; terminated and released last.

#include "editrecorder.h"

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <vector>

namespace Zemlo::Host {

class PluginInstance
{
public:
    // Makes the factory's first audio-effect class and the controller class that it names.
    // Throws std::runtime_error when either cannot be made or initialised.
    explicit PluginInstance(Steinberg::IPluginFactory& factory);
    ~PluginInstance();

    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;

    Steinberg::Vst::IComponent& component() { return *processorComponent; }
    Steinberg::Vst::IAudioProcessor& processor() { return *audioProcessor; }
    Steinberg::Vst::IEditController& controller() { return *editController; }
    EditRecorder& edits() { return editRecorder; }

    // The processor's component state, as a host stores it in a project.
    std::vector<char> saveState();
    // Gives a stored state to the processor and then to the controller, as a host does when it
    // loads a project. Throws when the processor refuses it.
    void loadState(const std::vector<char>& state);

private:
    void createProcessor(Steinberg::IPluginFactory& factory);
    void createController(Steinberg::IPluginFactory& factory);
    // Terminates what was initialised and releases both components.
    void shutDown();

    // The SDK's host context counts no references: it lives as long as the components use it.
    Steinberg::Vst::HostApplication hostContext;
    EditRecorder editRecorder;
    Steinberg::IPtr<Steinberg::Vst::IComponent> processorComponent;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> audioProcessor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> editController;
    bool processorInitialised = false;
    bool controllerInitialised = false;
};

// Set-up and activation for a run of blocks: bus arrangements, setupProcessing, setActive(true)
// and setProcessing(true) on construction, setProcessing(false) and setActive(false) on
// destruction. Throws std::runtime_error when the processor refuses the set-up.
class ProcessingSession
{
public:
    ProcessingSession(PluginInstance& plugin, Steinberg::int32 channels, double sampleRate,
                      Steinberg::int32 maxBlock);
    ~ProcessingSession();

    ProcessingSession(const ProcessingSession&) = delete;
    ProcessingSession& operator=(const ProcessingSession&) = delete;

private:
    PluginInstance& plugin;
    bool active = false;
};

} // namespace Zemlo::Host
