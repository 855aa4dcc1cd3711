/*
 * Owns the process-wide platform factory. init makes one for the build's platform from the module
 * handle, and exit destroys it. getPlatformFactory hands out a pointer it does not own, which is
 * null before init and after exit.
 */
#include "vstguiinit.h"

#include "sorvanesdk/vstgui/lib/platform/iplatformfactory.h"
#if defined(_WIN32)
#include "platform/win32/win32factory.h"
#else
#include "sorvanesdk/vstgui/lib/platform/offscreen/offscreenfactory.h"
#endif

#include <memory>

namespace VSTGUI {

namespace {
std::unique_ptr<IPlatformFactory>& platformFactory ()
{
	static std::unique_ptr<IPlatformFactory> factory;
	return factory;
}
} // namespace

void init (PlatformInstanceHandle instance)
{
#if defined(_WIN32)
	// The assignment destroys any factory that an earlier call made.
	platformFactory () = std::make_unique<Win32Factory> (instance);
#else
	// Windows in memory are this build's only windows elsewhere.
	platformFactory () = std::make_unique<OffscreenFactory> (instance);
#endif
}

void exit () { platformFactory ().reset (); }

const IPlatformFactory* getPlatformFactory () { return platformFactory ().get (); }

} // namespace VSTGUI
