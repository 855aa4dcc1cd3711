/*
 * Paints the knob filmstrip: kKnobFrames square frames stacked top to bottom, each showing the
 * pointer at its share of the arc. Each frame is clipped to its square and drawn back to front:
 * drop shadow, dark skirt with knurled rim, spun-aluminium cap, then the pointer. The knurling and
 * the pointer turn with the frame's angle. The skirt's gradient, the rim light, the cap's shading
 * and its turning marks stay fixed relative to kLightDegrees.
 */
#include "knobstrip.h"

#include "layout.h"
#include "palette.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace Zemlo::Artwork {
namespace {

using namespace Layout;

// Radii in pixels from the knob centre, inside the 44-px half of an 88-px frame; the grooves are
// cut kKnurlDepth in from the skirt's edge.
constexpr double kSkirtRadius = 38.;
constexpr double kKnurlDepth = 5.;
constexpr double kCapRadius = 26.;
constexpr int kKnurlGrooves = 60;
// Light falls from the upper left.
constexpr double kLightDegrees = -125.;

void strokeLine(cairo_t* cr, Point from, Point to, double width, const Colour& colour)
{
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    setSource(cr, colour);
    cairo_stroke(cr);
}

struct ColourStop
{
    double offset;
    Colour colour;
};

// A thin ring whose colour runs from the top to the bottom of it, the stops as the light falls.
void strokeLitRing(cairo_t* cr, Point centre, double radius, std::initializer_list<ColourStop> stops)
{
    cairo_pattern_t* light
        = cairo_pattern_create_linear(centre.x, centre.y - radius, centre.x, centre.y + radius);
    for (const ColourStop& stop : stops)
        addColourStop(light, stop.offset, stop.colour);
    // Stroking 1.2 px wide on radius − 0.6 puts the ring's outer edge exactly on radius.
    cairo_set_line_width(cr, 1.2);
    circlePath(cr, centre, radius - 0.6);
    cairo_set_source(cr, light);
    cairo_stroke(cr);
    cairo_pattern_destroy(light);
}

void paintDropShadow(cairo_t* cr, Point centre)
{
    // The shadow circle sits 3 px low. Its alpha fades from 0.7 at radius 30 to nothing at 43, and
    // inside radius 30 it holds the first stop.
    cairo_pattern_t* shadow = cairo_pattern_create_radial(centre.x, centre.y + 3., kSkirtRadius - 8.,
                                                          centre.x, centre.y + 3., kSkirtRadius + 5.);
    addColourStop(shadow, 0., {0., 0., 0., 0.7});
    addColourStop(shadow, 1., {0., 0., 0., 0.});
    circlePath(cr, {centre.x, centre.y + 3.}, kSkirtRadius + 5.);
    fillWithPattern(cr, shadow);
}

void paintSkirt(cairo_t* cr, Point centre, double pointerDegrees)
{
    const Point lit = polar(centre, kSkirtRadius * 0.6, kLightDegrees);
    cairo_pattern_t* body = cairo_pattern_create_radial(lit.x, lit.y, 2., centre.x, centre.y, kSkirtRadius);
    addColourStop(body, 0., rgb(74, 76, 80));
    addColourStop(body, 1., rgb(18, 19, 21));
    circlePath(cr, centre, kSkirtRadius);
    fillWithPattern(cr, body);

    // The knurled rim turns with the knob.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int groove = 0; groove < kKnurlGrooves; ++groove) {
        const double angle = pointerDegrees + groove * 360. / kKnurlGrooves;
        for (const auto& [offset, colour] :
             {std::pair{0., Colour{0., 0., 0., 0.75}}, std::pair{2.2, Colour{1., 1., 1., 0.1}}}) {
            strokeLine(cr, polar(centre, kSkirtRadius - kKnurlDepth, angle + offset),
                       polar(centre, kSkirtRadius - 0.5, angle + offset), 1.1, colour);
        }
    }

    // Rim catching the light at the top, falling off into shadow below.
    strokeLitRing(cr, centre, kSkirtRadius,
                  {{0., {1., 1., 1., 0.35}}, {0.5, {1., 1., 1., 0.}}, {1., {0., 0., 0., 0.4}}});
}

// Spun aluminium: the reflection depends on the angle around the centre and on where the light
// comes from, so it is drawn as a conic gradient that does not turn with the knob.
double spunBrightness(double degrees)
{
    const double fromLight = (degrees - kLightDegrees) * M_PI / 180.;
    // The 2θ term gives bright lobes facing the light and opposite it, and the θ term favours the
    // side facing it. This gives 0.94 at the light, 0.74 opposite it and 0.40 at right angles.
    return 0.62 + 0.22 * std::cos(2. * fromLight) + 0.1 * std::cos(fromLight);
}

