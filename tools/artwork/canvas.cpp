/*
 * Owns a cairo ARGB32 image surface with its context and releases both, and supplies the helpers
 * the artwork painters share: colour sources and gradient stops, rounded-rectangle and circle
 * paths, fills that free their pattern, screen-oriented polar points and a seeded pseudo-random
 * sequence.
 */
#include "canvas.h"

#include <cmath>
#include <stdexcept>

namespace Zemlo::Artwork {

Canvas::Canvas(int width, int height)
    : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr(cairo_create(image))
{
    // cairo_create on a failed surface returns a context in an error state, so this one check
    // covers a failure of either. Both are released here because a constructor that throws never
    // reaches the destructor.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        cairo_surface_destroy(image);
        throw std::runtime_error("cannot make an image of " + std::to_string(width) + " x "
                                 + std::to_string(height));
    }
}

Canvas::~Canvas()
{
    cairo_destroy(cr);
    cairo_surface_destroy(image);
}

int Canvas::width() const
{
    return cairo_image_surface_get_width(image);
}
int Canvas::height() const
{
    return cairo_image_surface_get_height(image);
}

void Canvas::writePng(const std::string& path) const
{
    // Finishes any pending drawing on the surface before its pixels are encoded.
    cairo_surface_flush(image);
    if (cairo_surface_write_to_png(image, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path);
}

void setSource(cairo_t* cr, const Colour& colour)
{
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

void addColourStop(cairo_pattern_t* pattern, double offset, const Colour& colour)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue, colour.alpha);
}

void roundedRectPath(cairo_t* cr, const Rect& rect, double radius)
{
    constexpr double kQuarter = M_PI / 2.;
    // A new sub-path keeps the first arc from being joined to the current point. The quarter arcs
    // run clockwise from the top-right corner, each centred one radius in from its corner, and
    // cairo joins their ends with the straight edges.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rect.right - radius, rect.top + radius, radius, -kQuarter, 0.);
    cairo_arc(cr, rect.right - radius, rect.bottom - radius, radius, 0., kQuarter);
    cairo_arc(cr, rect.left + radius, rect.bottom - radius, radius, kQuarter, 2. * kQuarter);
    cairo_arc(cr, rect.left + radius, rect.top + radius, radius, 2. * kQuarter, 3. * kQuarter);
    cairo_close_path(cr);
}

void circlePath(cairo_t* cr, Point centre, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0., 2. * M_PI);
    cairo_close_path(cr);
}

void fillCircle(cairo_t* cr, Point centre, double radius, const Colour& colour)
{
    circlePath(cr, centre, radius);
    setSource(cr, colour);
    cairo_fill(cr);
}

void fillWithPattern(cairo_t* cr, cairo_pattern_t* pattern)
{
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

Point polar(Point centre, double radius, double degrees)
{
    const double radians = degrees * M_PI / 180.;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

double Random::next()
{
    // xorshift64*: small, fast and the same everywhere.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const std::uint64_t scrambled = state * 0x2545F4914F6CDD1DULL;
    // The top 53 bits of the scrambled state, multiplied by 2^-53, give a double in [0, 1); the
    // largest possible value is (2^53 - 1) / 2^53.
    return static_cast<double>(scrambled >> 11) * 0x1.0p-53;
}

} // namespace Zemlo::Artwork
