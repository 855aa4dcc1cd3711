#include "win32factory.h"

#include "win32frame.h"

#include <windows.h>

namespace VSTGUI {

Win32Factory::Win32Factory (PlatformInstanceHandle instance) : instance (instance), offscreen (instance) {}

Win32Factory::~Win32Factory () noexcept
{
	if (windowClassRegistered)
		UnregisterClassW (Win32Frame::kWindowClassName, static_cast<HINSTANCE> (instance));
}

bool Win32Factory::registerWindowClass () const
{
	if (windowClassRegistered)
		return true;
	WNDCLASSEXW windowClass {};
	windowClass.cbSize = sizeof (windowClass);
	// Double clicks arrive as their own messages, which give the second press its click count.
	windowClass.style = CS_DBLCLKS;
	windowClass.lpfnWndProc = Win32Frame::windowProc;
	windowClass.hInstance = static_cast<HINSTANCE> (instance);
	windowClass.hCursor = LoadCursorA (nullptr, IDC_ARROW);
	windowClass.lpszClassName = Win32Frame::kWindowClassName;
	// A module loaded twice in one process, or a class left behind by a module that stopped
	// VSTGUI without unloading, registers under the same name and instance: that class serves.
	windowClassRegistered =
	    RegisterClassExW (&windowClass) != 0 || GetLastError () == ERROR_CLASS_ALREADY_EXISTS;
	return windowClassRegistered;
}

PlatformFramePtr Win32Factory::createFrame (IPlatformFrameCallback* frame, const CRect& size, void* parent,
                                            PlatformType parentType) const
{
	if (parentType != PlatformType::kHWND && parentType != PlatformType::kDefaultNative)
		return nullptr;
	const auto parentWindow = static_cast<HWND> (parent);
	if (!IsWindow (parentWindow))
		return offscreen.createFrame (frame, size, parent, parentType);
	if (!registerWindowClass ())
		return nullptr;
	auto window = makeOwned<Win32Frame> (frame, size, parentWindow, static_cast<HINSTANCE> (instance));
	if (!window->isOpen ())
		return nullptr;
	return window;
}

} // namespace VSTGUI
