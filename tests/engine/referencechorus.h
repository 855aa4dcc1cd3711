#pragma once

// A deliberately plain, line-by-line transcription of the chorus, one sample and one line at a time,
// sharing no code with the engine but its elementary functions (PortableMath's tanhf, exp, sin, cos
// and pow, which stand where a maths library's would). It is the yardstick for the engine's
// restructured inner loop, its paired tanh included: both must give the same bits.

#include "engine/chorusparams.h"

#include <cstdint>
#include <vector>

namespace Zemlo::Reference {

struct Biquad
{
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0, z1 = 0.0, z2 = 0.0;

    void designLowpass(double sampleRate, double cutoffHz, double q);
    double step(double x);
};

struct BbdLine
{
    std::vector<float> buffer;
    double sampleRate = 44100.0;
    std::int32_t stages = 1024;
    std::int32_t length = 1;
    std::int32_t writePos = 0;
    double clockHz = 85000.0;
    float delaySamples = 64.0f;
    float envIn = 1e-6f;
    float envOut = 1e-6f;
    float attackCoef = 1.0f;
    float releaseCoef = 1.0f;
    Biquad input1, input2, output1, output2;
    double lastReconCutoff = 0.0;
    std::uint32_t noiseState = 0x9E3779B9u;
    float noiseFiltered = 0.0f;
    float noiseCoef = 0.0f;
    double filterSampleRate = 44100.0;
    double nominalClockHz = 85000.0;
    double clockTolerance = 1.0;
    double filterTolerance = 1.0;

    void init(double sampleRate, std::uint32_t seed, double tolerance);
    float tick(float input, float lfo, double depth, bool noiseOn);
    void clear();
    void reset();
    void updateReconstruction(double clockHz);
};

struct ChorusEngine
{
    ChorusParams params;
    double sampleRate = 44100.0;
    BbdLine left, right;
    double lfoSampleRate = 44100.0;
    double lfoPhase = 0.0;
    float lfoShapeCoef = 1.0f;
    float phaseOffset = 0.5f;
    float targetPhaseOffset = 0.5f;
    float lfoLeft = 0.0f;
    float lfoRight = 0.0f;
    float depth = 0.0f;
    float targetDepth = 0.10f;
    double rate = 1.0;
    double targetRate = 1.0;
    float smoothCoef = 0.01f;
    bool noiseEnabled = true;
    bool toleranceEnabled = true;

    ChorusEngine();
    void prepare(double sampleRate, std::int32_t maxBlock);
    void reset();
    void setParams(const ChorusParams& p);
    void process(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n);
    void setToleranceEnabled(bool on);
    void updateTargets();
};

} // namespace Zemlo::Reference
