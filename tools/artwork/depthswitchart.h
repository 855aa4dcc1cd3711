#pragma once

#include "canvas.h"

namespace Zemlo::Artwork {

// The depth switch's pictures: the toggle with its lever down (off) above the toggle with its
// lever up (on); the LED unlit above lit; and the halo that surrounds the lit LED.
void paintToggleFrames(Canvas& canvas);
void paintLedFrames(Canvas& canvas);
void paintGlow(Canvas& canvas);

} // namespace Zemlo::Artwork
