// The editor's right-click menu: the four zoom items, the check mark, zooming the window through
// the host, and the host's own context menu.
#include "describemenu.h"
#include "menudelegate.h"
#include "openeditor.h"

#include "plugin/identifiers.h"

#include "vstgui/lib/controls/coptionmenu.h"

#include <optional>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using VSTGUI::COptionMenu;
using VSTGUI::CPoint;
using VSTGUI::MouseEventButtonState;
using Titles = std::vector<std::string>;

// The editor's allowed factors must still equal this list after every click. The titles are the
// menu as it reads at zoom 0.75, the zoom these tests start from.
const std::vector<double> kZoomFactors{0.5, 0.75, 1.0, 1.25};
const Titles kZoomItemsAt75{"UI Zoom 50%", "*UI Zoom 75%", "UI Zoom 100%", "UI Zoom 125%"};

class ZoomMenu : public OpenEditor
{
protected:
    // The result is whether the window consumed the press; where is mapped to a window point
    // through at.
    bool rightClick(const CPoint& where)
    {
        return window().mouseDown(at(where), MouseEventButtonState::Right);
    }
    COptionMenu* openMenu() { return window().getOpenMenu(); }

    /** The editor is as it was before the click: no delegate, the same factors in order. */
    void expectNoTraceOfTheClick()
    {
        EXPECT_EQ(editor().getDelegate(), nullptr);
        EXPECT_EQ(editor().getAllowedZoomFactors(), kZoomFactors);
    }
};

TEST_F(ZoomMenu, ARightClickListsTheFourZoomFactorsWithTheCurrentOneChecked)
{
    // The knob centre is included because a control under the mouse must not take the right click
    // away from the menu.
    for (const CPoint& where : {kBarePanel, kSpeedKnobCentre}) {
        EXPECT_TRUE(rightClick(where)) << "a menu shown consumes the click";
        ASSERT_NE(openMenu(), nullptr);
        EXPECT_EQ(describe(*openMenu()), kZoomItemsAt75);
        expectNoTraceOfTheClick();
        // Dismissing closes the menu, so the next iteration's click opens a fresh one.
        window().dismissMenu();
    }
    EXPECT_TRUE(edits().empty()) << "the knob under the mouse never saw the click";
}

TEST_F(ZoomMenu, ChoosingAnItemZoomsTheWindowThroughTheHostAndMovesTheMark)
{
    rightClick(kBarePanel);
    // Index 3 is "UI Zoom 125%".
    ASSERT_TRUE(window().chooseMenuItem(3));
    expectNoTraceOfTheClick();
    EXPECT_EQ(editor().getZoomFactor(), 1.25);
    EXPECT_EQ(window().getSize(), windowRectAt(1.25)) << "the window at 75 % enlarged by 125/75";
    // Exactly one resize request goes to the plug frame. It grants the request and calls onSize,
    // so the view's own size must match the requested one.
    ASSERT_EQ(host.plugFrame->requests.size(), 1u);
    EXPECT_EQ(host.plugFrame->requests[0].getWidth(), viewRectAt(1.25).getWidth());
    EXPECT_EQ(host.plugFrame->requests[0].getHeight(), viewRectAt(1.25).getHeight());
    ViewRect size;
    host.view->getSize(&size);
    EXPECT_EQ(size.getWidth(), viewRectAt(1.25).getWidth());
    EXPECT_EQ(size.getHeight(), viewRectAt(1.25).getHeight());

    rightClick(kBarePanel);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(describe(*openMenu()), (Titles{"UI Zoom 50%", "UI Zoom 75%", "UI Zoom 100%", "*UI Zoom 125%"}));
    // Choosing the already-marked item must not send a second resize request.
    ASSERT_TRUE(window().chooseMenuItem(3));
    EXPECT_EQ(editor().getZoomFactor(), 1.25);
    EXPECT_EQ(window().getSize(), windowRectAt(1.25));
    EXPECT_EQ(host.plugFrame->requests.size(), 1u) << "the marked item changes nothing";

    rightClick(kBarePanel);
    // Index 0 zooms down to 50%, which makes the second request.
    ASSERT_TRUE(window().chooseMenuItem(0));
    EXPECT_EQ(editor().getZoomFactor(), 0.5);
    EXPECT_EQ(window().getSize(), windowRectAt(0.5));
    EXPECT_EQ(host.plugFrame->requests.size(), 2u);
    expectNoTraceOfTheClick();
}

