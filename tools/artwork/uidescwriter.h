#pragma once

#include <string>

namespace Zemlo::Artwork {

// The editor's UI description: the template "view" with the panel as its background, the two
// knobs, the depth switch and the three meters, each control tagged with its parameter's ID.
std::string makeUiDescription();

} // namespace Zemlo::Artwork
