// The editor's right-click menu: the delegate's entries, the stock "UI Zoom" submenu, the popup
// after the click's dispatch, the host's context menu, and the "Zoom" command.
#include "describemenu.h"
#include "editorsession.h"
#include "menudelegate.h"

#include "vstgui/lib/controls/coptionmenu.h"

#include <optional>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;
using Titles = std::vector<std::string>;
using HostTitles = std::vector<std::u16string>;

/** An open editor offering the zoom factors 0.5, 1 and 1.5, at 1. */
class ZoomMenu : public EditorSession
{
protected:
    // With these factors the stock submenu lists "50%", "100%" and "150%" with tags 0, 1 and 2, so
    // tag 2 means 1.5.
    ZoomMenu() { editor->setAllowedZoomFactors({0.5, 1., 1.5}); }
    // The delegate goes before the editor closes.
    ~ZoomMenu() override { editor->setDelegate(nullptr); }

    // The window reports true when the click was handled; the tests expect true exactly when a
    // menu, the editor's or the host's, is shown.
    bool rightClick(const CPoint& where) { return window()->mouseDown(where, MouseEventButtonState::Right); }
    COptionMenu* openMenu() { return window()->getOpenMenu(); }
    // The stock zoom submenu is the last entry of the open menu, after any delegate entries and
    // the separator; for "Alpha", "Beta", "-", "UI Zoom>" that is index 3.
    COptionMenu* zoomSubmenu()
    {
        auto menu = openMenu();
        // Null when no menu is open.
        return menu ? menu->getSubMenu(menu->getNbEntries() - 1) : nullptr;
    }

    // Used only after a test passes it to setDelegate; the destructor clears it before the editor
    // closes.
    MenuDelegate delegate;
};

TEST_F(ZoomMenu, ARightClickPopsUpTheStockZoomSubmenuWithTheCurrentZoomChecked)
{
    ASSERT_TRUE(attach());
    // (30, 30) lies on the Rate knob, so an empty edit list shows that the click stopped at the
    // menu.
    EXPECT_TRUE(rightClick({30., 30.})) << "a menu shown consumes the click";
    EXPECT_TRUE(handler->edits.empty()) << "the knob under the mouse never saw the click";
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(window()->getShownMenus().back().where, CPoint(30., 30.));
    // describe marks submenus with ">" and checked items with "*", so only "100%" is expected to
    // be checked at zoom 1.
    EXPECT_EQ(describe(*openMenu()), (Titles{"UI Zoom>"}));
    auto submenu = zoomSubmenu();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(describe(*submenu), (Titles{"50%", "*100%", "150%"}));
    // Each item carries category "Zoom", a command name equal to its title, its index as tag, and
    // the editor as target; the editor uses these to map a choice back to a factor.
    for (int32_t index = 0; index < submenu->getNbEntries(); ++index) {
        auto item = dynamic_cast<CCommandMenuItem*>(submenu->getEntry(index));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getCommandCategory(), "Zoom");
        EXPECT_EQ(item->getCommandName(), item->getTitle());
        EXPECT_EQ(item->getTag(), index);
        EXPECT_EQ(item->getItemTarget(), static_cast<ICommandMenuItemTarget*>(editor.get()));
    }
}

TEST_F(ZoomMenu, OnlyAMouseDownWithTheRightButtonAloneBringsUpAMenu)
{
    ASSERT_TRUE(attach());
    // A right press combined with the left button must not open a menu either.
    MouseEventButtonState rightAndLeft(MouseEventButtonState::Right);
    rightAndLeft.add(MouseEventButtonState::Left);
    window()->mouseDown({180., 80.}, MouseEventButtonState::Left);
    window()->mouseDown({180., 80.}, MouseEventButtonState::Middle);
    window()->mouseDown({180., 80.}, rightAndLeft);
    window()->mouseMove({180., 80.}, MouseEventButtonState::Right);
    window()->mouseUp({180., 80.}, MouseEventButtonState::Right);
    // A left or middle press, a right-button move, a right release and a right press together with
    // left: none of them shows a menu.
    EXPECT_TRUE(window()->getShownMenus().empty());
    EXPECT_TRUE(rightClick({180., 80.}));
    EXPECT_EQ(window()->getShownMenus().size(), 1u);
}

