/*
 * Maps a linear peak onto the meter's normalised 0-to-1 scale in double precision.
 */
#include "plugin/peakmeter.h"

#include "engine/meterscale.h"

namespace Zemlo {

float meterValue(float peak)
{
    const double magnitude = std::fabs(static_cast<double>(peak));
    // Zero and NaN fail this test and show as 0, so log10 never sees them.
    if (!(magnitude > 0.0))
        return 0.0f;
    const double value = (20.0 * std::log10(magnitude) - kMeterMinDb) * (1.0 / (kMeterMaxDb - kMeterMinDb));
    if (!(value >= 0.0))
        return 0.0f;
    if (value > 1.0)
        return 1.0f;
    return static_cast<float>(value);
}

} // namespace Zemlo
