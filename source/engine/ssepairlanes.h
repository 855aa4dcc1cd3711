#pragma once

// Two lines side by side in SSE2 registers: lane 0 the first line, lane 1 the second. Every
// operation is the IEEE operation of BbdLine::tick's scalar code, lane by lane, so a pair computes
// the same bits as two lines ticked one by one. Written with intrinsics rather than left to the auto-vectoriser, which
// in GCC 12 drops a vector double -> float -> double rounding as if it were no operation.

#if !(defined(__SSE2__) || defined(_M_X64) || defined(_M_AMD64))
#error "The chorus engine runs its two lines in SSE2 registers: build it for x86-64."
#endif

#include "engine/bbdline.h"
#include "engine/tanhkernel.h"

#include <emmintrin.h>

#include <array>
#include <cstdint>
#include <type_traits>

namespace Zemlo {

struct DoubleMaskPair
{
    __m128d v;
};
struct FloatMaskPair
{
    __m128 v;
};

struct DoublePair
{
    __m128d v;
};

// Lanes 2 and 3 are don't-care: nothing in them ever reaches lanes 0 and 1.
struct FloatPair
{
    __m128 v;
};

struct BitsPair
{
    __m128i v;
};

inline DoublePair operator+(DoublePair a, DoublePair b)
{
    return {_mm_add_pd(a.v, b.v)};
}
inline DoublePair operator-(DoublePair a, DoublePair b)
{
    return {_mm_sub_pd(a.v, b.v)};
}
inline DoublePair operator*(DoublePair a, DoublePair b)
{
    return {_mm_mul_pd(a.v, b.v)};
}
inline DoublePair operator/(DoublePair a, DoublePair b)
{
    return {_mm_div_pd(a.v, b.v)};
}
inline DoubleMaskPair operator<(DoublePair a, DoublePair b)
{
    return {_mm_cmplt_pd(a.v, b.v)};
}
inline DoubleMaskPair operator>=(DoublePair a, DoublePair b)
{
    return {_mm_cmpge_pd(a.v, b.v)};
}
inline DoublePair greaterOf(DoublePair a, DoublePair b)
{
    return {_mm_max_pd(a.v, b.v)};
}
inline DoublePair lesserOf(DoublePair a, DoublePair b)
{
    return {_mm_min_pd(a.v, b.v)};
}
inline DoublePair magnitude(DoublePair x)
{
    return {_mm_andnot_pd(_mm_set1_pd(-0.0), x.v)};
}
inline DoublePair select(DoubleMaskPair m, DoublePair a, DoublePair b)
{
    return {_mm_or_pd(_mm_and_pd(m.v, a.v), _mm_andnot_pd(m.v, b.v))};
}
inline DoubleMaskPair operator&(DoubleMaskPair a, DoubleMaskPair b)
{
    return {_mm_and_pd(a.v, b.v)};
}
inline bool allLanes(DoubleMaskPair m)
{
    return _mm_movemask_pd(m.v) == 3;
}

inline FloatPair operator+(FloatPair a, FloatPair b)
{
    return {_mm_add_ps(a.v, b.v)};
}
inline FloatPair operator-(FloatPair a, FloatPair b)
{
    return {_mm_sub_ps(a.v, b.v)};
}
inline FloatPair operator*(FloatPair a, FloatPair b)
{
    return {_mm_mul_ps(a.v, b.v)};
}
inline FloatPair operator/(FloatPair a, FloatPair b)
{
    return {_mm_div_ps(a.v, b.v)};
}
inline FloatMaskPair operator<(FloatPair a, FloatPair b)
{
    return {_mm_cmplt_ps(a.v, b.v)};
}
inline FloatMaskPair operator>(FloatPair a, FloatPair b)
{
    return {_mm_cmpgt_ps(a.v, b.v)};
}
inline FloatPair greaterOf(FloatPair a, FloatPair b)
{
    return {_mm_max_ps(a.v, b.v)};
}
inline FloatPair lesserOf(FloatPair a, FloatPair b)
{
    return {_mm_min_ps(a.v, b.v)};
}
inline FloatPair magnitude(FloatPair x)
{
    return {_mm_andnot_ps(_mm_setr_ps(-0.0f, -0.0f, 0.0f, 0.0f), x.v)};
}
inline FloatPair squareRoot(FloatPair x)
{
    return {_mm_sqrt_ps(x.v)};
}
// b ^ (m & (a ^ b)): with a and b fixed over a loop, a ^ b is worked out once before it.
inline FloatPair select(FloatMaskPair m, FloatPair a, FloatPair b)
{
    return {_mm_xor_ps(b.v, _mm_and_ps(m.v, _mm_xor_ps(a.v, b.v)))};
}

inline FloatPair narrow(DoublePair x)
{
    return {_mm_cvtpd_ps(x.v)};
}
inline DoublePair widen(FloatPair x)
{
    return {_mm_cvtps_pd(x.v)};
}
inline FloatPair signedToFloat(BitsPair bits)
{
    return {_mm_cvtepi32_ps(bits.v)};
}

inline BitsPair operator^(BitsPair a, BitsPair b)
{
    return {_mm_xor_si128(a.v, b.v)};
}
template <int kBits>
BitsPair shiftLeft(BitsPair x)
{
    return {_mm_slli_epi32(x.v, kBits)};
}
template <int kBits>
BitsPair shiftRight(BitsPair x)
{
    return {_mm_srli_epi32(x.v, kBits)};
}

// What TanhKernel needs, lane by lane.
struct PairDoubleOps
{
    static DoublePair splat(double x) { return {_mm_set1_pd(x)}; }
    static DoublePair magnitude(DoublePair x) { return Zemlo::magnitude(x); }
    static DoublePair lesserOf(DoublePair a, DoublePair b) { return Zemlo::lesserOf(a, b); }
    static DoublePair powerOfTwo(DoublePair shifted)
    {
        const __m128i exponents = _mm_slli_epi64(_mm_castpd_si128(shifted.v), 52);
        return {_mm_castsi128_pd(_mm_add_epi64(exponents, _mm_set1_epi64x(0x3FF0000000000000)))};
    }
    static DoublePair withSignOf(DoublePair magnitude, DoublePair x)
    {
        return {_mm_or_pd(magnitude.v, _mm_and_pd(_mm_set1_pd(-0.0), x.v))};
    }
};

struct SsePairLanes
{
    static constexpr int kCount = 2;
    using Double = DoublePair;
    using Float = FloatPair;
    using Bits = BitsPair;
    using Lines = std::array<BbdLine*, kCount>;

