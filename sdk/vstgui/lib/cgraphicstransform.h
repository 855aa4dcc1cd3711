// An affine transform of view coordinates, as zooming and container offsets apply it.
#pragma once

#include "crect.h"

namespace VSTGUI {

/** Maps (x, y) to (m11 x + m12 y + dx, m21 x + m22 y + dy). The builders translate, scale and
    concat append their step: the step applies after what the transform did so far. */
struct CGraphicsTransform
{
	double m11 {1.};
	double m12 {0.};
	double m21 {0.};
	double m22 {1.};
	double dx {0.};
	double dy {0.};

	constexpr CGraphicsTransform () = default;
	constexpr CGraphicsTransform (double m11, double m12, double m21, double m22, double dx, double dy)
	: m11 (m11), m12 (m12), m21 (m21), m22 (m22), dx (dx), dy (dy)
	{
	}

	CGraphicsTransform& translate (double tx, double ty)
	{
		dx += tx;
		dy += ty;
		return *this;
	}
	CGraphicsTransform& translate (const CPoint& p) { return translate (p.x, p.y); }
	CGraphicsTransform& scale (double sx, double sy)
	{
		return concat (CGraphicsTransform (sx, 0., 0., sy, 0., 0.));
	}
	CGraphicsTransform& scale (const CPoint& p) { return scale (p.x, p.y); }
	/** Appends next: the result maps p to next (this (p)). */
	CGraphicsTransform& concat (const CGraphicsTransform& next)
	{
		*this = CGraphicsTransform (next.m11 * m11 + next.m12 * m21, next.m11 * m12 + next.m12 * m22,
		                            next.m21 * m11 + next.m22 * m21, next.m21 * m12 + next.m22 * m22,
		                            next.m11 * dx + next.m12 * dy + next.dx,
		                            next.m21 * dx + next.m22 * dy + next.dy);
		return *this;
	}

	/** The transform that undoes this one; the identity when this one cannot be undone. */
	CGraphicsTransform inverse () const
	{
		const double det = m11 * m22 - m12 * m21;
		if (det == 0.)
			return {};
		const double i11 = m22 / det;
		const double i12 = -m12 / det;
		const double i21 = -m21 / det;
		const double i22 = m11 / det;
		return {i11, i12, i21, i22, -(i11 * dx + i12 * dy), -(i21 * dx + i22 * dy)};
	}

	CPoint& transform (CPoint& p) const
	{
		const double x = p.x;
		p.x = m11 * x + m12 * p.y + dx;
		p.y = m21 * x + m22 * p.y + dy;
		return p;
	}
	CPoint transform (const CPoint& p) const
	{
		CPoint result (p);
		return transform (result);
	}
	/** Transforms the rectangle into the box that holds its transformed corners. */
	CRect& transform (CRect& r) const
	{
		CPoint corners[] = {r.getTopLeft (), r.getTopRight (), r.getBottomLeft (), r.getBottomRight ()};
		for (auto& c : corners)
			transform (c);
		r = CRect (corners[0].x, corners[0].y, corners[0].x, corners[0].y);
		for (const auto& c : corners)
		{
			r.left = std::min (r.left, c.x);
			r.top = std::min (r.top, c.y);
			r.right = std::max (r.right, c.x);
			r.bottom = std::max (r.bottom, c.y);
		}
		return r;
	}
	CRect transform (const CRect& r) const
	{
		CRect result (r);
		return transform (result);
	}

	bool isInvariant () const { return *this == CGraphicsTransform (); }
	bool operator== (const CGraphicsTransform& o) const
	{
		return m11 == o.m11 && m12 == o.m12 && m21 == o.m21 && m22 == o.m22 && dx == o.dx &&
		       dy == o.dy;
	}
	bool operator!= (const CGraphicsTransform& o) const { return !(*this == o); }
};

} // namespace VSTGUI
