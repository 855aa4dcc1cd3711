/*
 * Ties VSTGUI to the module's life: the module initializer starts it with the module handle and
 * points its resources at the folder derived from the module path, and the terminator clears that
 * path before stopping it.
 */
#include "sorvanesdk/vst/vstguimoduleinit.h"

#include "public.sdk/source/main/moduleinit.h"
#include "sorvanesdk/vstgui/lib/resourcebasepath.h"
#include "vstgui/lib/vstguiinit.h"

namespace Steinberg {
namespace Vst {

namespace {

/** path up to its last separator; nothing when it has none. */
std::optional<std::string> parentOf (const std::string& path, char separator)
{
	const auto cut = path.rfind (separator);
	if (cut == std::string::npos)
		return std::nullopt;
	return path.substr (0, cut);
}

void startVSTGUI ()
{
	VSTGUI::init (getPlatformModuleHandle ());
	// When no folder can be derived, the resource path is left unset.
	if (auto path = resourceBasePathForModule (getPlatformModulePath ()))
		VSTGUI::setResourceBasePath (*path);
}

void stopVSTGUI ()
{
	VSTGUI::clearResourceBasePath ();
	VSTGUI::exit ();
}

const ModuleInitializer vstguiStart (startVSTGUI);
const ModuleTerminator vstguiStop (stopVSTGUI);

} // namespace

std::optional<std::string> resourceBasePathForModule (const std::string& modulePath, char separator)
{
	auto folder = parentOf (modulePath, separator);
	if (folder)
		folder = parentOf (*folder, separator);
	if (!folder)
		return std::nullopt;
	// For "/x/Contents/arch/m.so" the first cut gives "/x/Contents/arch" and the second
	// "/x/Contents", so the result is "/x/Contents/Resources".
	return *folder + separator + "Resources";
}

} // namespace Vst
} // namespace Steinberg
