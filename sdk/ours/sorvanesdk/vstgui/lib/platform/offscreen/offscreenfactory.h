// The platform factory of the offscreen windows: parents of type HWND (the platform's native
// type) get a window in memory, whatever the parent pointer is.
#pragma once

#include "sorvanesdk/vstgui/lib/platform/iplatformfactory.h"

namespace VSTGUI {

class OffscreenFactory : public IPlatformFactory
{
public:
	explicit OffscreenFactory (PlatformInstanceHandle instance) : instance (instance) {}

	PlatformInstanceHandle getInstanceHandle () const override { return instance; }
	/** An OffscreenFrame for kHWND and kDefaultNative; null for other parent types. */
	PlatformFramePtr createFrame (IPlatformFrameCallback* frame, const CRect& size, void* parent,
	                              PlatformType parentType) const override;

private:
	PlatformInstanceHandle instance;
};

} // namespace VSTGUI
