/*
 * Holds one process-wide resource base path and joins it to relative resource names; while no path
 * is set, names come back unchanged.
 */
#include "resourcebasepath.h"

namespace VSTGUI {

namespace {
std::optional<UTF8String>& basePath ()
{
	static std::optional<UTF8String> path;
	return path;
}
} // namespace

void setResourceBasePath (const UTF8String& path) { basePath () = path; }

void clearResourceBasePath () { basePath ().reset (); }

std::optional<UTF8String> getResourceBasePath () { return basePath (); }

std::string resolveResourcePath (const std::string& name)
{
	const auto& base = basePath ();
	if (!base || name.empty () || name.front () == '/')
		return name;
	std::string path = base->getString ();
	// Base "res" with name "a.png" gives "res/a.png", and base "res/" gives the same.
	if (!path.empty () && path.back () != '/' && path.back () != '\\')
		path += '/';
	return path + name;
}

} // namespace VSTGUI
