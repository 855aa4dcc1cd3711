// Draws the editor's bitmaps and writes them with the UI description that places them, then
// composes previews of the whole window for review.
//
//   sorvane_artwork <resource folder> <preview folder> [font folder]

#include "artworkfiles.h"
#include "canvas.h"
#include "depthswitchart.h"
#include "knobstrip.h"
#include "layout.h"
#include "panel.h"
#include "preview.h"
#include "typeface.h"
#include "uidescwriter.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace Zemlo::Artwork;

void writeText(const std::string& path, const std::string& text)
{
    // Binary mode writes the text byte for byte. A stream that failed to open also fails the
    // flush, so one check catches both failures.
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

void writeArtwork(const std::string& folder, const Typefaces& fonts)
{
    using namespace Layout;
    const auto pathOf = [&](const Files::Bitmap& bitmap) { return folder + "/" + bitmap.file; };

    Canvas panel(kPanelWidth, kPanelHeight);
    paintPanel(panel, fonts);
    panel.writePng(pathOf(Files::kBackground));

    // Canvas sizes follow the layout: the knob strip is 88 × 5720 (65 frames); the toggle is 64 ×
    // 192 and the LED 20 × 40, two frames each; the halo is 56 × 56.
    Canvas knob(kKnobSize, kKnobSize * kKnobFrames);
    paintKnobStrip(knob);
    knob.writePng(pathOf(Files::kKnob));

    Canvas toggle(static_cast<int>(kDepthFrameRect.width()), static_cast<int>(2. * kDepthFrameRect.height()));
    paintToggleFrames(toggle);
    toggle.writePng(pathOf(Files::kDepthToggle));

    Canvas led(static_cast<int>(kDepthLedSpot.width()), static_cast<int>(2. * kDepthLedSpot.height()));
    paintLedFrames(led);
    led.writePng(pathOf(Files::kDepthLed));

    Canvas glow(static_cast<int>(kDepthGlowSpot.width()), static_cast<int>(kDepthGlowSpot.height()));
    paintGlow(glow);
    glow.writePng(pathOf(Files::kDepthGlow));

    // Every failure throws, and any files already written stay in place.
    writeText(folder + "/" + Files::kUiDescription, makeUiDescription());
}

} // namespace

int main(int argc, char* argv[])
{
    // Exit status is 2 for a wrong argument count, 1 for any exception from drawing or writing,
    // and 0 on success.
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <resource folder> <preview folder> [font folder]\n", argv[0]);
        return 2;
    }
    const std::string fontFolder = argc == 4 ? argv[3] : "/usr/share/fonts/truetype/dejavu";
    try {
        Typefaces fonts(fontFolder);
        writeArtwork(argv[1], fonts);
        // The previews are given the resource folder the artwork was just written to, so they must
        // come after writeArtwork.
        writePreviews(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
