/*
 * Sizes, clips and refreshes the software-rendered pixel buffer of a frame: the buffer matches the
 * frame's size in whole pixels, and a redraw clears the area before the frame paints into it.
 */
#include "framepixels.h"

#include "vstgui/lib/cdrawcontext.h"

#include <cmath>

namespace VSTGUI {

namespace {

// fmax, unlike std::max, turns NaN into 0 as well.
int32_t pixelLength (CCoord length) { return static_cast<int32_t> (std::round (std::fmax (length, 0.))); }

} // namespace

PixelBuffer framePixelsFor (const CRect& size)
{
	return PixelBuffer (pixelLength (size.getWidth ()), pixelLength (size.getHeight ()));
}

CRect wholePixels (const CRect& area, const PixelBuffer& pixels)
{
	// Rounds outward: (0.5, 1.2, 10.3, 20) becomes (0, 1, 11, 20), which is then bounded by the
	// buffer.
	CRect whole (std::floor (area.left), std::floor (area.top), std::ceil (area.right), std::ceil (area.bottom));
	return whole.bound (CRect (0., 0., pixels.getWidth (), pixels.getHeight ()));
}

void redrawFramePixels (IPlatformFrameCallback& frame, PixelBuffer& pixels, const CRect& area)
{
	for (auto y = static_cast<int32_t> (area.top); y < static_cast<int32_t> (area.bottom); ++y)
		for (auto x = static_cast<int32_t> (area.left); x < static_cast<int32_t> (area.right); ++x)
			pixels.at (x, y) = {};
	CDrawContext context (pixels);
	context.setClipRect (area);
	frame.platformDrawRect (&context, area);
}

} // namespace VSTGUI