TEST_F(ZoomMenu, OnlyAPressOfTheRightButtonAloneOpensAMenu)
{
    // Right together with left is not a press of the right button alone.
    MouseEventButtonState rightAndLeft(MouseEventButtonState::Right);
    rightAndLeft.add(MouseEventButtonState::Left);
    const CPoint where = at(kBarePanel);
    // Left press and release, middle, right-with-left, a move and a release: none of these may
    // open a menu.
    window().mouseDown(where, MouseEventButtonState::Left);
    window().mouseUp(where, MouseEventButtonState::Left);
    window().mouseDown(where, MouseEventButtonState::Middle);
    window().mouseDown(where, rightAndLeft);
    window().mouseMove(where, MouseEventButtonState::Right);
    window().mouseUp(where, MouseEventButtonState::Right);
    EXPECT_TRUE(window().getShownMenus().empty());
    expectNoTraceOfTheClick();

    // A plain right click afterwards still opens exactly one menu, so the earlier events left
    // nothing blocking it.
    rightClick(kBarePanel);
    EXPECT_EQ(window().getShownMenus().size(), 1u);
}

// A plug-in that gives the editor a delegate of its own: its entries come first, and the delegate
// is the editor's again before the menu shows, so that a zoom reaches it.
TEST_F(ZoomMenu, ADelegatesEntriesComeBeforeTheZoomItemsAndTheDelegateHearsTheZoom)
{
    MenuDelegate delegate;
    delegate.entries = Titles{"Preset A", "Preset B"};
    editor().setDelegate(&delegate);

    EXPECT_TRUE(rightClick(kBarePanel));
    ASSERT_NE(openMenu(), nullptr);
    Titles expected{"Preset A", "Preset B", "-"};
    expected.insert(expected.end(), kZoomItemsAt75.begin(), kZoomItemsAt75.end());
    EXPECT_EQ(describe(*openMenu()), expected);
    EXPECT_EQ(delegate.asked.size(), 1u);
    EXPECT_EQ(editor().getDelegate(), &delegate) << "put back before the menu shows";
    EXPECT_EQ(editor().getAllowedZoomFactors(), kZoomFactors);

    // The menu reads Preset A (0), Preset B (1), separator (2), 50% (3), 75% (4), 100% (5).
    ASSERT_TRUE(window().chooseMenuItem(5)) << "UI Zoom 100%";
    EXPECT_EQ(editor().getZoomFactor(), 1.0);
    // The delegate hears the zoom change once, with the new factor.
    EXPECT_EQ(delegate.zoomChanges, std::vector<double>{1.0});
    EXPECT_EQ(editor().getDelegate(), &delegate);
    // The delegate is a local, so the editor must not keep its address once the test ends.
    editor().setDelegate(nullptr);
}

/** A host whose component handler gives context menus (IComponentHandler3). */
class HostMenuEditor : public OpenEditor
{
protected:
    // The fixture installs a handler that gives context menus. menuHost relies on this handler
    // type for its static_cast.
    HostMenuEditor() : OpenEditor(owned(new ContextMenuHandler)) {}

    ContextMenuHandler& menuHost() { return static_cast<ContextMenuHandler&>(*host.handler); }
    bool rightClick(const CPoint& where)
    {
        return window().mouseDown(at(where), MouseEventButtonState::Right);
    }
};

TEST_F(HostMenuEditor, TheZoomItemsJoinTheHostsMenuAndChoosingOneZooms)
{
    // The menu goes to the host. The host's own item comes first, then the zoom items, with no
    // separator.
    EXPECT_TRUE(rightClick(kBarePanel));
    ASSERT_EQ(menuHost().menus.size(), 1u);
    HostContextMenu& hostMenu = *menuHost().menus[0];
    Titles expected{"Host item"};
    expected.insert(expected.end(), kZoomItemsAt75.begin(), kZoomItemsAt75.end());
    EXPECT_EQ(hostMenu.describe(), expected);
    EXPECT_EQ(hostMenu.popups.size(), 1u);
    EXPECT_TRUE(window().getShownMenus().empty()) << "the host shows the menu, not the editor";

    // choose runs the target of the item with this title, passing the item's tag.
    ASSERT_TRUE(hostMenu.choose(u"UI Zoom 100%"));
    EXPECT_EQ(editor().getZoomFactor(), 1.0);
    EXPECT_EQ(window().getSize(), windowRectAt(1.0));
    ASSERT_EQ(host.plugFrame->requests.size(), 1u);
    EXPECT_EQ(host.plugFrame->requests[0].getWidth(), viewRectAt(1.0).getWidth());
    EXPECT_EQ(editor().getDelegate(), nullptr);
    EXPECT_EQ(editor().getAllowedZoomFactors(), kZoomFactors);
}

TEST_F(HostMenuEditor, TheHostIsToldOfTheParameterUnderTheMouse)
{
    // The knob asks for kSpeedId and the bare panel for no parameter, in click order. Neither
    // click edits anything.
    rightClick(kSpeedKnobCentre);
    rightClick(kBarePanel);
    EXPECT_EQ(menuHost().requests,
              (std::vector<std::optional<Vst::ParamID>>{Vst::ParamID{kSpeedId}, std::nullopt}));
    EXPECT_TRUE(edits().empty());
}

} // namespace
} // namespace Zemlo::Testing
