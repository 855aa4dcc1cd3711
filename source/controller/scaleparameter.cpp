#include "controller/chorusparameters.h"
#include "controller/speedscale.h"
#include "controller/typednumber.h"
#include "engine/chorusparams.h"

#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ustring.h"

#include <cmath>
#include <cstdio>

namespace Zemlo {
namespace {

using Steinberg::int32;
using Steinberg::Vst::ParamValue;

double scaleValueOfStep(int32 step)
{
    return step * kSpeedScalePerStep;
}

// Of two positions equally near, the lower one wins; numbers beyond the scale (infinities
// included) and not-a-number are taken to the scale's ends first.
int32 nearestStepOfScaleValue(double typed)
{
    if (!(typed >= 0.0))
        typed = 0.0;
    else if (typed > kSpeedScaleTop)
        typed = kSpeedScaleTop;
    int32 nearest = 0;
    double nearestDistance = std::fabs(scaleValueOfStep(0) - typed);
    for (int32 step = 1; step <= kMaxStep; ++step) {
        const double distance = std::fabs(scaleValueOfStep(step) - typed);
        if (distance < nearestDistance) {
            nearest = step;
            nearestDistance = distance;
        }
    }
    return nearest;
}

class ScaleParameter : public Steinberg::Vst::Parameter
{
public:
    void toString(ParamValue valueNormalized, Steinberg::Vst::String128 string) const override
    {
        const int32 step = normalizedToStep(valueNormalized, kMaxStep);
        char text[64];
        std::snprintf(text, sizeof text, "%.1f  (%.2f Hz)", scaleValueOfStep(step), speedStepToHz(step));
        Steinberg::UString(string, str16BufferSize(Steinberg::Vst::String128)).fromAscii(text);
    }

    // The typed number is read on the text's own 0 to 10 scale, not in hertz, and snapped to the
    // nearest position; whatever follows the number (such as the rate in a pasted text) is ignored.
    bool fromString(const Steinberg::Vst::TChar* string, ParamValue& valueNormalized) const override
    {
        double typed = 0.0;
        if (!scanTypedNumber(string, typed))
            return false;
        valueNormalized = stepToNormalized(nearestStepOfScaleValue(typed), kMaxStep);
        return true;
    }
};

} // namespace

Steinberg::Vst::Parameter* makeScaleParameter()
{
    return new ScaleParameter;
}

} // namespace Zemlo
