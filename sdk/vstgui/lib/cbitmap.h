// A bitmap, loaded from a PNG file under the resource base path or made empty in memory.
#pragma once

#include "cpoint.h"
#include "crect.h"
#include "cresourcedescription.h"
#include "pixelbuffer.h"
#include "vstguifwd.h"

namespace VSTGUI {

class CBitmap : public CBaseObject
{
public:
	/** Loads the PNG file that the name resolves to (see resolveResourcePath). A bitmap whose
	    file cannot be read is empty: 0 by 0, drawing nothing. */
	explicit CBitmap (const CResourceDescription& desc);
	/** A transparent bitmap of the given size in view coordinates. */
	CBitmap (CCoord width, CCoord height);
	/** A transparent bitmap of size in view coordinates, with scaleFactor pixels per unit. */
	CBitmap (CPoint size, double scaleFactor);

	/** Draws the part of the bitmap that starts at offset and has rect's size into rect. */
	virtual void draw (CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint (0, 0),
	                   float alpha = 1.f);

	/** Width and height in view coordinates (pixels divided by the scale factor). */
	CCoord getWidth () const;
	CCoord getHeight () const;
	CPoint getSize () const { return {getWidth (), getHeight ()}; }
	double getScaleFactor () const { return scaleFactor; }
	const CResourceDescription& getResourceDescription () const { return resourceDesc; }

	/** True when the bitmap has pixels (its file was read, or it was made with a size). */
	bool isLoaded () const { return !pixels.empty (); }
	const PixelBuffer& getPixelBuffer () const { return pixels; }
	PixelBuffer& getPixelBuffer () { return pixels; }

private:
	CResourceDescription resourceDesc;
	PixelBuffer pixels;
	double scaleFactor {1.};
};

} // namespace VSTGUI
