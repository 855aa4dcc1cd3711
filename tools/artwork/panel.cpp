/*
 * Paints the 660 × 300 editor faceplate back to front through paintPanel: brushed gradient finish,
 * edge bevel, corner screws, name plate, dividing grooves, the printed knob scales and control
 * names, then the recessed meter slots with their dB scales. Every position comes from Layout.
 * knobAngle uses the same start and sweep as the knob strip, so the printed ticks line up with the
 * pointer frames. Highlights fall on upper and left edges and shadows below and right. The grain
 * uses a fixed seed, so the output is the same on each run.
 */
#include "panel.h"

#include "layout.h"
#include "palette.h"

#include <cmath>
#include <string>
#include <vector>

namespace Zemlo::Artwork {
namespace {

using namespace Layout;

// Scale radii in pixels from each knob centre. At 47 the scale lies outside the 44-px half of the
// knob bitmap, so the knob never covers it.
constexpr double kScaleInnerRadius = 47.;
constexpr double kMajorTickLength = 7.;
constexpr double kMinorTickLength = 4.;
constexpr double kScaleLabelRadius = 63.;
constexpr Colour kTextShadow{0., 0., 0., 0.6};

void paintFinish(cairo_t* cr)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0., 0., 0., kPanelHeight);
    addColourStop(gradient, 0., Palette::kPanelTop);
    addColourStop(gradient, 1., Palette::kPanelBottom);
    cairo_rectangle(cr, 0., 0., kPanelWidth, kPanelHeight);
    fillWithPattern(cr, gradient);

    // Brushed grain: many faint horizontal strokes of random length, lighter and darker.
    Random random(0x5EB0A11EULL);
    cairo_set_line_width(cr, 1.);
    for (int stroke = 0; stroke < 6000; ++stroke) {
        // Flooring and adding 0.5 centres each 1-px stroke on a pixel row, so it covers exactly
        // one row. Strokes may start up to 100 px left of the panel so that they run in from the
        // edge, and dark strokes get 1.5 × the alpha.
        const double y = std::floor(random.between(0., kPanelHeight)) + 0.5;
        const double x = random.between(-100., kPanelWidth);
        const double length = random.between(30., 260.);
        const bool light = random.next() < 0.5;
        const double alpha = random.between(0.01, 0.032);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + length, y);
        setSource(cr, light ? Colour{1., 1., 1., alpha} : Colour{0., 0., 0., alpha * 1.5});
        cairo_stroke(cr);
    }
}

void paintEdgeBevel(cairo_t* cr)
{
    // Half-pixel coordinates keep the 1-px lines on single pixel columns and rows: the highlight
    // runs along the left and top, the shadow along the right and bottom.
    cairo_set_line_width(cr, 1.);
    cairo_move_to(cr, 0.5, kPanelHeight);
    cairo_line_to(cr, 0.5, 0.5);
    cairo_line_to(cr, kPanelWidth, 0.5);
    setSource(cr, Palette::kHighlight);
    cairo_stroke(cr);
    cairo_move_to(cr, kPanelWidth - 0.5, 0.);
    cairo_line_to(cr, kPanelWidth - 0.5, kPanelHeight - 0.5);
    cairo_line_to(cr, 0., kPanelHeight - 0.5);
    setSource(cr, Palette::kShadow);
    cairo_stroke(cr);
}

void paintScrew(cairo_t* cr, Point centre, double slotDegrees)
{
    constexpr double kHeadRadius = 5.5;
    fillCircle(cr, {centre.x, centre.y + 0.8}, kHeadRadius + 1.2, {0., 0., 0., 0.55});
    cairo_pattern_t* head
        = cairo_pattern_create_radial(centre.x - 2., centre.y - 2.5, 0.5, centre.x, centre.y, kHeadRadius);
    addColourStop(head, 0., rgb(228, 228, 224));
    addColourStop(head, 0.55, rgb(150, 150, 148));
    addColourStop(head, 1., rgb(74, 75, 76));
    circlePath(cr, centre, kHeadRadius);
    fillWithPattern(cr, head);

    // A cross-head slot, cut a little deeper than the head's shading.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.6);
    // Both arms, each 7.2 px across, go into one path and are stroked once in the slot colour.
    for (double arm : {slotDegrees, slotDegrees + 90.}) {
        const Point from = polar(centre, 3.6, arm);
        const Point to = polar(centre, 3.6, arm + 180.);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
    }
    setSource(cr, rgb(40, 40, 42));
    cairo_stroke(cr);
}

