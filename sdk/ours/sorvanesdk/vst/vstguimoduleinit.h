// The module start-up that comes with the VSTGUI editor support: VSTGUI runs while the host has
// the module entered, and reads its UI description and bitmaps from the bundle's Resources folder.
#pragma once

#include "pluginterfaces/base/fplatform.h"

#include <optional>
#include <string>

namespace Steinberg {
namespace Vst {

/** The separator of the module paths that the platform's module entry records. */
#if SMTG_OS_WINDOWS
constexpr char kModulePathSeparator = '\\';
#else
constexpr char kModulePathSeparator = '/';
#endif

/** The resource folder of a module file: its full path cut at its last separator twice, then the
    separator and "Resources" (in a VST 3 bundle, Contents/<architecture>/<module> gives
    Contents/Resources). Nothing when either cut finds no separator. */
std::optional<std::string> resourceBasePathForModule (const std::string& modulePath,
                                                      char separator = kModulePathSeparator);

} // namespace Vst
} // namespace Steinberg
