/*
 * Drives one processor as a host would, through its component and audio-processor interfaces only.
 * Either constructor hands the created object to adopt, which takes both interfaces from that one
 * object. start then runs initialise, bus arrangements, processing set-up and activation in that
 * order, and the destructor undoes activation and initialisation according to two flags those
 * steps set. The state helpers pass bytes through an in-memory stream to getState and setState,
 * and convert five-field records with encodeFields and decodeField.
 */
#include "processorhost.h"

#include "hosting/factoryinstance.h"
#include "plugin/identifiers.h"
#include "plugin/sorvaneprocessor.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Zemlo::Testing {

using namespace Steinberg;
using namespace Steinberg::Vst;

SpeakerArrangement arrangementOf(int32 channels)
{
    // Any count other than 1 gives stereo, including 3.
    return channels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo;
}

ProcessorHost::ProcessorHost() : hostContext(std::make_unique<HostApplication>())
{
    adopt(owned(SorvaneProcessor::createInstance(nullptr)));
}

ProcessorHost::ProcessorHost(IPluginFactory& factory) : hostContext(std::make_unique<HostApplication>())
{
    adopt(Hosting::createFromFactory<IComponent>(factory, SorvaneProcessorUID.toTUID()));
}

void ProcessorHost::adopt(IPtr<FUnknown> reference)
{
    // A null object records a test failure and leaves both interface pointers empty.
    if (!reference) {
        ADD_FAILURE() << "the processor could not be made";
        return;
    }
    // Both interfaces are queried from the same object, and both must be present.
    componentInterface = FUnknownPtr<IComponent>(reference);
    processorInterface = FUnknownPtr<IAudioProcessor>(reference);
    EXPECT_TRUE(componentInterface && processorInterface);
}

ProcessorHost::~ProcessorHost()
{
    // Deactivation comes before terminate, the reverse of start's order.
    if (active)
        componentInterface->setActive(false);
    if (initialized)
        componentInterface->terminate();
}

tresult ProcessorHost::initialize()
{
    const tresult result = componentInterface->initialize(hostContext.get());
    // Once any initialise call has succeeded the flag stays set, so a later failed call cannot
    // skip terminate in the destructor.
    initialized = initialized || result == kResultOk;
    return result;
}

void ProcessorHost::start(SpeakerArrangement input, SpeakerArrangement output, double sampleRate,
                          int32 maxBlock)
{
    EXPECT_EQ(initialize(), kResultOk);
    EXPECT_EQ(processorInterface->setBusArrangements(&input, 1, &output, 1), kResultTrue);
    EXPECT_EQ(setup(sampleRate, maxBlock), kResultOk);
    EXPECT_EQ(activate(true), kResultOk);
}

tresult ProcessorHost::setup(double sampleRate, int32 maxBlock, int32 sampleSize)
{
    ProcessSetup processSetup{};
    processSetup.processMode = kRealtime;
    processSetup.symbolicSampleSize = sampleSize;
    processSetup.maxSamplesPerBlock = maxBlock;
    processSetup.sampleRate = sampleRate;
    return processorInterface->setupProcessing(processSetup);
}

tresult ProcessorHost::activate(bool state)
{
    const tresult result = componentInterface->setActive(state);
    // The flag follows the requested state whatever setActive answers.
    active = state;
    return result;
}

std::vector<std::uint8_t> ProcessorHost::savedBytes()
{
    IPtr<MemoryStream> stream = owned(new MemoryStream());
    EXPECT_EQ(componentInterface->getState(stream), kResultOk);
    // The data runs from the start of the stream's buffer to its size, which covers everything
    // getState wrote.
    const auto* data = reinterpret_cast<const std::uint8_t*>(stream->getData());
    return std::vector<std::uint8_t>(data, data + stream->getSize());
}

StateRecord ProcessorHost::savedState()
{
    const std::vector<std::uint8_t> bytes = savedBytes();
    StateRecord record{};
    // Five int32 fields make 20 bytes. Any other size is a test failure and yields an all-zero
    // record.
    EXPECT_EQ(bytes.size(), sizeof(record));
    if (bytes.size() != sizeof(record))
        return record;
    for (std::size_t field = 0; field < record.size(); ++field)
        record[field] = decodeField(bytes.data(), field);
    return record;
}

tresult ProcessorHost::loadBytes(const std::vector<std::uint8_t>& bytes)
{
    IPtr<MemoryStream> stream = owned(new MemoryStream());
    int32 written = 0;
    stream->write(const_cast<std::uint8_t*>(bytes.data()), static_cast<int32>(bytes.size()), &written);
    // The write leaves the position at the end. Seeking back to 0 lets setState read from the
    // first byte instead of finding nothing.
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    return componentInterface->setState(stream);
}

tresult ProcessorHost::loadState(const std::vector<int32>& fields)
{
    return loadBytes(encodeFields(fields));
}

} // namespace Zemlo::Testing