void paintScrews(cairo_t* cr)
{
    constexpr double kInset = 11.;
    paintScrew(cr, {kInset, kInset}, 20.);
    paintScrew(cr, {kPanelWidth - kInset, kInset}, 65.);
    paintScrew(cr, {kInset, kPanelHeight - kInset}, 40.);
    paintScrew(cr, {kPanelWidth - kInset, kPanelHeight - kInset}, 5.);
}

void paintHeader(cairo_t* cr, const Typefaces& fonts)
{
    const TextStyle logo{fonts.bold(), 30., Palette::kInk, 1., kTextShadow};
    const Point logoBaseline{28., 40.};
    drawText(cr, "Sorvane", logoBaseline, Align::Left, logo);
    // The subtitle starts 16 px right of the measured logo width, so its position follows the
    // logo's rendered width.
    const double logoRight = logoBaseline.x + textWidth(cr, "Sorvane", logo);

    const TextStyle subtitle{fonts.bold(), 10., Palette::kInkMuted, 2.2, kTextShadow};
    drawText(cr, "STEREO BUCKET-BRIGADE CHORUS", {logoRight + 16., 39.}, Align::Left, subtitle);

    const TextStyle maker{fonts.bold(), 11., Palette::kAccent, 3., kTextShadow};
    drawText(cr, "VORN VST", {kPanelWidth - 30., 39.}, Align::Right, maker);

    // An amber rule under the name plate.
    cairo_rectangle(cr, 28., 51., kPanelWidth - 56., 2.);
    // The rule spans x 28 to 632, 28 px in from each edge. The 1-px dark band at y 53 below it
    // gives it depth.
    setSource(cr, Palette::kAccent.withAlpha(0.85));
    cairo_fill(cr);
    cairo_rectangle(cr, 28., 53., kPanelWidth - 56., 1.);
    setSource(cr, {0., 0., 0., 0.4});
    cairo_fill(cr);
}

TextStyle nameStyle(const Typefaces& fonts)
{
    return {fonts.bold(), 15., Palette::kInk, 2.5, kTextShadow};
}
TextStyle legendStyle(const Typefaces& fonts)
{
    return {fonts.bold(), 11., Palette::kInk, 1., kTextShadow};
}
TextStyle fineStyle(const Typefaces& fonts)
{
    return {fonts.bold(), 9.5, Palette::kInkMuted, 0.5, kTextShadow};
}

double knobAngle(double fraction)
{
    // Uses the same mapping as the knob strip: 0 gives 135 degrees, 0.5 gives 270 (straight up)
    // and 1 gives 405.
    return kKnobArcStartDegrees + kKnobArcRangeDegrees * fraction;
}

struct ScaleLabel
{
    double fraction;
    std::string text;
};

// The printed scale around a knob: a thin arc, a tick for every division and the labels.
void paintKnobScale(cairo_t* cr, const Typefaces& fonts, Point centre, int divisions, int majorEvery,
                    const std::vector<ScaleLabel>& labels)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 1.2);
    const double startRadians = knobAngle(0.) * M_PI / 180.;
    const double endRadians = knobAngle(1.) * M_PI / 180.;
    // A new sub-path keeps the arc from joining the current point. cairo_arc runs clockwise from
    // 135 to 405 degrees, a 270-degree sweep open at the bottom.
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, kScaleInnerRadius, startRadians, endRadians);
    setSource(cr, Palette::kInkMuted);
    cairo_stroke(cr);

    for (int division = 0; division <= divisions; ++division) {
        // Draws divisions + 1 ticks, both ends included, and every majorEvery-th tick from the
        // start is major. SPEED's 20 divisions with majorEvery 2 give 11 major ticks under the
        // numbers 0–10 and 10 minor ticks between them.
        const bool major = division % majorEvery == 0;
        const double angle = knobAngle(static_cast<double>(division) / divisions);
        const Point inner = polar(centre, kScaleInnerRadius, angle);
        const Point outer
            = polar(centre, kScaleInnerRadius + (major ? kMajorTickLength : kMinorTickLength), angle);
        cairo_set_line_width(cr, major ? 2. : 1.2);
        cairo_move_to(cr, inner.x, inner.y);
        cairo_line_to(cr, outer.x, outer.y);
        setSource(cr, major ? Palette::kInk : Palette::kInkMuted);
        cairo_stroke(cr);
    }

    for (const auto& label : labels)
        drawTextMiddle(cr, label.text, polar(centre, kScaleLabelRadius, knobAngle(label.fraction)),
                       Align::Centre, legendStyle(fonts));
}

