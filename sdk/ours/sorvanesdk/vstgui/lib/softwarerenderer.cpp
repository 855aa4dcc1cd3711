/*
 * Rasterises rectangles and images into a PixelBuffer by exact area coverage, with no sampling at
 * edges. touchedPixels bounds the pixel range an area reaches on one axis, coverage gives the
 * fraction of one pixel inside it, and forEachCoveredPixel multiplies the row and column fractions
 * and passes each pixel with a nonzero weight to a callback. fillRect blends a constant colour
 * with that weight. drawImage maps each covered pixel's centre through deviceToSource, samples the
 * source bilinearly with taps clamped to the source region's pixels, scales by alpha and blends.
 */
#include "softwarerenderer.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {
namespace SoftwareRenderer {

namespace {

/** The whole pixels that [from, to) touches, limited to 0 .. size. */
struct PixelSpan
{
	int32_t first {0};
	int32_t end {0};
};

// Example: from 1.25 to 3.5 with size 10 gives pixels 1, 2 and 3 (end is exclusive); a negative
// start clamps to 0 and an end past size clamps to size. A NaN bound makes the comparison below
// false, so it also yields the empty span {0, 0}.
PixelSpan touchedPixels (CCoord from, CCoord to, int32_t size)
{
	const double first = std::max (std::floor (from), 0.);
	const double end = std::min (std::ceil (to), static_cast<double> (size));
	if (!(end > first))
		return {};
	return {static_cast<int32_t> (first), static_cast<int32_t> (end)};
}

/** The part of pixel i that [from, to) covers. */
float coverage (int32_t i, CCoord from, CCoord to)
{
	// Example: [1.25, 3.5) covers pixel 1 by min(3.5, 2) - max(1.25, 1) = 0.75 and pixel 3 by 4
	// clamped to 3.5, minus 3, = 0.5.
	return static_cast<float> (std::min (to, i + 1.) - std::max (from, static_cast<double> (i)));
}

/** Calls draw (x, y, coverage) for every pixel of target that area covers. */
template <typename Draw>
void forEachCoveredPixel (const PixelBuffer& target, const CRect& area, Draw&& draw)
{
	if (area.isEmpty ())
		return;
	const PixelSpan columns = touchedPixels (area.left, area.right, target.getWidth ());
	const PixelSpan rows = touchedPixels (area.top, area.bottom, target.getHeight ());
	for (int32_t y = rows.first; y < rows.end; ++y)
	{
		const float coverY = coverage (y, area.top, area.bottom);
		for (int32_t x = columns.first; x < columns.end; ++x)
		{
			// A pixel half covered horizontally and three-quarters vertically weighs 0.375; pixels
			// whose weight is zero are skipped.
			const float covered = coverY * coverage (x, area.left, area.right);
			if (covered > 0.f)
				draw (x, y, covered);
		}
	}
}

/** The two neighbouring pixel indices and the weight of the second for a bilinear sample at
    position p, both kept inside [first, end). */
struct Taps
{
	int32_t lower;
	int32_t upper;
	float weight;
};

Taps bilinearTaps (double p, int32_t first, int32_t end)
{
	const double centred = std::isfinite (p) ? p - 0.5 : first;
	const double base = std::floor (centred);
	const auto clampIndex = [&] (double i) {
		return static_cast<int32_t> (std::clamp (i, static_cast<double> (first), static_cast<double> (end - 1)));
	};
	return {clampIndex (base), clampIndex (base + 1.), static_cast<float> (centred - base)};
}

// Linear interpolation per channel: t = 0 gives a, t = 1 gives b. Because the channels are
// premultiplied, a transparent neighbour adds no colour of its own.
PixelBuffer::Premultiplied mix (const PixelBuffer::Premultiplied& a, const PixelBuffer::Premultiplied& b, float t)
{
	return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void fillRect (PixelBuffer& target, const CRect& area, const PixelBuffer::Premultiplied& color)
{
	forEachCoveredPixel (target, area, [&] (int32_t x, int32_t y, float covered) {
		target.blend (x, y, color, covered);
	});
}

void drawImage (PixelBuffer& target, const CRect& area, const PixelBuffer& source,
                const CRect& sourceRegion, const CGraphicsTransform& deviceToSource, float alpha)
{
	const PixelSpan columns = touchedPixels (sourceRegion.left, sourceRegion.right, source.getWidth ());
	const PixelSpan rows = touchedPixels (sourceRegion.top, sourceRegion.bottom, source.getHeight ());
	// Nothing is drawn when the source region touches no source pixel or when alpha is not
	// positive; the negated comparison also rejects a NaN alpha.
	if (columns.end <= columns.first || rows.end <= rows.first || !(alpha > 0.f))
		return;
	forEachCoveredPixel (target, area, [&] (int32_t x, int32_t y, float covered) {
		// The pixel's centre, not its corner, is mapped into source space, matching the half-pixel
		// shift in bilinearTaps.
		const CPoint at = deviceToSource.transform (CPoint (x + 0.5, y + 0.5));
		const Taps tx = bilinearTaps (at.x, columns.first, columns.end);
		const Taps ty = bilinearTaps (at.y, rows.first, rows.end);
		const auto top = mix (source.at (tx.lower, ty.lower), source.at (tx.upper, ty.lower), tx.weight);
		const auto bottom = mix (source.at (tx.lower, ty.upper), source.at (tx.upper, ty.upper), tx.weight);
		const auto sample = mix (top, bottom, ty.weight);
		// Alpha scales all four channels alike, so the sample stays premultiplied.
		target.blend (x, y, {sample.r * alpha, sample.g * alpha, sample.b * alpha, sample.a * alpha}, covered);
	});
}

} // namespace SoftwareRenderer
} // namespace VSTGUI
