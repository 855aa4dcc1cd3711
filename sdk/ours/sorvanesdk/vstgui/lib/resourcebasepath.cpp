#include "resourcebasepath.h"

#include <cctype>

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

namespace {
// A name that is a file path by itself: from the root, and on Windows also with a drive letter or
// from a network share.
bool isAbsolute (const std::string& name)
{
	if (name.front () == '/')
		return true;
#if defined(_WIN32)
	const bool drive = name.size () > 2 && std::isalpha (static_cast<unsigned char> (name[0])) &&
	                   name[1] == ':' && (name[2] == '\\' || name[2] == '/');
	return drive || name.front () == '\\';
#else
	return false;
#endif
}
} // namespace

std::string resolveResourcePath (const std::string& name)
{
	const auto& base = basePath ();
	if (!base || name.empty () || isAbsolute (name))
		return name;
	std::string path = base->getString ();
	if (!path.empty () && path.back () != '/' && path.back () != '\\')
		path += '/';
	return path + name;
}

} // namespace VSTGUI
