#include "controller/typednumber.h"

#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ustring.h"

#include <stdexcept>

namespace Zemlo {

bool scanTypedNumber(const Steinberg::Vst::TChar* text, double& number)
{
    if (!text)
        return false;
    double scanned = 0.0;
    try
    {
        const Steinberg::UString wrapper(const_cast<Steinberg::Vst::TChar*>(text), Steinberg::tstrlen(text));
        if (!wrapper.scanFloat(scanned))
            return false;
    }
    catch (const std::range_error&) // the UTF-16 to UTF-8 conversion of the SDK's reader on Linux
    {
        return false;
    }
    number = scanned;
    return true;
}

} // namespace Zemlo
