/*
 * A software drawing context that renders rectangles and bitmaps into a pixel buffer through the
 * software renderer. Every drawing call maps its user rectangle through deviceTransform,
 * normalizes it, intersects it with the clip and returns early when nothing is left. The clip is
 * kept in device pixels. saveGlobalState and restoreGlobalState stack colours, line width, alpha
 * and clip, while the nested Transform objects stack the transform on a separate vector, so
 * restoring state never undoes a transform and the other way round. Fill colours are premultiplied
 * and scaled by the global alpha before they reach the renderer.
 */
#include "cdrawcontext.h"

#include "cbitmap.h"
#include "pixelbuffer.h"
#include "sorvanesdk/vstgui/lib/softwarerenderer.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

namespace {
// The whole target in device pixels, from the origin. It is the initial and reset clip and the
// limit of any clip that is set.
CRect targetBounds (const PixelBuffer& target)
{
	return CRect (0., 0., target.getWidth (), target.getHeight ());
}
} // namespace

CDrawContext::CDrawContext (PixelBuffer& target, double scaleFactor)
: target (target), scaleFactor (scaleFactor > 0. && std::isfinite (scaleFactor) ? scaleFactor : 1.)
{
	state.deviceClip = targetBounds (target);
}

CGraphicsTransform CDrawContext::deviceTransform () const
{
	// The backing scale is appended after the current transform. For example, with a translate of
	// (10, 0) and a scale factor of 2, user x 5 lands at device x 30.
	return CGraphicsTransform (transform).scale (scaleFactor, scaleFactor);
}

// Negative widths become 0, and drawRect then draws no stroke.
void CDrawContext::setLineWidth (CCoord width) { state.lineWidth = width > 0. ? width : 0.; }

void CDrawContext::setGlobalAlpha (float alpha)
{
	// NaN gives a fully transparent alpha; values outside the range are clamped, so 1.5 becomes 1.
	state.globalAlpha = std::isnan (alpha) ? 0.f : std::clamp (alpha, 0.f, 1.f);
}

void CDrawContext::setClipRect (const CRect& clip)
{
	// The new clip replaces the old one rather than intersecting with it. It is stored in device
	// pixels, so it stays put when a Transform is pushed later.
	CRect deviceClip = deviceTransform ().transform (clip);
	deviceClip.normalize ();
	deviceClip.bound (targetBounds (target));
	state.deviceClip = deviceClip;
}

CRect& CDrawContext::getClipRect (CRect& clip) const
{
	// The stored device clip goes back through the inverse of the current device transform, so the
	// answer changes when the transform changes after setClipRect.
	clip = deviceTransform ().inverse ().transform (state.deviceClip);
	return clip;
}

void CDrawContext::resetClipRect () { state.deviceClip = targetBounds (target); }

void CDrawContext::saveGlobalState () { savedStates.push_back (state); }

void CDrawContext::restoreGlobalState ()
{
	// A restore without a matching save is ignored.
	if (savedStates.empty ())
		return;
	state = savedStates.back ();
	savedStates.pop_back ();
}

void CDrawContext::fillDeviceRect (const CRect& userRect, const CColor& color)
{
	// This is the bounding box of the transformed corners, so a rotating transform fills the whole
	// box.
	CRect area = deviceTransform ().transform (userRect);
	area.normalize ();
	area.bound (state.deviceClip);
	if (area.isEmpty ())
		return;
	auto premultiplied = PixelBuffer::premultiply (color);
	const float alpha = state.globalAlpha;
	// All four premultiplied channels scale by the global alpha. At 0.5, colour and coverage are
	// both halved.
	premultiplied = {premultiplied.r * alpha, premultiplied.g * alpha, premultiplied.b * alpha, premultiplied.a * alpha};
	SoftwareRenderer::fillRect (target, area, premultiplied);
}

