// Meter output as the host receives it: one point at offset 0 for each meter that changed, nothing
// without an output list, everything again after activation, and the peak's fall between blocks.

#include "hosting/parameterchanges.h"
#include "plugin/identifiers.h"
#include "plugin/peakmeter.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <xmmintrin.h>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Hosting::ParameterChanges;

constexpr int32 kBlock = 64;
const float kFullScaleMeter = static_cast<float>(72.0 * (1.0 / 84.0));

class ProcessorMeters : public ::testing::Test
{
protected:
    void SetUp() override { host.start(SpeakerArr::kStereo, SpeakerArr::kStereo, 48000.0, kBlock); }

    // A block whose last input sample is full scale, so that the input peak ends every such block
    // at exactly 1.0 (0 dB).
    void runImpulseBlock(IParameterChanges* output)
    {
        block.setStereoInput(impulseAtEnd(), impulseAtEnd());
        meters.clear();
        block.setChanges(nullptr, output);
        ASSERT_EQ(host.process(block), kResultOk);
    }

    static std::vector<float> impulseAtEnd()
    {
        std::vector<float> samples(kBlock, 0.0f);
        samples.back() = 1.0f;
        return samples;
    }

    // The input meter's reported value, or a negative number when it was not reported.
    float reportedInputMeter() const
    {
        const Hosting::ParamValueQueue* queue = meters.find(kInputMeterId);
        if (queue == nullptr)
            return -1.0f;
        EXPECT_EQ(queue->points().size(), 1u);
        EXPECT_EQ(queue->points()[0].sampleOffset, 0);
        return static_cast<float>(queue->points()[0].value);
    }

    ProcessorHost host;
    HostBlock block{2, 2, kBlock};
    ParameterChanges meters;
};

TEST_F(ProcessorMeters, UnchangedMeterIsReportedOnce)
{
    runImpulseBlock(&meters);
    EXPECT_EQ(reportedInputMeter(), kFullScaleMeter);
    runImpulseBlock(&meters);
    EXPECT_LT(reportedInputMeter(), 0.0f);
}

TEST_F(ProcessorMeters, WithoutOutputListNothingIsReportedAndTheNextListGetsTheValue)
{
    runImpulseBlock(nullptr);
    runImpulseBlock(&meters);
    EXPECT_EQ(reportedInputMeter(), kFullScaleMeter);
}

TEST_F(ProcessorMeters, ActivationClearsWhatWasReported)
{
    // Long enough for signal to come through the lines, so that the output meters move too; the
    // last input sample keeps the input meter at full scale.
    HostBlock longBlock(2, 2, 2048);
    std::vector<float> input = testSignal(2048).left;
    input.back() = 1.0f;
    longBlock.setStereoInput(input, input);
    longBlock.setChanges(nullptr, &meters);
    ASSERT_EQ(host.process(longBlock), kResultOk);

    ASSERT_EQ(host.activate(false), kResultOk);
    ASSERT_EQ(host.activate(true), kResultOk);
    meters.clear();
    ASSERT_EQ(host.process(longBlock), kResultOk);
    EXPECT_EQ(reportedInputMeter(), kFullScaleMeter);
    EXPECT_NE(meters.find(kOutputMeterLId), nullptr);
    EXPECT_NE(meters.find(kOutputMeterRId), nullptr);
}

TEST_F(ProcessorMeters, ValueTheHostHadNoRoomForIsNotSentAgainUntilItChanges)
{
    ParameterChanges full(0);
    runImpulseBlock(&full);
    runImpulseBlock(&meters);
    EXPECT_LT(reportedInputMeter(), 0.0f);

    // A silent block lets the peak fall from 1.0 for kBlock samples.
    block.fillInput(0, 0.0f);
    block.fillInput(1, 0.0f);
    meters.clear();
    block.setChanges(nullptr, &meters);
    ASSERT_EQ(host.process(block), kResultOk);
    float peak = 1.0f;
    for (int32 i = 0; i < kBlock; ++i)
        peak = peak * 0.9995f;
    EXPECT_EQ(reportedInputMeter(), meterValue(peak));
}

TEST_F(ProcessorMeters, SilentInputReportsNoInputMeter)
{
    block.setChanges(nullptr, &meters);
    for (int i = 0; i < 3; ++i) {
        meters.clear();
        ASSERT_EQ(host.process(block), kResultOk);
        EXPECT_LT(reportedInputMeter(), 0.0f);
    }
}

TEST_F(ProcessorMeters, EqualSamplesLetThePeakFallEveryOtherSample)
{
    // Constant 0.5: the peak rises to 0.5, an equal sample decays it, the next one lifts it back.
    block.fillInput(0, 0.5f);
    block.fillInput(1, 0.5f);
    block.setChanges(nullptr, &meters);
    ASSERT_EQ(host.process(block), kResultOk);
    ASSERT_EQ(kBlock % 2, 0);
    EXPECT_EQ(reportedInputMeter(), meterValue(0.5f * 0.9995f));
}

// Once a peak has fallen far below the meter's floor, following it must not go on as arithmetic on
// subnormal numbers: rounding holds a decaying subnormal peak at its value for ever, and every
// product of it costs the processor a microcode assist, on every silent sample from then on.
TEST(ProcessorPeakFollowers, LongSilenceAfterSoundMakesNoSubnormalArithmetic)
{
    constexpr int32 kLongBlock = 512;
    constexpr unsigned kDenormalFlag = 0x0002; // MXCSR: an operand was subnormal
    ProcessorHost host;
    host.start(SpeakerArr::kStereo, SpeakerArr::kStereo, 48000.0, kLongBlock);
    HostBlock block(2, 2, kLongBlock);
    ParameterChanges meters;
    block.setChanges(nullptr, &meters);
    block.fillInput(0, 1.0f);
    block.fillInput(1, 1.0f);
    ASSERT_EQ(host.process(block), kResultOk);
    block.fillInput(0, 0.0f);
    block.fillInput(1, 0.0f);
    // Ten seconds: from full scale the decay reaches the subnormal range after about four.
    for (int i = 0; i < 48000 * 10 / kLongBlock; ++i) {
        meters.clear();
        ASSERT_EQ(host.process(block), kResultOk);
    }

    _mm_setcsr(_mm_getcsr() & ~kDenormalFlag);
    meters.clear();
    ASSERT_EQ(host.process(block), kResultOk);
    EXPECT_EQ(_mm_getcsr() & kDenormalFlag, 0u);
}

} // namespace
} // namespace Zemlo::Testing
