/*
 * Creates offscreen windows only for HWND and default native parents and returns null for any
 * other type; the parent pointer is only passed on.
 */
#include "offscreenfactory.h"

#include "offscreenframe.h"

namespace VSTGUI {

PlatformFramePtr OffscreenFactory::createFrame (IPlatformFrameCallback* frame, const CRect& size, void* parent,
                                                PlatformType parentType) const
{
	if (parentType != PlatformType::kHWND && parentType != PlatformType::kDefaultNative)
		return nullptr;
	return makeOwned<OffscreenFrame> (frame, size, parent);
}

} // namespace VSTGUI
