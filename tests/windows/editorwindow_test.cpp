// The editor in a real window, as a Windows host shows it: the built module's view attached as
// "HWND" to a host's top-level window, driven by the window messages that the system sends for
// the mouse, the wheel and the keys, its right-click menu worked from the keyboard, and the
// window's pixels on the screen compared with the editor's snapshot from the Linux build.
#include "hostwindow.h"
#include "plugincontroller.h"
#include "popupmenuwatcher.h"
#include "screenshot.h"

#include "hosting/moduleloader.h"
#include "plugin/identifiers.h"
#include "pluginterfaces/gui/iplugview.h"

#include "artwork/layout.h" // the editor panel's layout, from which the artwork is drawn

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using Hosting::ModuleLoader;

/** The template's size and the Speed knob's centre, in template coordinates, where the artwork
    lays them out. */
constexpr double kTemplateWidth = Artwork::Layout::kPanelWidth;
constexpr double kTemplateHeight = Artwork::Layout::kPanelHeight;
constexpr double kKnobX = Artwork::Layout::kSpeedKnobCentre.x;
constexpr double kKnobY = Artwork::Layout::kSpeedKnobCentre.y;
/** An empty spot of the panel, in template coordinates. */
constexpr double kPanelX = 330.;
constexpr double kPanelY = 270.;
constexpr Vst::ParamValue kPosition = 1. / 64.;

const std::string kLinuxSnapshot = SORVANE_EDITOR_REFERENCE "/editor-75.png";

/** Width and height. */
using Size = std::pair<long, long>;

Size clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

Size zoomedTemplate(double zoom)
{
    return {std::lround(kTemplateWidth * zoom), std::lround(kTemplateHeight * zoom)};
}

std::string className(HWND window)
{
    char name[64]{};
    GetClassNameA(window, name, 64);
    return name;
}

class EditorInAWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        ASSERT_TRUE(hostWindow.isOpen());
        controller = std::make_unique<PluginController>(*module.factory(), handler);
        ASSERT_TRUE(controller->get());
        view = owned(controller->get()->createView(Vst::ViewType::kEditor));
        ASSERT_TRUE(view);
        view->setFrame(plugFrame);
        // A host sizes its window to the view before it attaches the view.
        ViewRect size;
        ASSERT_EQ(view->getSize(&size), kResultOk);
        hostWindow.resize(size.getWidth(), size.getHeight());
        ASSERT_EQ(view->attached(hostWindow.handle(), kPlatformTypeHWND), kResultOk);
        editorWindow = GetWindow(hostWindow.handle(), GW_CHILD);
        ASSERT_TRUE(editorWindow);
        HostWindow::processMessages();
    }

    void TearDown() override
    {
        if (!view)
            return;
        view->removed();
        view->setFrame(nullptr);
        view = nullptr;
        HostWindow::processMessages();
    }

    /** A point of the template in the editor window's coordinates, at the window's zoom. */
    POINT at(double x, double y) const
    {
        const double zoom = clientSize(editorWindow).first / kTemplateWidth;
        return {std::lround(x * zoom), std::lround(y * zoom)};
    }

    void send(UINT message, WPARAM wParam, POINT where)
    {
        SendMessageW(editorWindow, message, wParam, MAKELPARAM(where.x, where.y));
    }

    /** A right click; a menu that it opens is answered while the button-down message runs. */
    void rightClick(POINT where)
    {
        send(WM_RBUTTONDOWN, MK_RBUTTON, where);
        send(WM_RBUTTONUP, 0, where);
        HostWindow::processMessages();
    }

    void leftClick(POINT where)
    {
        send(WM_LBUTTONDOWN, MK_LBUTTON, where);
        send(WM_LBUTTONUP, 0, where);
    }

    /** The wheel turned by notches (away from the user when positive) with the pointer at where;
        the system gives the position in screen coordinates. */
    void wheel(POINT where, int notches, WPARAM keys = 0)
    {
        ClientToScreen(editorWindow, &where);
        SendMessageW(editorWindow, WM_MOUSEWHEEL, MAKEWPARAM(keys, notches * WHEEL_DELTA),
                     MAKELPARAM(where.x, where.y));
    }

    /** What the screen shows of the editor once it has painted what waits. */
    VSTGUI::PixelBuffer screenshot()
    {
        UpdateWindow(editorWindow);
        HostWindow::processMessages();
        return captureWindow(editorWindow);
    }

    Vst::ParamValue speed() const { return controller->get()->getParamNormalized(kSpeedId); }

    ModuleLoader module{SORVANE_BUNDLE};
    HostWindow hostWindow;
    IPtr<RecordingComponentHandler> handler = owned(new RecordingComponentHandler);
    IPtr<WindowPlugFrame> plugFrame = owned(new WindowPlugFrame(hostWindow));
    std::unique_ptr<PluginController> controller;
    IPtr<IPlugView> view;
    HWND editorWindow{nullptr};
    PopupMenuWatcher menus;
};

