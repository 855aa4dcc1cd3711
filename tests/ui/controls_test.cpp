// The editor's controls bound to the controller's parameters, driven as a user and a host drive
// them: the Speed knob's edits, the depth switch, and the meters lit by the host's values.
#include "openeditor.h"
#include "referenceimage.h"

#include "plugin/identifiers.h"
#include "pluginterfaces/base/keycodes.h"
#include "vstgui/lib/pixelbuffer.h"

#include <cmath>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using VSTGUI::CColor;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::ModifierKey;
using VSTGUI::Modifiers;
using VSTGUI::MouseEventButtonState;

constexpr Vst::ParamValue kPosition = 1. / 64.;

Edit begin(Vst::ParamID id)
{
    return {Edit::kBegin, id, 0.};
}
Edit perform(Vst::ParamID id, Vst::ParamValue value)
{
    return {Edit::kPerform, id, value};
}
Edit end(Vst::ParamID id)
{
    return {Edit::kEnd, id, 0.};
}

/** One complete edit of value on the Speed parameter. */
std::vector<Edit> speedEdit(Vst::ParamValue value)
{
    return {begin(kSpeedId), perform(kSpeedId, value), end(kSpeedId)};
}

class SpeedKnob : public OpenEditor
{
protected:
    void leftPress(const CPoint& where) { window().mouseDown(at(where), MouseEventButtonState::Left); }
    void leftDrag(const CPoint& where) { window().mouseMove(at(where), MouseEventButtonState::Left); }
    void leftRelease(const CPoint& where) { window().mouseUp(at(where), MouseEventButtonState::Left); }

    /** Each edit's kind and parameter as expected, and its value within a float's precision of
        the expected one (a knob holds its value in single precision). */
    void expectEdits(const std::vector<Edit>& expected)
    {
        ASSERT_EQ(edits().size(), expected.size()) << ::testing::PrintToString(edits());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(edits()[i].kind, expected[i].kind) << i;
            EXPECT_EQ(edits()[i].id, expected[i].id) << i;
            EXPECT_NEAR(edits()[i].value, expected[i].value, 1e-6) << i;
        }
    }

    Vst::ParamValue speed() { return host.controller->getParamNormalized(kSpeedId); }
};

// The host sets no knob mode, so the knob follows the pointed angle (circular), although the
// custom views' registration made linear dragging VSTGUI's default.
TEST_F(SpeedKnob, ADragFollowsTheAngleAndComesToRestOnACoarsePosition)
{
    const CPoint left(kSpeedKnobCentre.x - 30., kSpeedKnobCentre.y);
    const CPoint top(kSpeedKnobCentre.x, kSpeedKnobCentre.y - 30.);
    const CPoint right(kSpeedKnobCentre.x + 30., kSpeedKnobCentre.y);
    leftPress(left);
    leftDrag(top);
    leftDrag(right);
    leftRelease(right);
    // The 270 degree sweep from 7:30 to 4:30 o'clock puts 9 o'clock at 1/6 and 3 o'clock at
    // 5/6; the knob reports the pointed value first, then the nearest multiple of four positions.
    expectEdits({begin(kSpeedId), perform(kSpeedId, 1. / 6.), perform(kSpeedId, 12 * kPosition),
                 perform(kSpeedId, 0.5), perform(kSpeedId, 5. / 6.), perform(kSpeedId, 52 * kPosition),
                 end(kSpeedId)});
    EXPECT_EQ(edits()[edits().size() - 2].value, 52 * kPosition);
    EXPECT_EQ(speed(), 52 * kPosition);
}

TEST_F(SpeedKnob, ADragIsLinearWhenTheHostAsksForIt)
{
    FUnknownPtr<Vst::IEditController2>(host.controller)->setKnobMode(Vst::kLinearMode);
    leftPress(kSpeedKnobCentre);
    leftDrag({kSpeedKnobCentre.x, kSpeedKnobCentre.y - 40.});
    leftRelease({kSpeedKnobCentre.x, kSpeedKnobCentre.y - 40.});
    // 40 units up of a 200-unit drag range: 0.5 + 0.2, at rest on position 44.
    expectEdits({begin(kSpeedId), perform(kSpeedId, 0.7), perform(kSpeedId, 44 * kPosition), end(kSpeedId)});
    EXPECT_EQ(speed(), 44 * kPosition);
}

