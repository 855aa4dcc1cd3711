#pragma once

#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/controls/ccontrol.h"

#include <cstdint>

namespace Zemlo {

/** A passive segmented LED meter. In the level scheme the value is a normalised meter value
    (see engine/meterscale.h): the segments span the 48 dB below 0 dB in green and yellow, and
    the red top segment lights only above 0 dB. In the reduction scheme the value lights a
    proportional count of amber segments. Every lit segment carries a soft glow. */
class LEDMeterView : public VSTGUI::CControl
{
public:
    explicit LEDMeterView(const VSTGUI::CRect& size);
    LEDMeterView(const LEDMeterView& other) = default;
    ~LEDMeterView() noexcept override = default;

    void draw(VSTGUI::CDrawContext* context) override;

    /** The rectangle of segment index in the coordinates the view draws in, unrounded. */
    VSTGUI::CRect segmentRect(int32_t index) const;
    VSTGUI::CColor segmentOnColor(int32_t index) const;
    VSTGUI::CColor segmentOffColor(int32_t index) const;
    /** The number of lit segments for the present value, in the view's scheme. */
    int32_t litSegmentCount() const;

    CLASS_METHODS(LEDMeterView, VSTGUI::CControl)

    // Written by the view creator as they stand; the view validates nothing.
    int32_t numSegments{12};
    double segmentGap{2.0};
    bool isHorizontal{true};
    bool isInverted{false};
    bool reductionScheme{false};

    // Fixed look.
    VSTGUI::CColor reductionOnColor{255, 176, 26, 255};
    VSTGUI::CColor reductionOffColor{44, 31, 8, 255};
    VSTGUI::CColor backgroundColor{0, 0, 0, 255};
    int32_t glowRings{3};
    uint8_t glowAlpha{42};
    VSTGUI::CColor greenOnColor{0, 255, 0, 255};
    VSTGUI::CColor greenOffColor{10, 42, 10, 255};
    VSTGUI::CColor yellowOnColor{255, 255, 0, 255};
    VSTGUI::CColor yellowOffColor{42, 42, 10, 255};
    VSTGUI::CColor redOnColor{255, 0, 0, 255};
    VSTGUI::CColor redOffColor{42, 10, 10, 255};

private:
    enum class Zone
    {
        Reduction,
        Red,
        Yellow,
        Green
    };
    Zone zoneOf(int32_t index) const;
    void fill(VSTGUI::CDrawContext* context, const VSTGUI::CRect& rect, const VSTGUI::CColor& color) const;
    void drawGlow(VSTGUI::CDrawContext* context, int32_t litCount) const;
    void drawSegments(VSTGUI::CDrawContext* context, int32_t litCount) const;
};

/** The number of segments lit in the level scheme for a normalised meter value: all of them
    above 0 dB, else those whose threshold the level reaches; none at or below 1e-6. */
int32_t dbLitSegmentCount(float value, int32_t count);

} // namespace Zemlo
