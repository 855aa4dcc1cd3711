/*
 * Plain value types for the artwork, with constexpr helpers so that layout constants can be
 * computed at compile time: points, rectangles given by their four edges, and colours with 0–1
 * components.
 */
#pragma once

namespace Zemlo::Artwork {

struct Point
{
    double x;
    double y;
};

struct Rect
{
    double left;
    double top;
    double right;
    double bottom;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2., (top + bottom) / 2.}; }
    constexpr Rect offset(double dx, double dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    // A negative amount grows the rectangle on every side, as the meter slots do with -4.
    constexpr Rect inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
};

constexpr Rect rectAround(Point centre, double width, double height)
{
    return {centre.x - width / 2., centre.y - height / 2., centre.x + width / 2., centre.y + height / 2.};
}

// Components 0 to 1, not premultiplied.
struct Colour
{
    double red;
    double green;
    double blue;
    double alpha = 1.;

    constexpr Colour withAlpha(double a) const { return {red, green, blue, a}; }
};

constexpr Colour rgb(int red, int green, int blue)
{
    // Divides each component by 255, so rgb(255, 128, 0) gives (1, 0.502, 0), fully opaque.
    return {red / 255., green / 255., blue / 255., 1.};
}

} // namespace Zemlo::Artwork