TEST_F(EditorInAWindow, OpensAsAChildOfTheHostsWindowAndLooksAsOnLinux)
{
    EXPECT_EQ(className(editorWindow), "VSTGUIWindow");
    EXPECT_EQ(GetParent(editorWindow), hostWindow.handle());
    EXPECT_TRUE(GetWindowLongW(editorWindow, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(editorWindow));
    EXPECT_EQ(clientSize(editorWindow), zoomedTemplate(0.75));

    EXPECT_TRUE(looksLike(screenshot(), SORVANE_SCREENSHOTS "/window-75.png", kLinuxSnapshot));
}

TEST_F(EditorInAWindow, ARightClickShowsTheZoomItemsAndTheChosenOneResizesTheWindow)
{
    menus.answerNextMenuWith(3);
    rightClick(at(kPanelX, kPanelY));
    ASSERT_EQ(menus.shownMenus().size(), 1u);
    const auto& items = menus.shownMenus()[0];
    ASSERT_EQ(items.size(), 4u);
    const char* titles[] = {"UI Zoom 50%", "UI Zoom 75%", "UI Zoom 100%", "UI Zoom 125%"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].title, titles[i]);
        EXPECT_EQ(items[i].checked, i == 1) << titles[i];
        EXPECT_FALSE(items[i].separator || items[i].grayed || items[i].submenu) << titles[i];
    }

    EXPECT_EQ(clientSize(editorWindow), zoomedTemplate(1.25));
    EXPECT_EQ(clientSize(hostWindow.handle()), zoomedTemplate(1.25)) << "the host was asked";
    ASSERT_FALSE(plugFrame->requests.empty());
    EXPECT_EQ(plugFrame->requests.back().getWidth(), zoomedTemplate(1.25).first);
    EXPECT_EQ(plugFrame->requests.back().getHeight(), zoomedTemplate(1.25).second);
    EXPECT_EQ(screenshot().getWidth(), zoomedTemplate(1.25).first);

    // Back to 75 %, whose item no longer carries the mark: the window repaints at its old size.
    menus.answerNextMenuWith(1);
    rightClick(at(kPanelX, kPanelY));
    ASSERT_EQ(menus.shownMenus().size(), 2u);
    EXPECT_TRUE(menus.shownMenus()[1][3].checked);
    EXPECT_FALSE(menus.shownMenus()[1][1].checked);
    EXPECT_EQ(clientSize(editorWindow), zoomedTemplate(0.75));
    EXPECT_TRUE(looksLike(screenshot(), SORVANE_SCREENSHOTS "/window-75-again.png", kLinuxSnapshot));
}

TEST_F(EditorInAWindow, ADismissedMenuAndOtherClicksLeaveTheZoomAlone)
{
    rightClick(at(kPanelX, kPanelY)); // dismissed with Escape
    EXPECT_EQ(menus.shownMenus().size(), 1u);
    leftClick(at(kPanelX, kPanelY));
    send(WM_MBUTTONDOWN, MK_MBUTTON, at(kPanelX, kPanelY));
    send(WM_MBUTTONUP, 0, at(kPanelX, kPanelY));
    send(WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON, at(kPanelX, kPanelY));
    send(WM_RBUTTONUP, MK_LBUTTON, at(kPanelX, kPanelY));
    HostWindow::processMessages();
    EXPECT_EQ(menus.shownMenus().size(), 1u) << "only a right click with no other button opens the menu";
    EXPECT_EQ(clientSize(editorWindow), zoomedTemplate(0.75));
    EXPECT_TRUE(plugFrame->requests.empty());
}