void CDrawContext::strokeRect (const CRect& rect)
{
	// The line runs half a unit inside the edges, so that a one-unit line at whole coordinates
	// covers exactly the outermost pixels of the rectangle.
	CRect centre (rect);
	centre.normalize ();
	centre.inset (0.5, 0.5);
	// For rect (0, 0, 10, 10) and width 1: centre is (0.5, 0.5, 9.5, 9.5), outer is (0, 0, 10, 10)
	// and inner is (1, 1, 9, 9), leaving one-pixel bands along each edge.
	const CCoord half = state.lineWidth / 2.;
	CRect outer (centre);
	outer.extend (half, half);
	CRect inner (centre);
	inner.inset (half, half);
	// A line as wide as the rectangle or wider leaves no inner hole, so the whole outer box is
	// filled once.
	if (inner.isEmpty ())
	{
		fillDeviceRect (outer, state.frameColor);
		return;
	}
	// Four bands that do not overlap, so that no pixel is blended twice.
	fillDeviceRect (CRect (outer.left, outer.top, outer.right, inner.top), state.frameColor);
	fillDeviceRect (CRect (outer.left, inner.bottom, outer.right, outer.bottom), state.frameColor);
	fillDeviceRect (CRect (outer.left, inner.top, inner.left, inner.bottom), state.frameColor);
	fillDeviceRect (CRect (inner.right, inner.top, outer.right, inner.bottom), state.frameColor);
}

void CDrawContext::drawRect (const CRect& rect, const CDrawStyle drawStyle)
{
	if (drawStyle == kDrawFilled || drawStyle == kDrawFilledAndStroked)
		fillDeviceRect (rect, state.fillColor);
	// A zero line width skips the stroke even for kDrawStroked.
	if ((drawStyle == kDrawStroked || drawStyle == kDrawFilledAndStroked) && state.lineWidth > 0.)
		strokeRect (rect);
}

void CDrawContext::drawBitmap (CBitmap* bitmap, const CRect& dest, const CPoint& offset, float alpha)
{
	if (!bitmap || !bitmap->isLoaded () || dest.isEmpty ())
		return;
	// Only the part of dest where the bitmap has pixels is drawn.
	const CPoint bitmapOrigin (dest.left - offset.x, dest.top - offset.y);
	CRect drawn (dest);
	drawn.bound (CRect (bitmapOrigin, bitmap->getSize ()));
	if (drawn.isEmpty ())
		return;

	const CGraphicsTransform toDevice = deviceTransform ();
	// transform (CRect&) works in place; drawn must stay in user coordinates for the source region.
	CRect area = toDevice.transform (CRect (drawn));
	area.normalize ();
	area.bound (state.deviceClip);
	if (area.isEmpty ())
		return;

	const double pixelsPerUnit = bitmap->getScaleFactor ();
	CGraphicsTransform deviceToSource = toDevice.inverse ();
	// The transform maps device pixels back to user coordinates, then to coordinates relative to
	// the bitmap, then to source pixels by the bitmap's scale factor; the steps apply in that
	// order.
	deviceToSource.translate (-bitmapOrigin.x, -bitmapOrigin.y).scale (pixelsPerUnit, pixelsPerUnit);
	CRect sourceRegion (drawn);
	sourceRegion.offset (-bitmapOrigin.x, -bitmapOrigin.y);
	// The drawn area in source pixels. With a bitmap scale factor of 2, a region 10 units wide
	// becomes 20 pixels wide.
	sourceRegion = CGraphicsTransform ().scale (pixelsPerUnit, pixelsPerUnit).transform (sourceRegion);

	// The per-call alpha is sanitized the same way as setGlobalAlpha, then multiplied by the
	// global alpha.
	const float totalAlpha = state.globalAlpha * (std::isnan (alpha) ? 0.f : std::clamp (alpha, 0.f, 1.f));
	SoftwareRenderer::drawImage (target, area, bitmap->getPixelBuffer (), sourceRegion, deviceToSource,
	                             totalAlpha);
}

CDrawContext::Transform::Transform (CDrawContext& context, const CGraphicsTransform& transformation)
: context (context)
{
	context.savedTransforms.push_back (context.transform);
	// The new transformation applies to points first and the outer transform after it.
	context.transform = CGraphicsTransform (transformation).concat (context.transform);
}

CDrawContext::Transform::~Transform () noexcept
{
	// Pops in LIFO order, so Transform objects must end in reverse order of creation; scoped
	// objects give that order.
	context.transform = context.savedTransforms.back ();
	context.savedTransforms.pop_back ();
}

} // namespace VSTGUI
