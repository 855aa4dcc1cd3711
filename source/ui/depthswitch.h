#pragma once

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/controls/ccontrol.h"

#include <string>

namespace Zemlo {

/** A two-state switch drawn from bitmaps: the frame (the control's background bitmap, off above
    on), an LED (unlit above lit) and a glow shown while on. A left click inside the button area
    flips it as one complete edit. The four rectangles are given as texts of comma-separated
    numbers, in the switch's own coordinates. */
class DepthSwitch : public VSTGUI::CControl
{
public:
    explicit DepthSwitch(const VSTGUI::CRect& size);
    DepthSwitch(const DepthSwitch& other) = default;
    ~DepthSwitch() noexcept override = default;

    // Each setter keeps the text as given and takes its first four numbers as left, top, right
    // and bottom; with fewer than four the rectangle stays as it was.
    void setButtonRect(const std::string& text);
    void setFrameRect(const std::string& text);
    void setLedSpot(const std::string& text);
    void setGlowSpot(const std::string& text);

    const VSTGUI::CRect& getButtonRect() const { return buttonRect; }
    const VSTGUI::CRect& getFrameRect() const { return frameRect; }
    const VSTGUI::CRect& getLedSpot() const { return ledSpot; }
    const VSTGUI::CRect& getGlowSpot() const { return glowSpot; }
    const std::string& getButtonRectText() const { return buttonRectText; }
    const std::string& getFrameRectText() const { return frameRectText; }
    const std::string& getLedSpotText() const { return ledSpotText; }
    const std::string& getGlowSpotText() const { return glowSpotText; }

    /** Two frames stacked vertically: unlit above, lit below. */
    void setLedBitmap(VSTGUI::CBitmap* bitmap) { ledBitmap = bitmap; }
    VSTGUI::CBitmap* getLedBitmap() const { return ledBitmap; }
    /** Drawn from its top-left corner while the switch is on. */
    void setGlowBitmap(VSTGUI::CBitmap* bitmap) { glowBitmap = bitmap; }
    VSTGUI::CBitmap* getGlowBitmap() const { return glowBitmap; }

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where,
                                          const VSTGUI::CButtonState& buttons) override;

    CLASS_METHODS(DepthSwitch, VSTGUI::CControl)

private:
    bool isOn() const;
    VSTGUI::CRect inDrawCoordinates(const VSTGUI::CRect& rect) const;
    void drawTwoFrameBitmap(VSTGUI::CDrawContext* context, VSTGUI::CBitmap* bitmap, const VSTGUI::CRect& rect,
                            bool on) const;
    void toggle();

    VSTGUI::CRect buttonRect;
    VSTGUI::CRect frameRect;
    VSTGUI::CRect ledSpot;
    VSTGUI::CRect glowSpot;
    VSTGUI::SharedPointer<VSTGUI::CBitmap> ledBitmap;
    VSTGUI::SharedPointer<VSTGUI::CBitmap> glowBitmap;
    std::string buttonRectText;
    std::string frameRectText;
    std::string ledSpotText;
    std::string glowSpotText;
};

} // namespace Zemlo
