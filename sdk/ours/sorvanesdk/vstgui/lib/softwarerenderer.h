// The pixel work behind CDrawContext: exact-coverage rectangle fills and filtered image drawing.
#pragma once

#include "vstgui/lib/cgraphicstransform.h"
#include "vstgui/lib/pixelbuffer.h"

namespace VSTGUI {
namespace SoftwareRenderer {

/** Composites color (premultiplied) over target inside area (pixel coordinates, fractional
    edges allowed). Each pixel is weighted by the exact fraction of it that area covers, so
    that a rectangle's edges are anti-aliased without sampling. */
void fillRect (PixelBuffer& target, const CRect& area, const PixelBuffer::Premultiplied& color);

/** Composites source over target inside area (pixel coordinates of target). The colour of a
    target pixel is the source sampled bilinearly at deviceToSource of the pixel's centre, never
    reading outside sourceRegion (pixel coordinates of source), weighted by alpha and by the
    pixel's exact coverage. */
void drawImage (PixelBuffer& target, const CRect& area, const PixelBuffer& source,
                const CRect& sourceRegion, const CGraphicsTransform& deviceToSource, float alpha);

} // namespace SoftwareRenderer
} // namespace VSTGUI
