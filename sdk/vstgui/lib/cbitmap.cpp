/*
 * Builds a bitmap either from a PNG resource or as an empty pixel buffer of a given size. The
 * buffer is kept in device pixels, and sizes are reported in view coordinates by dividing by the
 * scale factor. Drawing is passed on to the draw context.
 */
#include "cbitmap.h"

#include "cdrawcontext.h"
#include "sorvanesdk/vstgui/lib/pngfile.h"
#include "sorvanesdk/vstgui/lib/resourcebasepath.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

CBitmap::CBitmap (const CResourceDescription& desc) : resourceDesc (desc)
{
	// Only a string-typed description names a file; any other type, or a failed read, leaves the
	// bitmap empty.
	if (desc.type != CResourceDescription::kStringType)
		return;
	if (auto image = readPNG (resolveResourcePath (desc.name)))
		pixels = std::move (*image);
}

CBitmap::CBitmap (CCoord width, CCoord height) : CBitmap (CPoint (width, height), 1.) {}

namespace {
/** Pixels for a length in view coordinates; nothing for lengths that are not positive numbers. */
int32_t pixelCount (CCoord length, double scaleFactor)
{
	// Partial pixels round up: 10.2 units at scale 2 give 20.4, then 21 pixels. NaN and
	// non-positive lengths give 0, and the count is capped at 32768.
	const double pixels = std::ceil (length * scaleFactor);
	constexpr double kMaxPixels = 1 << 15;
	if (!(pixels > 0.))
		return 0;
	return static_cast<int32_t> (std::min (pixels, kMaxPixels));
}
} // namespace

CBitmap::CBitmap (CPoint size, double scaleFactor)
: scaleFactor (scaleFactor > 0. && std::isfinite (scaleFactor) ? scaleFactor : 1.)
{
	pixels = PixelBuffer (pixelCount (size.x, this->scaleFactor), pixelCount (size.y, this->scaleFactor));
}

void CBitmap::draw (CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha)
{
	context->drawBitmap (this, rect, offset, alpha);
}

// With 21 pixels at scale 2, this gives 10.5.
CCoord CBitmap::getWidth () const { return pixels.getWidth () / scaleFactor; }

CCoord CBitmap::getHeight () const { return pixels.getHeight () / scaleFactor; }

} // namespace VSTGUI
