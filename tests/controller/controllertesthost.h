#pragma once

// What the controller tests need of a host: a controller made and held the way a host makes and
// holds it, state streams built from 32-bit fields, and UTF-16 text helpers.

#include "componentstatebytes.h"
#include "controller/sorvanecontroller.h"

#include "public.sdk/source/vst/hosting/hostclasses.h" // the host context; it counts no references
#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <string>

namespace Zemlo::Testing {

// A newly made object as `Interface`, or null. The creation reference is released: the host keeps
// only what it asked for.
template <typename Interface>
Steinberg::IPtr<Interface> heldAs(Steinberg::FUnknown* made)
{
    Steinberg::IPtr<Interface> held;
    if (made) {
        held = Steinberg::FUnknownPtr<Interface>(made);
        made->release();
    }
    return held;
}

inline Steinberg::IPtr<Steinberg::Vst::IEditController> makeController()
{
    return heldAs<Steinberg::Vst::IEditController>(SorvaneController::createInstance(nullptr));
}

// A host's UTF-16 text: the SDK's 16-bit character type, char16_t on Linux and wchar_t on Windows.
using HostText = std::basic_string<Steinberg::Vst::TChar>;

inline HostText toU16(const std::string& ascii)
{
    return HostText(ascii.begin(), ascii.end());
}

inline std::string toAscii(const Steinberg::Vst::TChar* text)
{
    std::string ascii;
    for (; *text; ++text)
        ascii.push_back(static_cast<char>(*text));
    return ascii;
}

} // namespace Zemlo::Testing
