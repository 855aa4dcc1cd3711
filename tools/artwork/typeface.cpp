/*
 * Loads fonts from files through FreeType into cairo font faces, then measures and draws text with
 * fixed rendering options. Typefaces owns the FreeType library and the bold face, and each face
 * keeps its FreeType face alive through cairo user data. For that reason cairo's caches must be
 * emptied before FreeType shuts down. textWidth and drawText share layOut, so the width measured
 * and the text drawn agree.
 */
#include "typeface.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace Zemlo::Artwork {
namespace {

// Only the address serves as the user-data key; its contents are never read.
const cairo_user_data_key_t kFreeTypeFaceKey{};

void releaseFreeTypeFace(void* face)
{
    FT_Done_Face(static_cast<FT_Face>(face));
}

// Plain grey-scale antialiasing without hinting: the same outlines on every machine, whatever
// the desktop's font settings.
void applyFontOptions(cairo_t* cr)
{
    // cairo_set_font_options copies the options into the context, so destroying them right after
    // is allowed.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void selectStyle(cairo_t* cr, const TextStyle& style)
{
    applyFontOptions(cr);
    cairo_set_font_face(cr, style.face);
    cairo_set_font_size(cr, style.size);
}

// The glyphs of the text laid out from the origin, each moved on by the tracking of the glyphs
// before it. The caller frees them with cairo_glyph_free.
struct GlyphRun
{
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    double width = 0.;
};

GlyphRun layOut(cairo_t* cr, const std::string& text, const TextStyle& style)
{
    selectStyle(cr, style);
    GlyphRun run;
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    if (cairo_scaled_font_text_to_glyphs(font, 0., 0., text.c_str(), static_cast<int>(text.size()),
                                         &run.glyphs, &run.count, nullptr, nullptr, nullptr)
        != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot lay out the text \"" + text + "\"");
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, run.glyphs, run.count, &extents);
    // The extents are taken before the shift, so x_advance is the untracked advance, and tracking
    // then adds (count − 1) steps. For example, three glyphs with tracking 2 move by 0, 2 and 4,
    // and the width grows by 4.
    for (int i = 0; i < run.count; ++i)
        run.glyphs[i].x += i * style.tracking;
    run.width = extents.x_advance + (run.count > 1 ? (run.count - 1) * style.tracking : 0.);
    return run;
}

double capHeight(cairo_t* cr, const TextStyle& style)
{
    selectStyle(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "H", &extents);
    // The y_bearing of H is negative because its top lies above the baseline, so negating it gives
    // the cap height.
    return -extents.y_bearing;
}

} // namespace

Typefaces::Typefaces(const std::string& fontFolder)
{
    FT_Library freeType = nullptr;
    if (FT_Init_FreeType(&freeType) != 0)
        throw std::runtime_error("cannot start FreeType");
    // library must be set before load, which uses it. If load throws, the destructor never runs,
    // so the catch shuts FreeType down itself.
    library = freeType;
    try {
        boldFace = load(fontFolder + "/DejaVuSans-Bold.ttf");
    } catch (...) {
        FT_Done_FreeType(freeType);
        throw;
    }
}

Typefaces::~Typefaces()
{
    cairo_font_face_destroy(boldFace);
    // Cairo keeps faces in its caches; emptying them hands the FreeType faces back before the
    // library goes.
    cairo_debug_reset_static_data();
    FT_Done_FreeType(static_cast<FT_Library>(library));
}

cairo_font_face_t* Typefaces::load(const std::string& path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(static_cast<FT_Library>(library), path.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read the font " + path);
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo calls releaseFreeTypeFace when the face is finally destroyed, which ties the FreeType
    // face's life to the cairo face. On failure both are released here.
    if (cairo_font_face_set_user_data(cairoFace, &kFreeTypeFaceKey, face, releaseFreeTypeFace)
        != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace);
        FT_Done_Face(face);
        throw std::runtime_error("cannot use the font " + path);
    }
    return cairoFace;
}

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style)
{
    GlyphRun run = layOut(cr, text, style);
    cairo_glyph_free(run.glyphs);
    return run.width;
}

void drawText(cairo_t* cr, const std::string& text, Point baseline, Align align, const TextStyle& style)
{
    GlyphRun run = layOut(cr, text, style);
    double left = baseline.x;
    if (align == Align::Centre)
        left -= run.width / 2.;
    else if (align == Align::Right)
        left -= run.width;
    for (int i = 0; i < run.count; ++i) {
        run.glyphs[i].x += left;
        run.glyphs[i].y += baseline.y;
    }
    // The shadow is drawn first, one pixel lower, so the text covers it; restore undoes the shift
    // and the source.
    if (style.shadow.alpha > 0.) {
        cairo_save(cr);
        cairo_translate(cr, 0., 1.);
        cairo_set_source_rgba(cr, style.shadow.red, style.shadow.green, style.shadow.blue,
                              style.shadow.alpha);
        cairo_show_glyphs(cr, run.glyphs, run.count);
        cairo_restore(cr);
    }
    cairo_set_source_rgba(cr, style.colour.red, style.colour.green, style.colour.blue, style.colour.alpha);
    cairo_show_glyphs(cr, run.glyphs, run.count);
    cairo_glyph_free(run.glyphs);
}

void drawTextMiddle(cairo_t* cr, const std::string& text, Point anchor, Align align, const TextStyle& style)
{
    // With y growing downward, moving the baseline down by half the cap height centres the
    // capitals. For example, cap height 10 and anchor y 50 give baseline 55.
    drawText(cr, text, {anchor.x, anchor.y + capHeight(cr, style) / 2.}, align, style);
}

} // namespace Zemlo::Artwork
