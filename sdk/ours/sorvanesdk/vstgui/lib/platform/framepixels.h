// The pixel buffer behind a platform window that draws its frame with the software renderer:
// how big it is for a frame's size, what an area of the window covers in it, and redrawing that area.
#pragma once

#include "vstgui/lib/crect.h"
#include "vstgui/lib/pixelbuffer.h"
#include "vstgui/lib/platform/iplatformframe.h"

namespace VSTGUI {

/** An empty buffer for a frame of the given size: each side rounded to the nearest pixel, halves
    away from zero; a side that is negative or not a number has no pixels. */
PixelBuffer framePixelsFor (const CRect& size);

/** The whole pixels that area touches, inside the buffer. */
CRect wholePixels (const CRect& area, const PixelBuffer& pixels);

/** Redraws area (whole pixels inside the buffer) as a window's update region: the area starts out
    empty, then the frame paints it. */
void redrawFramePixels (IPlatformFrameCallback& frame, PixelBuffer& pixels, const CRect& area);

} // namespace VSTGUI