TEST_F(SpeedKnob, TheWheelAndTheArrowKeysStepByFourPositionsOrByOneWithShift)
{
    // Pressing at 12 o'clock gives the knob the keyboard focus and leaves it at 0.5.
    const CPoint top(kSpeedKnobCentre.x, kSpeedKnobCentre.y - 30.);
    leftPress(top);
    leftRelease(top);
    edits().clear();

    EXPECT_EQ(host.view->onWheel(1.f), kResultTrue);
    expectEdits(speedEdit(36 * kPosition));
    edits().clear();
    window().mouseWheel(at(top), 0., -1., Modifiers(ModifierKey::Shift));
    expectEdits(speedEdit(35 * kPosition));
    edits().clear();
    // From position 35 a coarse step starts at the nearest multiple of four, 36.
    EXPECT_EQ(host.view->onKeyDown(0, KEY_UP, 0), kResultTrue);
    expectEdits(speedEdit(40 * kPosition));
    edits().clear();
    EXPECT_EQ(host.view->onKeyDown(0, KEY_DOWN, kShiftKey), kResultTrue);
    expectEdits(speedEdit(39 * kPosition));
    edits().clear();
    EXPECT_EQ(host.view->onKeyUp(0, KEY_DOWN, kShiftKey), kResultFalse);
    EXPECT_TRUE(edits().empty());
    EXPECT_EQ(speed(), 39 * kPosition);
}

class DepthSwitch : public OpenEditor
{
protected:
    /** A left click at a point of the switch's own coordinates. */
    void click(double x, double y)
    {
        const CPoint where = at(kDepthSwitch.left + x, kDepthSwitch.top + y);
        window().mouseDown(where, MouseEventButtonState::Left);
        window().mouseUp(where, MouseEventButtonState::Left);
    }
};

TEST_F(DepthSwitch, AClickInItsButtonAreaTogglesDepth)
{
    const CPoint middle = kDepthButton.getCenter();
    click(middle.x, middle.y);
    EXPECT_EQ(edits(), (std::vector<Edit>{begin(kDepthId), perform(kDepthId, 1.), end(kDepthId)}));
    EXPECT_EQ(host.controller->getParamNormalized(kDepthId), 1.);
    const std::string deep = snapshotPath("editor-deep.png");
    ASSERT_TRUE(window().writeSnapshot(deep));
    EXPECT_TRUE(matchesReferenceImage(deep, "editor-deep.png"));

    edits().clear();
    click(middle.x, middle.y);
    EXPECT_EQ(edits(), (std::vector<Edit>{begin(kDepthId), perform(kDepthId, 0.), end(kDepthId)}));
    EXPECT_EQ(host.controller->getParamNormalized(kDepthId), 0.);

    edits().clear();
    click(kDepthButton.left - 10., kDepthButton.top + 10.);
    click(middle.x, kDepthButton.top - 10.);
    EXPECT_TRUE(edits().empty()) << "outside the button area, on the switch";
}

/** Segment i of a 12-segment vertical meter, counted from the bottom, in template coordinates. */
CRect meterSegment(const CRect& meter, int i)
{
    const double length = (meter.getHeight() - (kMeterSegments - 1) * kMeterSegmentGap) / kMeterSegments;
    const double top = meter.bottom - (i + 1) * length - i * kMeterSegmentGap;
    return CRect(meter.left, top, meter.right, top + length);
}

struct SegmentColors
{
    CColor lit;
    CColor unlit;
};

/** Green up to segment 7, yellow 8 to 10, red at the top. */
SegmentColors segmentColors(int i)
{
    if (i == kMeterSegments - 1)
        return {CColor(255, 0, 0, 255), CColor(42, 10, 10, 255)};
    if (i >= 8)
        return {CColor(255, 255, 0, 255), CColor(42, 42, 10, 255)};
    return {CColor(0, 255, 0, 255), CColor(10, 42, 10, 255)};
}

/** The normalised meter value of a level in dB. */
Vst::ParamValue meterValue(double dB)
{
    return (dB + 72.) / 84.;
}

using Meters = OpenEditor;

TEST_F(Meters, TheLevelsTheHostSetsLightTheirSegments)
{
    struct Case
    {
        Vst::ParamID id;
        CRect meter;
        Vst::ParamValue value;
        int litSegments;
    };
    const Case cases[] = {
        {kInputMeterId, kInputMeter, meterValue(-20.), 7},      // segment 6 lights at -21.8 dB, 7 at -17.5
        {kOutputMeterLId, kOutputMeterL, meterValue(0.24), 12}, // above 0 dB: the red top one too
        {kOutputMeterRId, kOutputMeterR, 0., 0},
    };
    for (const Case& c : cases)
        ASSERT_EQ(host.controller->setParamNormalized(c.id, c.value), kResultOk);
    const std::string snapshot = snapshotPath("editor-meters.png");
    ASSERT_TRUE(window().writeSnapshot(snapshot));
    EXPECT_TRUE(matchesReferenceImage(snapshot, "editor-meters.png"));

    const VSTGUI::PixelBuffer& pixels = window().getPixels();
    for (const Case& c : cases) {
        for (int i = 0; i < kMeterSegments; ++i) {
            const CPoint centre = at(meterSegment(c.meter, i).getCenter());
            const CColor expected = i < c.litSegments ? segmentColors(i).lit : segmentColors(i).unlit;
            EXPECT_EQ(pixels.getPixel(static_cast<int32_t>(centre.x), static_cast<int32_t>(centre.y)),
                      expected)
                << "meter " << c.id << ", segment " << i;
        }
    }
}

} // namespace
} // namespace Zemlo::Testing
