/*
 * Models a two-line bucket-brigade chorus sample by sample. ChorusEngine maps the steps to target
 * rate, depth and offset, glides toward them, and drives a triangle LFO whose right copy is
 * phase-shifted. Each BbdLine turns its LFO value into a clock and a delay, then passes the signal
 * through a low-pass pair, a compressor, asymmetric tanh saturation, an interpolated circular
 * buffer, a clock-tracking reconstruction pair, an expander and optional noise. prepare, which
 * calls init on both lines, must run before process; setParams only changes the targets.
 */
#include "referencechorus.h"

#include "engine/portablemath.h"

#include <algorithm>
#include <cmath>

namespace Zemlo::Reference {

namespace {

std::uint32_t xorshift(std::uint32_t x)
{
    x = x ^ (x << 13);
    x = x ^ (x >> 17);
    x = x ^ (x << 5);
    return x;
}

float unitDraw(std::uint32_t r)
{
    // Scales a signed 32-bit draw by about 2^-31 to a value in [-1, 1).
    return static_cast<float>(static_cast<std::int32_t>(r)) * 4.656613e-10f;
}

float onePole(double rate, double seconds)
{
    // Returns 1 - exp(-1 / (rate × seconds)). At 48000 Hz and 0.025 s this is about 0.00083 per
    // sample; a time of one sample or less gives 1, which follows the input instantly.
    if (rate * seconds > 1.0)
        return static_cast<float>(1.0 - PortableMath::exp(-1.0 / (rate * seconds)));
    return 1.0f;
}

double triangle(double p)
{
    double f = p - std::floor(p);
    if (f >= 0.5)
        return 3.0 - 4.0 * f;
    return 4.0 * f - 1.0;
}

} // namespace

void Biquad::designLowpass(double sampleRate, double cutoffHz, double q)
{
    double fc;
    if (cutoffHz > 0.45 * sampleRate)
        fc = 0.45 * sampleRate;
    else
        fc = std::max(cutoffHz, 1.0);
    // A NaN cutoff gets through the clamp above because comparisons with NaN are false and
    // std::max then returns NaN, so it is caught here.
    if (std::isnan(cutoffHz))
        fc = 1.0;
    // Cookbook low-pass design with the cutoff held within [1, 0.45 × rate] Hz.
    double w = fc * 6.283185307179586 / sampleRate;
    double sinW = PortableMath::sin(w);
    double cosW = PortableMath::cos(w);
    double alpha = sinW * (0.5 / q);
    double inv = 1.0 / (alpha + 1.0);
    b0 = (1.0 - cosW) * 0.5 * inv;
    b2 = (1.0 - cosW) * 0.5 * inv;
    b1 = (1.0 - cosW) * inv;
    a1 = (cosW * -2.0) * inv;
    a2 = (1.0 - alpha) * inv;
}

double Biquad::step(double x)
{
    // Transposed direct form II; z1 and z2 carry the state between calls.
    double y = b0 * x + z1;
    z1 = (b1 * x - a1 * y) + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

void BbdLine::init(double sr, std::uint32_t seed, double tolerance)
{
    double rate = sr > 0.0 ? sr : 44100.0;
    filterSampleRate = rate;

    // Or-ing in 1 keeps the xorshift state nonzero, since zero would map to itself forever.
    std::uint32_t s = seed | 1u;
    std::uint32_t r1 = xorshift(s);
    std::uint32_t r2 = xorshift(r1);
    // Each tolerance is 1 plus up to ±tolerance, so with a spread of 0 it is exactly 1.
    clockTolerance = static_cast<double>(unitDraw(r1)) * tolerance + 1.0;
    filterTolerance = static_cast<double>(unitDraw(r2)) * tolerance + 1.0;

    noiseState = (seed ^ 0x5BF03634u) | 1u;

    sampleRate = rate;
    stages = 1024;
    // Sized for the longest delay: at the 10 kHz clock floor, 1024 stages take 0.0512 s. At 48000
    // Hz that is 2457.6 samples, so the length is 2465.
    length = 8 + static_cast<std::int32_t>(std::trunc(rate * 0.0512));
    buffer.assign(static_cast<std::size_t>(length), 0.0f);
    writePos = 0;

    attackCoef = onePole(rate, 0.0012);
    releaseCoef = onePole(rate, 0.055);
    envIn = 1e-6f;
    envOut = 1e-6f;

    input1.designLowpass(filterSampleRate, 11000.0 * filterTolerance, 0.5412);
    input2.designLowpass(filterSampleRate, 11000.0 * filterTolerance, 1.3066);

    noiseCoef = static_cast<float>(PortableMath::exp(-26389.37829015426 / filterSampleRate));

    updateReconstruction(clockHz);
    reset();
}

void BbdLine::updateReconstruction(double clock)
{
    double cutoff = clock * 0.15 * filterTolerance;
    // The filters are redesigned only when the cutoff moves by 1% or more, which avoids a sin/cos
    // pair on most samples.
    if (lastReconCutoff > 0.0 && std::fabs(cutoff - lastReconCutoff) < 0.01 * lastReconCutoff)
        return;
    lastReconCutoff = cutoff;
    output1.designLowpass(filterSampleRate, cutoff, 0.5412);
    output2.designLowpass(filterSampleRate, cutoff, 1.3066);
}

float BbdLine::tick(float input, float lfo, double depth, bool noiseOn)
{
    // 1. clock
    double c = (static_cast<double>(lfo) * depth + 1.0) * nominalClockHz;
    if (std::isnan(c))
        c = 10000.0;
    // For example, a nominal clock of 78769 Hz at depth 0.26 sweeps between about 58289 and 99249
    // Hz, inside this clamp.
    c = std::max(c, 10000.0);
    c = std::min(c, 100000.0);
    clockHz = c;

    // 2. delay
    float d = static_cast<float>(stages * (0.5 / c) * sampleRate);
    if (d > static_cast<float>(length - 4))
        d = static_cast<float>(length - 4);
    // The negated test also sends NaN to the floor. A floor of 2 keeps taps i+1 and i+2 at or
    // behind the newest sample, and the ceiling of length - 4 keeps tap i-1 from reaching that
    // sample.
    if (!(d >= 2.0f))
        d = 2.0f;
    delaySamples = d;

    // 3.
    updateReconstruction(c);

    // 4. input pair
    double u = input1.step(static_cast<double>(input));
    u = input2.step(static_cast<double>(static_cast<float>(u)));
    float x = static_cast<float>(u);

    // 5. compressor envelope
    float k = std::fabs(x) > envIn ? attackCoef : releaseCoef;
    envIn = std::max((std::fabs(x) - envIn) * k + envIn, 1e-6f);

    // 6. compressor
    float g = x / sqrtf(std::max(envIn * 5.5555553f, 1e-4f)) * 0.7407407f;

    // 7. saturation
    float B = g > 0.0f ? 1.18f : 1.0f;
    // For small g both polarities have slope 1.35, but positive values saturate toward 1.35 / 1.18
    // ≈ 1.144 and negative values toward 1.35.
    float s = PortableMath::tanhf(B * g) * 1.35f / B;

    // 8.
    buffer[writePos] = s;

    // 9.
    float p = static_cast<float>(writePos) - delaySamples;
    while (p < 0.0f)
        p = p + static_cast<float>(length);

    // 10.
    std::int32_t i = static_cast<std::int32_t>(std::trunc(p));
    float t = p - static_cast<float>(i);
    float xm1 = buffer[(length - 1 + i) % length];
    float x0 = buffer[i % length];
    float x1 = buffer[(i + 1) % length];
    float x2 = buffer[(i + 2) % length];

    // 11. Catmull-Rom
    float a3 = ((1.5f * x0 - 0.5f * xm1) - 1.5f * x1) + 0.5f * x2;
    float a2 = ((xm1 - 2.5f * x0) + 2.0f * x1) - 0.5f * x2;
    float a1 = 0.5f * x1 - 0.5f * xm1;
    float y = ((a3 * t + a2) * t + a1) * t + x0;

    // 12.
    writePos = writePos + 1;
    if (writePos >= length)
        writePos = 0;

    // 13. reconstruction pair
    double o = output1.step(static_cast<double>(y));
    o = output2.step(static_cast<double>(static_cast<float>(o)));
    float z = static_cast<float>(o);

    // 14. expander envelope
    float k2 = std::fabs(z) > envOut ? attackCoef : releaseCoef;
    envOut = std::max((std::fabs(z) - envOut) * k2 + envOut, 1e-6f);

    // 15.
    float out = sqrtf(std::max(envOut * 5.5555553f, 1e-4f)) * z;

    // 16. noise and hiss
    if (noiseOn) {
        // Two draws are made per sample: the second gives the white noise and the first gives a
        // far smaller hiss term.
        std::uint32_t n1 = xorshift(noiseState);
        std::uint32_t n2 = xorshift(n1);
        noiseState = n2;
        float white = unitDraw(n2);
        float hiss = static_cast<float>(static_cast<std::int32_t>(n1)) * 1.3969839e-15f;
        // Low-passes the white noise with the pole set in init.
        noiseFiltered = (1.0f - noiseCoef) * white + noiseCoef * noiseFiltered;
        out = out + (noiseFiltered * 5.5e-5f + hiss);
    }
    return out;
}

void BbdLine::clear()
{
    for (float& v : buffer)
        v = 0.0f;
    writePos = 0;
}

void BbdLine::reset()
{
    // Beyond clear, this also zeroes the envelopes, all filter states and the filtered noise.
    // Coefficients, tolerances and the noise generator state are kept.
    clear();
    envIn = 1e-6f;
    envOut = 1e-6f;
    input1.z1 = input1.z2 = 0.0;
    input2.z1 = input2.z2 = 0.0;
    output1.z1 = output1.z2 = 0.0;
    output2.z1 = output2.z2 = 0.0;
    noiseFiltered = 0.0f;
}

ChorusEngine::ChorusEngine()
{
    updateTargets();
}

void ChorusEngine::updateTargets()
{
    targetRate = PortableMath::pow(200.0, params.speedStep * 0.015625) * 0.05;
    targetDepth = params.depthStep == 1 ? 0.26f : 0.10f;
    targetPhaseOffset = static_cast<float>(std::clamp(params.modeStep, 0, 64) * 0.0078125);
}

void ChorusEngine::prepare(double sr, std::int32_t)
{
    double rateHz = sr > 0.0 ? sr : 44100.0;
    sampleRate = rateHz;
    // With tolerance off, both lines get a tolerance of exactly 1, and their different seeds then
    // matter only for noise.
    double spread = toleranceEnabled ? 0.018 : 0.0;
    left.init(rateHz, 0x1F2E3D4Cu, spread);
    right.init(rateHz, 0x6A7B8C9Du, spread);
    left.nominalClockHz = left.clockTolerance * 78769.0;
    right.nominalClockHz = right.clockTolerance * 78769.0;
    lfoSampleRate = rateHz;
    lfoShapeCoef = onePole(rateHz, 0.006);
    lfoPhase = 0.0;
    smoothCoef = onePole(rateHz, 0.025);
    updateTargets();
    // reset snaps the glides onto the freshly computed targets.
    reset();
}

void ChorusEngine::reset()
{
    left.reset();
    right.reset();
    lfoPhase = 0.0;
    lfoLeft = 0.0f;
    lfoRight = 0.0f;
    phaseOffset = targetPhaseOffset;
    depth = targetDepth;
    rate = targetRate;
}

void ChorusEngine::setParams(const ChorusParams& p)
{
    // Unchanged steps return early, which skips recomputing the pow.
    if (p.speedStep == params.speedStep && p.depthStep == params.depthStep && p.modeStep == params.modeStep)
        return;
    params = p;
    updateTargets();
}

void ChorusEngine::setToleranceEnabled(bool on)
{
    if (on == toleranceEnabled)
        return;
    toleranceEnabled = on;
    // Toggling redraws the tolerances through a full prepare at the stored rate, which also clears
    // both lines and the glides.
    prepare(sampleRate, 0);
}

void ChorusEngine::process(const float* inL, const float* inR, float* outL, float* outR, std::int32_t n)
{
    for (std::int32_t i = 0; i < n; ++i) {
        float mono = (inL[i] + inR[i]) * 0.5f;

        depth = (targetDepth - depth) * smoothCoef + depth;
        phaseOffset = (targetPhaseOffset - phaseOffset) * smoothCoef + phaseOffset;
        rate = (targetRate - rate) * static_cast<double>(smoothCoef) + rate;

        lfoPhase = lfoPhase + std::max(rate, 0.001) / lfoSampleRate;
        if (lfoPhase >= 1.0)
            lfoPhase = lfoPhase - 1.0;

        lfoLeft = (static_cast<float>(triangle(lfoPhase)) - lfoLeft) * lfoShapeCoef + lfoLeft;
        double p = lfoPhase + static_cast<double>(phaseOffset);
        lfoRight = (static_cast<float>(triangle(p)) - lfoRight) * lfoShapeCoef + lfoRight;

        // Noise follows noiseEnabled here, whereas the model in plainchorus always passes true.
        outL[i] = left.tick(mono, lfoLeft, static_cast<double>(depth), noiseEnabled);
        outR[i] = right.tick(mono, lfoRight, static_cast<double>(depth), noiseEnabled);
    }
}

} // namespace Zemlo::Reference