void addConicPatch(cairo_pattern_t* mesh, Point centre, double radius, double fromDegrees, double toDegrees)
{
    const double from = fromDegrees * M_PI / 180.;
    const double to = toDegrees * M_PI / 180.;
    // Control points of a cubic Bezier that follows the arc.
    const double handle = 4. / 3. * std::tan((to - from) / 4.) * radius;
    const Point start = polar(centre, radius, fromDegrees);
    const Point end = polar(centre, radius, toDegrees);
    const double b0 = spunBrightness(fromDegrees);
    const double b1 = spunBrightness(toDegrees);
    cairo_mesh_pattern_begin_patch(mesh);
    cairo_mesh_pattern_move_to(mesh, centre.x, centre.y);
    cairo_mesh_pattern_line_to(mesh, start.x, start.y);
    cairo_mesh_pattern_curve_to(mesh, start.x - handle * std::sin(from), start.y + handle * std::cos(from),
                                end.x + handle * std::sin(to), end.y - handle * std::cos(to), end.x, end.y);
    cairo_mesh_pattern_line_to(mesh, centre.x, centre.y);
    // Corners 0 and 1 are the centre and the arc's start; corners 2 and 3 are the arc's end and
    // the centre again. The colour therefore varies only with the angle around the cap, and blue
    // is kept 2 % below red and green.
    cairo_mesh_pattern_set_corner_color_rgb(mesh, 0, b0, b0, b0 * 0.98);
    cairo_mesh_pattern_set_corner_color_rgb(mesh, 1, b0, b0, b0 * 0.98);
    cairo_mesh_pattern_set_corner_color_rgb(mesh, 2, b1, b1, b1 * 0.98);
    cairo_mesh_pattern_set_corner_color_rgb(mesh, 3, b1, b1, b1 * 0.98);
    cairo_mesh_pattern_end_patch(mesh);
}

void paintCap(cairo_t* cr, Point centre)
{
    // The step between skirt and cap.
    fillCircle(cr, {centre.x, centre.y + 1.}, kCapRadius + 1.2, {0., 0., 0., 0.6});

    cairo_pattern_t* spun = cairo_pattern_create_mesh();
    constexpr int kPatches = 36;
    for (int patch = 0; patch < kPatches; ++patch)
        addConicPatch(spun, centre, kCapRadius, patch * 360. / kPatches, (patch + 1) * 360. / kPatches);
    circlePath(cr, centre, kCapRadius);
    fillWithPattern(cr, spun);

    // Fine turning marks.
    cairo_set_line_width(cr, 0.6);
    // Each call makes a fresh generator with the same seed, so every frame gets identical marks.
    // The rings run at radius 2, 3.3, … 25.4, 19 in all, each lighter or darker at random.
    Random random(0xC0FFEE11ULL);
    for (double radius = 2.; radius < kCapRadius; radius += 1.3) {
        circlePath(cr, centre, radius);
        setSource(cr,
                  random.next() < 0.5 ? Colour{1., 1., 1., random.between(0.03, 0.09)}
                                      : Colour{0., 0., 0., random.between(0.03, 0.09)});
        cairo_stroke(cr);
    }

    // The cap's edge.
    strokeLitRing(cr, centre, kCapRadius,
                  {{0., {1., 1., 1., 0.8}}, {0.45, {1., 1., 1., 0.1}}, {1., {0., 0., 0., 0.45}}});
}

void paintPointer(cairo_t* cr, Point centre, double degrees)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // On the skirt: a bright inlaid line out to the rim.
    strokeLine(cr, polar(centre, kCapRadius + 3., degrees), polar(centre, kSkirtRadius - 2., degrees), 3.4,
               Palette::kInk);
    // On the cap: an engraved groove that lines up with it.
    strokeLine(cr, polar(centre, 7., degrees), polar(centre, kCapRadius - 3., degrees), 3., rgb(30, 30, 32));
    // Each end of the lip is the groove's end moved 1.6 px at right angles (degrees + 90), giving
    // a faint light line along one side of the groove.
    const Point lipFrom = polar(polar(centre, 7., degrees), 1.6, degrees + 90.);
    const Point lipTo = polar(polar(centre, kCapRadius - 3., degrees), 1.6, degrees + 90.);
    strokeLine(cr, lipFrom, lipTo, 0.8, {1., 1., 1., 0.35});
}

void paintKnob(cairo_t* cr, Point centre, double pointerDegrees)
{
    paintDropShadow(cr, centre);
    paintSkirt(cr, centre, pointerDegrees);
    paintCap(cr, centre);
    paintPointer(cr, centre, pointerDegrees);
}

} // namespace

void paintKnobStrip(Canvas& canvas)
{
    cairo_t* cr = canvas.context();
    for (int frame = 0; frame < kKnobFrames; ++frame) {
        SavedState state(cr);
        // Frame n covers rows n × 88 to n × 88 + 88. The clip stops the drop shadow, which reaches
        // 90 px down the frame (centre 44, offset 3, radius 43), from spilling into the next
        // frame.
        const double top = static_cast<double>(frame) * kKnobSize;
        cairo_rectangle(cr, 0., top, kKnobSize, kKnobSize);
        cairo_clip(cr);
        // The fraction runs from 0 to 1 over frames 0 to 64. Frame 0 points at 135 degrees (lower
        // left), frame 32 at 270 (straight up) and frame 64 at 405 (lower right). The strip needs
        // at least two frames.
        const double fraction = static_cast<double>(frame) / (kKnobFrames - 1);
        paintKnob(cr, {kKnobSize / 2., top + kKnobSize / 2.},
                  kKnobArcStartDegrees + kKnobArcRangeDegrees * fraction);
    }
}

} // namespace Zemlo::Artwork
