#pragma once

#include "geometry.h"

namespace Zemlo::Artwork::Palette {

// Warm off-white print on a dark graphite faceplate, with one amber accent.
constexpr Colour kPanelTop = rgb(58, 61, 66);
constexpr Colour kPanelBottom = rgb(34, 36, 40);
constexpr Colour kInk = rgb(238, 231, 214);
constexpr Colour kInkMuted = rgb(172, 165, 150);
constexpr Colour kAccent = rgb(242, 164, 54);
constexpr Colour kSlot = rgb(10, 11, 12);
constexpr Colour kHighlight = {1., 1., 1., 0.16};
constexpr Colour kShadow = {0., 0., 0., 0.55};

} // namespace Zemlo::Artwork::Palette