TEST_F(ZoomMenu, ADelegatesEntriesComeFirstAndASeparatorOnlyFollowsEntries)
{
    editor->setDelegate(&delegate);
    ASSERT_TRUE(attach());
    struct Case
    {
        std::optional<Titles> delegateEntries;
        Titles menu;
    };
    // A separator is expected only after a non-empty delegate list; an empty list and no list
    // (nullopt) both give just the zoom submenu.
    const Case cases[] = {
        {Titles{"Alpha", "Beta"}, {"Alpha", "Beta", "-", "UI Zoom>"}},
        {Titles{}, {"UI Zoom>"}},
        {std::nullopt, {"UI Zoom>"}},
    };
    for (const auto& c : cases) {
        delegate.entries = c.delegateEntries;
        EXPECT_TRUE(rightClick({180., 80.}));
        ASSERT_NE(openMenu(), nullptr);
        EXPECT_EQ(describe(*openMenu()), c.menu);
    }
    // The delegate is asked once per click, with the click position, three times in all.
    EXPECT_EQ(delegate.asked, (std::vector<CPoint>(3, CPoint(180., 80.))));
    EXPECT_EQ(delegate.askedBy, editor.get());
}

TEST_F(ZoomMenu, WithoutZoomFactorsOnlyTheDelegatesEntriesShow)
{
    editor->setAllowedZoomFactors({});
    ASSERT_TRUE(attach());
    // With no factors and no delegate nothing is built, and the click is reported as not handled.
    EXPECT_FALSE(rightClick({180., 80.})) << "no delegate, no factors: no menu";
    editor->setDelegate(&delegate);
    delegate.entries = Titles{};
    // A delegate that returns an empty list also leaves the menu unshown.
    EXPECT_FALSE(rightClick({180., 80.})) << "an empty menu is not shown";
    EXPECT_TRUE(window()->getShownMenus().empty());
    delegate.entries = Titles{"Alpha"};
    EXPECT_TRUE(rightClick({180., 80.}));
    EXPECT_EQ(describe(*openMenu()), (Titles{"Alpha"}));
}

TEST_F(ZoomMenu, ChoosingAZoomItemZoomsTheEditorAndMovesTheCheckMark)
{
    auto plugFrame = Steinberg::owned(new RecordingPlugFrame);
    editor->setFrame(plugFrame);
    ASSERT_TRUE(attach());
    rightClick({180., 80.});
    // Item 2 is 150%, so the 200 x 100 template becomes 300 x 150, and the plug frame receives
    // exactly one resize request.
    ASSERT_TRUE(window()->chooseMenuItem(2, zoomSubmenu()));
    EXPECT_EQ(editor->getZoomFactor(), 1.5);
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 300., 150.));
    EXPECT_EQ(plugFrame->requests, (std::vector<ViewRect>{ViewRect(0, 0, 300, 150)}));

    // (280, 140) is only inside the window because it has grown to 300 x 150.
    rightClick({280., 140.});
    EXPECT_EQ(describe(*zoomSubmenu()), (Titles{"50%", "100%", "*150%"}));
    ASSERT_TRUE(window()->chooseMenuItem(2, zoomSubmenu()));
    // Choosing 150% again while it is checked sends no second resize request.
    EXPECT_EQ(plugFrame->requests.size(), 1u) << "the checked item changes nothing";

    // Builds items directly, so tags and categories the menu would never produce can be tried.
    auto item = [this](int32_t tag, const char* category) {
        return makeOwned<CCommandMenuItem>(CCommandMenuItem::Desc("x", tag, editor.get(), category, "x"));
    };
    // Tags 3 and -1 fall outside the three factors: the call is expected to return true but leave
    // the zoom unchanged; the "Edit" category returns false.
    EXPECT_TRUE(editor->onCommandMenuItemSelected(item(3, "Zoom")));
    EXPECT_TRUE(editor->onCommandMenuItemSelected(item(-1, "Zoom")));
    EXPECT_FALSE(editor->onCommandMenuItemSelected(item(0, "Edit")));
    EXPECT_EQ(editor->getZoomFactor(), 1.5) << "tags outside the list and other categories";
    // Tag 0 selects the first factor, 0.5.
    EXPECT_TRUE(editor->onCommandMenuItemSelected(item(0, "Zoom")));
    EXPECT_EQ(editor->getZoomFactor(), 0.5);
}

/** Puts its own zoom items into the menu by swapping in a delegate and emptying the list of
    zoom factors for the length of one right click, as a plug-in's editor may. */
class ZoomItemsEditor : public VST3Editor
{
public:
    using VST3Editor::VST3Editor;

