// A point in view coordinates.
#pragma once

#include "vstguibase.h"

namespace VSTGUI {

// A plain value type whose coordinates start at 0; every mutator returns *this so calls chain, as
// in p (1, 2).offset (3, 4), which gives (4, 6).
struct CPoint
{
	constexpr CPoint () = default;
	constexpr CPoint (CCoord x, CCoord y) : x (x), y (y) {}

	CCoord x {0.};
	CCoord y {0.};

	CPoint& operator() (CCoord newX, CCoord newY)
	{
		x = newX;
		y = newY;
		return *this;
	}
	CPoint& offset (CCoord dx, CCoord dy)
	{
		x += dx;
		y += dy;
		return *this;
	}
	CPoint& offset (const CPoint& delta) { return offset (delta.x, delta.y); }
	// Subtracts delta from both coordinates; operator -= routes here.
	CPoint& offsetInverse (const CPoint& delta) { return offset (-delta.x, -delta.y); }

	// Coordinates are compared exactly, with no tolerance, so values reached by different
	// arithmetic may compare unequal.
	constexpr bool operator== (const CPoint& other) const { return x == other.x && y == other.y; }
	constexpr bool operator!= (const CPoint& other) const { return !(*this == other); }
	constexpr CPoint operator+ (const CPoint& other) const { return {x + other.x, y + other.y}; }
	constexpr CPoint operator- (const CPoint& other) const { return {x - other.x, y - other.y}; }
	constexpr CPoint operator- () const { return {-x, -y}; }
	CPoint& operator+= (const CPoint& other) { return offset (other); }
	CPoint& operator-= (const CPoint& other) { return offsetInverse (other); }
};

} // namespace VSTGUI
