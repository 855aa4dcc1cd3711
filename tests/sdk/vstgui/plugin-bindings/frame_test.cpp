// The frame on the offscreen platform, without an editor: opening, event dispatch with mouse
// observers and post-event functions, zoom, painting, focus, menus and the editor's hooks.
#include "vstgui/lib/cdrawcontext.h"
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/controls/coptionmenu.h"
#include "sorvanesdk/vstgui/lib/platform/offscreen/offscreenframe.h"
#include "sorvanesdk/vstgui/lib/pngfile.h"
#include "vstgui/lib/vstguiinit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;
using Log = std::vector<std::string>;

// Coordinates are truncated to integers, so (15.7, 3.2) prints "15,3".
std::string describe(const CPoint& p)
{
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
}

/** A view that logs the mouse and key events it gets and takes them. */
class LoggingView : public CView
{
public:
    LoggingView(const CRect& size, Log& log, std::string name, bool takesKeys = true)
        : CView(size), log(log), name(std::move(name)), takesKeys(takesKeys)
    {
        // Lets a click give this view the focus, which the key test relies on.
        setWantsFocus(true);
    }

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState&) override
    {
        log.push_back(name + " down " + describe(where));
        return kMouseEventHandled;
    }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState&) override
    {
        log.push_back(name + " up " + describe(where));
        return kMouseEventHandled;
    }
    void onKeyboardEvent(KeyboardEvent& event) override
    {
        log.push_back(name + " key");
        // When takesKeys is false the event stays unconsumed and goes on to the parent, as the
        // "inner key" then "container key" log shows.
        event.consumed = takesKeys;
    }

private:
    Log& log;
    std::string name;
    bool takesKeys;
};

class LoggingContainer : public CViewContainer
{
public:
    LoggingContainer(const CRect& size, Log& log) : CViewContainer(size), log(log) {}
    void onKeyboardEvent(KeyboardEvent& event) override
    {
        log.push_back("container key");
        // The container consumes every key, which ends the chain at it.
        event.consumed = true;
    }

private:
    Log& log;
};

struct LoggingObserver : IMouseObserver
{
    LoggingObserver(Log& log, std::string name) : log(log), name(std::move(name)) {}
    void onMouseEvent(MouseEvent& event, CFrame* frame) override
    {
        // Logs first, then lets the optional hook mark the event consumed.
        log.push_back(name + " sees " + describe(event.mousePosition));
        if (onEvent)
            onEvent(event, *frame);
    }
    Log& log;
    std::string name;
    std::function<void(MouseEvent&, CFrame&)> onEvent;
};

struct RecordingEditor : VSTGUIEditorInterface
{
    // The fixture's -1 makes the frame fall back to CFrame::kDefaultKnobMode.
    int32_t getKnobMode() const override { return knobMode; }
    void beginEdit(int32_t index) override { log.push_back("begin " + std::to_string(index)); }
    void endEdit(int32_t index) override { log.push_back("end " + std::to_string(index)); }
    bool beforeSizeChange(const CRect& newSize, const CRect&) override
    {
        log.push_back("size " + describe(newSize.getBottomRight()));
        // When allowResize is false, setZoom fails and the size stays as it was.
        return allowResize;
    }
    int32_t knobMode{-1};
    bool allowResize{true};
    Log log;
};

struct ViewLog : IViewAddedRemovedObserver
{
    void onViewAdded(CFrame*, CView* view) override
    {
        log.push_back("added " + describe(view->getViewSize().getTopLeft()));
    }
    void onViewRemoved(CFrame*, CView* view) override
    {
        log.push_back("removed " + describe(view->getViewSize().getTopLeft()));
    }
    Log log;
};

/** VSTGUI runs; a 100 x 50 frame with a logging view at (10, 10, 20, 20), open offscreen. */
class OpenFrame : public ::testing::Test
{
protected:
    OpenFrame()
    {
        // VSTGUI is initialised before the frame is made, because a frame only opens while VSTGUI
        // runs.
        VSTGUI::init(nullptr);
        frame = new CFrame(CRect(0., 0., 100., 50.), &editor);
        frame->setBackgroundColor(CColor(0, 0, 0, 255));
        view = new LoggingView(CRect(10., 10., 20., 20.), log, "view");
        frame->addView(view);
    }
    ~OpenFrame() override
    {
        // Null when a test has already closed the frame itself.
        if (frame)
            frame->close();
        VSTGUI::exit();
    }

    // The address of parent stands in for the HWND; the platform accepts only kHWND.
    bool open() { return frame->open(&parent, PlatformType::kHWND); }
    OffscreenFrame* window() const { return OffscreenFrame::of(frame); }

    RecordingEditor editor;
    Log log;
    CFrame* frame;
    LoggingView* view;
    int parent{0};
};

