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
using VSTGUI::CRect;

// Reads the size the view reports to the host through IPlugView::getSize, as distinct from the
// window's own rectangle, so each test can check that the two agree.
ViewRect hostSize (IPlugView& view)
{
    ViewRect size;
    view.getSize (&size);
    return size;
}

using EditorWindow = OpenEditor;

// At the default zoom of 0.75, the 660 x 300 template gives 495 x 225 both in the window and in
// the size the host reads. The snapshot is written under the build tree and compared with the
// stored reference of the same name.
TEST_F (EditorWindow, OpensAtThreeQuartersOfTheTemplatesSizeAndLooksAsItShould)
{
    EXPECT_EQ (editor ().getZoomFactor (), 0.75);
    EXPECT_EQ (window ().getSize (), CRect (0., 0., 495., 225.));
    EXPECT_EQ (hostSize (*host.view).getWidth (), 495);
    EXPECT_EQ (hostSize (*host.view).getHeight (), 225);

    const std::string snapshot = snapshotPath ("editor-75.png");
    ASSERT_TRUE (window ().writeSnapshot (snapshot));
    EXPECT_TRUE (matchesReferenceImage (snapshot, "editor-75.png"));
}

// The picture at each zoom is compared with its reference, as the one at 75 % is.
TEST_F (EditorWindow, EveryZoomSizesTheWindowAndNoneLetsTheHostResizeIt)
{
    EXPECT_EQ (host.view->canResize (), kResultFalse);
    // The loop takes menu item i to be zooms[i], so this order must follow the order of the zoom
    // items in the context menu.
    const double zooms[] = {0.5, 0.75, 1.0, 1.25};
    for (int index = 0; index < 4; ++index)
    {
        // A right click at template point (330, 270) opens the context menu that chooseMenuItem
        // picks from. at() converts the point to window coordinates at the present zoom.
        window ().mouseDown (at (330., 270.), VSTGUI::MouseEventButtonState::Right);
        ASSERT_TRUE (window ().chooseMenuItem (index));
        const double zoom = zooms[index];
        EXPECT_EQ (editor ().getZoomFactor (), zoom);
        EXPECT_EQ (window ().getSize (), CRect (0., 0., kTemplateWidth * zoom, kTemplateHeight * zoom));
        // The host's integer size is the truncated product. Every zoom here gives whole numbers,
        // for example 660 x 1.25 = 825 and 300 x 1.25 = 375.
        EXPECT_EQ (hostSize (*host.view).getWidth (), static_cast<int32> (kTemplateWidth * zoom));
        EXPECT_EQ (hostSize (*host.view).getHeight (), static_cast<int32> (kTemplateHeight * zoom));
        EXPECT_EQ (host.view->canResize (), kResultFalse) << "at " << zoom;
        // Truncating zoom x 100 gives 50, 75, 100 and 125, so the files run from editor-50.png to
        // editor-125.png.
        const std::string name = "editor-" + std::to_string (static_cast<int> (zoom * 100.)) + ".png";
        const std::string snapshot = snapshotPath (name);
        ASSERT_TRUE (window ().writeSnapshot (snapshot));
        EXPECT_TRUE (matchesReferenceImage (snapshot, name)) << "at " << zoom;
    }
}

TEST_F (EditorWindow, AHostsWindowOfAnotherSizeLeavesTheSizeToTheTemplateAndTheZoom)
{
    for (ViewRect hostWindow : {ViewRect (0, 0, 496, 226), ViewRect (0, 0, 1000, 800), ViewRect (40, 30, 100, 60)})
    {
        // Each size is accepted with kResultTrue, yet it changes nothing.
        EXPECT_EQ (host.view->onSize (&hostWindow), kResultTrue) << hostWindow;
        EXPECT_EQ (window ().getSize (), CRect (0., 0., 495., 225.)) << hostWindow;
        EXPECT_EQ (hostSize (*host.view), ViewRect (0, 0, 495, 225)) << hostWindow;
    }
    window ().mouseDown (at (330., 270.), VSTGUI::MouseEventButtonState::Right);
    ASSERT_TRUE (window ().chooseMenuItem (2)) << "UI Zoom 100%";
    EXPECT_EQ (window ().getSize (), CRect (0., 0., kTemplateWidth, kTemplateHeight));
    // Only the zoom change asked the host for a new size; the three onSize calls above recorded no
    // request.
    EXPECT_EQ (host.plugFrame->requests, (std::vector<ViewRect> {ViewRect (0, 0, 660, 300)}));
    EXPECT_EQ (hostSize (*host.view), ViewRect (0, 0, 660, 300));
}

