#pragma once

// The 32-bit xorshift generator (shifts 13, 17, 5) behind the component tolerances and the noise.

#include <cstdint>

namespace Zemlo {

template <int kBits>
std::uint32_t shiftLeft(std::uint32_t x)
{
    return x << kBits;
}

template <int kBits>
std::uint32_t shiftRight(std::uint32_t x)
{
    return x >> kBits;
}

// One step: its result is both the next state and the step's output. `Bits` is an unsigned
// 32-bit value or lanes of them.
template <class Bits>
Bits xorshiftStep(Bits x)
{
    x = x ^ shiftLeft<13>(x);
    x = x ^ shiftRight<17>(x);
    return x ^ shiftLeft<5>(x);
}

// An output read as a signed value, scaled to [-1, 1] in single precision.
inline float unitDraw(std::uint32_t r)
{
    return static_cast<float>(static_cast<std::int32_t>(r)) * 0x1p-31f;
}

} // namespace Zemlo