TEST(FrameWindow, OpensOnlyWhileVSTGUIRuns)
{
    auto frame = owned(new CFrame(CRect(0., 0., 10., 10.), nullptr));
    int parent = 0;
    // Without VSTGUI::init, open fails and no platform frame is created.
    EXPECT_FALSE(frame->open(&parent, PlatformType::kHWND));
    EXPECT_EQ(frame->getPlatformFrame(), nullptr);
    EXPECT_FALSE(frame->isAttached());
}

TEST_F(OpenFrame, OpensInAnHWNDParentOnceAndClosesWithItsWindow)
{
    // A null parent and a platform type other than kHWND are both refused.
    EXPECT_FALSE(frame->open(nullptr, PlatformType::kHWND));
    EXPECT_FALSE(frame->open(&parent, PlatformType::kX11EmbedWindowID));
    EXPECT_FALSE(frame->isAttached());

    ASSERT_TRUE(open());
    EXPECT_TRUE(frame->isAttached());
    EXPECT_TRUE(view->isAttached());
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(OffscreenFrame::forParent(&parent), window());
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 100., 50.));
    EXPECT_FALSE(open()) << "a frame opens once";

    // The extra reference keeps the frame alive so its state can be checked after close, which
    // detaches it, removes its views and drops the creator's reference, leaving 1.
    SharedPointer<CFrame> stillHeld(frame);
    std::exchange(frame, nullptr)->close();
    EXPECT_EQ(OffscreenFrame::forParent(&parent), nullptr);
    EXPECT_EQ(stillHeld->getPlatformFrame(), nullptr);
    EXPECT_EQ(stillHeld->getNbViews(), 0u);
    EXPECT_FALSE(stillHeld->isAttached());
    EXPECT_EQ(stillHeld->getNbReference(), 1) << "close drops the maker's reference";
}

TEST_F(OpenFrame, MouseObserversSeeEventsFirstInOrderAndOneThatConsumesKeepsThemFromTheViews)
{
    ASSERT_TRUE(open());
    LoggingObserver first(log, "first"), second(log, "second");
    second.onEvent = [](MouseEvent& event, CFrame&) { event.consumed = event.buttonState.isRight(); };
    // first is registered twice, but the log shows it once per event, so repeats are ignored and
    // registration order holds.
    frame->registerMouseObserver(&first);
    frame->registerMouseObserver(&second);
    frame->registerMouseObserver(&first);

    EXPECT_TRUE(window()->mouseDown({15., 15.}, MouseEventButtonState::Left));
    EXPECT_TRUE(window()->mouseUp({16., 16.}, MouseEventButtonState::Left));
    // second consumes the right press, so the view never receives it.
    EXPECT_TRUE(window()->mouseDown({15., 15.}, MouseEventButtonState::Right));
    EXPECT_EQ(log,
              (Log{"first sees 15,15", "second sees 15,15", "view down 15,15", "first sees 16,16",
                   "second sees 16,16", "view up 16,16", "first sees 15,15", "second sees 15,15"}));

    log.clear();
    frame->unregisterMouseObserver(&second);
    EXPECT_TRUE(window()->mouseDown({15., 15.}, MouseEventButtonState::Right));
    EXPECT_EQ(log, (Log{"first sees 15,15", "view down 15,15"}));
}

TEST_F(OpenFrame, FunctionsQueuedDuringADispatchRunInOrderOnceItIsOver)
{
    ASSERT_TRUE(open());
    // Outside a dispatch the call returns false and the function never runs.
    EXPECT_FALSE(frame->doAfterEventProcessing([&] { log.push_back("ran outside"); }));
    EXPECT_TRUE(log.empty()) << "outside a dispatch nothing is queued or run";

    LoggingObserver observer(log, "observer");
    observer.onEvent = [&](MouseEvent&, CFrame& eventFrame) {
        EXPECT_TRUE(eventFrame.inEventProcessing());
        EXPECT_TRUE(eventFrame.doAfterEventProcessing([&] { log.push_back("first queued"); }));
        EXPECT_TRUE(eventFrame.doAfterEventProcessing([&] { log.push_back("second queued"); }));
    };
    frame->registerMouseObserver(&observer);
    window()->mouseDown({15., 15.}, MouseEventButtonState::Left);
    // The queued functions run after the view has handled the press, in the order they were
    // queued.
    EXPECT_EQ(log, (Log{"observer sees 15,15", "view down 15,15", "first queued", "second queued"}));
    EXPECT_FALSE(frame->inEventProcessing());
}

