#pragma once

// The chorus one sample and one line at a time, as the engine defines it: the mono sum, the glides,
// the two shaped triangles, then BbdLine::tick on each line. The engine renders the same in chunks,
// its two lines side by side in SSE2 lanes and settled glides skipped; the tests hold it to this
// bit for bit.

#include "engine/bbdline.h"
#include "engine/chorusparams.h"

#include <cstdint>

namespace Zemlo::Testing {

class PlainChorus
{
public:
    // Prepared for the rate with the tolerances drawn, as ChorusEngine::prepare leaves an engine.
    explicit PlainChorus(double sampleRate);

    void setParams(const ChorusParams& steps);
    void process(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n);

    BbdLine left;
    BbdLine right;
    double lfoPhase = 0.0;
    float lfoLeft = 0.0f;
    float lfoRight = 0.0f;
    float depth = 0.0f;
    float phaseOffset = 0.0f;
    double rate = 0.0;

private:
    double sampleRate;
    float lfoShapeCoef;
    float smoothCoef;
    float targetDepth = 0.0f;
    float targetPhaseOffset = 0.0f;
    double targetRate = 0.0;
};

} // namespace Zemlo::Testing
