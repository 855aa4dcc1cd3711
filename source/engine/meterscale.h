#pragma once

// The meter scale shared by the processor's meters and the LED meter view:
// a normalised meter value v stands for v * (kMeterMaxDb - kMeterMinDb) + kMeterMinDb dB.

namespace Zemlo {

constexpr double kMeterMinDb = -72.0;
constexpr double kMeterMaxDb = 12.0;

} // namespace Zemlo
