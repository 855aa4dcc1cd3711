// A platform window in memory, for running an editor without a screen: it paints the frame into
// a pixel buffer, takes input events handed to it as a window would receive them, keeps the
// menus it was asked to show until one of their items is chosen, and writes PNG snapshots.
#pragma once

#include "vstgui/lib/events.h"
#include "vstgui/lib/pixelbuffer.h"
#include "vstgui/lib/platform/iplatformframe.h"

#include <string>
#include <vector>

namespace VSTGUI {

class OffscreenFrame : public IPlatformFrame
{
public:
	/** A window of size (window coordinates) that calls frame, opened in parent. */
	OffscreenFrame (IPlatformFrameCallback* frame, const CRect& size, void* parent);
	~OffscreenFrame () noexcept override;
	OffscreenFrame (const OffscreenFrame&) = delete;
	OffscreenFrame& operator= (const OffscreenFrame&) = delete;

	/** The window opened last in parent that is still open, or null. */
	static OffscreenFrame* forParent (void* parent);
	/** The window of frame, or null when frame is not open in an offscreen window. */
	static OffscreenFrame* of (const CFrame* frame);

	//-- input, delivered to the frame as the window's own events; each answers whether the
	//   frame consumed the event. Positions are window coordinates.
	bool mouseDown (const CPoint& where, MouseEventButtonState buttons, Modifiers modifiers = {},
	                uint32_t clickCount = 1);
	bool mouseMove (const CPoint& where, MouseEventButtonState buttons = {}, Modifiers modifiers = {});
	bool mouseUp (const CPoint& where, MouseEventButtonState buttons, Modifiers modifiers = {});
	bool mouseWheel (const CPoint& where, CCoord deltaX, CCoord deltaY, Modifiers modifiers = {});
	bool keyDown (VirtualKey key, char32_t character = 0, Modifiers modifiers = {});
	bool keyUp (VirtualKey key, char32_t character = 0, Modifiers modifiers = {});

	//-- painting
	/** The window's size in window coordinates. */
	const CRect& getSize () const { return size; }
	/** The area waiting to be painted (window coordinates), empty when all is painted. */
	const CRect& getInvalidRect () const { return invalidArea; }
	/** A tick of the window's idle timer. */
	void idle ();
	/** After an idle tick, paints the waiting area, as the window does when it is next shown. */
	void paint ();
	/** The window's pixels as last painted: one pixel a unit of window coordinates. */
	const PixelBuffer& getPixels () const { return pixels; }
	/** Paints the waiting area and writes the window's pixels as a PNG file. */
	bool writeSnapshot (const std::string& path);

	//-- menus
	struct ShownMenu
	{
		SharedPointer<COptionMenu> menu;
		CPoint where;
	};
	/** Every menu the window was asked to show, oldest first. */
	const std::vector<ShownMenu>& getShownMenus () const { return shownMenus; }
	/** The menu showing now, or null. A new popup dismisses the one showing. */
	COptionMenu* getOpenMenu () const { return openMenu.menu; }
	/** Chooses the item at index of the open menu, or of inMenu, one of its submenus, and closes
	    the menu. False, with the menu left open, when no menu shows or the item cannot be
	    chosen (a separator, a title, a disabled item or a submenu's own item). */
	bool chooseMenuItem (int32_t index, COptionMenu* inMenu = nullptr);
	/** Closes the open menu without a choice. */
	void dismissMenu ();

	//-- IPlatformFrame
	bool setSize (const CRect& newSize) override;
	bool getCurrentMousePosition (CPoint& mousePosition) const override;
	bool invalidRect (const CRect& rect) override;
	bool popupMenu (COptionMenu* menu, const CPoint& where, const MenuDoneCallback& done) override;
	void onFrameClosed () override;

private:
	struct OpenMenu
	{
		SharedPointer<COptionMenu> menu;
		MenuDoneCallback done;
	};

	bool deliver (Event& event, const CPoint& where);
	bool deliverKey (EventType type, VirtualKey key, char32_t character, Modifiers modifiers);
	OpenMenu takeOpenMenu ();

	IPlatformFrameCallback* frame;
	void* parent;
	CRect size;
	CRect invalidArea;
	PixelBuffer pixels;
	CPoint mousePosition;
	std::vector<ShownMenu> shownMenus;
	OpenMenu openMenu;
};

} // namespace VSTGUI