TEST_F(OpenFrame, ZoomScalesTheWindowTheDrawingAndTheEventPositions)
{
    auto box = new CViewContainer(CRect(30., 10., 40., 20.));
    box->setBackgroundColor(CColor(255, 0, 0, 255));
    frame->addView(box);
    ASSERT_TRUE(open());

    // Zoom 2 turns the 100 x 50 frame into 200 x 100, and the editor's beforeSizeChange sees the
    // new bottom-right corner.
    ASSERT_TRUE(frame->setZoom(2.));
    EXPECT_EQ(frame->getZoom(), 2.);
    EXPECT_EQ(frame->getViewSize(), CRect(0., 0., 200., 100.));
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 200., 100.));
    EXPECT_EQ(editor.log, (Log{"size 200,100"}));

    // Window (30, 30) divided by the zoom gives frame (15, 15), inside the view.
    window()->mouseDown({30., 30.}, MouseEventButtonState::Left);
    EXPECT_EQ(log, (Log{"view down 15,15"}));

    window()->paint();
    const auto& pixels = window()->getPixels();
    ASSERT_EQ(pixels.getWidth(), 200);
    // The box (30, 10, 40, 20) scales to (60, 20, 80, 40), so (61, 21) and (79, 39) are red and
    // (81, 41) is background.
    EXPECT_EQ(pixels.getPixel(61, 21), CColor(255, 0, 0, 255));
    EXPECT_EQ(pixels.getPixel(79, 39), CColor(255, 0, 0, 255));
    EXPECT_EQ(pixels.getPixel(81, 41), CColor(0, 0, 0, 255));

    // Zero, negative and NaN factors are refused.
    EXPECT_FALSE(frame->setZoom(0.));
    EXPECT_FALSE(frame->setZoom(-1.));
    EXPECT_FALSE(frame->setZoom(std::nan("")));
    editor.allowResize = false;
    EXPECT_FALSE(frame->setZoom(1.)) << "the editor refused the window size";
    EXPECT_EQ(frame->getZoom(), 2.);
    EXPECT_EQ(frame->getViewSize(), CRect(0., 0., 200., 100.));
}

TEST_F(OpenFrame, InvalidAreasReachTheWindowWhichPaintsThemAndWritesSnapshots)
{
    ASSERT_TRUE(open());
    // A newly opened window is entirely invalid.
    EXPECT_EQ(window()->getInvalidRect(), CRect(0., 0., 100., 50.)) << "a new window is painted whole";
    window()->paint();
    EXPECT_TRUE(window()->getInvalidRect().isEmpty());

    frame->setZoom(2.);
    window()->paint();
    frame->clearInvalidRect();
    view->invalid();
    // At zoom 2 the view's (10, 10, 20, 20) is invalidated as (20, 20, 40, 40).
    EXPECT_EQ(window()->getInvalidRect(), CRect(20., 20., 40., 40.));
    EXPECT_EQ(frame->getInvalidRect(), CRect(20., 20., 40., 40.));

    frame->setBackgroundColor(CColor(0, 0, 255, 255));
    // The process id in the file name keeps parallel test runs from writing the same file.
    const std::string path
        = (std::filesystem::temp_directory_path() / ("sorvane-snapshot-" + std::to_string(getpid()) + ".png"))
              .string();
    ASSERT_TRUE(window()->writeSnapshot(path));
    auto image = readPNG(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 200);
    EXPECT_EQ(image->getHeight(), 100);
    EXPECT_EQ(image->getPixel(199, 99), CColor(0, 0, 255, 255));
    // Writing a snapshot paints the pending area, so nothing is left invalid.
    EXPECT_TRUE(window()->getInvalidRect().isEmpty());
}

TEST_F(OpenFrame, KeysGoToTheViewFocusedByAClickThenToItsParents)
{
    auto group = new LoggingContainer(CRect(50., 0., 100., 50.), log);
    auto inner = new LoggingView(CRect(5., 5., 15., 15.), log, "inner", false);
    group->addView(inner);
    frame->addView(group);
    ASSERT_TRUE(open());

    EXPECT_FALSE(window()->keyDown(VirtualKey::Up)) << "no view has the focus yet";
    window()->mouseDown({12., 12.}, MouseEventButtonState::Left);
    EXPECT_EQ(frame->getFocusView(), view);
    EXPECT_TRUE(window()->keyDown(VirtualKey::Up));
    // (60, 10) lies in the group at x 50, which is (10, 10) in group coordinates, inside inner at
    // (5, 5, 15, 15).
    window()->mouseDown({60., 10.}, MouseEventButtonState::Left);
    EXPECT_EQ(frame->getFocusView(), inner);
    EXPECT_TRUE(window()->keyUp(VirtualKey::Up));
    EXPECT_EQ(log, (Log{"view down 12,12", "view key", "inner down 10,10", "inner key", "container key"}));

    group->removeView(inner);
    EXPECT_EQ(frame->getFocusView(), nullptr) << "a view that leaves the tree loses the focus";
}

