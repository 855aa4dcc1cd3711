// An axis-aligned rectangle: left and top belong to it, right and bottom do not.
#pragma once

#include "cpoint.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

struct CRect
{
	constexpr CRect () = default;
	constexpr CRect (CCoord left, CCoord top, CCoord right, CCoord bottom)
	: left (left), top (top), right (right), bottom (bottom)
	{
	}
	constexpr CRect (const CPoint& origin, const CPoint& size)
	: left (origin.x), top (origin.y), right (origin.x + size.x), bottom (origin.y + size.y)
	{
	}

	CCoord left {0.};
	CCoord top {0.};
	CCoord right {0.};
	CCoord bottom {0.};

	CRect& operator() (CCoord l, CCoord t, CCoord r, CCoord b)
	{
		left = l;
		top = t;
		right = r;
		bottom = b;
		return *this;
	}

	constexpr CCoord getWidth () const { return right - left; }
	constexpr CCoord getHeight () const { return bottom - top; }
	CRect& setWidth (CCoord width)
	{
		right = left + width;
		return *this;
	}
	CRect& setHeight (CCoord height)
	{
		bottom = top + height;
		return *this;
	}
	constexpr CPoint getTopLeft () const { return {left, top}; }
	constexpr CPoint getTopRight () const { return {right, top}; }
	constexpr CPoint getBottomLeft () const { return {left, bottom}; }
	constexpr CPoint getBottomRight () const { return {right, bottom}; }
	constexpr CPoint getSize () const { return {getWidth (), getHeight ()}; }
	constexpr CPoint getCenter () const { return {left + getWidth () / 2., top + getHeight () / 2.}; }
	CRect& setTopLeft (const CPoint& p)
	{
		left = p.x;
		top = p.y;
		return *this;
	}
	CRect& setBottomRight (const CPoint& p)
	{
		right = p.x;
		bottom = p.y;
		return *this;
	}
	CRect& setSize (const CPoint& size)
	{
		setWidth (size.x);
		return setHeight (size.y);
	}

	CRect& offset (CCoord dx, CCoord dy)
	{
		left += dx;
		right += dx;
		top += dy;
		bottom += dy;
		return *this;
	}
	CRect& offset (const CPoint& delta) { return offset (delta.x, delta.y); }
	CRect& offsetInverse (const CPoint& delta) { return offset (-delta.x, -delta.y); }
	/** Moves the rectangle so that its top-left corner lies at p, keeping its size. */
	CRect& moveTo (const CPoint& p) { return offset (p.x - left, p.y - top); }
	CRect& moveTo (CCoord x, CCoord y) { return moveTo (CPoint (x, y)); }
	/** Moves the rectangle to the origin, keeping its size. */
	CRect& originize () { return moveTo (0., 0.); }

	/** Shrinks by deltaX on the left and right and deltaY on the top and bottom. */
	CRect& inset (CCoord deltaX, CCoord deltaY)
	{
		left += deltaX;
		right -= deltaX;
		top += deltaY;
		bottom -= deltaY;
		return *this;
	}
	CRect& inset (const CPoint& delta) { return inset (delta.x, delta.y); }
	/** Grows by deltaX on the left and right and deltaY on the top and bottom. */
	CRect& extend (CCoord deltaX, CCoord deltaY) { return inset (-deltaX, -deltaY); }
	CRect& extend (const CPoint& delta) { return extend (delta.x, delta.y); }

	constexpr bool isEmpty () const { return right <= left || bottom <= top; }
	constexpr bool pointInside (const CPoint& p) const
	{
		return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
	}
	constexpr bool rectOverlap (const CRect& other) const
	{
		return right > other.left && left < other.right && bottom > other.top && top < other.bottom;
	}

	/** Cuts the rectangle to the part that lies inside other; an empty result when none does. */
	CRect& bound (const CRect& other)
	{
		left = std::max (left, other.left);
		top = std::max (top, other.top);
		right = std::max (left, std::min (right, other.right));
		bottom = std::max (top, std::min (bottom, other.bottom));
		return *this;
	}
	/** Grows the rectangle to cover other as well; an empty rectangle adds nothing. */
	CRect& unite (const CRect& other)
	{
		if (other.isEmpty ())
			return *this;
		if (isEmpty ())
			return *this = other;
		left = std::min (left, other.left);
		top = std::min (top, other.top);
		right = std::max (right, other.right);
		bottom = std::max (bottom, other.bottom);
		return *this;
	}
	/** Orders the edges so that left <= right and top <= bottom. */
	CRect& normalize ()
	{
		if (left > right)
			std::swap (left, right);
		if (top > bottom)
			std::swap (top, bottom);
		return *this;
	}
	/** Rounds the edges outward to whole numbers. */
	CRect& makeIntegral ()
	{
		left = std::floor (left);
		top = std::floor (top);
		right = std::ceil (right);
		bottom = std::ceil (bottom);
		return *this;
	}

	constexpr bool operator== (const CRect& o) const
	{
		return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
	}
	constexpr bool operator!= (const CRect& o) const { return !(*this == o); }
};

} // namespace VSTGUI
