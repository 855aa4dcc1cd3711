#include "win32frame.h"

#include "../../controls/coptionmenu.h"
#include "sorvanesdk/vstgui/lib/platform/framepixels.h"
#include "sorvanesdk/vstgui/lib/platform/win32/win32events.h"
#include "win32optionmenu.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace VSTGUI {

namespace {

CRect toCRect (const RECT& rect) { return CRect (rect.left, rect.top, rect.right, rect.bottom); }

uint8_t toByte (float channel) { return static_cast<uint8_t> (std::lround (std::clamp (channel, 0.f, 1.f) * 255.f)); }

/** Copies area of pixels to the same place of dc. What the frame leaves transparent shows black:
    the premultiplied colour is the colour over black. */
void blit (const PixelBuffer& pixels, HDC dc, const CRect& area)
{
	const auto left = static_cast<int32_t> (area.left);
	const auto top = static_cast<int32_t> (area.top);
	const auto width = static_cast<int32_t> (area.getWidth ());
	const auto height = static_cast<int32_t> (area.getHeight ());
	std::vector<uint32_t> bgra (static_cast<size_t> (width) * static_cast<size_t> (height));
	for (int32_t y = 0; y < height; ++y)
	{
		for (int32_t x = 0; x < width; ++x)
		{
			const auto& p = pixels.at (left + x, top + y);
			bgra[static_cast<size_t> (y) * static_cast<size_t> (width) + static_cast<size_t> (x)] =
			    (uint32_t {toByte (p.r)} << 16) | (uint32_t {toByte (p.g)} << 8) | toByte (p.b);
		}
	}
	BITMAPINFO info {};
	info.bmiHeader.biSize = sizeof (info.bmiHeader);
	info.bmiHeader.biWidth = width;
	info.bmiHeader.biHeight = -height; // rows from the top
	info.bmiHeader.biPlanes = 1;
	info.bmiHeader.biBitCount = 32;
	info.bmiHeader.biCompression = BI_RGB;
	StretchDIBits (dc, left, top, width, height, 0, 0, width, height, bgra.data (), &info, DIB_RGB_COLORS, SRCCOPY);
}

/** The idle timer of every frame's window, about 30 ticks a second. */
constexpr UINT_PTR kIdleTimer = 1;
constexpr UINT kIdleInterval = 1000 / 30;

} // namespace

Win32Frame::Win32Frame (IPlatformFrameCallback* frame, const CRect& size, HWND parent, HINSTANCE instance)
: frame (frame), pixels (framePixelsFor (size))
{
	// WM_NCCREATE stores the window in this object, and this object in the window.
	CreateWindowExW (0, kWindowClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
	                 pixels.getWidth (), pixels.getHeight (), parent, nullptr, instance, this);
	if (window)
		SetTimer (window, kIdleTimer, kIdleInterval, nullptr);
}

Win32Frame::~Win32Frame () noexcept { destroyWindow (); }

void Win32Frame::destroyWindow ()
{
	if (!window)
		return;
	// The window stops calling this object first: it may be in its destructor.
	HWND closing = std::exchange (window, nullptr);
	SetWindowLongPtrW (closing, GWLP_USERDATA, 0);
	KillTimer (closing, kIdleTimer);
	DestroyWindow (closing);
}

//-- messages -----------------------------------------------------------------------------------

LRESULT CALLBACK Win32Frame::windowProc (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
	if (message == WM_NCCREATE)
	{
		auto self = static_cast<Win32Frame*> (reinterpret_cast<CREATESTRUCTW*> (lParam)->lpCreateParams);
		self->window = window;
		SetWindowLongPtrW (window, GWLP_USERDATA, reinterpret_cast<LONG_PTR> (self));
	}
	auto self = reinterpret_cast<Win32Frame*> (GetWindowLongPtrW (window, GWLP_USERDATA));
	if (!self)
		return DefWindowProcW (window, message, wParam, lParam);
	// A handler may close the frame, which lets go of this window, while it runs.
	SharedPointer<Win32Frame> keepAlive (self);
	return self->handleMessage (message, wParam, lParam);
}

