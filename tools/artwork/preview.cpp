/*
 * Rebuilds the editor's look offline. The bitmaps are loaded into an Artwork set and composed onto
 * a panel-sized Canvas for a Scene of knob frames, switch state and meter levels. The result is
 * then scaled to each zoom and written as PNG files. compose paints the background first, so every
 * control lands on top of it. For each meter segment, litSegments gives the lit count, segmentRect
 * the place and segmentColour the colour.
 */
#include "preview.h"

#include "artworkfiles.h"
#include "canvas.h"
#include "layout.h"

#include <memory>
#include <stdexcept>

namespace Zemlo::Artwork {
namespace {

using namespace Layout;

using SurfacePointer = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo answers a failed read with an error surface rather than null, so the status check is what
// catches a missing file. The unique_ptr still frees that surface when the exception leaves.
SurfacePointer readBitmap(const std::string& folder, const Files::Bitmap& bitmap)
{
    const std::string path = folder + "/" + bitmap.file;
    SurfacePointer surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + path);
    return surface;
}

struct Artwork
{
    SurfacePointer background;
    SurfacePointer knob;
    SurfacePointer toggle;
    SurfacePointer led;
    SurfacePointer glow;
};

// Draws the part of the bitmap that starts at the source offset into the rectangle, as VSTGUI's
// bitmap drawing does.
void drawBitmap(cairo_t* cr, cairo_surface_t* bitmap, const Rect& into, Point sourceOffset)
{
    SavedState state(cr);
    cairo_rectangle(cr, into.left, into.top, into.width(), into.height());
    cairo_clip(cr);
    // Shifting the origin back by sourceOffset puts that pixel of the bitmap at the rectangle's
    // corner, and the clip hides the rest, so only one frame of a strip shows. SavedState drops
    // the clip afterwards.
    cairo_set_source_surface(cr, bitmap, into.left - sourceOffset.x, into.top - sourceOffset.y);
    cairo_paint(cr);
}

void drawKnob(cairo_t* cr, cairo_surface_t* strip, Point centre, int frame)
{
    // Frames stack vertically kKnobSize apart, so frame 32 starts 32 × kKnobSize pixels down the
    // strip.
    drawBitmap(cr, strip, knobRect(centre), {0., static_cast<double>(frame) * kKnobSize});
}

void drawDepthSwitch(cairo_t* cr, const Artwork& art, bool on)
{
    const double ox = kDepthSwitchRect.left;
    const double oy = kDepthSwitchRect.top;
    // The toggle and LED bitmaps stack off above on, so an offset of half their height selects the
    // on state. Their rects are relative to the switch, hence the offset by its corner.
    const double toggleHalf = cairo_image_surface_get_height(art.toggle.get()) * 0.5;
    drawBitmap(cr, art.toggle.get(), kDepthFrameRect.offset(ox, oy), {0., on ? toggleHalf : 0.});
    if (on)
        drawBitmap(cr, art.glow.get(), kDepthGlowSpot.offset(ox, oy), {0., 0.});
    const double ledHalf = cairo_image_surface_get_height(art.led.get()) * 0.5;
    drawBitmap(cr, art.led.get(), kDepthLedSpot.offset(ox, oy), {0., on ? ledHalf : 0.});
}

// The meter view's level scheme: segment i lights from (48 / (N - 1)) i - 48 dB, the top one
// above 0 dB; zones green, yellow from -12 dB, red on top; three glow rings around lit segments.
int litSegments(double decibels)
{
    if (decibels > 0.)
        return kMeterSegments;
    int lit = 0;
    // lit ends as one more than the highest threshold passed. With 13 segments the thresholds run
    // from -48 to -4 dB in 4 dB steps, so -9 dB lights 10 segments, 0 dB lights 12, and only a
    // level above 0 dB lights all 13. The 1e-9 lets a level exactly on a threshold count.
    for (int i = 0; i <= kMeterSegments - 2; ++i)
        if (decibels >= 48. / (kMeterSegments - 1) * i - 48. - 1e-9)
            lit = i + 1;
    return lit;
}

Rect segmentRect(const Rect& meter, int index)
{
    const double length = (meter.height() - (kMeterSegments - 1) * kMeterSegmentGap) / kMeterSegments;
    // Index 0 sits at the bottom, and each index rises by one length plus one gap. For example,
    // height 100 with 4 segments and gap 2 gives length 23.5, and segment 1 spans bottom − 49 to
    // bottom − 25.5.
    const double top = (meter.bottom - (index + 1) * length) - kMeterSegmentGap * index;
    return {meter.left, top, meter.right, top + length};
}

Colour segmentColour(int index, bool lit)
{
    if (index >= kMeterSegments - 1)
        return lit ? rgb(255, 0, 0) : rgb(42, 10, 10);
    // zoneTop is the segment's upper threshold, and the margin keeps exactly -12 dB yellow. With
    // 13 segments, index 8 tops out at -12 dB and is yellow, while index 7 tops out at -16 dB and
    // is green.
    const double zoneTop = (index + 1) * (48. / (kMeterSegments - 1)) - 48.;
    if (zoneTop > -11.999999999)
        return lit ? rgb(255, 255, 0) : rgb(42, 42, 10);
    return lit ? rgb(0, 255, 0) : rgb(10, 42, 10);
}

void fillRect(cairo_t* cr, const Rect& r, const Colour& colour)
{
    cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
    setSource(cr, colour);
    cairo_fill(cr);
}

void drawMeter(cairo_t* cr, const Rect& meter, double decibels)
{
    SavedState state(cr);
    cairo_rectangle(cr, meter.left, meter.top, meter.width(), meter.height());
    cairo_clip(cr);
    fillRect(cr, meter, rgb(0, 0, 0));
    const int lit = litSegments(decibels);
    constexpr int kRings = 3;
    constexpr int kGlowAlpha = 42;
    // Rings are painted outermost first, grown by 3, 2 and then 1 pixels. After integer division
    // their alphas are 10, 21 and 31 out of 255, so the glow brightens toward the segment. The
    // segments drawn afterwards cover the centre, and the clip keeps the glow inside the meter.
    for (int i = 0; i < lit; ++i)
        for (int ring = kRings; ring >= 1; --ring)
            fillRect(
                cr, segmentRect(meter, i).inset(-ring),
                segmentColour(i, true).withAlpha((kRings - ring + 1) * kGlowAlpha / (kRings + 1) / 255.));
    for (int i = 0; i < kMeterSegments; ++i)
        fillRect(cr, segmentRect(meter, i), segmentColour(i, i < lit));
}

struct Scene
{
    int speedFrame;
    int modeFrame;
    bool deep;
    double inputDb;
    double outputLDb;
    double outputRDb;
};

void compose(Canvas& canvas, const Artwork& art, const Scene& scene)
{
    cairo_t* cr = canvas.context();
    drawBitmap(cr, art.background.get(), {0., 0., kPanelWidth, kPanelHeight}, {0., 0.});
    drawKnob(cr, art.knob.get(), kSpeedKnobCentre, scene.speedFrame);
    drawDepthSwitch(cr, art, scene.deep);
    drawKnob(cr, art.knob.get(), kModeKnobCentre, scene.modeFrame);
    drawMeter(cr, kInputMeterRect, scene.inputDb);
    drawMeter(cr, kOutputMeterLRect, scene.outputLDb);
    drawMeter(cr, kOutputMeterRRect, scene.outputRDb);
}

// Bilinear scaling, as the editor's renderer zooms.
void writeZoomed(const Canvas& full, double zoom, const std::string& path)
{
    // Sizes are rounded to the nearest pixel: a width of 301 at zoom 0.75 gives 225.75, plus 0.5,
    // truncated to 226.
    Canvas zoomed(static_cast<int>(kPanelWidth * zoom + 0.5), static_cast<int>(kPanelHeight * zoom + 0.5));
    cairo_t* cr = zoomed.context();
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, full.surface(), 0., 0.);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    zoomed.writePng(path);
}

} // namespace

