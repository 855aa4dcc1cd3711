#include "controller/chorusparameters.h"
#include "controller/typednumber.h"
#include "engine/chorusparams.h"

#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ustring.h"

namespace Zemlo {
namespace {

using Steinberg::Vst::ParamValue;

class DepthParameter : public TypedNumberParameter
{
public:
    // Names the step the processor plays, by its own rule: v + 0.5 truncated, which the rounding of
    // the sum makes deep from just below 0.5 up; not-a-number is shallow.
    void toString(ParamValue valueNormalized, Steinberg::Vst::String128 string) const override
    {
        const bool deep = normalizedToStep(valueNormalized, kMaxDepthStep) == kMaxDepthStep;
        const char* text = deep ? "DEEP" : "SHALLOW";
        Steinberg::UString(string, str16BufferSize(Steinberg::Vst::String128)).fromAscii(text);
    }
};

} // namespace

Steinberg::Vst::Parameter* makeDepthParameter()
{
    return new DepthParameter;
}

} // namespace Zemlo
