// Sees the popup menus that open on the test's thread and works them from the keyboard, as a user
// would: a popup menu keeps the thread in its own message loop until it closes, so the keys that
// choose an item (or dismiss the menu) are posted the moment the menu opens, and that loop reads
// them.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace Zemlo::Testing {

class PopupMenuWatcher
{
public:
    struct Item
    {
        std::string title; // ASCII; other characters read as '?'
        bool checked;
        bool separator;
        bool grayed;
        bool submenu;
    };
    using Menu = std::vector<Item>;

    /** Watches until destroyed; one watcher at a time. */
    PopupMenuWatcher();
    ~PopupMenuWatcher();
    PopupMenuWatcher(const PopupMenuWatcher&) = delete;
    PopupMenuWatcher& operator=(const PopupMenuWatcher&) = delete;

    /** The next menu that opens is answered by choosing its item at index (counting separators
        too); without an index, it is dismissed with Escape. */
    void answerNextMenuWith(std::optional<int> index) { answer = index; }

    /** The items of every menu that opened, in order. */
    const std::vector<Menu>& shownMenus() const { return menus; }

private:
    static LRESULT CALLBACK hook(int code, WPARAM wParam, LPARAM lParam);
    void menuOpened(HWND owner, HMENU menu);

    HHOOK handle{nullptr};
    std::optional<int> answer;
    std::vector<Menu> menus;
};

} // namespace Zemlo::Testing