TEST_F (EditorWindow, RectanglesNoWindowCanHaveAreRefusedAndTheZoomStillWorks)
{
    constexpr int32 kMax = std::numeric_limits<int32>::max ();
    constexpr int32 kMin = std::numeric_limits<int32>::min ();
    const ViewRect noWindows[] = {
        ViewRect (0, 0, kMax, kMax),   ViewRect (kMin, kMin, kMax, kMax), ViewRect (0, 0, 0, 0),
        ViewRect (0, 0, -495, -225),   ViewRect (495, 225, 0, 0),         ViewRect (kMax, 0, kMin, 225),
    };
    for (const ViewRect& bad : noWindows)
    {
        ViewRect rect = bad;
        EXPECT_EQ (host.view->onSize (&rect), kInvalidArgument) << bad;
        EXPECT_EQ (host.view->checkSizeConstraint (&rect), kInvalidArgument) << bad;
        // checkSizeConstraint may rewrite its argument, so a refusal must also leave the rectangle
        // as passed.
        EXPECT_EQ (rect, bad) << "a refused rectangle is left as it was";
        EXPECT_EQ (hostSize (*host.view), ViewRect (0, 0, 495, 225)) << bad;
        EXPECT_EQ (window ().getSize (), CRect (0., 0., 495., 225.)) << bad;
    }
    // This is a 100 x 100 rectangle at the edge of the int32 range; widening it to 495 x 225 would
    // pass kMax.
    ViewRect corner (kMax - 100, kMax - 100, kMax, kMax);
    EXPECT_EQ (host.view->checkSizeConstraint (&corner), kInvalidArgument) << "no room for 495 x 225 there";
    EXPECT_EQ (corner, ViewRect (kMax - 100, kMax - 100, kMax, kMax));

    window ().mouseDown (at (330., 270.), VSTGUI::MouseEventButtonState::Right);
    // Item 3 asks once for 825 x 375, showing that the refusals left the zoom path working.
    ASSERT_TRUE (window ().chooseMenuItem (3)) << "UI Zoom 125%";
    EXPECT_EQ (host.plugFrame->requests, (std::vector<ViewRect> {ViewRect (0, 0, 825, 375)}));
    EXPECT_EQ (window ().getSize (), CRect (0., 0., 825., 375.));
}

// createView matches only the exact, case-sensitive name "editor"; near misses, the empty name and
// null all give nullptr.
TEST (EditorViewName, OnlyTheNameEditorMakesAnEditor)
{
    EditorHost host (owned (new RecordingComponentHandler));
    ASSERT_EQ (host.failure (), "");
    for (const char* name : {"Editor", "editor2", "edito", "", static_cast<const char*> (nullptr)})
        EXPECT_EQ (host.controller->createView (name), nullptr) << (name ? name : "null");

    IPtr<IPlugView> another = owned (host.controller->createView ("editor"));
    ASSERT_NE (another, nullptr);
    // owned() adopts the reference that createView returns, and the view is a second editor,
    // distinct from the one the fixture holds.
    EXPECT_NE (another, host.view) << "a new editor for every call";
    EXPECT_EQ (another->isPlatformTypeSupported (kPlatformTypeHWND), kResultTrue);
}

} // namespace
} // namespace Zemlo::Testing
