#pragma once

// The bare engine driven the way the processor should drive it, to compare the processor's output
// with, sample for sample.

#include "engine/chorusengine.h"
#include "pluginterfaces/base/ftypes.h"

#include <vector>

namespace Zemlo::Testing {

struct StereoSignal
{
    std::vector<float> left;
    std::vector<float> right;
};

// Two detuned sines and a little noise, within +-0.8; the same for the same seed.
StereoSignal testSignal(Steinberg::int32 numSamples, unsigned seed = 1);

class ReferenceChorus
{
public:
    // Prepared and then reset, as set-up and activation leave the processor's engine.
    explicit ReferenceChorus(double sampleRate, Steinberg::int32 maxBlock = 512);

    // One block: the steps handed over, then the block rendered.
    StereoSignal render(const ChorusParams& steps, const std::vector<float>& inL,
                        const std::vector<float>& inR);

private:
    ChorusEngine engine;
};

} // namespace Zemlo::Testing
