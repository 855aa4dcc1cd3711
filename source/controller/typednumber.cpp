#include "controller/typednumber.h"

#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ustring.h"

#include <cmath>

namespace Zemlo {

namespace {

bool isHighSurrogate(Steinberg::Vst::TChar c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(Steinberg::Vst::TChar c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Every high surrogate followed by a low one, and no low surrogate on its own. Checked here so
// that a broken text is refused the same way on every platform: the SDK's reader throws on it on
// Linux and reads past it on Windows.
bool isValidUtf16(const Steinberg::Vst::TChar* text)
{
    for (; *text; ++text) {
        if (isLowSurrogate(*text))
            return false;
        if (isHighSurrogate(*text)) {
            if (!isLowSurrogate(text[1]))
                return false;
            ++text;
        }
    }
    return true;
}

// On Windows the SDK's reader answers success for a text that does not begin with a number and
// then writes nothing. Reading into two different starting values tells that apart on every
// platform: only a number that was read leaves both alike.
bool scanWithSdkReader(const Steinberg::UString& text, double& number)
{
    double fromZero = 0.0;
    double fromOne = 1.0;
    if (!text.scanFloat(fromZero) || !text.scanFloat(fromOne))
        return false;
    if (fromZero != fromOne && !(std::isnan(fromZero) && std::isnan(fromOne)))
        return false;
    number = fromZero;
    return true;
}

} // namespace

bool scanTypedNumber(const Steinberg::Vst::TChar* text, double& number)
{
    if (!text || !isValidUtf16(text))
        return false;
    const Steinberg::UString wrapper(const_cast<Steinberg::Vst::TChar*>(text), Steinberg::tstrlen(text));
    return scanWithSdkReader(wrapper, number);
}

} // namespace Zemlo