    template <class Get>
    static auto gather(const Lines& lines, Get get)
    {
        using T = decltype(get(*lines[0]));
        const T first = get(*lines[0]);
        const T second = get(*lines[1]);
        if constexpr (std::is_same_v<T, double>) {
            return DoublePair{_mm_setr_pd(first, second)};
        } else if constexpr (std::is_same_v<T, float>) {
            return FloatPair{_mm_setr_ps(first, second, 0.0f, 0.0f)};
        } else {
            static_assert(std::is_same_v<T, std::uint32_t>, "lanes hold double, float or uint32");
            return BitsPair{_mm_setr_epi32(static_cast<int>(first), static_cast<int>(second), 0, 0)};
        }
    }

    template <class Put>
    static void scatter(const Lines& lines, DoublePair value, Put put)
    {
        put(*lines[0], laneValue(value, 0));
        put(*lines[1], laneValue(value, 1));
    }

    template <class Put>
    static void scatter(const Lines& lines, FloatPair value, Put put)
    {
        put(*lines[0], laneValue(value, 0));
        put(*lines[1], laneValue(value, 1));
    }

    template <class Put>
    static void scatter(const Lines& lines, BitsPair value, Put put)
    {
        put(*lines[0], static_cast<std::uint32_t>(_mm_cvtsi128_si32(value.v)));
        put(*lines[1], static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(value.v, 0x55))));
    }

    static DoublePair splat(double x) { return {_mm_set1_pd(x)}; }
    static FloatPair splat(float x) { return {_mm_set1_ps(x)}; }
    // For constants: with lanes 2 and 3 zero GCC loads the constant whole from memory, where it
    // builds a uniform one from a scalar with an extra instruction on every use.
    static FloatPair constant(float x) { return {_mm_setr_ps(x, x, 0.0f, 0.0f)}; }
    static DoublePair pairOf(double first, double second) { return {_mm_setr_pd(first, second)}; }

    // The saturation's tanh of both lanes, the same bits as PortableMath::tanhf of each.
    static FloatPair tanh(FloatPair x) { return narrow(TanhKernel::tanhOfWidened<PairDoubleOps>(widen(x))); }

    static double laneValue(DoublePair x, int k)
    {
        return _mm_cvtsd_f64(k == 0 ? x.v : _mm_unpackhi_pd(x.v, x.v));
    }
    static float laneValue(FloatPair x, int k)
    {
        return _mm_cvtss_f32(k == 0 ? x.v : _mm_shuffle_ps(x.v, x.v, 0x55));
    }

    // Lane k to p[k].
    static void storeLanes(float* p, FloatPair x)
    {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(x.v));
    }
    static FloatPair loadLanes(const float* p)
    {
        return {_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)))};
    }

    // Lane k to out[k][i].
    static void storeLanes(const std::array<float*, kCount>& out, int i, FloatPair x)
    {
        _mm_store_ss(out[0] + i, x.v);
        _mm_store_ss(out[1] + i, _mm_shuffle_ps(x.v, x.v, 0x55));
    }

    // p + length where p < 0, else p + 0, which is p itself: a read position (the write position
    // less a delay of at least 2) is never -0.
    static FloatPair wrapBelowZero(FloatPair p, FloatPair length)
    {
        return {_mm_add_ps(p.v, _mm_and_ps(_mm_cmplt_ps(p.v, _mm_setzero_ps()), length.v))};
    }

    static void writeRing(const std::array<float*, kCount>& rings, std::int32_t writePos, FloatPair x)
    {
        _mm_store_ss(rings[0] + writePos, x.v);
        _mm_store_ss(rings[1] + writePos, _mm_shuffle_ps(x.v, x.v, 0x55));
    }

    struct Taps
    {
        FloatPair xm1, x0, x1, x2;
    };

    // For each line, the four samples around read position p (0 <= p <= length): [i - 1, i + 2]
    // around its integer part i, taken modulo length; also hands back the fractions of p. Each
    // line's four taps come in one load (or, within three samples of the ring's end, one by one)
    // and are then regrouped tap by tap.
    static Taps readTaps(const std::array<float*, kCount>& rings, std::int32_t length, FloatPair p,
                         FloatPair& fraction)
    {
        const __m128i i = _mm_cvttps_epi32(p.v);
        fraction = {_mm_sub_ps(p.v, _mm_cvtepi32_ps(i))};
        const __m128 first = tapsFrom(rings[0], length, _mm_cvtsi128_si32(i));
        const __m128 second = tapsFrom(rings[1], length, _mm_cvtsi128_si32(_mm_shuffle_epi32(i, 0x55)));
        const __m128 low = _mm_unpacklo_ps(first, second);  // xm1 xm1 x0 x0
        const __m128 high = _mm_unpackhi_ps(first, second); // x1 x1 x2 x2
        return {{low}, {_mm_movehl_ps(low, low)}, {high}, {_mm_movehl_ps(high, high)}};
    }

private:
    // ring[i - 1 .. i + 2] modulo length, for 0 <= i <= length.
    static __m128 tapsFrom(const float* ring, std::int32_t length, std::int32_t i)
    {
        // One unsigned test keeps i - 1 .. i + 2 inside the ring: i - 1 wraps to a huge value at 0.
        const std::uint32_t oldest = static_cast<std::uint32_t>(i) - 1u;
        if (oldest < static_cast<std::uint32_t>(length - 3))
            return _mm_loadu_ps(ring + oldest);
        const auto wrapped
            = [length](std::int32_t index) { return index >= length ? index - length : index; };
        return _mm_setr_ps(ring[i == 0 ? length - 1 : i - 1], ring[wrapped(i)], ring[wrapped(i + 1)],
                           ring[wrapped(i + 2)]);
    }
};

} // namespace Zemlo
