#include "controller/typednumber.h"

#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ustring.h"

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

} // namespace

bool scanTypedNumber(const Steinberg::Vst::TChar* text, double& number)
{
    if (!text || !isValidUtf16(text))
        return false;
    double scanned = 0.0;
    const Steinberg::UString wrapper(const_cast<Steinberg::Vst::TChar*>(text), Steinberg::tstrlen(text));
    if (!wrapper.scanFloat(scanned))
        return false;
    number = scanned;
    return true;
}

} // namespace Zemlo
