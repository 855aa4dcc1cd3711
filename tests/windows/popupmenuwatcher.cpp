/*
 * A hook on this thread's window procedure calls reports each popup menu that opens, leaving out
 * window menus, to the one watcher held in activeWatcher. That watcher records the menu's items,
 * then posts keys to the menu's owner for the menu's own loop to read. Because activeWatcher is
 * one global pointer, only one watcher may exist at a time.
 */
#include "popupmenuwatcher.h"

namespace Zemlo::Testing {

namespace {

PopupMenuWatcher* activeWatcher = nullptr;

// Characters at or above 0x80 become '?', so titles compare as plain ASCII.
std::string ascii(const wchar_t* text)
{
    std::string out;
    for (; *text; ++text)
        out.push_back(*text < 0x80 ? static_cast<char>(*text) : '?');
    return out;
}

PopupMenuWatcher::Item readItem(HMENU menu, int position)
{
    const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
    wchar_t title[256]{};
    GetMenuStringW(menu, static_cast<UINT>(position), title, 256, MF_BYPOSITION);
    return {ascii(title), (state & MF_CHECKED) != 0, (state & MF_SEPARATOR) != 0, (state & MF_GRAYED) != 0,
            GetSubMenu(menu, position) != nullptr};
}

void postKey(HWND window, WPARAM key)
{
    PostMessageW(window, WM_KEYDOWN, key, 1);
    // The key-up lParam sets bits 30 and 31 (key was down, being released) and a repeat count of
    // 1.
    PostMessageW(window, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

} // namespace

PopupMenuWatcher::PopupMenuWatcher()
{
    activeWatcher = this;
    handle = SetWindowsHookExW(WH_CALLWNDPROC, hook, nullptr, GetCurrentThreadId());
}

PopupMenuWatcher::~PopupMenuWatcher()
{
    if (handle)
        UnhookWindowsHookEx(handle);
    activeWatcher = nullptr;
}

LRESULT CALLBACK PopupMenuWatcher::hook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The menu's owner hears that its popup opens just before the menu starts reading input.
    if (code == HC_ACTION && activeWatcher && sent->message == WM_INITMENUPOPUP && HIWORD(sent->lParam) == 0)
        activeWatcher->menuOpened(sent->hwnd, reinterpret_cast<HMENU>(sent->wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void PopupMenuWatcher::menuOpened(HWND owner, HMENU menu)
{
    Menu items;
    const int count = GetMenuItemCount(menu);
    for (int position = 0; position < count; ++position)
        items.push_back(readItem(menu, position));
    menus.push_back(items);

    if (!answer) {
        postKey(owner, VK_ESCAPE);
        return;
    }
    // Down selects the first item, then each next one; separators are stepped over.
    for (int position = 0; position <= *answer && position < count; ++position)
        if (!items[static_cast<size_t>(position)].separator)
            postKey(owner, VK_DOWN);
    postKey(owner, VK_RETURN);
    // An answer covers one menu only; later menus are dismissed unless a new answer is set.
    answer.reset();
}

} // namespace Zemlo::Testing