    void onMouseEvent(MouseEvent& event, CFrame* frame) override
    {
        // Only a right mouse-down while factors exist takes the swapping path; every other event
        // goes straight to the base class.
        if (event.type != EventType::MouseDown || !event.buttonState.isRight() || allowedZoomFactors.empty())
            return VST3Editor::onMouseEvent(event, frame);
        // A local delegate whose items use the editor as target, "Zoom" as category and the
        // factor's index as tag, the same data as the stock items, so a choice reaches the
        // editor's zoom command.
        struct ZoomItems : VST3EditorDelegate
        {
            COptionMenu* createContextMenu(const CPoint&, VST3Editor* editor) override
            {
                auto menu = new COptionMenu();
                for (size_t i = 0; i < factors.size(); ++i) {
                    // Factor 0.5 gives "Zoom 50"; the cast truncates the percentage.
                    const std::string title = "Zoom " + std::to_string(static_cast<int>(factors[i] * 100.));
                    menu->addEntry(new CCommandMenuItem(CCommandMenuItem::Desc(
                        title.c_str(), static_cast<int32_t>(i), editor, "Zoom", title.c_str())));
                }
                return menu;
            }
            std::vector<double> factors;
        } items;
        items.factors = allowedZoomFactors;
        // The delegate is swapped in and the factors are cleared, so the base class builds the
        // menu from these items alone, without the stock submenu.
        auto saved = std::exchange(delegate, &items);
        allowedZoomFactors.clear();
        VST3Editor::onMouseEvent(event, frame);
        // Records how many menus were shown before the base call returned; the test expects 0,
        // because the popup is deferred until the dispatch ends.
        menusShownDuringTheCall = OffscreenFrame::of(frame)->getShownMenus().size();
        // The delegate and the factors are restored before the deferred popup, so by the time an
        // item is chosen the editor again sees all three factors.
        delegate = saved;
        allowedZoomFactors = items.factors;
    }

    // Starts at 99, so a test can tell whether the swapping path ran.
    size_t menusShownDuringTheCall{99};
};

TEST_F(ZoomMenu, TheMenuPopsUpOnceTheEditorHasHandledTheClick)
{
    // The raw pointer is kept to read menusShownDuringTheCall; the editor member takes ownership
    // of the object.
    auto swapping = new ZoomItemsEditor(controller, "view", kDescriptionFile);
    editor = Steinberg::owned(swapping);
    editor->setAllowedZoomFactors({0.5, 1., 1.5});
    ASSERT_TRUE(attach());
    EXPECT_TRUE(rightClick({180., 80.}));
    EXPECT_EQ(swapping->menusShownDuringTheCall, 0u);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(describe(*openMenu()), (Titles{"Zoom 50", "Zoom 100", "Zoom 150"}));
    // The saved delegate, null here, is back in place after the click.
    EXPECT_EQ(editor->getDelegate(), nullptr);
    EXPECT_EQ(editor->getAllowedZoomFactors(), (std::vector<double>{0.5, 1., 1.5}));
    ASSERT_TRUE(window()->chooseMenuItem(2));
    // Tag 2 resolves against the restored list, giving 1.5.
    EXPECT_EQ(editor->getZoomFactor(), 1.5) << "the item meets the whole list again";
}

/** The host gives context menus through IComponentHandler3. */
class HostMenus : public ZoomMenu
{
protected:
    // With ContextMenuHandler as the controller's component handler, a right click goes to the
    // host's menu instead of a VSTGUI popup.
    HostMenus() : host(Steinberg::owned(new ContextMenuHandler)) { controller->setComponentHandler(host); }

    // Requires that the host has created at least one menu.
    HostContextMenu& lastHostMenu() { return *host->menus.back(); }

    IPtr<ContextMenuHandler> host;
};

