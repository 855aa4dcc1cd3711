#pragma once

// One line at a time: the lane types are plain double, float and uint32. BbdLineGroup is written
// against this interface and against SsePairLanes, which runs two lines in the lanes of SSE2
// registers.

#include "engine/bbdline.h"
#include "engine/portablemath.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace Zemlo {

// a > b ? a : b, and b when the two do not compare (a NaN): the x86 max instruction.
inline double greaterOf(double a, double b) { return a > b ? a : b; }
inline float greaterOf(float a, float b) { return a > b ? a : b; }
// a < b ? a : b, and b when the two do not compare.
inline double lesserOf(double a, double b) { return a < b ? a : b; }
inline float lesserOf(float a, float b) { return a < b ? a : b; }

inline double magnitude(double x) { return std::fabs(x); }
inline float magnitude(float x) { return std::fabs(x); }
inline float squareRoot(float x) { return std::sqrt(x); }

inline float narrow(double x) { return static_cast<float>(x); }
inline double widen(float x) { return static_cast<double>(x); }
inline float signedToFloat(std::uint32_t bits) { return static_cast<float>(static_cast<std::int32_t>(bits)); }

inline float select(bool condition, float a, float b) { return condition ? a : b; }
inline bool allLanes(bool condition) { return condition; }

struct ScalarLanes
{
    static constexpr int kCount = 1;
    using Double = double;
    using Float = float;
    using Bits = std::uint32_t;
    using Lines = std::array<BbdLine*, kCount>;

    template <class Get>
    static auto gather(const Lines& lines, Get get)
    {
        return get(*lines[0]);
    }

    template <class T, class Put>
    static void scatter(const Lines& lines, T value, Put put)
    {
        put(*lines[0], value);
    }

    static Double splat(double x) { return x; }
    static Float splat(float x) { return x; }
    static Float constant(float x) { return x; }

    static Float tanh(Float x) { return PortableMath::tanhf(x); }

    static void storeLanes(float* p, Float x) { p[0] = x; }
    static Float loadLanes(const float* p) { return p[0]; }
    static void storeLanes(const std::array<float*, kCount>& out, int i, Float x) { out[0][i] = x; }

    // p + length where p < 0, else p.
    static Float wrapBelowZero(Float p, Float length) { return p < 0.0f ? p + length : p; }

    static void writeRing(const std::array<float*, kCount>& rings, std::int32_t writePos, Float x)
    {
        rings[0][writePos] = x;
    }

    struct Taps
    {
        Float xm1, x0, x1, x2;
    };

    // The four samples around read position p (0 <= p <= length): [i - 1, i + 2] around its
    // integer part i, taken modulo length. Also hands back the fraction of p.
    static Taps readTaps(const std::array<float*, kCount>& rings, std::int32_t length, Float p, Float& fraction)
    {
        const std::int32_t i = static_cast<std::int32_t>(p);
        fraction = p - static_cast<float>(i);
        const float* ring = rings[0];
        const auto wrapped = [length](std::int32_t index) { return index >= length ? index - length : index; };
        return {ring[i == 0 ? length - 1 : i - 1], ring[wrapped(i)], ring[wrapped(i + 1)], ring[wrapped(i + 2)]};
    }
};

} // namespace Zemlo
