/*
 * Registers a plain window class once, opens a borderless top-level window for an editor to attach
 * to, and pumps the thread's queued messages so that creating, resizing and destroying it have
 * taken effect before a test looks. WindowPlugFrame resizes that window to each size the editor
 * asks for before handing the request to the recording frame.
 */
#include "hostwindow.h"

namespace Zemlo::Testing {

using namespace Steinberg;

namespace {

constexpr const wchar_t* kHostWindowClass = L"SorvaneTestHostWindow";

void registerHostWindowClass()
{
    // The static initialiser registers the class once per process, however many HostWindows the
    // tests make.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        // The host window handles no message itself; the default procedure does everything.
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        windowClass.lpszClassName = kHostWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

HostWindow::HostWindow()
{
    registerHostWindowClass();
    // The size is the editor's business; it asks for its own once attached.
    window = CreateWindowExW(0, kHostWindowClass, L"Sorvane", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                             100, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window)
        processMessages();
}

HostWindow::~HostWindow()
{
    if (window)
        DestroyWindow(window);
    processMessages();
}

void HostWindow::resize(int width, int height)
{
    // A WS_POPUP window has no border, so this outer size is also its client size, which the tests
    // compare with the editor's.
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void HostWindow::processMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

tresult PLUGIN_API WindowPlugFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
    window.resize(newSize->getWidth(), newSize->getHeight());
    // The window already has the new size when the base frame records and grants the request.
    return RecordingPlugFrame::resizeView(view, newSize);
}

} // namespace Zemlo::Testing
