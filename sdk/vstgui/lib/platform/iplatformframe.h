// The window under a frame, as each platform provides it, and the calls it makes into the frame.
#pragma once

#include "../crect.h"
#include "../vstguifwd.h"
#include "platformfwd.h"

#include <functional>

namespace VSTGUI {

/** What a platform window calls on its frame. Positions are window coordinates. */
class IPlatformFrameCallback
{
public:
	virtual ~IPlatformFrameCallback () noexcept = default;

	/** Paints rect of the window into context, whose coordinates are the window's. */
	virtual void platformDrawRect (CDrawContext* context, const CRect& rect) = 0;
	/** A mouse, wheel or keyboard event the window received. */
	virtual void platformOnEvent (Event& event) = 0;
	/** The window's idle tick: about 30 times a second while it is open, and before it paints. */
	virtual void platformOnIdle () = 0;
};

/** A window that shows a frame: made by the platform factory when the frame opens, told of the
    frame's size and invalid areas, and asked to show menus. */
class IPlatformFrame : public AtomicReferenceCounted
{
public:
	using MenuDoneCallback = std::function<void (COptionMenu* menu)>;

	/** The window takes newSize (window coordinates; its origin is the window's top left). */
	virtual bool setSize (const CRect& newSize) = 0;
	/** The last mouse position the window saw, in window coordinates. */
	virtual bool getCurrentMousePosition (CPoint& mousePosition) const = 0;
	/** Asks for rect (window coordinates) to be painted. */
	virtual bool invalidRect (const CRect& rect) = 0;
	/** Shows menu at where (window coordinates). Once the user has chosen, the platform reports the
	    choice with COptionMenu::setPopupResult and then calls done; a dismissed menu calls done only.
	    False when the menu cannot be shown. */
	virtual bool popupMenu (COptionMenu* menu, const CPoint& where, const MenuDoneCallback& done) = 0;
	/** The frame is going away: the window no longer calls it. */
	virtual void onFrameClosed () = 0;
};

} // namespace VSTGUI
