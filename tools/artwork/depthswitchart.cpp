/*
 * Paints the depth switch's bitmaps: a two-frame toggle strip, a two-frame LED strip and a single
 * halo. Each picture is built back to front on the shared context: washer, hex nut and bushing,
 * then the lever over its shadow, or bezel, well, lens and reflection for the LED. The frame
 * painters place the second frame one frame height below the first, so their canvases must be
 * twice a frame tall.
 */
#include "depthswitchart.h"

#include "layout.h"

#include <cmath>
#include <utility>

namespace Zemlo::Artwork {
namespace {

using namespace Layout;

// Sizes in pixels. With the frame centre 48 px down a 96-px frame, the lever's reach plus its ball
// (33 + 7.5) ends 88.5 px down, inside the frame.
constexpr double kLeverReach = 33.;
constexpr double kBallRadius = 7.5;
constexpr double kWasherRadius = 21.;
constexpr double kNutRadius = 15.;
constexpr double kBushingRadius = 9.;

void paintWasher(cairo_t* cr, Point centre)
{
    // A half-transparent black disc, 1 px larger and offset 1 right and 2 down, lies under the
    // washer as its shadow.
    fillCircle(cr, {centre.x + 1., centre.y + 2.}, kWasherRadius + 1., {0., 0., 0., 0.5});
    cairo_pattern_t* washer
        = cairo_pattern_create_linear(centre.x, centre.y - kWasherRadius, centre.x, centre.y + kWasherRadius);
    addColourStop(washer, 0., rgb(132, 134, 138));
    addColourStop(washer, 1., rgb(40, 41, 44));
    circlePath(cr, centre, kWasherRadius);
    fillWithPattern(cr, washer);
    fillCircle(cr, centre, kWasherRadius - 2., rgb(58, 60, 64));
}

void paintNut(cairo_t* cr, Point centre)
{
    cairo_new_sub_path(cr);
    // Corners at 30, 90, … 330 degrees put a point straight up and straight down. With no current
    // point after cairo_new_sub_path, the first cairo_line_to acts as a move.
    for (int corner = 0; corner < 6; ++corner) {
        const Point p = polar(centre, kNutRadius, 30. + corner * 60.);
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* chrome = cairo_pattern_create_linear(centre.x - kNutRadius, centre.y - kNutRadius,
                                                          centre.x + kNutRadius, centre.y + kNutRadius);
    addColourStop(chrome, 0., rgb(236, 236, 232));
    addColourStop(chrome, 0.45, rgb(150, 152, 154));
    addColourStop(chrome, 0.55, rgb(118, 120, 124));
    addColourStop(chrome, 1., rgb(60, 62, 66));
    cairo_set_source(cr, chrome);
    // The fill keeps the hexagon path so the dark outline follows the same edges. The pattern can
    // be released at once because the context holds it as the source until setSource replaces it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(chrome);
    cairo_set_line_width(cr, 1.);
    setSource(cr, {0., 0., 0., 0.5});
    cairo_stroke(cr);

    // The threaded bushing the lever comes out of.
    cairo_pattern_t* bushing
        = cairo_pattern_create_radial(centre.x - 2.5, centre.y - 2.5, 1., centre.x, centre.y, kBushingRadius);
    addColourStop(bushing, 0., rgb(206, 206, 204));
    addColourStop(bushing, 1., rgb(70, 72, 76));
    circlePath(cr, centre, kBushingRadius);
    fillWithPattern(cr, bushing);
    fillCircle(cr, centre, kBushingRadius * 0.6, rgb(22, 22, 24));
}

// The lever seen from the front: a tapered chrome bat from the bushing to a ball tip.
void leverPath(cairo_t* cr, Point base, Point tip)
{
    const double dx = tip.x - base.x;
    const double dy = tip.y - base.y;
    const double length = std::hypot(dx, dy);
    // (nx, ny) is the unit normal to the lever, and the bar is a trapezoid 6.8 px wide at the base
    // and 10 px at the tip. For example, base (32, 48) and tip (32, 81) give length 33 and normal
    // (-1, 0). The tip must differ from the base, or the length is zero.
    const double nx = -dy / length;
    const double ny = dx / length;
    constexpr double kBaseHalfWidth = 3.4;
    constexpr double kTipHalfWidth = 5.;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, base.x + nx * kBaseHalfWidth, base.y + ny * kBaseHalfWidth);
    cairo_line_to(cr, tip.x + nx * kTipHalfWidth, tip.y + ny * kTipHalfWidth);
    cairo_line_to(cr, tip.x - nx * kTipHalfWidth, tip.y - ny * kTipHalfWidth);
    cairo_line_to(cr, base.x - nx * kBaseHalfWidth, base.y - ny * kBaseHalfWidth);
    cairo_close_path(cr);
    circlePath(cr, tip, kBallRadius);
}

void paintLever(cairo_t* cr, Point base, Point tip)
{
    // Soft shadow thrown down and to the right.
    for (const auto& [spread, alpha] : {std::pair{2.5, 0.12}, std::pair{1.2, 0.18}, std::pair{0., 0.25}}) {
        SavedState state(cr);
        cairo_translate(cr, 3., 4.);
        leverPath(cr, base, tip);
        cairo_set_line_width(cr, 2. * spread);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        setSource(cr, {0., 0., 0., alpha});
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }

    // The gradient runs horizontally across base.x ± 6, which is across the upright lever's width,
    // so its y coordinates do not matter.
    cairo_pattern_t* chrome = cairo_pattern_create_linear(base.x - 6., 0., base.x + 6., 0.);
    addColourStop(chrome, 0., rgb(90, 92, 96));
    addColourStop(chrome, 0.35, rgb(244, 244, 240));
    addColourStop(chrome, 0.6, rgb(170, 172, 174));
    addColourStop(chrome, 1., rgb(70, 72, 76));
    leverPath(cr, base, tip);
    fillWithPattern(cr, chrome);

    cairo_pattern_t* ball
        = cairo_pattern_create_radial(tip.x - 2.5, tip.y - 2.8, 0.5, tip.x, tip.y, kBallRadius);
    addColourStop(ball, 0., rgb(255, 255, 252));
    addColourStop(ball, 0.5, rgb(176, 178, 180));
    addColourStop(ball, 1., rgb(74, 76, 80));
    circlePath(cr, tip, kBallRadius);
    fillWithPattern(cr, ball);
}

void paintToggle(cairo_t* cr, Point centre, bool leverUp)
{
    paintWasher(cr, centre);
    paintNut(cr, centre);
    // Screen y grows downwards, so up subtracts the reach: centre 144 gives a tip at 111 for the
    // on frame.
    const Point tip{centre.x, centre.y + (leverUp ? -kLeverReach : kLeverReach)};
    paintLever(cr, centre, tip);
}

void paintLed(cairo_t* cr, Point centre, bool lit)
{
    cairo_pattern_t* bezel = cairo_pattern_create_linear(centre.x, centre.y - 10., centre.x, centre.y + 10.);
    addColourStop(bezel, 0., rgb(210, 210, 206));
    addColourStop(bezel, 1., rgb(52, 54, 58));
    circlePath(cr, centre, 9.6);
    fillWithPattern(cr, bezel);
    fillCircle(cr, centre, 7.6, rgb(16, 16, 18));

    cairo_pattern_t* lens = cairo_pattern_create_radial(centre.x, centre.y, 0.5, centre.x, centre.y, 6.8);
    if (lit) {
        addColourStop(lens, 0., rgb(255, 244, 214));
        addColourStop(lens, 0.35, rgb(255, 132, 64));
        addColourStop(lens, 1., rgb(226, 48, 22));
    } else {
        addColourStop(lens, 0., rgb(104, 36, 26));
        addColourStop(lens, 1., rgb(44, 12, 10));
    }
    circlePath(cr, centre, 6.8);
    fillWithPattern(cr, lens);

    // The dome's reflection of the light above.
    SavedState state(cr);
    // Translating and then scaling squashes the radius-3 circle into an ellipse 6 wide and 3.6
    // tall, up and left of the centre. SavedState undoes the transform when the function returns.
    cairo_translate(cr, centre.x - 2.2, centre.y - 2.8);
    cairo_scale(cr, 1., 0.6);
    fillCircle(cr, {0., 0.}, 3., {1., 1., 1., lit ? 0.7 : 0.35});
}

} // namespace

void paintToggleFrames(Canvas& canvas)
{
    const double frameHeight = kDepthFrameRect.height();
    // kDepthFrameRect is 64 × 96, so the off frame is centred at (32, 48) and the on frame at (32,
    // 144), filling a 64 × 192 canvas.
    const Point centre{kDepthFrameRect.width() / 2., frameHeight / 2.};
    paintToggle(canvas.context(), centre, false);
    paintToggle(canvas.context(), {centre.x, centre.y + frameHeight}, true);
}

void paintLedFrames(Canvas& canvas)
{
    const double frameHeight = kDepthLedSpot.height();
    // The LED spot is 20 × 20, so the unlit frame is centred at (10, 10) and the lit one at (10,
    // 30).
    const Point centre{kDepthLedSpot.width() / 2., frameHeight / 2.};
    paintLed(canvas.context(), centre, false);
    paintLed(canvas.context(), {centre.x, centre.y + frameHeight}, true);
}

void paintGlow(Canvas& canvas)
{
    cairo_t* cr = canvas.context();
    const Point centre{canvas.width() / 2., canvas.height() / 2.};
    // On the 56-px canvas the halo's radius is 28. The rectangle covers the whole canvas, and the
    // corners past the radius take the last stop, which is fully transparent.
    const double radius = canvas.width() / 2.;
    cairo_pattern_t* halo = cairo_pattern_create_radial(centre.x, centre.y, 0., centre.x, centre.y, radius);
    addColourStop(halo, 0., {1., 0.5, 0.2, 0.7});
    addColourStop(halo, 0.3, {1., 0.36, 0.14, 0.38});
    addColourStop(halo, 0.65, {1., 0.3, 0.1, 0.1});
    addColourStop(halo, 1., {1., 0.3, 0.1, 0.});
    cairo_rectangle(cr, 0., 0., canvas.width(), canvas.height());
    fillWithPattern(cr, halo);
}

} // namespace Zemlo::Artwork
