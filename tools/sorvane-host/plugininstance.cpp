/*
 * Creates the plug-in's processor and then its controller through the factory, and undoes a
 * half-built instance itself, because a constructor that throws never runs its destructor. Two
 * flags record which components have been initialised, so shutDown terminates only those. The same
 * shutDown also serves the destructor. ProcessingSession borrows an instance and brackets a run of
 * blocks with activation. loadState gives the same bytes first to the processor and then, after a
 * rewind, to the controller.
 */
#include "plugininstance.h"

#include "hosting/factoryinstance.h"
#include "public.sdk/source/common/memorystream.h"

#include <cstring>
#include <stdexcept>
#include <string>

using namespace Steinberg;

namespace Zemlo::Host {

namespace {

// The first class of the given category, as a host picks a module's audio effect.
bool findClass(IPluginFactory& factory, const char* category, TUID cid)
{
    // A class whose info cannot be read is skipped rather than ending the search. When nothing
    // matches, cid is left unwritten and the caller gets false.
    const int32 count = factory.countClasses();
    for (int32 i = 0; i < count; ++i) {
        PClassInfo info;
        if (factory.getClassInfo(i, &info) == kResultOk && std::strcmp(info.category, category) == 0) {
            std::memcpy(cid, info.cid, sizeof(TUID));
            return true;
        }
    }
    return false;
}

Vst::SpeakerArrangement arrangementFor(int32 channels)
{
    // Any count other than 1 asks for stereo. renderFile passes only 1 or 2 channels, and the
    // settings-only path passes 2.
    return channels == 1 ? Vst::SpeakerArr::kMono : Vst::SpeakerArr::kStereo;
}

} // namespace

PluginInstance::PluginInstance(IPluginFactory& factory)
{
    // If createController throws, the processor is already initialised; the catch terminates it
    // through shutDown before the exception goes on to the caller.
    try {
        createProcessor(factory);
        createController(factory);
    } catch (...) {
        shutDown();
        throw;
    }
}

PluginInstance::~PluginInstance()
{
    shutDown();
}

void PluginInstance::shutDown()
{
    // The handler is cleared before terminate, so the controller holds no pointer to editRecorder
    // once it is shut down.
    if (controllerInitialised) {
        editController->setComponentHandler(nullptr);
        editController->terminate();
    }
    controllerInitialised = false;
    // The controller is terminated before the processor, the reverse of the order in which they
    // were made.
    if (processorInitialised)
        processorComponent->terminate();
    processorInitialised = false;
    // The components are released here rather than by member destruction, which runs after this
    // body. This way they go while hostContext and editRecorder, which they were given, still
    // exist.
    editController = nullptr;
    audioProcessor = nullptr;
    processorComponent = nullptr;
}

void PluginInstance::createProcessor(IPluginFactory& factory)
{
    TUID processorId;
    if (!findClass(factory, kVstAudioEffectClass, processorId))
        throw std::runtime_error("the module offers no audio effect class");
    processorComponent = Hosting::createFromFactory<Vst::IComponent>(factory, processorId);
    if (!processorComponent)
        throw std::runtime_error("the factory could not make the audio processor");
    // FUnknownPtr queries the component for IAudioProcessor; a null result means the class does
    // not offer it.
    audioProcessor = FUnknownPtr<Vst::IAudioProcessor>(processorComponent);
    if (!audioProcessor)
        throw std::runtime_error("the audio effect class has no IAudioProcessor interface");
    if (processorComponent->initialize(&hostContext) != kResultOk)
        throw std::runtime_error("the audio processor refused to initialise");
    // The flag is set only after initialize succeeds, so shutDown never terminates a component
    // that was not initialised.
    processorInitialised = true;
}

void PluginInstance::createController(IPluginFactory& factory)
{
    TUID controllerId;
    // The controller's class ID comes from the processor, not from the factory's list of classes.
    if (processorComponent->getControllerClassId(controllerId) != kResultOk)
        throw std::runtime_error("the audio processor names no controller class");
    editController = Hosting::createFromFactory<Vst::IEditController>(factory, controllerId);
    if (!editController)
        throw std::runtime_error("the factory could not make the edit controller");
    if (editController->initialize(&hostContext) != kResultOk)
        throw std::runtime_error("the edit controller refused to initialise");
    controllerInitialised = true;
    // The handler is installed only after initialize succeeds. From then on, the controller's own
    // edits land in editRecorder, which render drains before each block.
    editController->setComponentHandler(&editRecorder);
}

std::vector<char> PluginInstance::saveState()
{
    // owned adopts the new stream's first reference, so the IPtr frees the stream on return; its
    // bytes are copied into the vector before that happens.
    IPtr<MemoryStream> stream = owned(new MemoryStream);
    if (processorComponent->getState(stream) != kResultOk)
        throw std::runtime_error("the audio processor did not give its state");
    return std::vector<char>(stream->getData(), stream->getData() + stream->getSize());
}

void PluginInstance::loadState(const std::vector<char>& state)
{
    // The stream reads the caller's bytes without taking them over.
    IPtr<MemoryStream> stream
        = owned(new MemoryStream(const_cast<char*>(state.data()), static_cast<TSize>(state.size())));
    if (processorComponent->setState(stream) != kResultOk)
        throw std::runtime_error("the audio processor refused the state");
    // The processor's read moved the stream's position, so the stream is rewound and the
    // controller reads the same bytes from the start.
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    if (editController->setComponentState(stream) != kResultOk)
        throw std::runtime_error("the edit controller refused the state");
}

ProcessingSession::ProcessingSession(PluginInstance& plugin, int32 channels, double sampleRate,
                                     int32 maxBlock)
    : plugin(plugin)
{
    Vst::SpeakerArrangement input = arrangementFor(channels);
    Vst::SpeakerArrangement output = arrangementFor(channels);
    if (plugin.processor().setBusArrangements(&input, 1, &output, 1) != kResultTrue)
        throw std::runtime_error("the audio processor refused "
                                 + std::string(channels == 1 ? "mono" : "stereo") + " buses");

    // The fields in order: offline mode, 32-bit samples, the largest block the processor will get,
    // and the sample rate.
    Vst::ProcessSetup setup{Vst::kOffline, Vst::kSample32, maxBlock, sampleRate};
    if (plugin.processor().setupProcessing(setup) != kResultOk)
        throw std::runtime_error("the audio processor refused to process " + std::to_string(sampleRate)
                                 + " Hz in blocks of " + std::to_string(maxBlock));
    if (plugin.component().setActive(true) != kResultOk)
        throw std::runtime_error("the audio processor refused to activate");
    active = true;
    // Processors that need no notice answer kNotImplemented; either answer lets processing start.
    plugin.processor().setProcessing(true);
}

ProcessingSession::~ProcessingSession()
{
    if (!active)
        return;
    // The shutdown runs in reverse of the start-up, stopping processing before deactivation. The
    // results are ignored because a destructor cannot throw.
    plugin.processor().setProcessing(false);
    plugin.component().setActive(false);
}

} // namespace Zemlo::Host
