#include "controller/chorusparameters.h"
#include "controller/typednumber.h"

#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ustring.h"

#include <cmath>
#include <cstdio>

namespace Zemlo {
namespace {

using Steinberg::Vst::ParamValue;

// The SDK's plain number text writes the fixed-point digits without a bound: from about 1e122 up
// they run past the host's 128 units. Below this magnitude they fit with room to spare.
constexpr double kLargestFixedPointValue = 1e100;

class MeterParameter : public TypedNumberParameter
{
public:
    // Ordinary values keep the SDK's text; huge numbers are shown with an exponent, and infinities
    // and not-a-number (which fail the comparison) by the C library's names, so that every text fits.
    void toString(ParamValue valueNormalized, Steinberg::Vst::String128 string) const override
    {
        if (std::fabs(valueNormalized) < kLargestFixedPointValue) {
            Parameter::toString(valueNormalized, string);
            return;
        }
        char text[64];
        std::snprintf(text, sizeof text, "%.*e", static_cast<int>(precision), valueNormalized);
        Steinberg::UString(string, str16BufferSize(Steinberg::Vst::String128)).fromAscii(text);
    }
};

} // namespace

Steinberg::Vst::Parameter* makeMeterParameter()
{
    return new MeterParameter;
}

} // namespace Zemlo
