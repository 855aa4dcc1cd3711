/*
 * Builds the editor's VSTGUI UI description as XML text. It lists the bitmaps, one colour and the
 * control tags, then a fixed-size template holding the knobs, the depth switch and the meters. The
 * view attributes come from the same Layout constants and file names that the preview drawing
 * uses, so the description and the bitmaps stay in step. writeElement writes each tag, and the
 * callers close any tag it leaves open.
 */
#include "uidescwriter.h"

#include "artworkfiles.h"
#include "layout.h"

#include <sstream>
#include <utility>
#include <vector>

namespace Zemlo::Artwork {
namespace {

using namespace Layout;

// Every position on the panel is a whole number; these print them without a fraction.
std::string number(double value)
{
    // Default stream formatting prints a whole value without a point or trailing zeros, so 24.0
    // becomes "24".
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string pair(double a, double b)
{
    return number(a) + ", " + number(b);
}

std::string rectText(const Rect& r)
{
    // Written as left, top, right, bottom, the order the rect attributes take.
    return pair(r.left, r.top) + ", " + pair(r.right, r.bottom);
}

using Attributes = std::vector<std::pair<std::string, std::string>>;

void writeElement(std::ostringstream& out, const std::string& indent, const std::string& element,
                  const Attributes& attributes, bool closed = true)
{
    // Values are written verbatim without escaping, so they must not hold quotes, < or &. An
    // element left open must be closed by the caller with a matching end tag.
    out << indent << '<' << element;
    for (const auto& [name, value] : attributes)
        out << ' ' << name << "=\"" << value << '"';
    out << (closed ? "/>\n" : ">\n");
}

Attributes placement(const Rect& r)
{
    return {{"origin", pair(r.left, r.top)}, {"size", pair(r.width(), r.height())}};
}

Attributes chorusKnob(Point centre, const char* tag, const char* defaultValue)
{
    // The attributes keep their order: class, then origin and size, then the rest.
    // height-of-one-image is the same kKnobSize step that the preview offsets by per frame, and
    // both sub-pixmaps and step-count are kKnobFrames.
    Attributes attributes{{"class", "ChorusKnob"}};
    for (auto& entry : placement(knobRect(centre)))
        attributes.push_back(entry);
    const Attributes rest{{"control-tag", tag},
                          {"default-value", defaultValue},
                          {"bitmap", Files::kKnob.name},
                          {"height-of-one-image", number(kKnobSize)},
                          {"sub-pixmaps", number(kKnobFrames)},
                          {"angle-start", number(kKnobArcStartDegrees)},
                          {"angle-range", number(kKnobArcRangeDegrees)},
                          {"step-count", number(kKnobFrames)},
                          {"coarse-step", number(kKnobCoarseStep)}};
    attributes.insert(attributes.end(), rest.begin(), rest.end());
    return attributes;
}

Attributes depthSwitch()
{
    Attributes attributes{{"class", "DepthSwitch"}};
    for (auto& entry : placement(kDepthSwitchRect))
        attributes.push_back(entry);
    // The button, frame, LED and glow rects are relative to the switch's origin, which is why the
    // preview draws them offset by the switch's corner.
    const Attributes rest{{"control-tag", "Depth"},
                          {"bitmap", Files::kDepthToggle.name},
                          {"button-rect", rectText(kDepthButtonRect)},
                          {"frame-rect", rectText(kDepthFrameRect)},
                          {"led-spot", rectText(kDepthLedSpot)},
                          {"led-bitmap", Files::kDepthLed.name},
                          {"glow-spot", rectText(kDepthGlowSpot)},
                          {"glow-bitmap", Files::kDepthGlow.name}};
    attributes.insert(attributes.end(), rest.begin(), rest.end());
    return attributes;
}

Attributes meter(const Rect& r, const char* tag)
{
    Attributes attributes{{"class", "LEDMeterView"}};
    for (auto& entry : placement(r))
        attributes.push_back(entry);
    // The segment count and gap are the ones segmentRect lays out in the preview.
    const Attributes rest{{"control-tag", tag},
                          {"num-segments", number(kMeterSegments)},
                          {"segment-gap", number(kMeterSegmentGap)},
                          {"horizontal", "false"},
                          {"inverted", "false"},
                          {"reduction-scheme", "false"}};
    attributes.insert(attributes.end(), rest.begin(), rest.end());
    return attributes;
}

} // namespace

std::string makeUiDescription()
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out << "<!-- Made by tools/artwork/generate.sh together with the bitmaps; edit the generator, not this "
           "file. -->\n";
    writeElement(out, "", "vstgui-ui-description", {{"version", "1"}}, false);

    writeElement(out, "\t", "bitmaps", {}, false);
    for (const auto& bitmap :
         {Files::kBackground, Files::kKnob, Files::kDepthToggle, Files::kDepthLed, Files::kDepthGlow})
        writeElement(out, "\t\t", "bitmap", {{"name", bitmap.name}, {"path", bitmap.file}});
    out << "\t</bitmaps>\n";

    writeElement(out, "\t", "colors", {}, false);
    writeElement(out, "\t\t", "color", {{"name", "panel"}, {"rgba", "#2e3135ff"}});
    out << "\t</colors>\n";

    writeElement(out, "\t", "control-tags", {}, false);
    // Each name here must match the control-tag attribute of its view, and the number is the
    // parameter ID that view is tagged with.
    const std::pair<const char*, int> tags[]
        = {{"Speed", 0},       {"Depth", 1},          {"Mode", 2},
           {"Input Meter", 3}, {"Output Meter L", 4}, {"Output Meter R", 5}};
    for (const auto& [name, tag] : tags)
        writeElement(out, "\t\t", "control-tag", {{"name", name}, {"tag", std::to_string(tag)}});
    out << "\t</control-tags>\n";

    const std::string panelSize = pair(kPanelWidth, kPanelHeight);
    // size, minSize and maxSize are equal, so the template cannot be resized. The panel colour
    // lies under the background bitmap.
    writeElement(out, "\t", "template",
                 {{"name", "view"},
                  {"class", "CViewContainer"},
                  {"origin", "0, 0"},
                  {"size", panelSize},
                  {"minSize", panelSize},
                  {"maxSize", panelSize},
                  {"background-color", "panel"},
                  {"bitmap", Files::kBackground.name}},
                 false);
    writeElement(out, "\t\t", "view", chorusKnob(kSpeedKnobCentre, "Speed", "0.5"));
    writeElement(out, "\t\t", "view", depthSwitch());
    writeElement(out, "\t\t", "view", chorusKnob(kModeKnobCentre, "Mode", "1"));
    writeElement(out, "\t\t", "view", meter(kInputMeterRect, "Input Meter"));
    writeElement(out, "\t\t", "view", meter(kOutputMeterLRect, "Output Meter L"));
    writeElement(out, "\t\t", "view", meter(kOutputMeterRRect, "Output Meter R"));
    out << "\t</template>\n";
    out << "</vstgui-ui-description>\n";
    return out.str();
}

} // namespace Zemlo::Artwork