TEST_F(OpenFrame, AMenuShowsUntilAChoiceReachesItsItemOrItIsDismissed)
{
    ASSERT_TRUE(open());
    // The target records the title of each item chosen and reports it as handled.
    struct Target : CommandMenuItemTargetAdapter, CBaseObject
    {
        bool onCommandMenuItemSelected(CCommandMenuItem* item) override
        {
            chosen.push_back(item->getTitle().getString());
            return true;
        }
        Log chosen;
    };
    auto target = makeOwned<Target>();
    auto menu = makeOwned<COptionMenu>();
    menu->addEntry(new CCommandMenuItem(CCommandMenuItem::Desc("One", target)));
    menu->addSeparator();
    auto submenu = makeOwned<COptionMenu>();
    submenu->addEntry(new CCommandMenuItem(CCommandMenuItem::Desc("Deep", target)));
    menu->addEntry(submenu, "More");

    Log done;
    auto recordDone = [&](COptionMenu* closed) { done.push_back(closed == menu ? "menu" : "other"); };
    EXPECT_FALSE(window()->chooseMenuItem(0)) << "no menu shows";
    ASSERT_TRUE(menu->popup(frame, CPoint(7., 8.), recordDone));
    EXPECT_EQ(window()->getOpenMenu(), menu);
    ASSERT_EQ(window()->getShownMenus().size(), 1u);
    EXPECT_EQ(window()->getShownMenus()[0].where, CPoint(7., 8.));

    // The separator is index 1 and index 2 is the "More" submenu entry; neither can be chosen, and
    // the menu stays open.
    EXPECT_FALSE(window()->chooseMenuItem(1)) << "a separator";
    EXPECT_FALSE(window()->chooseMenuItem(2)) << "the item of a submenu";
    EXPECT_EQ(window()->getOpenMenu(), menu);
    // Choosing inside the submenu closes the whole menu, and the callback receives the top-level
    // menu.
    EXPECT_TRUE(window()->chooseMenuItem(0, submenu));
    EXPECT_EQ(window()->getOpenMenu(), nullptr);
    EXPECT_EQ(target->chosen, (Log{"Deep"}));
    EXPECT_EQ(done, (Log{"menu"}));

    // Popping up other dismisses menu first, firing its callback; dismissMenu then fires other's
    // callback, and getShownMenus keeps all three popups.
    menu->popup(frame, CPoint(1., 1.), recordDone);
    auto other = makeOwned<COptionMenu>();
    other->popup(frame, CPoint(2., 2.), recordDone);
    EXPECT_EQ(done, (Log{"menu", "menu"})) << "a new popup dismisses the menu that shows";
    window()->dismissMenu();
    EXPECT_EQ(done, (Log{"menu", "menu", "other"}));
    EXPECT_EQ(window()->getShownMenus().size(), 3u);
    EXPECT_EQ(target->chosen, (Log{"Deep"}));
}

TEST_F(OpenFrame, AsksItsEditorForTheKnobModeAndTellsItOfEditGestures)
{
    // The default is a static shared by every frame, so it is saved and restored around the check.
    const int32_t savedDefault = CFrame::kDefaultKnobMode;
    CFrame::kDefaultKnobMode = kLinearMode;
    EXPECT_EQ(frame->getKnobMode(), kLinearMode) << "the editor answers -1";
    editor.knobMode = kRelativCircularMode;
    EXPECT_EQ(frame->getKnobMode(), kRelativCircularMode);
    CFrame::kDefaultKnobMode = savedDefault;

    auto control = new CControl(CRect(60., 0., 70., 10.), nullptr, 42);
    frame->addView(control);
    ASSERT_TRUE(open());
    // Nested begin and end calls reach the editor once each, at the outermost level.
    control->beginEdit();
    control->beginEdit();
    control->endEdit();
    control->endEdit();
    EXPECT_EQ(editor.log, (Log{"begin 42", "end 42"}));
}

TEST_F(OpenFrame, TellsItsObserverOfViewsEnteringAndLeavingTheOpenTree)
{
    ViewLog views;
    frame->setViewAddedRemovedObserver(&views);
    ASSERT_TRUE(open());
    // Opening the frame reports the views that were already added.
    EXPECT_EQ(views.log, (Log{"added 10,10"}));

    auto group = new CViewContainer(CRect(50., 0., 100., 50.));
    group->addView(new CView(CRect(1., 2., 3., 4.)));
    frame->addView(group);
    frame->removeView(view);
    // A container is reported before its child, and removing the logging view is reported as well.
    EXPECT_EQ(views.log, (Log{"added 10,10", "added 50,0", "added 1,2", "removed 10,10"}));

    views.log.clear();
    std::exchange(frame, nullptr)->close();
    // Closing reports the child before its container; the view removed earlier is not reported
    // again.
    EXPECT_EQ(views.log, (Log{"removed 1,2", "removed 50,0"}));
}

} // namespace
} // namespace Zemlo::Testing
