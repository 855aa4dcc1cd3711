#include "ui/depthswitch.h"

#include "ui/numberlist.h"

#include "vstgui/lib/cbitmap.h"

namespace Zemlo {

using namespace VSTGUI;

namespace {

void setRectFromText(CRect& rect, std::string& storedText, const std::string& text)
{
    storedText = text;
    const auto numbers = parseNumberList(text);
    if (numbers.size() >= 4)
        rect = CRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

// Left and top edges belong to the area, right and bottom edges do not.
bool isInside(const CRect& rect, CCoord x, CCoord y)
{
    return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom;
}

} // namespace

DepthSwitch::DepthSwitch(const CRect& size) : CControl(size, nullptr, -1, nullptr)
{
    setWantsFocus(false);
}

void DepthSwitch::setButtonRect(const std::string& text)
{
    setRectFromText(buttonRect, buttonRectText, text);
}
void DepthSwitch::setFrameRect(const std::string& text)
{
    setRectFromText(frameRect, frameRectText, text);
}
void DepthSwitch::setLedSpot(const std::string& text)
{
    setRectFromText(ledSpot, ledSpotText, text);
}
void DepthSwitch::setGlowSpot(const std::string& text)
{
    setRectFromText(glowSpot, glowSpotText, text);
}

bool DepthSwitch::isOn() const
{
    return getValueNormalized() >= 0.5f;
}

CRect DepthSwitch::inDrawCoordinates(const CRect& rect) const
{
    CRect moved(rect);
    moved.offset(getViewSize().left, getViewSize().top);
    return moved;
}

void DepthSwitch::drawTwoFrameBitmap(CDrawContext* context, CBitmap* bitmap, const CRect& rect, bool on) const
{
    const CPoint source(0., on ? bitmap->getHeight() * 0.5 : 0.);
    bitmap->draw(context, inDrawCoordinates(rect), source, 1.f);
}

void DepthSwitch::draw(CDrawContext* context)
{
    // Read once so that the frame, the glow and the LED always agree.
    const bool on = isOn();
    if (auto frameBitmap = getBackground())
        drawTwoFrameBitmap(context, frameBitmap, frameRect, on);
    // Without an LED spot there is no lamp, and a glow without its lamp would look broken.
    if (!ledSpot.isEmpty()) {
        if (on && glowBitmap)
            glowBitmap->draw(context, inDrawCoordinates(glowSpot), CPoint(0., 0.), 1.f);
        if (ledBitmap)
            drawTwoFrameBitmap(context, ledBitmap, ledSpot, on);
    }
    setDirty(false);
}

CMouseEventResult DepthSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // The left button alone; modifiers and the double-click flag do not matter, so each press of
    // a double click flips the switch.
    if (buttons.getButtonState() != kLButton)
        return kMouseEventNotHandled;
    const CCoord x = where.x - getViewSize().left;
    const CCoord y = where.y - getViewSize().top;
    if (!isInside(buttonRect, x, y))
        return kMouseEventNotHandled;
    toggle();
    return kMouseEventHandled;
}

void DepthSwitch::toggle()
{
    beginEdit();
    setValueNormalized(isOn() ? 0.f : 1.f);
    valueChanged();
    endEdit();
    invalid();
}

} // namespace Zemlo