TEST_F(EditorInAWindow, RectanglesNoWindowCanHaveAreRefusedAndTheZoomStillAsksTheHost)
{
    constexpr int32 kMax = std::numeric_limits<int32>::max();
    constexpr int32 kMin = std::numeric_limits<int32>::min();
    const auto [width, height] = zoomedTemplate(0.75);
    for (ViewRect bad : {ViewRect(0, 0, kMax, kMax), ViewRect(kMin, kMin, kMax, kMax), ViewRect(0, 0, 0, 0),
                         ViewRect(0, 0, -width, -height), ViewRect(width, height, 0, 0)}) {
        EXPECT_EQ(view->onSize(&bad), kInvalidArgument) << bad;
        EXPECT_EQ(clientSize(editorWindow), zoomedTemplate(0.75)) << bad;
    }
    ViewRect another(0, 0, width + 1, height + 1);
    EXPECT_EQ(view->onSize(&another), kResultTrue) << "answered as a view of fixed size";
    EXPECT_EQ(clientSize(editorWindow), zoomedTemplate(0.75));

    menus.answerNextMenuWith(2);
    rightClick(at(kPanelX, kPanelY));
    EXPECT_EQ(clientSize(editorWindow), zoomedTemplate(1.));
    ASSERT_EQ(plugFrame->requests.size(), 1u);
    EXPECT_EQ(plugFrame->requests[0].getWidth(), zoomedTemplate(1.).first);
    EXPECT_EQ(plugFrame->requests[0].getHeight(), zoomedTemplate(1.).second);
}

// The window's idle timer takes over a change that the host made on another thread.
TEST_F(EditorInAWindow, AMeterSetOnAnotherThreadLightsAtTheWindowsNextIdleTick)
{
    const POINT topSegment = at(31., 100.);
    const VSTGUI::CColor unlit = screenshot().getPixel(topSegment.x, topSegment.y);
    std::thread([this] { controller->get()->setParamNormalized(kInputMeterId, 1.); }).join();
    VSTGUI::CColor shown = unlit;
    // Up to five seconds: a busy machine may hold the timer back, and the loop ends at the first lit picture.
    for (int tick = 0; tick < 500 && shown == unlit; ++tick) {
        Sleep(10);
        shown = screenshot().getPixel(topSegment.x, topSegment.y);
    }
    EXPECT_EQ(shown, VSTGUI::CColor(255, 0, 0, 255)) << "the top segment lit red";
}

// At 100 % the window's whole pixels are the template's points, and a drag gives exactly the edits
// that the same drag gives in the offscreen window of the Linux editor tests: the knob follows the
// pointed angle from 9 o'clock over 12 to 3 o'clock, and each move reports the pointed value, then
// the nearest multiple of four positions.
TEST_F(EditorInAWindow, AMouseDragAtFullSizeTurnsTheKnobAsOnLinux)
{
    menus.answerNextMenuWith(2);
    rightClick(at(kPanelX, kPanelY));
    ASSERT_EQ(clientSize(editorWindow), zoomedTemplate(1.));

    send(WM_LBUTTONDOWN, MK_LBUTTON, at(kKnobX - 30., kKnobY));
    send(WM_MOUSEMOVE, MK_LBUTTON, at(kKnobX, kKnobY - 30.));
    send(WM_MOUSEMOVE, MK_LBUTTON, at(kKnobX + 30., kKnobY));
    send(WM_LBUTTONUP, 0, at(kKnobX + 30., kKnobY));
    const Vst::ParamValue performed[] = {1. / 6., 12 * kPosition, 0.5, 5. / 6., 52 * kPosition};
    ASSERT_EQ(handler->edits.size(), 7u);
    EXPECT_EQ(handler->edits.front().kind, Edit::kBegin);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(handler->edits[i + 1].kind, Edit::kPerform) << i;
        EXPECT_NEAR(handler->edits[i + 1].value, performed[i], 1e-6) << i;
    }
    EXPECT_EQ(handler->edits.back().kind, Edit::kEnd);
    for (const auto& edit : handler->edits)
        EXPECT_EQ(edit.id, kSpeedId);
    EXPECT_EQ(speed(), 52 * kPosition);
}

TEST_F(EditorInAWindow, TheWheelAndTheArrowKeysStepTheKnob)
{
    // A click at 12 o'clock gives the knob the keyboard focus and leaves it at the middle.
    leftClick(at(kKnobX, kKnobY - 30.));
    EXPECT_EQ(GetFocus(), editorWindow);
    EXPECT_EQ(speed(), 32 * kPosition);

    wheel(at(kKnobX, kKnobY), 1);
    EXPECT_EQ(speed(), 36 * kPosition);
    wheel(at(kKnobX, kKnobY), -1, MK_SHIFT);
    EXPECT_EQ(speed(), 35 * kPosition) << "one position with shift";
    SendMessageW(editorWindow, WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(speed(), 40 * kPosition) << "from 35 a coarse step starts at the nearest multiple of four";
    SendMessageW(editorWindow, WM_KEYUP, VK_UP, 1 | (1u << 30) | (1u << 31));
    SendMessageW(editorWindow, WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(speed(), 36 * kPosition);
}

} // namespace
} // namespace Zemlo::Testing
