// The built module's sound, pinned: a fixed input through the processor that the module's factory
// makes, with fixed parameters, gives output whose hash is written down here. The same test runs
// in the Linux and in the Windows build, so the Windows module passes only when it gives the Linux
// module's bits.
#include "componentstatebytes.h"
#include "hosting/moduleloader.h"
#include "hosting/testsignals.h"

#include "plugin/identifiers.h"
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using Hosting::ModuleLoader;

constexpr double kSampleRate = 48000.;
constexpr int32 kMaxBlock = 512;
constexpr int32 kTotalSamples = 48000;
/** Blocks of uneven lengths, repeated, as hosts hand them out. */
constexpr std::array<int32, 5> kBlockLengths{512, 100, 1, 333, 64};

/** The output of the run below, computed by the Linux build. */
constexpr uint64_t kExpectedOutputHash = 0x92a465743c2abf0bull;

/** The input's level: half of full scale. */
constexpr float kNoiseAmplitude = 0.5f;

std::string hex(uint64_t value)
{
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(16) << std::setfill('0') << value;
    return text.str();
}

class ModuleOutput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        void* made = nullptr;
        ASSERT_EQ(module.factory()->createInstance(SorvaneProcessorUID.toTUID(),
                                                   Vst::IComponent::iid.toTUID(), &made),
                  kResultOk);
        component = owned(static_cast<Vst::IComponent*>(made));
        processor = FUnknownPtr<Vst::IAudioProcessor>(component);
        ASSERT_TRUE(processor);
        ASSERT_EQ(component->initialize(&hostContext), kResultOk);
        Vst::SpeakerArrangement stereo = Vst::SpeakerArr::kStereo;
        ASSERT_EQ(processor->setBusArrangements(&stereo, 1, &stereo, 1), kResultTrue);
        Vst::ProcessSetup setup{Vst::kRealtime, Vst::kSample32, kMaxBlock, kSampleRate};
        ASSERT_EQ(processor->setupProcessing(setup), kResultOk);
    }

    void TearDown() override
    {
        if (component)
            component->terminate();
    }

    void start()
    {
        ASSERT_EQ(component->setActive(true), kResultOk);
        processor->setProcessing(true);
    }

    void stop()
    {
        processor->setProcessing(false);
        component->setActive(false);
    }

    /** Processes count samples of input, in the blocks above, into the hash. */
    void render(int32 count)
    {
        std::vector<float> inL(kMaxBlock), inR(kMaxBlock), outL(kMaxBlock), outR(kMaxBlock);
        float* inputs[] = {inL.data(), inR.data()};
        float* outputs[] = {outL.data(), outR.data()};
        Vst::AudioBusBuffers inBus{};
        inBus.numChannels = 2;
        inBus.channelBuffers32 = inputs;
        Vst::AudioBusBuffers outBus{};
        outBus.numChannels = 2;
        outBus.channelBuffers32 = outputs;
        Vst::ProcessData data{};
        data.processMode = Vst::kRealtime;
        data.symbolicSampleSize = Vst::kSample32;
        data.numInputs = 1;
        data.numOutputs = 1;
        data.inputs = &inBus;
        data.outputs = &outBus;

        for (int32 done = 0; done < count;) {
            const int32 length = std::min(kBlockLengths[block++ % kBlockLengths.size()], count - done);
            for (int32 i = 0; i < length; ++i) {
                inL[i] = noiseL.next(kNoiseAmplitude);
                inR[i] = noiseR.next(kNoiseAmplitude);
            }
            data.numSamples = length;
            ASSERT_EQ(processor->process(data), kResultOk);
            hash.add(outL.data(), static_cast<size_t>(length));
            hash.add(outR.data(), static_cast<size_t>(length));
            for (int32 i = 0; i < length; ++i)
                peak = std::max({peak, std::fabs(outL[i]), std::fabs(outR[i])});
            done += length;
        }
    }

    ModuleLoader module{SORVANE_BUNDLE};
    Vst::HostApplication hostContext;
    IPtr<Vst::IComponent> component;
    IPtr<Vst::IAudioProcessor> processor;
    TestSignals::CongruentialNoise noiseL{1u};
    TestSignals::CongruentialNoise noiseR{2u};
    size_t block{0};
    TestSignals::BitsHash hash{TestSignals::kFnvOffsetBasis};
    float peak{0.f};
};

// Deep, fast and nearly in phase for the first half second; then a state load in the middle of
// the run sends the engine gliding to shallow, slow and wide.
TEST_F(ModuleOutput, IsTheSameOnEveryPlatform)
{
    ASSERT_EQ(component->setState(stateStream({kStateVersion, kPositionCount, 48, 1, 20})), kResultOk);
    start();
    render(kTotalSamples / 2);
    ASSERT_EQ(component->setState(stateStream({kStateVersion, kPositionCount, 10, 0, 64})), kResultOk);
    render(kTotalSamples / 2);
    stop();
    EXPECT_GT(peak, 0.05f) << "a hash of silence would tell little";
    EXPECT_EQ(hex(hash.value()), hex(kExpectedOutputHash));
}

} // namespace
} // namespace Zemlo::Testing
