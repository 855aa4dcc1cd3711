/*
 * Tests the SDK's AudioEffect base class through ProbeEffect, a subclass, and a fixture that owns
 * one instance per test. Each test adds buses with addAudioInput and addAudioOutput. It then
 * checks what the IComponent and IAudioProcessor methods answer: interface queries, bus lists and
 * info, arrangement changes, sample sizes, the stored process setup and the default processor
 * answers. The arrangement helper reads a bus's arrangement and records a failure if the read is
 * refused, so tests can show that refused calls left every bus as it was. ProbeEffect's accept64
 * flag lets one test show that setupProcessing asks the overridable canProcessSampleSize.
 */
#include "public.sdk/source/vst/vstaudioeffect.h"

#include <gtest/gtest.h>

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Zemlo::Testing {
namespace {

// Shows the stored set-up, and can widen the sample sizes it accepts, as a plug-in would.
class ProbeEffect : public AudioEffect
{
public:
    // False by default, so the probe answers exactly as the base class until a test sets it.
    bool accept64 = false;

    // processSetup is the base class's protected copy of the setup; exposing it lets tests see
    // whether setupProcessing stored a refused setup.
    const ProcessSetup& storedSetup() const { return processSetup; }

    tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize) override
    {
        // Only 64-bit is widened; every other size, invalid ones included, falls through to the
        // base answer.
        if (accept64 && symbolicSampleSize == kSample64)
            return kResultTrue;
        return AudioEffect::canProcessSampleSize(symbolicSampleSize);
    }
};

class AudioEffectTest : public ::testing::Test
{
protected:
    // owned adopts the reference that new gives, so the IPtr holds the only count and releases the
    // effect when the fixture is torn down.
    IPtr<ProbeEffect> effect = owned(new ProbeEffect);

    // Adds count input/output pairs, each stereo, so bus i exists in both directions; a count of 2
    // gives indices 0 and 1 on each side.
    void addStereoBuses(int32 count)
    {
        for (int32 i = 0; i < count; ++i) {
            effect->addAudioInput(STR16("In"), SpeakerArr::kStereo);
            effect->addAudioOutput(STR16("Out"), SpeakerArr::kStereo);
        }
    }

    // Starts from 0 and records a non-fatal failure if the read is refused, so a caller still
    // compares what arr then holds and reports both mismatches.
    SpeakerArrangement arrangement(BusDirection dir, int32 index)
    {
        SpeakerArrangement arr = 0;
        EXPECT_EQ(effect->getBusArrangement(dir, index, arr), kResultTrue);
        return arr;
    }
};

TEST_F(AudioEffectTest, AnswersBothProcessorInterfacesAndThoseOfItsBase)
{
    // IAudioProcessor and IProcessContextRequirements come from AudioEffect itself, IComponent and
    // FUnknown from its base; each query adds a reference that is released at once, so the
    // fixture's single reference stays balanced.
    const TUID* iids[] = {&IAudioProcessor::iid.toTUID(), &IProcessContextRequirements::iid.toTUID(),
                          &IComponent::iid.toTUID(), &FUnknown::iid.toTUID()};
    for (const TUID* iid : iids) {
        void* obj = nullptr;
        ASSERT_EQ(effect->queryInterface(*iid, &obj), kResultOk);
        ASSERT_NE(obj, nullptr);
        static_cast<FUnknown*>(obj)->release();
    }

    // Queried through the IComponent view; the result must equal a direct static cast, which shows
    // the query lands on the IAudioProcessor subobject.
    FUnknownPtr<IAudioProcessor> processor(static_cast<IComponent*>(effect.get()));
    ASSERT_TRUE(processor);
    EXPECT_EQ(processor.getInterface(), static_cast<IAudioProcessor*>(effect.get()));
}

TEST_F(AudioEffectTest, AddedBusesAreAnsweredAndListed)
{
    AudioBus* input = effect->addAudioInput(STR16("Stereo In"), SpeakerArr::kStereo);
    // The name says stereo but the arrangement is mono, so the later channelCount of 1 shows the
    // count follows the arrangement, not the name; kAux and flags 0 come back as given.
    AudioBus* output = effect->addAudioOutput(STR16("Stereo Out"), SpeakerArr::kMono, kAux, 0);

    ASSERT_NE(input, nullptr);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(effect->getAudioInput(0), input);
    EXPECT_EQ(effect->getAudioOutput(0), output);
    // Index 1 is one past the only input and -1 is negative; both answer null.
    EXPECT_EQ(effect->getAudioInput(1), nullptr);
    EXPECT_EQ(effect->getAudioOutput(-1), nullptr);
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(effect->getBusCount(kAudio, kOutput), 1);

    BusInfo info{};
    ASSERT_EQ(effect->getBusInfo(kAudio, kOutput, 0, info), kResultTrue);
    EXPECT_EQ(info.channelCount, 1);
    EXPECT_EQ(info.busType, kAux);
    EXPECT_EQ(info.flags, 0u);
    EXPECT_EQ(std::basic_string<char16>(info.name), STR16("Stereo Out"));
    EXPECT_EQ(arrangement(kInput, 0), SpeakerArr::kStereo);
}

TEST_F(AudioEffectTest, SetBusArrangementsRefusesWhatItCannotApply)
{
    SpeakerArrangement mono[] = {SpeakerArr::kMono, SpeakerArr::kMono};

    // Before any bus exists, every request for a bus is too many.
    EXPECT_EQ(effect->setBusArrangements(mono, 1, mono, 1), kResultFalse);
    // A zero output count still fails, because the single input request exceeds the zero input
    // buses.
    EXPECT_EQ(effect->setBusArrangements(mono, 1, mono, 0), kResultFalse);

    addStereoBuses(1);
    // Negative counts, and null arrays with a positive count, answer kInvalidArgument; requests
    // that name more buses than exist answer kResultFalse instead.
    EXPECT_EQ(effect->setBusArrangements(mono, -1, mono, 1), kInvalidArgument);
    EXPECT_EQ(effect->setBusArrangements(mono, 1, mono, -1), kInvalidArgument);
    EXPECT_EQ(effect->setBusArrangements(nullptr, 1, mono, 1), kInvalidArgument);
    EXPECT_EQ(effect->setBusArrangements(mono, 1, nullptr, 1), kInvalidArgument);
    // Two arrangements against one bus, on either side, are refused as a whole.
    EXPECT_EQ(effect->setBusArrangements(mono, 2, mono, 1), kResultFalse);
    EXPECT_EQ(effect->setBusArrangements(mono, 1, mono, 2), kResultFalse);

    // None of the refused calls touched a bus.
    EXPECT_EQ(arrangement(kInput, 0), SpeakerArr::kStereo);
    EXPECT_EQ(arrangement(kOutput, 0), SpeakerArr::kStereo);
}

TEST_F(AudioEffectTest, SetBusArrangementsGivesEachNamedBusItsArrangement)
{
    addStereoBuses(2);
    SpeakerArrangement inputs[] = {SpeakerArr::kMono};
    SpeakerArrangement outputs[] = {SpeakerArr::k51, SpeakerArr::kMono};

    // Counts below the bus count are allowed: only the named buses change, so input 1 keeps its
    // stereo arrangement.
    EXPECT_EQ(effect->setBusArrangements(inputs, 1, outputs, 2), kResultTrue);

    EXPECT_EQ(arrangement(kInput, 0), SpeakerArr::kMono);
    EXPECT_EQ(arrangement(kInput, 1), SpeakerArr::kStereo);
    EXPECT_EQ(arrangement(kOutput, 0), SpeakerArr::k51);
    EXPECT_EQ(arrangement(kOutput, 1), SpeakerArr::kMono);
    // Null arrays with counts of zero name no bus, and the call succeeds.
    EXPECT_EQ(effect->setBusArrangements(nullptr, 0, nullptr, 0), kResultTrue);
}

TEST_F(AudioEffectTest, GetBusArrangementRefusesBadDirectionOrIndex)
{
    addStereoBuses(1);
    struct Case
    {
        BusDirection dir;
        int32 index;
    };
    // Covers a negative index, one past the last bus on each side, and directions other than
    // kInput and kOutput.
    for (const Case& c : {Case{kInput, -1}, Case{kInput, 1}, Case{kOutput, 1}, Case{2, 0}, Case{-1, 0}}) {
        // A sentinel that must survive each refused call, showing the out-parameter is not written
        // on failure.
        SpeakerArrangement arr = 12345;
        EXPECT_EQ(effect->getBusArrangement(c.dir, c.index, arr), kInvalidArgument)
            << "direction " << c.dir << " index " << c.index;
        EXPECT_EQ(arr, 12345u);
    }
}

TEST_F(AudioEffectTest, ProcessesOnly32BitSamples)
{
    EXPECT_EQ(effect->canProcessSampleSize(kSample32), kResultTrue);
    EXPECT_EQ(effect->canProcessSampleSize(kSample64), kResultFalse);
    // Values outside the defined sample-size symbols are refused, as 64-bit is.
    EXPECT_EQ(effect->canProcessSampleSize(-1), kResultFalse);
    EXPECT_EQ(effect->canProcessSampleSize(2), kResultFalse);
}

TEST_F(AudioEffectTest, SetupProcessingStoresOnlyAcceptedSetups)
{
    ProcessSetup refused{kOffline, kSample64, 256, 96000.0};
    // Refused because the base canProcessSampleSize rejects 64-bit; the stored setup keeps
    // kSample32 and does not take the 96000 rate.
    EXPECT_EQ(effect->setupProcessing(refused), kResultFalse);
    EXPECT_EQ(effect->storedSetup().symbolicSampleSize, kSample32);
    EXPECT_NE(effect->storedSetup().sampleRate, 96000.0);

    ProcessSetup accepted{kOffline, kSample32, 256, 48000.0};
    EXPECT_EQ(effect->setupProcessing(accepted), kResultOk);
    EXPECT_EQ(effect->storedSetup().processMode, kOffline);
    EXPECT_EQ(effect->storedSetup().maxSamplesPerBlock, 256);
    EXPECT_EQ(effect->storedSetup().sampleRate, 48000.0);

    // The check goes through the subclass's answer.
    effect->accept64 = true;
    // The same setup now passes, because setupProcessing calls the virtual canProcessSampleSize,
    // which the probe widened.
    EXPECT_EQ(effect->setupProcessing(refused), kResultOk);
    EXPECT_EQ(effect->storedSetup().symbolicSampleSize, kSample64);
}

TEST_F(AudioEffectTest, ReportsNoLatencyTailOrContextNeeds)
{
    IAudioProcessor* processor = effect.get();
    ProcessData data;
    // The base implements neither setProcessing nor process, so start, stop and process answer
    // kNotImplemented, while latency, tail and context requirements are all zero.
    EXPECT_EQ(processor->setProcessing(true), kNotImplemented);
    EXPECT_EQ(processor->setProcessing(false), kNotImplemented);
    EXPECT_EQ(processor->getLatencySamples(), 0u);
    EXPECT_EQ(processor->getTailSamples(), 0u);
    EXPECT_EQ(processor->process(data), kNotImplemented);
    EXPECT_EQ(static_cast<IProcessContextRequirements*>(effect.get())->getProcessContextRequirements(), 0u);
}

} // namespace
} // namespace Zemlo::Testing
