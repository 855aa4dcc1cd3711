// The plug-in view's own handling of the host's sizes, as a subclass gets it when it keeps
// VSTGUIEditor::onSize: the frame follows a window rectangle, anything else is refused with the
// view left as it was, and a size change that throws reaches the host as a failure.
#include "editorsession.h"

#include "public.sdk/source/vst/vstguieditor.h"

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;

/** The least a view needs of VSTGUIEditor: an empty 200 x 100 frame that opens in the parent, and
    no content scaling. Size changes throw while failSizeChanges is set. */
class PlainEditor : public Vst::VSTGUIEditor
{
public:
    // The static kInitialSize gives the view its 200x100 rectangle before any frame exists.
    explicit PlainEditor(Vst::EditController* controller) : VSTGUIEditor(controller, &kInitialSize) {}
    // close is a no-op when no frame is open, so destruction after removed() does nothing more.
    ~PlainEditor() override { close(); }

    // Makes a 200x100 frame with this editor as its owner and opens it in the host's parent
    // window.
    bool PLUGIN_API open(void* parent, const PlatformType& type) override
    {
        frame = new CFrame(CRect(0., 0., 200., 100.), this);
        if (frame->open(parent, type))
            return true;
        // The frame is set to null before it is closed, so it never points at a closed frame when
        // open fails.
        std::exchange(frame, nullptr)->close();
        return false;
    }

    void PLUGIN_API close() override
    {
        if (frame)
            std::exchange(frame, nullptr)->close();
    }

    // kNotImplemented makes this view refuse content scaling.
    tresult PLUGIN_API setContentScaleFactor(ScaleFactor) override { return kNotImplemented; }

    bool beforeSizeChange(const CRect& newSize, const CRect& oldSize) override
    {
        // The throw comes before the size is recorded, so a failed change leaves sizeChanges as it
        // was.
        if (failSizeChanges)
            throw std::runtime_error("size change failed");
        // Records the size and then lets the base class decide whether the change goes ahead.
        sizeChanges.push_back(newSize);
        return VSTGUIEditor::beforeSizeChange(newSize, oldSize);
    }

    bool failSizeChanges{false};
    /** Every size the frame was about to take, oldest first. */
    std::vector<CRect> sizeChanges;

private:
    static inline ViewRect kInitialSize{0, 0, 200, 100};
};

class PlainEditorSession : public ::testing::Test
{
protected:
    // The controller is initialized before the editor is built on it.
    PlainEditorSession() : controller(Steinberg::owned(new TestController))
    {
        controller->initialize(nullptr);
        editor = Steinberg::owned(new PlainEditor(controller));
    }

    // Removes the editor if a test left it attached, and releases it before the controller is
    // terminated.
    ~PlainEditorSession() override
    {
        if (editor->getFrame())
            editor->removed();
        editor = nullptr;
        controller->terminate();
    }

    // Only kResultOk counts as attached.
    bool attach() { return editor->attached(&parentWindow, kPlatformTypeHWND) == kResultOk; }
    OffscreenFrame* window() { return OffscreenFrame::forParent(&parentWindow); }

    ViewRect size()
    {
        ViewRect rect;
        editor->getSize(&rect);
        return rect;
    }

    EditorBundle bundle;
    IPtr<TestController> controller;
    IPtr<PlainEditor> editor;
    int parentWindow{0};
};

// Each rectangle is tried with the view closed and then open. Every refusal keeps the rectangle
// and the 200x100 view size, and the frame stays at its own size.
TEST_F(PlainEditorSession, RefusesRectanglesNoWindowCanHave)
{
    for (bool open : {false, true}) {
        if (open) {
            ASSERT_TRUE(attach());
        }
        for (const ViewRect& bad : kNoWindowRects) {
            ViewRect rect = bad;
            EXPECT_EQ(editor->onSize(&rect), kInvalidArgument) << bad << (open ? " open" : " closed");
            EXPECT_EQ(rect, bad) << "a refused rectangle is left as it was";
            EXPECT_EQ(size(), ViewRect(0, 0, 200, 100)) << bad << (open ? " open" : " closed");
        }
    }
    EXPECT_EQ(editor->onSize(nullptr), kInvalidArgument);
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 200., 100.));
    EXPECT_EQ(editor->getFrame()->getViewSize(), CRect(0., 0., 200., 100.));
}

