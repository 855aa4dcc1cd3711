#pragma once

// Deterministic signals and bit-level comparisons for the engine's tests.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Zemlo::TestSignals {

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

    float next(float amplitude)
    {
        return static_cast<float>(static_cast<std::int32_t>(nextBits())) * 0x1p-31f * amplitude;
    }

    int nextInt(int low, int high) { return low + static_cast<int>(nextBits() % static_cast<std::uint32_t>(high - low + 1)); }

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

// FNV-1a over the bits of a run of samples.
inline std::uint64_t hashOf(const std::vector<float>& samples, std::uint64_t hash = 1469598103934665603ull)
{
    for (float v : samples) {
        const std::uint32_t bits = bitsOf(v);
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

} // namespace Zemlo::TestSignals
