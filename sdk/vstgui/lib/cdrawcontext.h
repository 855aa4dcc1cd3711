// Drawing operations of views, rendered by software into a pixel buffer.
#pragma once

#include "ccolor.h"
#include "cgraphicstransform.h"
#include "crect.h"
#include "vstguifwd.h"

#include <vector>

namespace VSTGUI {

class CDrawContext : public AtomicReferenceCounted
{
public:
	/** Draws into target; scaleFactor is the number of pixels per unit (the backing scale). */
	explicit CDrawContext (PixelBuffer& target, double scaleFactor = 1.);

	void setLineWidth (CCoord width);
	CCoord getLineWidth () const { return state.lineWidth; }
	void setFillColor (const CColor& color) { state.fillColor = color; }
	CColor getFillColor () const { return state.fillColor; }
	void setFrameColor (const CColor& color) { state.frameColor = color; }
	CColor getFrameColor () const { return state.frameColor; }
	/** Alpha applied to everything drawn, 0 .. 1. */
	void setGlobalAlpha (float alpha);
	float getGlobalAlpha () const { return state.globalAlpha; }

	/** Limits drawing to clip (in the current coordinates). */
	void setClipRect (const CRect& clip);
	/** The clip in the current coordinates. */
	CRect& getClipRect (CRect& clip) const;
	void resetClipRect ();

	/** Saves colours, line width, alpha and clip; restoreGlobalState brings them back. */
	void saveGlobalState ();
	void restoreGlobalState ();

	/** Fills and/or strokes rect. The stroke lies inside rect, centred half a unit in from its
	    edges, one line width wide. */
	void drawRect (const CRect& rect, const CDrawStyle drawStyle = kDrawStroked);
	/** Draws the part of bitmap that starts at offset and has dest's size into dest, with alpha. */
	void drawBitmap (CBitmap* bitmap, const CRect& dest, const CPoint& offset = CPoint (0, 0),
	                 float alpha = 1.f);

	/** The transform from the current coordinates to the context's base coordinates. */
	const CGraphicsTransform& getCurrentTransform () const { return transform; }
	double getScaleFactor () const { return scaleFactor; }
	PixelBuffer& getTarget () const { return target; }

	/** Applies a further transform for the life of the object. */
	class Transform
	{
	public:
		Transform (CDrawContext& context, const CGraphicsTransform& transformation);
		~Transform () noexcept;
		Transform (const Transform&) = delete;
		Transform& operator= (const Transform&) = delete;

	private:
		CDrawContext& context;
	};

private:
	struct State
	{
		CColor fillColor {255, 255, 255, 255};
		CColor frameColor {0, 0, 0, 255};
		CCoord lineWidth {1.};
		float globalAlpha {1.f};
		CRect deviceClip;
	};

	CGraphicsTransform deviceTransform () const;
	void fillDeviceRect (const CRect& userRect, const CColor& color);
	void strokeRect (const CRect& rect);

	PixelBuffer& target;
	double scaleFactor;
	State state;
	std::vector<State> savedStates;
	CGraphicsTransform transform;
	std::vector<CGraphicsTransform> savedTransforms;
};

} // namespace VSTGUI
