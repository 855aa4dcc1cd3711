// A frame's window on Windows: a child window of the host's window, painted from the software
// renderer, whose mouse, wheel and key messages reach the frame as the same events the offscreen
// window hands it, and which shows menus as the system's popup menus.
#pragma once

#include "../../events.h"
#include "../../pixelbuffer.h"
#include "../iplatformframe.h"

#include <windows.h>

namespace VSTGUI {

class Win32Frame : public IPlatformFrame
{
public:
	/** The class of the frames' windows, registered by the factory under the module's instance. */
	static constexpr const wchar_t* kWindowClassName = L"VSTGUIWindow";
	/** The window procedure of that class. */
	static LRESULT CALLBACK windowProc (HWND window, UINT message, WPARAM wParam, LPARAM lParam);

	/** Makes a visible child window of size (window coordinates) in parent; isOpen tells
	    whether the system made it. */
	Win32Frame (IPlatformFrameCallback* frame, const CRect& size, HWND parent, HINSTANCE instance);
	~Win32Frame () noexcept override;
	Win32Frame (const Win32Frame&) = delete;
	Win32Frame& operator= (const Win32Frame&) = delete;

	bool isOpen () const { return window != nullptr; }
	HWND getHWND () const { return window; }

	//-- IPlatformFrame
	/** Resizes the window; its top left corner stays where it is in the parent. */
	bool setSize (const CRect& newSize) override;
	/** Where the mouse pointer is now, in the window's coordinates. */
	bool getCurrentMousePosition (CPoint& mousePosition) const override;
	bool invalidRect (const CRect& rect) override;
	/** Shows the system's popup menu and waits until the user has chosen or dismissed it. */
	bool popupMenu (COptionMenu* menu, const CPoint& where, const MenuDoneCallback& done) override;
	/** Destroys the window. */
	void onFrameClosed () override;

private:
	LRESULT handleMessage (UINT message, WPARAM wParam, LPARAM lParam);
	void idle ();
	void paint ();
	/** Draws area of the window (whole pixels) into pixels and copies it to dc. */
	void drawArea (HDC dc, const CRect& area);
	void deliver (Event& event);
	void mouseButtonDown (UINT message, WPARAM wParam, LPARAM lParam);
	void mouseButtonUp (UINT message, WPARAM wParam, LPARAM lParam);
	void mouseMove (WPARAM wParam, LPARAM lParam);
	void mouseWheel (WPARAM wParam, LPARAM lParam);
	void captureLost ();
	/** True when a view took the key. */
	bool key (EventType type, WPARAM wParam, LPARAM lParam);
	void destroyWindow ();

	IPlatformFrameCallback* frame;
	HWND window {nullptr};
	PixelBuffer pixels;
	/** The window holds the mouse while a button that went down in it is held. */
	bool capturingMouse {false};
};

} // namespace VSTGUI
