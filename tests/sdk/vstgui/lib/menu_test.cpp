/*
 * Tests command menu items and option menus. A command item built from a Desc carries a title,
 * command name, category and tag, and it passes its selection either to a target or to callbacks
 * set with setActions. An option menu's entry list handles separators, checks, submenus and
 * removal. setPopupResult sends a chosen item to its target, and when the item belongs to the menu
 * itself it also reports a begin, value and end edit to the menu's listener. RecordingTarget logs
 * every validate and select call, and zoomItem builds the command items that the tests choose
 * from.
 */
#include "recordinglistener.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/coptionmenu.h"

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

/** A reference-counted object that is also a command target, as an editor is. */
class RecordingTarget : public CBaseObject, public ICommandMenuItemTarget
{
public:
    // Logs each item passed for validation and sets its enabled state from enableOnValidate, so a
    // test can count how many items a menu validated, including those in submenus.
    bool validateCommandMenuItem(CCommandMenuItem* item) override
    {
        validated.push_back(item);
        item->setEnabled(enableOnValidate);
        return true;
    }
    // Logs the chosen item with its category and tag as they are at selection time; the three
    // vectors grow together by one entry per call.
    bool onCommandMenuItemSelected(CCommandMenuItem* item) override
    {
        selected.push_back(item);
        selectedCategories.push_back(item->getCommandCategory().getString());
        selectedTags.push_back(item->getTag());
        return true;
    }

    // Read on each validation, so a test can set it false to have every validated item turned off.
    bool enableOnValidate{true};
    std::vector<CCommandMenuItem*> validated;
    std::vector<CCommandMenuItem*> selected;
    std::vector<std::string> selectedCategories;
    std::vector<int32_t> selectedTags;
};

// Builds an item in the "Zoom" category whose command name equals its title. The new item comes
// back with its creation reference, which the caller adopts, as owned() does in these tests.
CCommandMenuItem* zoomItem(const char* title, int32_t tag, ICommandMenuItemTarget* target)
{
    CCommandMenuItem::Desc desc(title, tag, target, "Zoom", title);
    return new CCommandMenuItem(desc);
}

} // namespace

