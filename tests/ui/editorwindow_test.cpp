// The editor window as the host sees it: its size and picture at each zoom, its refusal of free
// resizing, and the view names the controller answers.
#include "openeditor.h"
#include "referenceimage.h"

#include "vstgui/lib/controls/coptionmenu.h"

#include <limits>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;

// The rectangle is filled by IPlugView::getSize and returned whatever result that call gives.
ViewRect hostSize(IPlugView& view)
{
    ViewRect size;
    view.getSize(&size);
    return size;
}

using EditorWindow = OpenEditor;

TEST_F(EditorWindow, OpensAtThreeQuartersOfTheTemplatesSizeAndLooksAsItShould)
{
    // The fixture opens the editor at zoom 0.75. The host's size is checked by width and height
    // only, since its origin may differ from viewRectAt's.
    EXPECT_EQ(editor().getZoomFactor(), 0.75);
    EXPECT_EQ(window().getSize(), windowRectAt(0.75));
    EXPECT_EQ(hostSize(*host.view).getWidth(), viewRectAt(0.75).getWidth());
    EXPECT_EQ(hostSize(*host.view).getHeight(), viewRectAt(0.75).getHeight());

    const std::string snapshot = snapshotPath("editor-75.png");
    ASSERT_TRUE(window().writeSnapshot(snapshot));
    EXPECT_TRUE(matchesReferenceImage(snapshot, "editor-75.png"));
}

// The picture at each zoom is compared with its reference, as the one at 75 % is.
TEST_F(EditorWindow, EveryZoomSizesTheWindowAndNoneLetsTheHostResizeIt)
{
    EXPECT_EQ(host.view->canResize(), kResultFalse);
    const double zooms[] = {0.5, 0.75, 1.0, 1.25};
    // Item i of the menu that a right click on the bare panel opens is zooms[i]. Index 2 is the
    // item labelled UI Zoom 100% elsewhere.
    for (int index = 0; index < 4; ++index) {
        window().mouseDown(at(kBarePanel), VSTGUI::MouseEventButtonState::Right);
        ASSERT_TRUE(window().chooseMenuItem(index));
        const double zoom = zooms[index];
        EXPECT_EQ(editor().getZoomFactor(), zoom);
        EXPECT_EQ(window().getSize(), windowRectAt(zoom));
        EXPECT_EQ(hostSize(*host.view).getWidth(), viewRectAt(zoom).getWidth());
        EXPECT_EQ(hostSize(*host.view).getHeight(), viewRectAt(zoom).getHeight());
        EXPECT_EQ(host.view->canResize(), kResultFalse) << "at " << zoom;
        // The zoom times 100 is truncated to an int, so 0.5 gives editor-50.png and 1.25 gives
        // editor-125.png. 0.75 gives the same editor-75.png as the opening test.
        const std::string name = "editor-" + std::to_string(static_cast<int>(zoom * 100.)) + ".png";
        const std::string snapshot = snapshotPath(name);
        ASSERT_TRUE(window().writeSnapshot(snapshot));
        EXPECT_TRUE(matchesReferenceImage(snapshot, name)) << "at " << zoom;
    }
}

