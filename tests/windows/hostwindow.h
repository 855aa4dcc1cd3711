// The host's side of an editor in a real window: a top-level window without a border, whose size
// follows the editor's resize requests as a host's plug-in window does, and the plug frame through
// which the editor asks.
#pragma once

#include "hostdoubles.h"

#include <windows.h>

namespace Zemlo::Testing {

class HostWindow
{
public:
    /** A shown window at the screen's top left corner; isOpen tells whether the system made it
        (it cannot without a display). */
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    bool isOpen() const { return window != nullptr; }
    HWND handle() const { return window; }
    void resize(int width, int height);
    /** Handles the messages that wait for the thread's windows, as a host's message loop does. */
    static void processMessages();

private:
    HWND window{nullptr};
};

/** Resizes the host window to each size the editor asks for, then records the request, tells the
    view and grants it. */
class WindowPlugFrame : public RecordingPlugFrame
{
public:
    explicit WindowPlugFrame(HostWindow& window) : window(window) {}

    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view,
                                             Steinberg::ViewRect* newSize) override;

private:
    HostWindow& window;
};

} // namespace Zemlo::Testing
