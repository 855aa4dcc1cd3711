// The editor window as the host sees it: its size and picture at each zoom, its refusal of free
// resizing, and the view names the controller answers.
#include "openeditor.h"
#include "referenceimage.h"

#include "vstgui/lib/controls/coptionmenu.h"

#include <string>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using VSTGUI::CRect;

ViewRect hostSize (IPlugView& view)
{
    ViewRect size;
    view.getSize (&size);
    return size;
}

using EditorWindow = OpenEditor;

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

// The snapshots at each zoom are kept in the build tree for a look at how the panel reads.
TEST_F (EditorWindow, EveryZoomSizesTheWindowAndNoneLetsTheHostResizeIt)
{
    EXPECT_EQ (host.view->canResize (), kResultFalse);
    const double zooms[] = {0.5, 0.75, 1.0, 1.25};
    for (int index = 0; index < 4; ++index)
    {
        window ().mouseDown (at (330., 270.), VSTGUI::MouseEventButtonState::Right);
        ASSERT_TRUE (window ().chooseMenuItem (index));
        const double zoom = zooms[index];
        EXPECT_EQ (editor ().getZoomFactor (), zoom);
        EXPECT_EQ (window ().getSize (), CRect (0., 0., kTemplateWidth * zoom, kTemplateHeight * zoom));
        EXPECT_EQ (hostSize (*host.view).getWidth (), static_cast<int32> (kTemplateWidth * zoom));
        EXPECT_EQ (hostSize (*host.view).getHeight (), static_cast<int32> (kTemplateHeight * zoom));
        EXPECT_EQ (host.view->canResize (), kResultFalse) << "at " << zoom;
        EXPECT_TRUE (window ().writeSnapshot (
            snapshotPath ("editor-" + std::to_string (static_cast<int> (zoom * 100.)) + ".png")));
    }
}

TEST (EditorViewName, OnlyTheNameEditorMakesAnEditor)
{
    EditorHost host (owned (new RecordingComponentHandler));
    ASSERT_EQ (host.failure (), "");
    for (const char* name : {"Editor", "editor2", "edito", "", static_cast<const char*> (nullptr)})
        EXPECT_EQ (host.controller->createView (name), nullptr) << (name ? name : "null");

    IPtr<IPlugView> another = owned (host.controller->createView ("editor"));
    ASSERT_NE (another, nullptr);
    EXPECT_NE (another, host.view) << "a new editor for every call";
    EXPECT_EQ (another->isPlatformTypeSupported (kPlatformTypeHWND), kResultTrue);
}

} // namespace
} // namespace Zemlo::Testing
