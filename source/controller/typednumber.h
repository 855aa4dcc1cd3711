#pragma once

#include "public.sdk/source/vst/vstparameters.h"
#include "pluginterfaces/vst/vsttypes.h"

namespace Zemlo {

// Reads the number at the start of a text that the host hands over as typed by the user, with
// the SDK's reader: leading blanks are skipped and whatever follows the number is ignored.
// Answers false, leaving `number` untouched, for a null text, a text that does not begin with a
// number, and a text that is not valid UTF-16.
bool scanTypedNumber(const Steinberg::Vst::TChar* text, double& number);

// A parameter that reads a typed number as the normalised value itself, neither limited nor
// snapped, as the base class reads it; only texts the base class cannot read safely are refused
// first.
class TypedNumberParameter : public Steinberg::Vst::Parameter
{
public:
    bool fromString(const Steinberg::Vst::TChar* string,
                    Steinberg::Vst::ParamValue& valueNormalized) const override
    {
        return scanTypedNumber(string, valueNormalized);
    }
};

} // namespace Zemlo