TEST(CommandMenuItem, DescFillsTheItemAndChoosingItCallsItsTarget)
{
    auto target = makeOwned<RecordingTarget>();
    char title[32];
    // The "%%" prints one percent sign, so the title becomes "UI Zoom 125%".
    std::snprintf(title, sizeof(title), "UI Zoom %d%%", 125);
    auto item = owned(zoomItem(title, 3, target));
    EXPECT_EQ(item->getTitle(), "UI Zoom 125%");
    EXPECT_EQ(item->getCommandName(), "UI Zoom 125%");
    EXPECT_TRUE(item->isCommandCategory("Zoom"));
    EXPECT_EQ(item->getTag(), 3);
    EXPECT_EQ(item->getItemTarget(), target.get());
    // The count of 2 is the test's own pointer plus the reference the item keeps; it drops back to
    // 1 once the item is released further down.
    EXPECT_EQ(target->getNbReference(), 2) << "the item holds the target";
    EXPECT_TRUE(item->getKeycode().empty());
    EXPECT_EQ(item->getKeyModifiers(), 0);
    EXPECT_EQ(item->getIcon(), nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(item->isChecked());

    // With a target and no callbacks, execute() hands the item to onCommandMenuItemSelected.
    item->execute();
    ASSERT_EQ(target->selected.size(), 1u);
    EXPECT_EQ(target->selected[0], item.get());
    EXPECT_EQ(target->selectedCategories[0], "Zoom");

    item = nullptr;
    EXPECT_EQ(target->getNbReference(), 1);
}

TEST(CommandMenuItem, CallbacksReplaceTheTargetAndAnItemWithoutTargetDoesNothing)
{
    auto target = makeOwned<RecordingTarget>();
    auto item = owned(zoomItem("a", 0, target));
    int selectedCalls = 0;
    int validateCalls = 0;
    // Once callbacks are set, execute and validate call them instead of the target, which
    // therefore records nothing.
    item->setActions([&](CCommandMenuItem*) { ++selectedCalls; },
                     [&](CCommandMenuItem*) { ++validateCalls; });
    item->execute();
    item->validate();
    EXPECT_EQ(selectedCalls, 1);
    EXPECT_EQ(validateCalls, 1);
    EXPECT_TRUE(target->selected.empty());

    // A Desc with only a title gives an item with no target and tag -1; execute and validate on it
    // must simply return.
    auto lonely = owned(new CCommandMenuItem(CCommandMenuItem::Desc("b")));
    lonely->execute();
    lonely->validate();
    EXPECT_EQ(lonely->getTag(), -1);
}

TEST(OptionMenu, EntriesSeparatorsChecksAndSubmenus)
{
    auto menu = makeOwned<COptionMenu>();
    EXPECT_EQ(menu->getNbEntries(), 0);
    menu->addEntry("First");
    menu->addSeparator();
    // A title of "-" makes a separator, just as addSeparator does.
    menu->addEntry("-");
    auto checked = menu->addEntry(new CMenuItem("Checked", "", 0, nullptr, CMenuItem::kChecked));
    // Adding at index 0 inserts rather than appends: "Inserted" becomes 0, and First, the two
    // separators and Checked shift to 1 through 4.
    menu->addEntry("Inserted", 0);
    EXPECT_EQ(menu->getNbEntries(), 5);
    EXPECT_EQ(menu->getEntry(0)->getTitle(), "Inserted");
    EXPECT_TRUE(menu->getEntry(2)->isSeparator());
    EXPECT_TRUE(menu->getEntry(3)->isSeparator());
    EXPECT_TRUE(checked->isChecked());
    EXPECT_TRUE(menu->isCheckEntry(4));
    // Indices past the end or below zero give nullptr instead of failing.
    EXPECT_EQ(menu->getEntry(5), nullptr);
    EXPECT_EQ(menu->getEntry(-1), nullptr);

    menu->getEntry(1)->setChecked();
    EXPECT_TRUE(menu->getEntry(1)->isChecked());
    menu->getEntry(1)->setChecked(false);
    EXPECT_FALSE(menu->isCheckEntry(1));
    // checkEntryAlone checks entry 1 and clears the check on every other entry, so Checked at
    // index 4 loses its mark.
    EXPECT_TRUE(menu->checkEntryAlone(1));
    EXPECT_TRUE(menu->isCheckEntry(1));
    EXPECT_FALSE(menu->isCheckEntry(4));
    EXPECT_FALSE(menu->checkEntry(2, true)) << "a separator takes no check";

    auto submenu = makeOwned<COptionMenu>();
    submenu->addEntry("Inner");
    // The submenu goes in as entry 5, after the five entries already there.
    menu->addEntry(submenu, "Sub");
    EXPECT_EQ(submenu->getNbReference(), 2) << "the item keeps its own reference";
    EXPECT_EQ(menu->getSubMenu(5), submenu.get());
    EXPECT_EQ(menu->getSubMenu(0), nullptr);

    // Removing entry 5 gives back the item's reference on the submenu; a second removal at 5 fails
    // because only indices 0 to 4 remain.
    EXPECT_TRUE(menu->removeEntry(5));
    EXPECT_EQ(submenu->getNbReference(), 1);
    EXPECT_FALSE(menu->removeEntry(5));
    menu->removeAllEntry();
    EXPECT_EQ(menu->getNbEntries(), 0);
}

TEST(OptionMenu, AChosenCommandItemReachesItsTargetEvenInASubmenu)
{
    auto target = makeOwned<RecordingTarget>();
    RecordingListener listener;
    // The listener and tag 5 let setPopupResult report the menu's own choices as an edit.
    auto menu = makeOwned<COptionMenu>(CRect(), &listener, 5);
    menu->addEntry("Plain");
    auto submenu = makeOwned<COptionMenu>();
    submenu->addEntry(zoomItem("50%", 0, target));
    submenu->addEntry(zoomItem("100%", 1, target));
    menu->addEntry(submenu, "UI Zoom");
    menu->addEntry(zoomItem("Direct", 7, target));

    // Validation walks into submenus: the two zoom items inside plus Direct make three, and the
    // plain entry has no target.
    menu->validateItems();
    EXPECT_EQ(target->validated.size(), 3u);

    // Index 1 of the submenu is the "100%" item with tag 1. The menu remembers the submenu and
    // index as its last choice, but its own value and listener stay untouched.
    EXPECT_TRUE(menu->setPopupResult(submenu, 1));
    EXPECT_EQ(target->selectedTags, (std::vector<int32_t>{1}));
    int32_t index = -2;
    EXPECT_EQ(menu->getLastItemMenu(index), submenu.get());
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(listener.calls.empty()) << "a submenu's item is not the menu's own value";

    // Index 2 of the top menu is Direct, with tag 7. Choosing it also moves the current index and
    // sends begin, value and end to the listener.
    EXPECT_TRUE(menu->setPopupResult(menu, 2));
    EXPECT_EQ(target->selectedTags, (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(menu->getCurrentIndex(), 2);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
}

TEST(OptionMenu, SeparatorsSubmenuHoldersDisabledItemsAndBadIndicesCannotBeChosen)
{
    auto target = makeOwned<RecordingTarget>();
    auto menu = makeOwned<COptionMenu>();
    menu->addSeparator();
    menu->addEntry(makeOwned<COptionMenu>(), "Sub");
    auto disabled = menu->addEntry(zoomItem("Off", 2, target));
    disabled->setEnabled(false);
    auto title = menu->addEntry("Title");
    title->setIsTitle();

    // Index 0 is a separator, 1 holds a submenu, 2 is disabled, 3 is a title, and -1 and 4 are out
    // of range, so none of them may be chosen.
    for (int32_t index : {-1, 0, 1, 2, 3, 4})
        EXPECT_FALSE(menu->setPopupResult(menu, index)) << index;
    EXPECT_FALSE(menu->setPopupResult(nullptr, 0));
    EXPECT_TRUE(target->selected.empty());
    // The last result stays -1 because no attempt succeeded.
    EXPECT_EQ(menu->getLastResult(), -1);
}

TEST(OptionMenu, PopupNeedsAFrameWhosePlatformShowsMenus)
{
    auto menu = makeOwned<COptionMenu>();
    menu->addEntry("x");
    // popup fails with no frame, and it also fails with a bare frame that no platform window has
    // opened.
    EXPECT_FALSE(menu->popup(nullptr, CPoint()));
    auto frame = owned(new CFrame(CRect(0., 0., 10., 10.), nullptr));
    EXPECT_FALSE(menu->popup(frame, CPoint(1., 1.)));
}

} // namespace Zemlo::Testing
