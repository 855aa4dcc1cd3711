#pragma once

#include "canvas.h"

namespace Zemlo::Artwork {

// The knob, one frame for each of its positions stacked from the lowest value down, the pointer
// turning over the knob's arc while the light stays where it is.
void paintKnobStrip(Canvas& canvas);

} // namespace Zemlo::Artwork
