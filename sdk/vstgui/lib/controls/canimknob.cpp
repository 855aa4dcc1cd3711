/*
 * A knob drawn from a filmstrip bitmap of frames stacked vertically, each heightOfOneImage tall;
 * draw shows the frame nearest to the normalized value, reversed when inverseBitmap is set. The
 * frame count is recounted from the bitmap height whenever the background or the frame height
 * changes. The constructor that takes an explicit count and height keeps them until one of those
 * changes.
 */
#include "cknob.h"

#include "../cbitmap.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

CAnimKnob::CAnimKnob (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background,
                      const CPoint& offset)
: CKnobBase (size, listener, tag, nullptr), offset (offset)
{
	// Set before setBackground so the recount has a frame height. A 30-tall view with a 300-tall
	// bitmap gives 10 frames.
	heightOfOneImage = size.getHeight ();
	setBackground (background);
}

CAnimKnob::CAnimKnob (const CRect& size, IControlListener* listener, int32_t tag, int32_t subPixmaps,
                      CCoord heightOfOneImage, CBitmap* background, const CPoint& offset)
: CKnobBase (size, listener, tag, background), offset (offset)
{
	// No recount runs here, so the given count stands until the background or the frame height
	// changes.
	this->subPixmaps = subPixmaps;
	this->heightOfOneImage = heightOfOneImage;
}

CAnimKnob::CAnimKnob (const CAnimKnob& knob)
: CKnobBase (knob), IMultiBitmapControl (knob), offset (knob.offset), inverseBitmap (knob.inverseBitmap)
{
}

void CAnimKnob::updateFrameCountFromBitmap ()
{
	auto bitmap = getDrawBackground ();
	if (bitmap && heightOfOneImage > 0.)
		subPixmaps = static_cast<int32_t> (bitmap->getHeight () / heightOfOneImage);
}

void CAnimKnob::setHeightOfOneImage (const CCoord& height)
{
	IMultiBitmapControl::setHeightOfOneImage (height);
	updateFrameCountFromBitmap ();
}

void CAnimKnob::setBackground (CBitmap* background)
{
	CKnobBase::setBackground (background);
	if (heightOfOneImage <= 0.)
		heightOfOneImage = getViewSize ().getHeight ();
	updateFrameCountFromBitmap ();
}

bool CAnimKnob::sizeToFit ()
{
	auto bitmap = getDrawBackground ();
	if (!bitmap)
		return false;
	CRect size (getViewSize ());
	size.setWidth (bitmap->getWidth ());
	size.setHeight (heightOfOneImage);
	setViewSize (size);
	setMouseableArea (size);
	return true;
}

int32_t CAnimKnob::frameIndexForValue () const
{
	// A count below one always shows the first frame.
	if (subPixmaps < 1)
		return 0;
	float normalized = getValueNormalized ();
	if (inverseBitmap)
		normalized = 1.f - normalized;
	// The nearest frame: a value that lands on a frame's own position shows that frame even when
	// its float representation lies a hair below it.
	const double position = std::floor (normalized * static_cast<double> (subPixmaps - 1) + 0.5);
	return static_cast<int32_t> (std::clamp (position, 0., static_cast<double> (subPixmaps - 1)));
}

void CAnimKnob::draw (CDrawContext* context)
{
	if (auto bitmap = getDrawBackground ())
	{
		CPoint where (offset);
		if (heightOfOneImage > 0.)
			where.y += frameIndexForValue () * heightOfOneImage;
		bitmap->draw (context, getViewSize (), where);
	}
	// The knob is marked clean even when it has no bitmap to draw.
	setDirty (false);
}

} // namespace VSTGUI
