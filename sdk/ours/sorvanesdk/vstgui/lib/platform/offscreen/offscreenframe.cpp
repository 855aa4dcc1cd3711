/*
 * Emulates a window in memory. The constructor registers the window under its parent, and the
 * input methods build VSTGUI events and hand them to the frame. Invalidations collect into one
 * area, which paint redraws into the pixel buffer. Popup menus are recorded and stay open until
 * one of their items is chosen or they are dismissed. Once the frame reports closing, its callback
 * is dropped, so later input returns false and painting does nothing.
 */
#include "offscreenframe.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/coptionmenu.h"
#include "sorvanesdk/vstgui/lib/platform/framepixels.h"
#include "sorvanesdk/vstgui/lib/pngfile.h"

#include <map>

namespace VSTGUI {

namespace {

/** The open windows by the parent they were opened in; the user-interface thread's only. */
std::map<void*, OffscreenFrame*>& windowsByParent ()
{
	// As a function-local static, the map exists on first use, whatever order static objects start
	// in.
	static std::map<void*, OffscreenFrame*> windows;
	return windows;
}

} // namespace

OffscreenFrame::OffscreenFrame (IPlatformFrameCallback* frame, const CRect& size, void* parent)
: frame (frame), parent (parent), size (size), invalidArea (CRect (size).originize ()), pixels (framePixelsFor (size))
{
	// A later window in the same parent replaces the earlier one here.
	windowsByParent ()[parent] = this;
}

OffscreenFrame::~OffscreenFrame () noexcept
{
	auto& windows = windowsByParent ();
	auto it = windows.find (parent);
	// The entry is erased only if it is still this window, so closing an older, replaced window
	// leaves the newer entry in place.
	if (it != windows.end () && it->second == this)
		windows.erase (it);
}

OffscreenFrame* OffscreenFrame::forParent (void* parent)
{
	auto& windows = windowsByParent ();
	auto it = windows.find (parent);
	return it == windows.end () ? nullptr : it->second;
}

OffscreenFrame* OffscreenFrame::of (const CFrame* frame)
{
	return frame ? dynamic_cast<OffscreenFrame*> (frame->getPlatformFrame ()) : nullptr;
}

//-- input --------------------------------------------------------------------------------------

bool OffscreenFrame::deliver (Event& event, const CPoint& where)
{
	// The position is recorded even without a frame, so getCurrentMousePosition and key events see
	// the last position.
	mousePosition = where;
	if (!frame)
		return false;
	// The frame may close, and drop this window, while it handles the event.
	SharedPointer<OffscreenFrame> keepAlive (this);
	frame->platformOnEvent (event);
	return event.consumed;
}

bool OffscreenFrame::mouseDown (const CPoint& where, MouseEventButtonState buttons, Modifiers modifiers,
                                uint32_t clickCount)
{
	MouseDownEvent event (where, buttons);
	event.modifiers = modifiers;
	event.clickCount = clickCount;
	return deliver (event, where);
}

bool OffscreenFrame::mouseMove (const CPoint& where, MouseEventButtonState buttons, Modifiers modifiers)
{
	MouseMoveEvent event (where, buttons);
	event.modifiers = modifiers;
	return deliver (event, where);
}

bool OffscreenFrame::mouseUp (const CPoint& where, MouseEventButtonState buttons, Modifiers modifiers)
{
	MouseUpEvent event (where, buttons);
	event.modifiers = modifiers;
	return deliver (event, where);
}

bool OffscreenFrame::mouseWheel (const CPoint& where, CCoord deltaX, CCoord deltaY, Modifiers modifiers)
{
	MouseWheelEvent event;
	event.mousePosition = where;
	event.deltaX = deltaX;
	event.deltaY = deltaY;
	event.modifiers = modifiers;
	return deliver (event, where);
}

bool OffscreenFrame::deliverKey (EventType type, VirtualKey key, char32_t character, Modifiers modifiers)
{
	KeyboardEvent event (type);
	event.virt = key;
	event.character = character;
	event.modifiers = modifiers;
	// Keyboard events take the last mouse position delivered.
	return deliver (event, mousePosition);
}

bool OffscreenFrame::keyDown (VirtualKey key, char32_t character, Modifiers modifiers)
{
	return deliverKey (EventType::KeyDown, key, character, modifiers);
}

bool OffscreenFrame::keyUp (VirtualKey key, char32_t character, Modifiers modifiers)
{
	return deliverKey (EventType::KeyUp, key, character, modifiers);
}

//-- painting -----------------------------------------------------------------------------------

void OffscreenFrame::idle ()
{
	if (frame)
		frame->platformOnIdle ();
}

void OffscreenFrame::paint ()
{
	// The idle tick runs first, so anything it invalidates is painted in this same pass.
	idle ();
	const CRect area = wholePixels (invalidArea, pixels);
	// The area is cleared before the redraw, so invalidations made while drawing wait for the next
	// paint.
	invalidArea = CRect ();
	if (!frame || area.isEmpty ())
		return;
	redrawFramePixels (*frame, pixels, area);
}

bool OffscreenFrame::writeSnapshot (const std::string& path)
{
	paint ();
	return writePNG (pixels, path);
}

//-- menus --------------------------------------------------------------------------------------

OffscreenFrame::OpenMenu OffscreenFrame::takeOpenMenu () { return std::exchange (openMenu, OpenMenu {}); }

bool OffscreenFrame::chooseMenuItem (int32_t index, COptionMenu* inMenu)
{
	if (!openMenu.menu)
		return false;
	// The choice may close the frame, or open another menu: this one is closed first.
	SharedPointer<OffscreenFrame> keepAlive (this);
	// The menu is taken out first, so a menu opened by the choice or by its callback becomes the
	// open one and stays open.
	auto closing = takeOpenMenu ();
	if (!closing.menu->setPopupResult (inMenu ? inMenu : closing.menu.get (), index))
	{
		// A refused choice puts the menu back, open as before, without calling done.
		openMenu = std::move (closing);
		return false;
	}
	if (closing.done)
		closing.done (closing.menu);
	return true;
}

void OffscreenFrame::dismissMenu ()
{
	// The menu is taken out before done runs, so done sees no menu open.
	auto closed = takeOpenMenu ();
	if (closed.menu && closed.done)
		closed.done (closed.menu);
}

//-- IPlatformFrame -----------------------------------------------------------------------------

bool OffscreenFrame::setSize (const CRect& newSize)
{
	size = newSize;
	// A new size replaces the buffer and marks the whole window as waiting to be painted.
	pixels = framePixelsFor (size);
	invalidArea = CRect (size).originize ();
	return true;
}

bool OffscreenFrame::getCurrentMousePosition (CPoint& where) const
{
	where = mousePosition;
	return true;
}

bool OffscreenFrame::invalidRect (const CRect& rect)
{
	invalidArea.unite (rect);
	return true;
}

bool OffscreenFrame::popupMenu (COptionMenu* menu, const CPoint& where, const MenuDoneCallback& done)
{
	if (!menu)
		return false;
	// The previous menu is closed, with its done callback, before the new one opens.
	dismissMenu ();
	// The history keeps every menu, even after it closes.
	shownMenus.push_back ({menu, where});
	openMenu = {menu, done};
	return true;
}

void OffscreenFrame::onFrameClosed ()
{
	// Without the frame, input returns false and painting stops; any open menu is closed.
	frame = nullptr;
	dismissMenu ();
}

} // namespace VSTGUI
