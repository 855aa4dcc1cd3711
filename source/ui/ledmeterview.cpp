#include "ui/ledmeterview.h"

#include "engine/meterscale.h"

#include "vstgui/lib/cdrawcontext.h"

#include <cmath>

namespace Zemlo {

using namespace VSTGUI;

namespace {

// The segments below the top one span this many dB under 0 dB.
constexpr double kLitSpanDb = 48.0;
// A level reaches a threshold within this tolerance, so that a level computed to sit exactly on
// a threshold is not lost to rounding.
constexpr double kThresholdToleranceDb = 1e-9;
// Segments whose zone ends above this level are yellow; a zone that ends at -12 dB stays green.
constexpr double kYellowZoneDb = -11.999999999;
constexpr float kSilenceValue = 1e-6f;

double dbPerSegment(int32_t count)
{
    return kLitSpanDb / (static_cast<double>(count) - 1.0);
}

// The level at which segment index lights (for 0 <= index <= count - 2).
double thresholdDb(int32_t index, int32_t count)
{
    return dbPerSegment(count) * static_cast<double>(index) - kLitSpanDb;
}

// The level at which the segment above index lights.
double zoneLevelDb(int32_t index, int32_t count)
{
    return (static_cast<double>(index) + 1.0) * dbPerSegment(count) - kLitSpanDb;
}

bool isTopSegment(int32_t index, int32_t count)
{
    return static_cast<int64_t>(index) >= static_cast<int64_t>(count) - 1;
}

int32_t reductionLitCount(float value, int32_t count)
{
    const float t = std::trunc(static_cast<float>(count) * value + 0.5f);
    if (t < 0.f)
        return 0;
    return t >= static_cast<float>(count) ? count : static_cast<int32_t>(t);
}

CColor withAlpha(CColor color, int32_t alpha)
{
    color.alpha = static_cast<uint8_t>(alpha);
    return color;
}

} // namespace

int32_t dbLitSegmentCount(float value, int32_t count)
{
    if (!(value > kSilenceValue) || count < 1)
        return 0;
    const double level = static_cast<double>(value) * (kMeterMaxDb - kMeterMinDb) + kMeterMinDb;
    if (level > 0.0)
        return count;
    // The thresholds rise with the index, so the count ends at the first one not reached.
    int32_t lit = 0;
    while (lit <= count - 2 && level >= thresholdDb(lit, count) - kThresholdToleranceDb)
        ++lit;
    return lit;
}

LEDMeterView::LEDMeterView(const CRect& size) : CControl(size, nullptr, -1, nullptr)
{
    setWantsFocus(false);
}

int32_t LEDMeterView::litSegmentCount() const
{
    const float value = getValueNormalized();
    if (reductionScheme)
        return reductionLitCount(value, numSegments);
    return dbLitSegmentCount(value, numSegments);
}

CRect LEDMeterView::segmentRect(int32_t index) const
{
    const CRect& r = getViewSize();
    const double count = static_cast<double>(numSegments);
    const double gaps = count - 1.0;
    const double j = isInverted ? gaps - static_cast<double>(index) : static_cast<double>(index);
    if (isHorizontal) {
        const double length = ((r.right - r.left) - gaps * segmentGap) / count;
        const double left = (length + segmentGap) * j + r.left;
        return CRect(left, r.top, left + length, r.bottom);
    }
    const double length = ((r.bottom - r.top) - gaps * segmentGap) / count;
    const double top = (r.bottom - (j + 1.0) * length) - segmentGap * j;
    return CRect(r.left, top, r.right, top + length);
}

LEDMeterView::Zone LEDMeterView::zoneOf(int32_t index) const
{
    if (reductionScheme)
        return Zone::Reduction;
    if (isTopSegment(index, numSegments))
        return Zone::Red;
    if (zoneLevelDb(index, numSegments) > kYellowZoneDb)
        return Zone::Yellow;
    return Zone::Green;
}

CColor LEDMeterView::segmentOnColor(int32_t index) const
{
    switch (zoneOf(index)) {
    case Zone::Reduction:
        return reductionOnColor;
    case Zone::Red:
        return redOnColor;
    case Zone::Yellow:
        return yellowOnColor;
    case Zone::Green:
        break;
    }
    return greenOnColor;
}

CColor LEDMeterView::segmentOffColor(int32_t index) const
{
    switch (zoneOf(index)) {
    case Zone::Reduction:
        return reductionOffColor;
    case Zone::Red:
        return redOffColor;
    case Zone::Yellow:
        return yellowOffColor;
    case Zone::Green:
        break;
    }
    return greenOffColor;
}

void LEDMeterView::fill(CDrawContext* context, const CRect& rect, const CColor& color) const
{
    context->setFillColor(color);
    context->drawRect(rect, kDrawFilled);
}

void LEDMeterView::drawGlow(CDrawContext* context, int32_t litCount) const
{
    for (int32_t i = 0; i < litCount; ++i) {
        const CRect segment = segmentRect(i);
        const CColor color = segmentOnColor(i);
        // Outermost ring first and faintest, so that the glow is densest next to the segment.
        for (int32_t r = glowRings; r >= 1; --r) {
            const int32_t alpha = (glowRings - r + 1) * glowAlpha / (glowRings + 1);
            CRect ring(segment);
            ring.extend(r, r);
            fill(context, ring, withAlpha(color, alpha));
        }
    }
}

void LEDMeterView::drawSegments(CDrawContext* context, int32_t litCount) const
{
    for (int32_t i = 0; i < numSegments; ++i)
        fill(context, segmentRect(i), i < litCount ? segmentOnColor(i) : segmentOffColor(i));
}

void LEDMeterView::draw(CDrawContext* context)
{
    const int32_t litCount = litSegmentCount();
    fill(context, getViewSize(), backgroundColor);
    // All glow before any segment, so that no ring covers a neighbouring segment.
    drawGlow(context, litCount);
    drawSegments(context, litCount);
    setDirty(false);
}

} // namespace Zemlo
