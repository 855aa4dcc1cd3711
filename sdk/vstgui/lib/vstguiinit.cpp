#include "vstguiinit.h"

#include "platform/iplatformfactory.h"
#include "platform/offscreen/offscreenfactory.h"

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
	// Windows in memory are this build's only windows; a platform with real windows makes its
	// own factory here.
	platformFactory () = std::make_unique<OffscreenFactory> (instance);
}

void exit () { platformFactory ().reset (); }

const IPlatformFactory* getPlatformFactory () { return platformFactory ().get (); }

} // namespace VSTGUI
