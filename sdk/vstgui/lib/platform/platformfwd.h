// Names shared by the frame and the platform layer underneath it.
#pragma once

#include "../vstguibase.h"

namespace VSTGUI {

/** The kind of parent window a frame opens in. */
enum class PlatformType : int32_t
{
	kHWND,
	kWindowRef,
	kNSView,
	kUIView,
	kHWNDTopLevel,
	kX11EmbedWindowID,
	/** The platform's own kind: HWND on Windows and, for the offscreen platform, too. */
	kDefaultNative = -1
};

/** The module handle VSTGUI starts with (the HINSTANCE on Windows, the dlopen handle elsewhere). */
using PlatformInstanceHandle = void*;

class IPlatformFrame;
class IPlatformFrameCallback;
class IPlatformFactory;

using PlatformFramePtr = SharedPointer<IPlatformFrame>;

} // namespace VSTGUI
