// The platform factory of the Windows build: a parent that is a window gets a child window on the
// screen; any other parent pointer of type HWND gets a window in memory, as the offscreen
// platform makes it, so that a host without a screen (a test) can still open editors.
#pragma once

#include "sorvanesdk/vstgui/lib/platform/iplatformfactory.h"
#include "sorvanesdk/vstgui/lib/platform/offscreen/offscreenfactory.h"

namespace VSTGUI {

class Win32Factory : public IPlatformFactory
{
public:
	/** instance: the module's HINSTANCE, under which the window class is registered. */
	explicit Win32Factory (PlatformInstanceHandle instance);
	/** Unregisters the window class (the module may be unloaded after VSTGUI stops). */
	~Win32Factory () noexcept override;
	Win32Factory (const Win32Factory&) = delete;
	Win32Factory& operator= (const Win32Factory&) = delete;

	PlatformInstanceHandle getInstanceHandle () const override { return instance; }
	/** For kHWND and kDefaultNative: a Win32Frame when parent is a window, an OffscreenFrame
	    otherwise; null for other parent types, or when the window cannot be made. */
	PlatformFramePtr createFrame (IPlatformFrameCallback* frame, const CRect& size, void* parent,
	                              PlatformType parentType) const override;

private:
	/** Registers the window class on first use; false when the system refuses it. */
	bool registerWindowClass () const;

	PlatformInstanceHandle instance;
	OffscreenFactory offscreen;
	mutable bool windowClassRegistered {false};
};

} // namespace VSTGUI