LRESULT Win32Frame::handleMessage (UINT message, WPARAM wParam, LPARAM lParam)
{
	switch (message)
	{
		case WM_PAINT:
			paint ();
			return 0;
		case WM_TIMER:
			if (wParam != kIdleTimer)
				break;
			idle ();
			return 0;
		case WM_ERASEBKGND:
			return 1; // painting covers every pixel
		case WM_LBUTTONDOWN:
		case WM_LBUTTONDBLCLK:
		case WM_MBUTTONDOWN:
		case WM_MBUTTONDBLCLK:
		case WM_RBUTTONDOWN:
		case WM_RBUTTONDBLCLK:
		case WM_XBUTTONDOWN:
		case WM_XBUTTONDBLCLK:
			mouseButtonDown (message, wParam, lParam);
			return message == WM_XBUTTONDOWN || message == WM_XBUTTONDBLCLK ? TRUE : 0;
		case WM_LBUTTONUP:
		case WM_MBUTTONUP:
		case WM_RBUTTONUP:
		case WM_XBUTTONUP:
			mouseButtonUp (message, wParam, lParam);
			return message == WM_XBUTTONUP ? TRUE : 0;
		case WM_MOUSEMOVE:
			mouseMove (wParam, lParam);
			return 0;
		case WM_MOUSEWHEEL:
			mouseWheel (wParam, lParam);
			return 0;
		case WM_CAPTURECHANGED:
			captureLost ();
			return 0;
		case WM_KEYDOWN:
		case WM_SYSKEYDOWN:
			if (key (EventType::KeyDown, wParam, lParam))
				return 0;
			break;
		case WM_KEYUP:
		case WM_SYSKEYUP:
			if (key (EventType::KeyUp, wParam, lParam))
				return 0;
			break;
		case WM_GETDLGCODE:
			// Inside a host's dialog the editor still gets arrows, tabs and Return.
			return DLGC_WANTALLKEYS;
		case WM_NCDESTROY:
			// The host destroyed its window, and this one with it, before closing the frame.
			SetWindowLongPtrW (window, GWLP_USERDATA, 0);
			window = nullptr;
			return 0;
		default:
			break;
	}
	return DefWindowProcW (window, message, wParam, lParam);
}

//-- painting -----------------------------------------------------------------------------------

void Win32Frame::idle ()
{
	if (frame)
		frame->platformOnIdle ();
}

void Win32Frame::paint ()
{
	// What the idle work invalidates joins the area about to be painted.
	idle ();
	if (!window)
		return;
	PAINTSTRUCT paintInfo;
	HDC dc = BeginPaint (window, &paintInfo);
	if (!dc)
		return;
	drawArea (dc, wholePixels (toCRect (paintInfo.rcPaint), pixels));
	EndPaint (window, &paintInfo);
}

void Win32Frame::drawArea (HDC dc, const CRect& area)
{
	if (!frame || area.isEmpty ())
		return;
	redrawFramePixels (*frame, pixels, area);
	blit (pixels, dc, area);
}

//-- input --------------------------------------------------------------------------------------

void Win32Frame::deliver (Event& event)
{
	if (frame)
		frame->platformOnEvent (event);
}

void Win32Frame::mouseButtonDown (UINT message, WPARAM wParam, LPARAM lParam)
{
	// The keys go where the user clicked; the drag that may follow stays with this window.
	SetFocus (window);
	SetCapture (window);
	capturingMouse = true;
	const bool doubleClick = message == WM_LBUTTONDBLCLK || message == WM_MBUTTONDBLCLK ||
	                         message == WM_RBUTTONDBLCLK || message == WM_XBUTTONDBLCLK;
	MouseDownEvent event (Win32::positionOf (lParam), Win32::buttonsHeld (wParam));
	event.modifiers = Win32::mouseModifiers (wParam);
	event.clickCount = doubleClick ? 2 : 1;
	deliver (event);
}

