/*
 * Implements the audio effect base. Buses are appended to the input and output lists, and every
 * index-based access goes through audioBusAt, which checks the range before casting.
 * setBusArrangements checks the counts and pointers before applyArrangements writes anything, so a
 * refused call leaves every bus as it was. setupProcessing stores the host's set-up only when
 * canProcessSampleSize accepts it; until then the constructor's defaults stand. process and
 * setProcessing answer kNotImplemented for a subclass to replace.
 */
#include "public.sdk/source/vst/vstaudioeffect.h"

#include <new>

namespace Steinberg {
namespace Vst {

AudioEffect::AudioEffect ()
{
    // Realtime, 32-bit, 1024 samples and 44100 Hz are what processSetup holds until
    // setupProcessing stores the host's set-up.
    processSetup.processMode = kRealtime;
    processSetup.symbolicSampleSize = kSample32;
    processSetup.maxSamplesPerBlock = 1024;
    processSetup.sampleRate = 44100.0;
}

namespace {

AudioBus* appendAudioBus (BusList& list, const TChar* name, SpeakerArrangement arr, BusType busType,
                          int32 flags)
{
    // With nothrow, a failed allocation answers null and leaves the list unchanged instead of
    // throwing out of the add call.
    auto* bus = new (std::nothrow) AudioBus (name, busType, flags, arr);
    if (bus == nullptr)
        return nullptr;
    // The list adopts the bus's initial reference.
    list.push_back (IPtr<Bus> (bus, false));
    return bus;
}

} // namespace

AudioBus* AudioEffect::addAudioInput (const TChar* name, SpeakerArrangement arr, BusType busType,
                                      int32 flags)
{
    return appendAudioBus (audioInputs, name, arr, busType, flags);
}

AudioBus* AudioEffect::addAudioOutput (const TChar* name, SpeakerArrangement arr, BusType busType,
                                       int32 flags)
{
    return appendAudioBus (audioOutputs, name, arr, busType, flags);
}

AudioBus* AudioEffect::audioBusAt (BusList& list, int32 index)
{
    // The check is done in int32 before the size_t cast, so an index of -1 answers null instead of
    // wrapping to a huge position.
    if (index < 0 || index >= static_cast<int32> (list.size ()))
        return nullptr;
    // An entry that FCast does not recognise as an AudioBus comes back as null.
    return FCast<AudioBus> (list.at (static_cast<size_t> (index)).get ());
}

AudioBus* AudioEffect::getAudioInput (int32 index)
{
    return audioBusAt (audioInputs, index);
}

AudioBus* AudioEffect::getAudioOutput (int32 index)
{
    return audioBusAt (audioOutputs, index);
}

void AudioEffect::applyArrangements (BusList& list, const SpeakerArrangement* arrangements, int32 count)
{
    // The caller has already capped count at the list size; arrangements must hold count entries,
    // and an entry that is not an audio bus is skipped.
    for (int32 index = 0; index < count; ++index)
    {
        if (AudioBus* bus = audioBusAt (list, index))
            bus->setArrangement (arrangements[index]);
    }
}

tresult PLUGIN_API AudioEffect::setBusArrangements (SpeakerArrangement* inputs, int32 numIns,
                                                    SpeakerArrangement* outputs, int32 numOuts)
{
    if (numIns < 0 || numOuts < 0)
        return kInvalidArgument;
    // A host that announces arrangements must also pass them.
    if ((numIns > 0 && inputs == nullptr) || (numOuts > 0 && outputs == nullptr))
        return kInvalidArgument;
    // More arrangements than buses is refused, but fewer are accepted. With two inputs and numIns
    // of 1, only input 0 changes.
    if (numIns > static_cast<int32> (audioInputs.size ()) ||
        numOuts > static_cast<int32> (audioOutputs.size ()))
        return kResultFalse;

    // Reached only after every check has passed, so no partial update can happen.
    applyArrangements (audioInputs, inputs, numIns);
    applyArrangements (audioOutputs, outputs, numOuts);
    return kResultTrue;
}

tresult PLUGIN_API AudioEffect::getBusArrangement (BusDirection dir, int32 index, SpeakerArrangement& arr)
{
    if (dir != kInput && dir != kOutput)
        return kInvalidArgument;
    // An unknown index gives null and kInvalidArgument, and arr is left untouched.
    AudioBus* bus = audioBusAt (dir == kInput ? audioInputs : audioOutputs, index);
    if (bus == nullptr)
        return kInvalidArgument;
    arr = bus->getArrangement ();
    return kResultTrue;
}

tresult PLUGIN_API AudioEffect::canProcessSampleSize (int32 symbolicSampleSize)
{
    // Only 32-bit samples are accepted here.
    return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

uint32 PLUGIN_API AudioEffect::getLatencySamples ()
{
    return 0;
}

tresult PLUGIN_API AudioEffect::setupProcessing (ProcessSetup& setup)
{
    // Virtual on purpose: a subclass that accepts other sample sizes widens what is stored here.
    if (canProcessSampleSize (setup.symbolicSampleSize) != kResultTrue)
        return kResultFalse;
    // The whole set-up is copied, including the mode, the block size and the sample rate.
    processSetup = setup;
    return kResultOk;
}

tresult PLUGIN_API AudioEffect::setProcessing (TBool /*state*/)
{
    return kNotImplemented;
}

tresult PLUGIN_API AudioEffect::process (ProcessData& /*data*/)
{
    return kNotImplemented;
}

uint32 PLUGIN_API AudioEffect::getTailSamples ()
{
    return kNoTail;
}

uint32 PLUGIN_API AudioEffect::getProcessContextRequirements ()
{
    return 0;
}

} // namespace Vst
} // namespace Steinberg
