#pragma once

// Deterministic test signals and bit-level comparisons, shared by the engine's tests, the
// module's pinned output test and the engine bit check: the same input samples on every
// platform and build, and output compared by its bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Zemlo::TestSignals {

// 32 random bits read as a signed number and scaled to [-amplitude, amplitude). Exact in single
// precision for an amplitude that is a power of two, so every platform makes the same sample.
inline float sampleOf(std::uint32_t bits, float amplitude)
{
    return static_cast<float>(static_cast<std::int32_t>(bits)) * 0x1p-31f * amplitude;
}

// Uniform values in [-amplitude, amplitude) from a fixed xorshift sequence.
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : state(seed | 1u) {}

    std::uint32_t nextBits()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }

    float next(float amplitude) { return sampleOf(nextBits(), amplitude); }

    int nextInt(int low, int high)
    {
        return low + static_cast<int>(nextBits() % static_cast<std::uint32_t>(high - low + 1));
    }

    std::vector<float> block(std::size_t n, float amplitude)
    {
        std::vector<float> v(n);
        for (float& x : v)
            x = next(amplitude);
        return v;
    }

private:
    std::uint32_t state;
};

// Uniform values from a linear congruential sequence; the module's pinned output hash was
// computed from its samples.
class CongruentialNoise
{
public:
    explicit CongruentialNoise(std::uint32_t seed) : state(seed) {}

    float next(float amplitude)
    {
        state = state * 1664525u + 1013904223u;
        return sampleOf(state, amplitude);
    }

private:
    std::uint32_t state;
};

inline std::uint32_t bitsOf(float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Same bits, or both NaN (NaN payloads are not part of the behaviour).
template <class T>
bool sameValue(T a, T b)
{
    return bitsOf(a) == bitsOf(b) || (std::isnan(a) && std::isnan(b));
}

// Where a hash starts. The module's output hash starts at FNV-1a's offset basis; the engine's
// pinned hashes start at the first 19 of its 20 decimal digits, which serve as well.
constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t kEngineHashStart = 1469598103934665603ull;

// FNV-1a (64 bit) over the bytes of values as they lie in memory: little-endian on every
// platform that the product is built for, so a pinned hash holds on all of them.
class BitsHash
{
public:
    explicit BitsHash(std::uint64_t start = kEngineHashStart) : hash(start) {}

    template <class T>
    void add(T value)
    {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char b : bytes) {
            hash ^= b;
            hash *= 1099511628211ull;
        }
    }

    void add(const float* samples, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            add(samples[i]);
    }

    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash;
};

inline std::uint64_t hashOf(const std::vector<float>& samples)
{
    BitsHash hash;
    hash.add(samples.data(), samples.size());
    return hash.value();
}

} // namespace Zemlo::TestSignals
