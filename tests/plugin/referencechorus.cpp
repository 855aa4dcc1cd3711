/*
 * Builds repeatable stereo test signals and runs the bare chorus engine as a reference. The engine
 * is prepared and reset once, on construction. Each render call sets the given steps and then
 * processes one whole block, so successive calls carry the engine's state forward like successive
 * host blocks.
 */
#include "referencechorus.h"

#include <cmath>
#include <random>

namespace Zemlo::Testing {

using Steinberg::int32;

StereoSignal testSignal(int32 numSamples, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
    StereoSignal signal;
    for (int32 i = 0; i < numSamples; ++i) {
        // Offsetting time by seed * 1000 shifts both sines, so different seeds give different
        // blocks. The generator, seeded the same, repeats the same noise.
        const double t = static_cast<double>(i) + seed * 1000.0;
        signal.left.push_back(static_cast<float>(0.5 * std::sin(t * 0.031)) + noise(generator));
        signal.right.push_back(static_cast<float>(0.5 * std::sin(t * 0.047 + 1.0)) + noise(generator));
    }
    return signal;
}

ReferenceChorus::ReferenceChorus(double sampleRate, int32 maxBlock)
{
    engine.prepare(sampleRate, maxBlock);
    engine.reset();
}

StereoSignal ReferenceChorus::render(const ChorusParams& steps, const std::vector<float>& inL,
                                     const std::vector<float>& inR)
{
    // Both outputs are sized from inL, so inR must be at least as long.
    StereoSignal out{std::vector<float>(inL.size()), std::vector<float>(inL.size())};
    engine.setParams(steps);
    engine.process(inL.data(), inR.data(), out.left.data(), out.right.data(), static_cast<int32>(inL.size()));
    return out;
}

} // namespace Zemlo::Testing