void Win32Frame::mouseButtonUp (UINT message, WPARAM wParam, LPARAM lParam)
{
	// wParam holds the buttons still down; the event names the one that went up.
	MouseUpEvent event (Win32::positionOf (lParam), Win32::buttonOf (message, wParam));
	event.modifiers = Win32::mouseModifiers (wParam);
	if (Win32::buttonsHeld (wParam).empty () && capturingMouse)
	{
		capturingMouse = false;
		ReleaseCapture ();
	}
	deliver (event);
}

void Win32Frame::mouseMove (WPARAM wParam, LPARAM lParam)
{
	MouseMoveEvent event (Win32::positionOf (lParam), Win32::buttonsHeld (wParam));
	event.modifiers = Win32::mouseModifiers (wParam);
	deliver (event);
}

void Win32Frame::mouseWheel (WPARAM wParam, LPARAM lParam)
{
	// The wheel message gives the pointer's position on the screen.
	POINT where {static_cast<LONG> (Win32::positionOf (lParam).x), static_cast<LONG> (Win32::positionOf (lParam).y)};
	ScreenToClient (window, &where);
	MouseWheelEvent event;
	event.mousePosition = CPoint (where.x, where.y);
	event.deltaY = static_cast<CCoord> (GET_WHEEL_DELTA_WPARAM (wParam)) / WHEEL_DELTA;
	event.modifiers = Win32::mouseModifiers (GET_KEYSTATE_WPARAM (wParam));
	deliver (event);
}

void Win32Frame::captureLost ()
{
	// Another window took the mouse in the middle of a drag (a menu, a dialog): the drag ends
	// without its button-up.
	if (!std::exchange (capturingMouse, false))
		return;
	MouseCancelEvent event;
	deliver (event);
}

bool Win32Frame::key (EventType type, WPARAM wParam, LPARAM lParam)
{
	KeyboardEvent event (type);
	event.virt = Win32::virtualKeyOf (wParam, lParam);
	if (event.virt == VirtualKey::None)
		event.character = Win32::characterOf (wParam, lParam);
	event.modifiers = Win32::keyboardModifiers ();
	event.isRepeat = type == EventType::KeyDown && Win32::isRepeat (lParam);
	deliver (event);
	return event.consumed;
}

//-- IPlatformFrame -----------------------------------------------------------------------------

bool Win32Frame::setSize (const CRect& newSize)
{
	if (!window)
		return false;
	pixels = framePixelsFor (newSize);
	SetWindowPos (window, nullptr, 0, 0, pixels.getWidth (), pixels.getHeight (),
	              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
	InvalidateRect (window, nullptr, FALSE);
	return true;
}

bool Win32Frame::getCurrentMousePosition (CPoint& mousePosition) const
{
	POINT where;
	if (!window || !GetCursorPos (&where) || !ScreenToClient (window, &where))
		return false;
	mousePosition = CPoint (where.x, where.y);
	return true;
}

bool Win32Frame::invalidRect (const CRect& rect)
{
	if (!window)
		return false;
	const CRect area = wholePixels (rect, pixels);
	const RECT dirty {static_cast<LONG> (area.left), static_cast<LONG> (area.top), static_cast<LONG> (area.right),
	                  static_cast<LONG> (area.bottom)};
	return InvalidateRect (window, &dirty, FALSE) != 0;
}

bool Win32Frame::popupMenu (COptionMenu* menu, const CPoint& where, const MenuDoneCallback& done)
{
	if (!menu || !window)
		return false;
	SharedPointer<Win32Frame> keepAlive (this);
	SharedPointer<COptionMenu> shown (menu);
	POINT onScreen {std::lround (where.x), std::lround (where.y)};
	ClientToScreen (window, &onScreen);
	const auto choice = trackPopupMenu (*menu, window, onScreen);
	// The frame may have closed while the menu was up: its items then belong to nothing.
	if (choice.menu && frame)
		menu->setPopupResult (choice.menu, choice.index);
	if (done)
		done (menu);
	return true;
}

void Win32Frame::onFrameClosed ()
{
	frame = nullptr;
	destroyWindow ();
}

} // namespace VSTGUI
