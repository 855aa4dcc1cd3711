#pragma once

// The scale that Speed's value text shows and a typed Speed number is read on: 0 to 10 in kMaxStep
// equal steps. Hosts that check a typed number before handing it over use the same ends.

#include "engine/chorusparams.h"

namespace Zemlo {

constexpr double kSpeedScalePerStep = 0.15625; // 64 steps span the 0 to 10 scale
constexpr double kSpeedScaleTop = kSpeedScalePerStep * kMaxStep;

} // namespace Zemlo