TEST_F(PlainEditorSession, TheFrameFollowsTheHostsWindowRectangle)
{
    constexpr int32 kMax = std::numeric_limits<int32>::max();
    constexpr int32 kMin = std::numeric_limits<int32>::min();
    constexpr int32 kLongest = Vst::VSTGUIEditor::kMaxWindowLength;

    // Without a frame, onSize stores the rectangle as the view's size.
    ViewRect beforeOpening(0, 0, 300, 150);
    EXPECT_EQ(editor->onSize(&beforeOpening), kResultTrue);
    EXPECT_EQ(size(), beforeOpening) << "a closed view just takes the size";

    ASSERT_TRUE(attach());
    // Each accepted rectangle puts the frame at the origin with the window's width and height.
    // kMin to kMin+320 gives 320 wide. kLongest works as one side, and a width of 1 with a height
    // of kLongest is also accepted.
    const ViewRect windows[] = {
        ViewRect(10, 20, 250, 150),
        ViewRect(0, 0, 1, 1),
        ViewRect(0, 0, kLongest, 1),
        ViewRect(-1, 0, 0, kLongest),
        ViewRect(kMin, kMin, kMin + 320, kMin + 240),
        ViewRect(kMax - 400, kMax - 300, kMax, kMax),
    };
    for (const ViewRect& hostWindow : windows) {
        ViewRect rect = hostWindow;
        EXPECT_EQ(editor->onSize(&rect), kResultTrue) << hostWindow;
        EXPECT_EQ(size(), hostWindow);
        const CRect frameSize(0., 0., hostWindow.getWidth(), hostWindow.getHeight());
        EXPECT_EQ(editor->getFrame()->getViewSize(), frameSize) << hostWindow;
        EXPECT_EQ(window()->getSize(), frameSize) << hostWindow;
    }
}

// setSize asks the host for 320x240 through resizeView, and the recording plug frame answers with
// onSize.
TEST_F(PlainEditorSession, AFrameAskingForASizeIsAnsweredByTheHostsPlugFrame)
{
    auto plugFrame = Steinberg::owned(new RecordingPlugFrame);
    editor->setFrame(plugFrame);
    ASSERT_TRUE(attach());
    // The host answers the request by calling onSize with the size it grants, before the frame
    // has taken it.
    EXPECT_TRUE(editor->getFrame()->setSize(320., 240.));
    EXPECT_EQ(plugFrame->requests, (std::vector<ViewRect>{ViewRect(0, 0, 320, 240)}));
    // Only one size change is seen, so the host's answer during the frame's own change does not
    // start a second one.
    EXPECT_EQ(editor->sizeChanges, (std::vector<CRect>{CRect(0., 0., 320., 240.)}))
        << "the host's answer is not handed back to the frame while it changes size";
    EXPECT_EQ(size(), ViewRect(0, 0, 320, 240));
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 320., 240.));

    ViewRect hostWindow(0, 0, 400, 300);
    EXPECT_EQ(editor->onSize(&hostWindow), kResultTrue);
    // A size the host sets itself with onSize is applied without a resizeView request back to the
    // host.
    EXPECT_EQ(plugFrame->requests.size(), 1u) << "the host's own size is not asked back of the host";
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 400., 300.));
}

TEST_F(PlainEditorSession, ASizeChangeThatThrowsFailsAndTheNextOneResizesTheFrame)
{
    ASSERT_TRUE(attach());
    editor->failSizeChanges = true;
    ViewRect first(0, 0, 300, 150);
    // The throw inside the size change reaches the host as kResultFalse, and both the view size
    // and the window keep 200x100.
    EXPECT_EQ(editor->onSize(&first), kResultFalse);
    EXPECT_EQ(size(), ViewRect(0, 0, 200, 100));
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 200., 100.));

    editor->failSizeChanges = false;
    ViewRect second(0, 0, 320, 240);
    // After the failure, the next size change goes through.
    EXPECT_EQ(editor->onSize(&second), kResultTrue);
    EXPECT_EQ(size(), second);
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 320., 240.));
}

} // namespace
} // namespace Zemlo::Testing