// Small notes under the labels at the two ends of a knob's scale.
void paintScaleEndNotes(cairo_t* cr, const Typefaces& fonts, Point centre, const std::string& first,
                        const std::string& last)
{
    const Point start = polar(centre, kScaleLabelRadius, knobAngle(0.));
    const Point end = polar(centre, kScaleLabelRadius, knobAngle(1.));
    // The end notes sit 19 px below the centres of the end labels at radius 63.
    drawText(cr, first, {start.x, start.y + 19.}, Align::Centre, fineStyle(fonts));
    drawText(cr, last, {end.x, end.y + 19.}, Align::Centre, fineStyle(fonts));
}

void paintSpeedLegend(cairo_t* cr, const Typefaces& fonts)
{
    std::vector<ScaleLabel> numbers;
    for (int value = 0; value <= 10; ++value)
        numbers.push_back({value / 10., std::to_string(value)});
    paintKnobScale(cr, fonts, kSpeedKnobCentre, 20, 2, numbers);
    drawText(cr, "SPEED", {kSpeedKnobCentre.x, kNameBaseline}, Align::Centre, nameStyle(fonts));

    // The rates at the two ends.
    paintScaleEndNotes(cr, fonts, kSpeedKnobCentre, "0.05 Hz", "10 Hz");
}

void paintModeLegend(cairo_t* cr, const Typefaces& fonts)
{
    // Eight divisions with majorEvery 2 give major ticks at 0, 0.25, 0.5, 0.75 and 1; the three
    // labels sit on three of them.
    paintKnobScale(cr, fonts, kModeKnobCentre, 8, 2, {{0., "VIB"}, {0.5, "90\u00B0"}, {1., "CHORUS"}});
    drawText(cr, "MODE", {kModeKnobCentre.x, kNameBaseline}, Align::Centre, nameStyle(fonts));
    paintScaleEndNotes(cr, fonts, kModeKnobCentre, "0\u00B0", "180\u00B0");
}

void paintDepthLegend(cairo_t* cr, const Typefaces& fonts)
{
    const double centreX = kDepthSwitchRect.centre().x;
    drawText(cr, "DEPTH", {centreX, kNameBaseline}, Align::Centre, nameStyle(fonts));
    // "DEEP" stands right of the LED that lights for it.
    const Rect led = kDepthLedSpot.offset(kDepthSwitchRect.left, kDepthSwitchRect.top);
    // Layout's depth rectangles are in the switch's own coordinates, so they are shifted by its
    // top-left corner (264, 86). The LED becomes (288, 104)–(308, 124), which puts DEEP at x 314,
    // centred on y 114. SHALLOW's baseline is 18 px below the frame's bottom at 222.
    drawTextMiddle(cr, "DEEP", {led.right + 6., led.centre().y}, Align::Left, legendStyle(fonts));
    const Rect frame = kDepthFrameRect.offset(kDepthSwitchRect.left, kDepthSwitchRect.top);
    drawText(cr, "SHALLOW", {centreX, frame.bottom + 18.}, Align::Centre, legendStyle(fonts));
}

void paintMeterSlot(cairo_t* cr, const Rect& meter)
{
    // A negative inset grows the slot 4 px past the meter on every side, so the input meter (22,
    // 94)–(40, 254) gets the slot (18, 90)–(44, 258). The highlight is filled first, 1 px lower,
    // so only a 1-px strip of it shows below the slot.
    const Rect slot = meter.inset(-4.);
    // Light catching the lower lip, shadow inside the upper one.
    roundedRectPath(cr, slot.offset(0., 1.), 3.);
    setSource(cr, Palette::kHighlight);
    cairo_fill(cr);
    roundedRectPath(cr, slot, 3.);
    setSource(cr, Palette::kSlot);
    cairo_fill(cr);
    // Adds a 6-px dark fade inside the slot's top edge; below it the gradient holds its
    // transparent last stop.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0., slot.top, 0., slot.top + 6.);
    addColourStop(shade, 0., {0., 0., 0., 0.8});
    addColourStop(shade, 1., {0., 0., 0., 0.});
    roundedRectPath(cr, slot, 3.);
    fillWithPattern(cr, shade);
}

