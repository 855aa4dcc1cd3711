#pragma once

#include "canvas.h"
#include "typeface.h"

namespace Zemlo::Artwork {

// The faceplate behind the controls: its finish, the product name, the control names with their
// scales and range ends, and the slots of the level meters.
void paintPanel(Canvas& canvas, const Typefaces& fonts);

} // namespace Zemlo::Artwork
