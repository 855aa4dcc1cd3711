// The pixel buffer behind a platform window that draws its frame with the software renderer:
// what an area of the window covers in it, and redrawing that area.
#pragma once

#include "vstgui/lib/crect.h"
#include "vstgui/lib/pixelbuffer.h"
#include "vstgui/lib/platform/iplatformframe.h"

namespace VSTGUI {

/** The whole pixels that area touches, inside the buffer. */
CRect wholePixels (const CRect& area, const PixelBuffer& pixels);

/** Redraws area (whole pixels inside the buffer) as a window's update region: the area starts out
    empty, then the frame paints it. */
void redrawFramePixels (IPlatformFrameCallback& frame, PixelBuffer& pixels, const CRect& area);

} // namespace VSTGUI
