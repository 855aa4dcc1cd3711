#pragma once

// Base class of an audio effect component: a Component that also answers IAudioProcessor and
// IProcessContextRequirements. It owns the audio bus lists' arrangements and the stored
// processing set-up; a plug-in overrides what it needs (typically process, setupProcessing,
// setBusArrangements and canProcessSampleSize) and calls back into this class.

#include "public.sdk/source/vst/vstbus.h"
#include "public.sdk/source/vst/vstcomponent.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"

namespace Steinberg {
namespace Vst {

class AudioEffect : public Component, public IAudioProcessor, public IProcessContextRequirements
{
public:
    AudioEffect ();

    // Adds a bus at the end of the list; the list keeps the bus alive, the answer is borrowed.
    AudioBus* addAudioInput (const TChar* name, SpeakerArrangement arr, BusType busType = kMain,
                             int32 flags = BusInfo::kDefaultActive);
    AudioBus* addAudioOutput (const TChar* name, SpeakerArrangement arr, BusType busType = kMain,
                              int32 flags = BusInfo::kDefaultActive);

    // Null for an index out of range.
    AudioBus* getAudioInput (int32 index);
    AudioBus* getAudioOutput (int32 index);

    //---from IAudioProcessor-------
    tresult PLUGIN_API setBusArrangements (SpeakerArrangement* inputs, int32 numIns,
                                           SpeakerArrangement* outputs, int32 numOuts) SMTG_OVERRIDE;
    tresult PLUGIN_API getBusArrangement (BusDirection dir, int32 index,
                                          SpeakerArrangement& arr) SMTG_OVERRIDE;
    tresult PLUGIN_API canProcessSampleSize (int32 symbolicSampleSize) SMTG_OVERRIDE;
    uint32 PLUGIN_API getLatencySamples () SMTG_OVERRIDE;
    tresult PLUGIN_API setupProcessing (ProcessSetup& setup) SMTG_OVERRIDE;
    tresult PLUGIN_API setProcessing (TBool state) SMTG_OVERRIDE;
    tresult PLUGIN_API process (ProcessData& data) SMTG_OVERRIDE;
    uint32 PLUGIN_API getTailSamples () SMTG_OVERRIDE;

    //---from IProcessContextRequirements-------
    uint32 PLUGIN_API getProcessContextRequirements () SMTG_OVERRIDE;

    OBJ_METHODS (AudioEffect, Component)
    DEFINE_INTERFACES
        DEF_INTERFACE (IAudioProcessor)
        DEF_INTERFACE (IProcessContextRequirements)
    END_DEFINE_INTERFACES (Component)
    REFCOUNT_METHODS (Component)

protected:
    ProcessSetup processSetup;

private:
    static AudioBus* audioBusAt (BusList& list, int32 index);
    static void applyArrangements (BusList& list, const SpeakerArrangement* arrangements, int32 count);
};

} // namespace Vst
} // namespace Steinberg
