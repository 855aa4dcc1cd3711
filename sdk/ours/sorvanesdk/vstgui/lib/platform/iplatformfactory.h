// Makes the platform's windows; one lives while VSTGUI runs (see vstguiinit.h).
#pragma once

#include "vstgui/lib/crect.h"
#include "vstgui/lib/platform/platformfwd.h"

namespace VSTGUI {

class IPlatformFactory
{
public:
	virtual ~IPlatformFactory () noexcept = default;

	/** The module handle VSTGUI was started with. */
	virtual PlatformInstanceHandle getInstanceHandle () const = 0;
	/** A window of size (window coordinates) inside parent that calls frame; null when the
	    platform does not know parentType or cannot make the window. */
	virtual PlatformFramePtr createFrame (IPlatformFrameCallback* frame, const CRect& size, void* parent,
	                                      PlatformType parentType) const = 0;
};

/** The factory while VSTGUI runs, else null. */
const IPlatformFactory* getPlatformFactory ();

} // namespace VSTGUI
