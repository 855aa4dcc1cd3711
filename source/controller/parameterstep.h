#pragma once

// The step a normalised value selects, by the same rule the processor applies, so that a value
// text always names the position that is actually played.

#include "plugin/identifiers.h"

#include "pluginterfaces/vst/vsttypes.h"

namespace Zemlo {

constexpr Steinberg::int32 kTopStep = kPositionCount - 1;

// trunc(v x 64 + 0.5) limited to 0 .. 64; not-a-number selects step 0. The limits are applied
// before the conversion to an integer, which would be undefined for values out of its range.
inline Steinberg::int32 stepOfNormalized(Steinberg::Vst::ParamValue valueNormalized)
{
    const double position = valueNormalized * kTopStep + 0.5;
    if (!(position >= 0.0))
        return 0;
    if (position >= kTopStep)
        return kTopStep;
    return static_cast<Steinberg::int32>(position);
}

} // namespace Zemlo
