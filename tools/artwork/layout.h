#pragma once

// Where everything sits on the editor panel, in the panel's own coordinates at 100 % zoom. The
// panel artwork, the UI description and the preview are all drawn from these numbers, so that
// the printed scales, the slots and the controls always line up.

#include "geometry.h"

namespace Zemlo::Artwork::Layout {

constexpr int kPanelWidth = 660;
constexpr int kPanelHeight = 300;

// Both knobs share one strip: one square frame per position, stacked from the lowest value down.
constexpr int kKnobSize = 88;
constexpr int kKnobFrames = 65;
constexpr int kKnobCoarseStep = 4;
// The pointer sweeps clockwise from lower left to lower right, as VSTGUI's knobs measure angles
// (degrees from the positive x axis, clockwise on screen), so a click in circular mode lands
// where the pointer is drawn.
constexpr double kKnobArcStartDegrees = 135.;
constexpr double kKnobArcRangeDegrees = 270.;

constexpr Point kSpeedKnobCentre{160., 174.};
constexpr Point kModeKnobCentre{480., 174.};

constexpr Rect knobRect(Point centre)
{
    return rectAround(centre, kKnobSize, kKnobSize);
}

// The depth switch: the toggle, with the LED and its halo at the upper left beside the printed
// "DEEP". Its inner rectangles are in the switch's own coordinates, as the switch reads them.
constexpr Rect kDepthSwitchRect{264., 86., 376., 226.};
constexpr Rect kDepthGlowSpot{6., 0., 62., 56.};
constexpr Rect kDepthLedSpot{24., 18., 44., 38.};
constexpr Rect kDepthFrameRect{24., 40., 88., 136.};
constexpr Rect kDepthButtonRect{20., 36., 92., 140.};

// Vertical LED meters, drawn by the meter view itself into recessed slots of the panel.
constexpr int kMeterSegments = 12;
constexpr double kMeterSegmentGap = 2.;
constexpr double kMeterWidth = 18.;
constexpr double kMeterHeight = 160.;
constexpr double kMeterTop = 94.;

constexpr Rect meterRect(double left)
{
    return {left, kMeterTop, left + kMeterWidth, kMeterTop + kMeterHeight};
}

constexpr Rect kInputMeterRect = meterRect(22.);
constexpr Rect kOutputMeterLRect = meterRect(574.);
constexpr Rect kOutputMeterRRect = meterRect(620.);

// The row of control names above the controls.
constexpr double kNameBaseline = 80.;

} // namespace Zemlo::Artwork::Layout
