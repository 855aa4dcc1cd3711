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

inline Steinberg::IPtr<Steinberg::Vst::IEditController> makeController()
{
    Steinberg::FUnknown* made = SorvaneController::createInstance(nullptr);
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    if (made) {
        Steinberg::FUnknownPtr<Steinberg::Vst::IEditController> asked(made);
        controller = asked;
        made->release(); // the creation reference: the host keeps only what it asked for
    }
    return controller;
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
