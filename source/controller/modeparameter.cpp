#include "controller/chorusparameters.h"
#include "controller/typednumber.h"
#include "engine/chorusparams.h"

#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ustring.h"

#include <cstdio>

namespace Zemlo {
namespace {

using Steinberg::int32;
using Steinberg::Vst::ParamValue;

// The right LFO's phase lead in whole degrees, an exact half rounded up (step 8, 22.5 degrees,
// shows 23). The lead is step / 128 of a cycle, exact in single precision, so the degrees are too.
int phaseOffsetDegreesOfStep(int32 step)
{
    return static_cast<int>(static_cast<double>(modeStepToPhaseOffset(step)) * 360.0 + 0.5);
}

class ModeParameter : public TypedNumberParameter
{
public:
    void toString(ParamValue valueNormalized, Steinberg::Vst::String128 string) const override
    {
        Steinberg::UString target(string, str16BufferSize(Steinberg::Vst::String128));
        const int32 step = normalizedToStep(valueNormalized, kMaxStep);
        if (step == 0) {
            target.fromAscii("VIB");
            return;
        }
        if (step == kMaxStep) {
            target.fromAscii("CHORUS");
            return;
        }
        char text[64];
        std::snprintf(text, sizeof text, "%d deg", phaseOffsetDegreesOfStep(step));
        target.fromAscii(text);
    }
};

} // namespace

Steinberg::Vst::Parameter* makeModeParameter()
{
    return new ModeParameter;
}

} // namespace Zemlo
