#pragma once

#include "geometry.h"

#include <cairo.h>

#include <string>

namespace Zemlo::Artwork {

// The fonts are read from their files, not looked up through fontconfig, so that the artwork does
// not change with the fonts or the font settings that happen to be installed.
class Typefaces
{
public:
    // Throws std::runtime_error when a font file cannot be read.
    explicit Typefaces(const std::string& fontFolder);
    ~Typefaces();
    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    cairo_font_face_t* bold() const { return boldFace; }

private:
    cairo_font_face_t* load(const std::string& path);

    void* library = nullptr; // FT_Library, kept opaque so that FreeType stays out of this header
    cairo_font_face_t* boldFace = nullptr;
};

enum class Align
{
    Left,
    Centre,
    Right
};

struct TextStyle
{
    cairo_font_face_t* face;
    double size;
    Colour colour;
    double tracking = 0.;          // extra space after every character, as on engraved panels
    Colour shadow{0., 0., 0., 0.}; // drawn one pixel below the text, to lift it off the plate
};

// Width of the text as drawText lays it out.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);

// Draws the text on the given baseline.
void drawText(cairo_t* cr, const std::string& text, Point baseline, Align align, const TextStyle& style);

// Draws the text with the middle of its capitals at the height of the anchor.
void drawTextMiddle(cairo_t* cr, const std::string& text, Point anchor, Align align, const TextStyle& style);

} // namespace Zemlo::Artwork