void writePreviews(const std::string& resourceFolder, const std::string& previewFolder)
{
    const Artwork art{
        readBitmap(resourceFolder, Files::kBackground), readBitmap(resourceFolder, Files::kKnob),
        readBitmap(resourceFolder, Files::kDepthToggle), readBitmap(resourceFolder, Files::kDepthLed),
        readBitmap(resourceFolder, Files::kDepthGlow)};

    Canvas playing(kPanelWidth, kPanelHeight);
    // In field order: knob frames 32 and 48, switch on, input -9 dB, outputs -15 dB and 1 dB. The
    // last is above 0 dB, so its red top segment lights.
    compose(playing, art, {32, 48, true, -9., -15., 1.});
    for (const auto& [zoom, name] :
         {std::pair{0.5, "50"}, std::pair{0.75, "75"}, std::pair{1.0, "100"}, std::pair{1.25, "125"}})
        writeZoomed(playing, zoom, previewFolder + "/preview-" + name + ".png");

    // The other ends of the controls: both knobs turned fully left, the switch off, silence.
    Canvas resting(kPanelWidth, kPanelHeight);
    compose(resting, art, {0, 0, false, -200., -200., -200.});
    writeZoomed(resting, 1.0, previewFolder + "/preview-rest-100.png");
    writeZoomed(resting, 0.75, previewFolder + "/preview-rest-75.png");
}

} // namespace Zemlo::Artwork