TEST_F(EditorWindow, AHostsWindowOfAnotherSizeLeavesTheSizeToTheTemplateAndTheZoom)
{
    const ViewRect opening = viewRectAt(0.75);
    // This rectangle extends the opening one by a pixel to the right and bottom. The list also
    // holds a much larger rectangle and a small offset one.
    const ViewRect oneLarger(0, 0, opening.right + 1, opening.bottom + 1);
    for (ViewRect hostWindow : {oneLarger, ViewRect(0, 0, 1000, 800), ViewRect(40, 30, 100, 60)}) {
        // onSize accepts each rectangle, yet neither the window nor the size reported to the host
        // moves from the 0.75 template size.
        EXPECT_EQ(host.view->onSize(&hostWindow), kResultTrue) << hostWindow;
        EXPECT_EQ(window().getSize(), windowRectAt(0.75)) << hostWindow;
        EXPECT_EQ(hostSize(*host.view), opening) << hostWindow;
    }
    window().mouseDown(at(kBarePanel), VSTGUI::MouseEventButtonState::Right);
    ASSERT_TRUE(window().chooseMenuItem(2)) << "UI Zoom 100%";
    EXPECT_EQ(window().getSize(), windowRectAt(1.0));
    // Exactly one resize request reaches the frame, for the new zoom. The earlier onSize calls
    // asked for none.
    EXPECT_EQ(host.plugFrame->requests, (std::vector<ViewRect>{viewRectAt(1.0)}));
    EXPECT_EQ(hostSize(*host.view), viewRectAt(1.0));
}

TEST_F(EditorWindow, RectanglesNoWindowCanHaveAreRefusedAndTheZoomStillWorks)
{
    constexpr int32 kMax = std::numeric_limits<int32>::max();
    constexpr int32 kMin = std::numeric_limits<int32>::min();
    const ViewRect opening = viewRectAt(0.75);
    const int32 width = opening.getWidth();
    const int32 height = opening.getHeight();
    // These rectangles are too large for int32 arithmetic, empty, negative or reversed.
    const ViewRect noWindows[] = {
        ViewRect(0, 0, kMax, kMax),      ViewRect(kMin, kMin, kMax, kMax), ViewRect(0, 0, 0, 0),
        ViewRect(0, 0, -width, -height), ViewRect(width, height, 0, 0),    ViewRect(kMax, 0, kMin, height),
    };
    for (const ViewRect& bad : noWindows) {
        ViewRect rect = bad;
        EXPECT_EQ(host.view->onSize(&rect), kInvalidArgument) << bad;
        EXPECT_EQ(host.view->checkSizeConstraint(&rect), kInvalidArgument) << bad;
        // Both calls are refused without writing back a corrected rectangle.
        EXPECT_EQ(rect, bad) << "a refused rectangle is left as it was";
        EXPECT_EQ(hostSize(*host.view), opening) << bad;
        EXPECT_EQ(window().getSize(), windowRectAt(0.75)) << bad;
    }
    // A 100-by-100 rectangle near the int32 limit is refused, since a window of the editor's size
    // placed there would not fit.
    ViewRect corner(kMax - 100, kMax - 100, kMax, kMax);
    EXPECT_EQ(host.view->checkSizeConstraint(&corner), kInvalidArgument) << "no room for the window there";
    EXPECT_EQ(corner, ViewRect(kMax - 100, kMax - 100, kMax, kMax));

    window().mouseDown(at(kBarePanel), VSTGUI::MouseEventButtonState::Right);
    ASSERT_TRUE(window().chooseMenuItem(3)) << "UI Zoom 125%";
    // After the refusals, the zoom still sends a single resize request.
    EXPECT_EQ(host.plugFrame->requests, (std::vector<ViewRect>{viewRectAt(1.25)}));
    EXPECT_EQ(window().getSize(), windowRectAt(1.25));
}

TEST(EditorViewName, OnlyTheNameEditorMakesAnEditor)
{
    EditorHost host(owned(new RecordingComponentHandler));
    ASSERT_EQ(host.failure(), "");
    // Names are matched exactly and are case sensitive. A null pointer is handled without a crash
    // and also yields no view.
    for (const char* name : {"Editor", "editor2", "edito", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(host.controller->createView(name), nullptr) << (name ? name : "null");

    // owned takes the view's reference. The controller returns a new view on each call, distinct
    // from the one the host already holds.
    IPtr<IPlugView> another = owned(host.controller->createView("editor"));
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, host.view) << "a new editor for every call";
    EXPECT_EQ(another->isPlatformTypeSupported(kPlatformTypeHWND), kResultTrue);
}

} // namespace
} // namespace Zemlo::Testing