TEST_F(HostMenus, TheZoomItemsJoinTheHostsMenuForTheParameterUnderTheMouse)
{
    auto plugFrame = Steinberg::owned(new RecordingPlugFrame);
    editor->setFrame(plugFrame);
    ASSERT_TRUE(attach());
    EXPECT_TRUE(rightClick({30., 30.}));
    // The host is asked for a menu for the Rate parameter, the one under (30, 30).
    EXPECT_EQ(host->requests, (std::vector<std::optional<Vst::ParamID>>{kRateId}));
    EXPECT_TRUE(window()->getShownMenus().empty()) << "the host pops up its own menu";
    auto& hostMenu = lastHostMenu();
    EXPECT_EQ(hostMenu.popups, (std::vector<std::pair<UCoord, UCoord>>{{30, 30}}));
    // The zoom items are added as a group: a "UI Zoom" start entry, the three factors, and an
    // untitled end entry.
    EXPECT_EQ(hostMenu.titles(), (HostTitles{u"Host item", u"UI Zoom", u"50%", u"100%", u"150%", u""}));
    using Item = Vst::IContextMenu::Item;
    ASSERT_EQ(hostMenu.entries.size(), 6u);
    EXPECT_EQ(hostMenu.entries[1].item.flags, Item::kIsGroupStart);
    EXPECT_EQ(hostMenu.entries[2].item.flags, 0);
    // Entry 3 is "100%", checked because the zoom is 1.
    EXPECT_EQ(hostMenu.entries[3].item.flags, Item::kIsChecked);
    EXPECT_EQ(hostMenu.entries[5].item.flags, Item::kIsGroupEnd);
    // The group's start and end entries have no target, so choosing them does nothing.
    EXPECT_EQ(hostMenu.entries[1].target, nullptr);
    EXPECT_EQ(hostMenu.entries[5].target, nullptr);

    // A choice made in the host's menu zooms just as the stock submenu does, including the resize
    // request.
    EXPECT_TRUE(hostMenu.choose(u"150%"));
    EXPECT_EQ(editor->getZoomFactor(), 1.5);
    EXPECT_EQ(plugFrame->requests, (std::vector<ViewRect>{ViewRect(0, 0, 300, 150)}));
    EXPECT_TRUE(handler->edits.empty());
}

TEST_F(HostMenus, TheParameterFinderNamesBoundControlsAndAsksTheDelegateElsewhere)
{
    ASSERT_TRUE(attach());
    // The editor is queried for IParameterFinder through its IPlugView interface.
    FUnknownPtr<Vst::IParameterFinder> finder(static_cast<IPlugView*>(editor));
    ASSERT_TRUE(finder);
    // Set to 77 first, so the test shows that findParameter writes the id.
    Vst::ParamID found = 77;
    EXPECT_EQ(finder->findParameter(30, 30, found), kResultTrue);
    EXPECT_EQ(found, kRateId);
    // Tag 9 names no parameter, so the knob there gives no result.
    EXPECT_EQ(finder->findParameter(170, 30, found), kResultFalse) << "the knob without a parameter";
    EXPECT_EQ(finder->findParameter(180, 80, found), kResultFalse);

    // Four clicks are expected to produce these requests: no delegate gives none; with
    // foundParameter set to kMixId, (180, 80) gives kMixId; then the Rate knob gives none and the
    // Mix knob gives kMixId.
    rightClick({180., 80.});
    editor->setDelegate(&delegate);
    delegate.foundParameter = kMixId;
    rightClick({180., 80.});
    delegate.privateParameter = kRateId;
    rightClick({30., 30.});
    rightClick({120., 30.});
    EXPECT_EQ(host->requests,
              (std::vector<std::optional<Vst::ParamID>>{std::nullopt, kMixId, std::nullopt, kMixId}));
}

TEST_F(HostMenus, ADelegatesEntriesJoinTheHostsMenuAndTheHostsChoiceReachesThem)
{
    editor->setAllowedZoomFactors({});
    editor->setDelegate(&delegate);
    delegate.entries = Titles{"Gr\xC3\xB6\xC3\x9F"
                              "e \xF0\x9F\x8E\xB8",
                              "-", "Beta"};
    ASSERT_TRUE(attach());
    EXPECT_TRUE(rightClick({180., 80.}));
    auto& hostMenu = lastHostMenu();
    EXPECT_EQ(hostMenu.titles(), (HostTitles{u"Host item", u"Größe \U0001F3B8", u"", u"Beta"}));
    // The delegate's "-" entry becomes a host separator with an empty title.
    EXPECT_EQ(hostMenu.entries[2].item.flags, Vst::IContextMenu::Item::kIsSeparator);
    EXPECT_TRUE(hostMenu.choose(u"Beta"));
    // The choice reaches the delegate's menu as index 2, counting the separator.
    EXPECT_EQ(delegate.lastMenu->getLastResult(), 2);
}

TEST_F(HostMenus, TheHostsMenuShowsEvenWhenTheEditorAddsNothing)
{
    editor->setAllowedZoomFactors({});
    ASSERT_TRUE(attach());
    // The click counts as handled, and the host's menu pops up with its own item even when the
    // editor adds nothing.
    EXPECT_TRUE(rightClick({30., 30.}));
    EXPECT_EQ(lastHostMenu().titles(), (HostTitles{u"Host item"}));
    EXPECT_EQ(lastHostMenu().popups.size(), 1u);
}

} // namespace
} // namespace Zemlo::Testing