// The height at which a level reaches the meter: each segment's lower edge stands at the level
// that lights it, 48 dB evenly spread over the lower eleven segments.
double meterLevelY(const Rect& meter, double decibels)
{
    // For the 160-px meters each segment is (160 − 11 × 2) / 12 = 11.5 px. 0 dB is 11 segments up,
    // at y = 254 − 11 × 13.5 = 105.5, the lower edge of the top segment. −48 dB gives the bottom,
    // 254.
    const double segment = (meter.height() - (kMeterSegments - 1) * kMeterSegmentGap) / kMeterSegments;
    const double segmentsUp = (decibels + 48.) / 48. * (kMeterSegments - 1);
    return meter.bottom - segmentsUp * (segment + kMeterSegmentGap);
}

void paintMeterScale(cairo_t* cr, const Typefaces& fonts, const Rect& meter, double labelX)
{
    const TextStyle style{fonts.bold(), 9., Palette::kInkMuted, 0., kTextShadow};
    for (int decibels : {0, -12, -24, -36, -48}) {
        // Negative values are printed with the Unicode minus sign U+2212, not a hyphen.
        const std::string text = decibels == 0 ? "0" : "\u2212" + std::to_string(-decibels);
        drawTextMiddle(cr, text, {labelX, meterLevelY(meter, decibels)}, Align::Centre, style);
    }
}

void paintMeters(cairo_t* cr, const Typefaces& fonts)
{
    for (const Rect& meter : {kInputMeterRect, kOutputMeterLRect, kOutputMeterRRect})
        paintMeterSlot(cr, meter);
    // The input labels stand 17 px right of the input meter, at x 57. The output labels share one
    // column midway between the two output meters, at x 606.
    paintMeterScale(cr, fonts, kInputMeterRect, kInputMeterRect.right + 17.);
    paintMeterScale(cr, fonts, kOutputMeterLRect, (kOutputMeterLRect.right + kOutputMeterRRect.left) / 2.);

    drawText(cr, "IN", {kInputMeterRect.centre().x, kNameBaseline}, Align::Centre, nameStyle(fonts));
    drawText(cr, "OUT", {(kOutputMeterLRect.left + kOutputMeterRRect.right) / 2., kNameBaseline},
             Align::Centre, nameStyle(fonts));
    const double belowMeters = kInputMeterRect.bottom + 20.;
    drawText(cr, "L", {kOutputMeterLRect.centre().x, belowMeters}, Align::Centre, legendStyle(fonts));
    drawText(cr, "R", {kOutputMeterRRect.centre().x, belowMeters}, Align::Centre, legendStyle(fonts));
}

// Grooves that set the meters apart from the controls.
void paintDividers(cairo_t* cr)
{
    // Each groove is a dark 1-px column with a highlight column just right of it, running from y
    // 66 to 272.
    for (double x : {86., 556.}) {
        cairo_rectangle(cr, x, 66., 1., 206.);
        setSource(cr, {0., 0., 0., 0.5});
        cairo_fill(cr);
        cairo_rectangle(cr, x + 1., 66., 1., 206.);
        setSource(cr, Palette::kHighlight);
        cairo_fill(cr);
    }
}

} // namespace

void paintPanel(Canvas& canvas, const Typefaces& fonts)
{
    cairo_t* cr = canvas.context();
    // The layers are painted back to front, the finish covering the whole panel first. SavedState
    // restores the line widths, caps and sources the painters leave behind once the panel is done.
    SavedState state(cr);
    paintFinish(cr);
    paintEdgeBevel(cr);
    paintScrews(cr);
    paintHeader(cr, fonts);
    paintDividers(cr);
    paintSpeedLegend(cr, fonts);
    paintDepthLegend(cr, fonts);
    paintModeLegend(cr, fonts);
    paintMeters(cr, fonts);
}

} // namespace Zemlo::Artwork
