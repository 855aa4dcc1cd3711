#pragma once

#include "geometry.h"

#include <cairo.h>

#include <cstdint>
#include <string>

namespace Zemlo::Artwork {

// A transparent ARGB image with its drawing context.
class Canvas
{
public:
    // Throws std::runtime_error when cairo cannot make the image.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() const { return cr; }
    cairo_surface_t* surface() const { return image; }
    int width() const;
    int height() const;

    // Throws std::runtime_error when the file cannot be written.
    void writePng(const std::string& path) const;

private:
    cairo_surface_t* image;
    cairo_t* cr;
};

// Saves the context's state for the lifetime of the object.
class SavedState
{
public:
    explicit SavedState(cairo_t* cr) : cr(cr) { cairo_save(cr); }
    ~SavedState() { cairo_restore(cr); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* cr;
};

void setSource(cairo_t* cr, const Colour& colour);
void addColourStop(cairo_pattern_t* pattern, double offset, const Colour& colour);
void roundedRectPath(cairo_t* cr, const Rect& rect, double radius);
void circlePath(cairo_t* cr, Point centre, double radius);
void fillCircle(cairo_t* cr, Point centre, double radius, const Colour& colour);
// Fills the current path with the pattern, then releases the pattern.
void fillWithPattern(cairo_t* cr, cairo_pattern_t* pattern);

// A point at the given distance from the centre in the direction of the angle, measured in
// degrees clockwise from the positive x axis, as on screen.
Point polar(Point centre, double radius, double degrees);

// A fixed pseudo-random sequence, so that textures come out the same on every run.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    // Uniform in [0, 1).
    double next();
    double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t state;
};

} // namespace Zemlo::Artwork
