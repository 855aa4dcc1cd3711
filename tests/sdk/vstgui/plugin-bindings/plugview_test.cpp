// The editor as the host sees it through IPlugView: parent window types, opening and closing,
// sizes and zoom with the host's plug frame, wheel and keys, and the host's knob mode.
#include "editorsession.h"

#include "pluginterfaces/base/keycodes.h"
#include "public.sdk/source/main/moduleinit.h"

#include <limits>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;

// Ignores getSize's result, so a refused call leaves the ViewRect as it was default-constructed.
ViewRect sizeOf(IPlugView& view)
{
    ViewRect rect;
    view.getSize(&rect);
    return rect;
}

// Only kPlatformTypeHWND itself is accepted. Other platforms, changes of case, a trailing space,
// an empty string and null all give kInvalidArgument from both calls, and no frame or window is
// made.
TEST_F(EditorSession, OpensOnlyInHWNDParentWindows)
{
    EXPECT_EQ(editor->isPlatformTypeSupported(kPlatformTypeHWND), kResultTrue);
    for (FIDString type : {kPlatformTypeX11EmbedWindowID, kPlatformTypeNSView, kPlatformTypeHIView,
                           kPlatformTypeUIView, "hwnd", "HWND ", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(editor->isPlatformTypeSupported(type), kInvalidArgument) << (type ? type : "null");
        EXPECT_EQ(editor->attached(&parentWindow, type), kInvalidArgument) << (type ? type : "null");
    }
    EXPECT_EQ(editor->getFrame(), nullptr);
    EXPECT_EQ(window(), nullptr);

    // A null parent with a valid type gives kResultFalse, not kInvalidArgument.
    EXPECT_EQ(editor->attached(nullptr, kPlatformTypeHWND), kResultFalse);
    ASSERT_TRUE(attach());
    EXPECT_NE(window(), nullptr);
    // The offscreen window opened in the parent is the one behind the editor's frame.
    EXPECT_EQ(OffscreenFrame::of(editor->getFrame()), window());
}

TEST_F(EditorSession, OpensTheTemplateFromTheBundlesResourcesAndClosesWhenTheHostRemovesIt)
{
    // The size comes from the template before any frame exists, so the host can size its window
    // first.
    EXPECT_EQ(sizeOf(*editor), ViewRect(0, 0, 200, 100)) << "the host sizes its window before attaching";
    ASSERT_TRUE(attach());
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 200., 100.));
    EXPECT_EQ(sizeOf(*editor), ViewRect(0, 0, 200, 100));
    // A second attach while open is refused and keeps the frame that is already open.
    EXPECT_EQ(editor->attached(&parentWindow, kPlatformTypeHWND), kResultFalse) << "attached already";

    // (180,80) lies outside both knobs. The colour at each knob shows which bitmap frame it draws
    // for its parameter's value.
    EXPECT_EQ(paintedPixel(180, 80), kBackground);
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[1]) << "Rate at 0.25";
    EXPECT_EQ(paintedPixel(120, 30), kFrameColors[2]) << "Mix at 0.5";

    EXPECT_EQ(editor->removed(), kResultOk);
    EXPECT_EQ(editor->getFrame(), nullptr);
    EXPECT_EQ(window(), nullptr);
    // Knob values live on after removal, so a re-attached editor draws the same frames.
    ASSERT_TRUE(attach()) << "a removed editor can be attached again";
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[1]);
}

TEST_F(EditorSession, DoesNotOpenWhileVSTGUIIsStoppedOrWithoutItsDescription)
{
    // With VSTGUI stopped, attach fails. The module is entered again so that the editors below see
    // VSTGUI running.
    Steinberg::exitModule();
    EXPECT_EQ(editor->attached(&parentWindow, kPlatformTypeHWND), kResultFalse);
    Steinberg::enterModule();

    // A description file that cannot be found leaves getUIDescription null, and attach then fails.
    auto missing = Steinberg::owned(new VST3Editor(controller, "view", "missing.uidesc"));
    EXPECT_EQ(missing->getUIDescription(), nullptr);
    EXPECT_EQ(missing->attached(&parentWindow, kPlatformTypeHWND), kResultFalse);
    // The description is valid but holds no "other" template, so nothing opens.
    auto noTemplate = Steinberg::owned(new VST3Editor(controller, "other", kDescriptionFile));
    EXPECT_EQ(noTemplate->attached(&parentWindow, kPlatformTypeHWND), kResultFalse);
    EXPECT_EQ(window(), nullptr);
}

// The zoom applies before attaching: 200x100 at 0.5 gives 100x50. Opening at that size makes no
// resize request to the plug frame.
TEST_F(EditorSession, AZoomResizesTheFrameThroughTheHostsPlugFrame)
{
    auto plugFrame = Steinberg::owned(new RecordingPlugFrame);
    editor->setFrame(plugFrame);
    editor->setZoomFactor(0.5);
    EXPECT_EQ(sizeOf(*editor), ViewRect(0, 0, 100, 50)) << "the window opens at the zoom";
    ASSERT_TRUE(attach());
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 100., 50.));
    EXPECT_TRUE(plugFrame->requests.empty());
    EXPECT_EQ(paintedPixel(15, 15), kFrameColors[1]) << "Rate, drawn at half size";

    // The zoom change is sent once to the host's plug frame: 200x100 times 1.5 gives 300x150. The
    // edge between (74,74) and (76,76) shows the knob drawn 1.5 times larger.
    editor->setZoomFactor(1.5);
    EXPECT_EQ(editor->getZoomFactor(), 1.5);
    EXPECT_EQ(editor->getFrame()->getZoom(), 1.5);
    EXPECT_EQ(plugFrame->requests, (std::vector<ViewRect>{ViewRect(0, 0, 300, 150)}));
    EXPECT_EQ(sizeOf(*editor), ViewRect(0, 0, 300, 150));
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 300., 150.));
    EXPECT_EQ(paintedPixel(74, 74), kFrameColors[1]);
    EXPECT_EQ(paintedPixel(76, 76), kBackground);

    // Repeating 1.5, or passing zero or a negative factor, makes no request and keeps 1.5.
    editor->setZoomFactor(1.5);
    editor->setZoomFactor(0.);
    editor->setZoomFactor(-2.);
    EXPECT_EQ(plugFrame->requests.size(), 1u) << "the same factor, or none at all, changes nothing";
    EXPECT_EQ(editor->getZoomFactor(), 1.5);

    // The content scale multiplies the zoom: 1.5 times 2 gives 3, so 200x100 becomes 600x300. Zoom
    // 0.5 then asks for 200x100 (0.5 times 2). A scale of zero is refused.
    FUnknownPtr<IPlugViewContentScaleSupport> scaling(static_cast<IPlugView*>(editor));
    ASSERT_TRUE(scaling);
    EXPECT_EQ(scaling->setContentScaleFactor(2.f), kResultTrue);
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 600., 300.)) << "zoom times content scale";
    EXPECT_EQ(scaling->setContentScaleFactor(0.f), kInvalidArgument);
    editor->setZoomFactor(0.5);
    EXPECT_EQ(plugFrame->requests.back(), ViewRect(0, 0, 200, 100));
}

// checkSizeConstraint keeps the proposed origin and sets the template's size: (10,20,500,400)
// becomes (10,20,210,120). A null pointer is refused.
TEST_F(EditorSession, KeepsTheTemplatesSizeWhileTheHostResizesItsWindow)
{
    auto plugFrame = Steinberg::owned(new RecordingPlugFrame);
    editor->setFrame(plugFrame);
    EXPECT_EQ(editor->canResize(), kResultTrue);
    ViewRect proposal(10, 20, 500, 400);
    EXPECT_EQ(editor->checkSizeConstraint(&proposal), kResultTrue);
    EXPECT_EQ(proposal, ViewRect(10, 20, 210, 120));
    EXPECT_EQ(editor->checkSizeConstraint(nullptr), kInvalidArgument);

    ASSERT_TRUE(attach());
    // Whatever size the host proposes, including smaller or moved rectangles, the frame stays at
    // the template's 200x100 at zoom 1.
    for (ViewRect hostSize : {ViewRect(0, 0, 240, 130), ViewRect(0, 0, 199, 99), ViewRect(5, 5, 205, 105)}) {
        EXPECT_EQ(editor->onSize(&hostSize), kResultTrue) << hostSize;
        EXPECT_EQ(window()->getSize(), CRect(0., 0., 200., 100.)) << hostSize;
        EXPECT_EQ(sizeOf(*editor), ViewRect(0, 0, 200, 100)) << hostSize;
    }
    EXPECT_EQ(editor->getFrame()->getZoom(), 1.);
    // The zoom is applied to the template's 200x100, not to the host's last window size.
    editor->setZoomFactor(1.5);
    EXPECT_EQ(plugFrame->requests, (std::vector<ViewRect>{ViewRect(0, 0, 300, 150)}))
        << "from the template's size, not from the host's window";
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 300., 150.));
    ViewRect next(0, 0, 240, 130);
    EXPECT_EQ(editor->checkSizeConstraint(&next), kResultTrue);
    EXPECT_EQ(next, ViewRect(0, 0, 300, 150)) << "the template's size at the zoom";
}

// Each bad rectangle is refused whether the editor is closed or open. Neither the rectangle nor
// the editor's size is changed.
TEST_F(EditorSession, RefusesRectanglesNoWindowCanHaveAndKeepsWorking)
{
    constexpr int32 kMax = std::numeric_limits<int32>::max();
    auto plugFrame = Steinberg::owned(new RecordingPlugFrame);
    editor->setFrame(plugFrame);
    for (bool open : {false, true}) {
        if (open) {
            ASSERT_TRUE(attach());
        }
        for (const ViewRect& bad : kNoWindowRects) {
            ViewRect rect = bad;
            EXPECT_EQ(editor->onSize(&rect), kInvalidArgument) << rect;
            EXPECT_EQ(editor->checkSizeConstraint(&rect), kInvalidArgument) << bad;
            EXPECT_EQ(rect, bad) << "a refused rectangle is left as it was";
            EXPECT_EQ(sizeOf(*editor), ViewRect(0, 0, 200, 100)) << bad;
        }
    }
    EXPECT_EQ(editor->onSize(nullptr), kInvalidArgument);
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 200., 100.));

    // Near the top of the coordinate range a window fits, but not with the template's size.
    ViewRect corner(kMax - 50, kMax - 50, kMax, kMax);
    // Here kMax-50 plus the template's 200 would pass the int32 maximum, so the rectangle is
    // refused and left as it was.
    EXPECT_EQ(editor->checkSizeConstraint(&corner), kInvalidArgument);
    EXPECT_EQ(corner, ViewRect(kMax - 50, kMax - 50, kMax, kMax));
    // kMax-200 plus 200 is exactly kMax, and kMax-100 plus 100 is kMax, so it fits, and right and
    // bottom are set to kMax.
    ViewRect room(kMax - 200, kMax - 100, kMax - 1, kMax - 1);
    EXPECT_EQ(editor->checkSizeConstraint(&room), kResultTrue);
    EXPECT_EQ(room, ViewRect(kMax - 200, kMax - 100, kMax, kMax));

    FUnknownPtr<IPlugViewContentScaleSupport> scaling(static_cast<IPlugView*>(editor));
    ASSERT_TRUE(scaling);
    // A scale or zoom that would give too large a window is refused. The zoom stays 1 and the host
    // gets no request.
    EXPECT_EQ(scaling->setContentScaleFactor(1e9f), kInvalidArgument) << "no window is that large";
    editor->setZoomFactor(1e300);
    EXPECT_EQ(editor->getZoomFactor(), 1.);
    EXPECT_TRUE(plugFrame->requests.empty());

    // The refusals left no state behind: a valid zoom of 2 still asks the host for 400x200.
    editor->setZoomFactor(2.);
    EXPECT_EQ(plugFrame->requests, (std::vector<ViewRect>{ViewRect(0, 0, 400, 200)}))
        << "the editor still asks the host for its zoom";
    EXPECT_EQ(window()->getSize(), CRect(0., 0., 400., 200.));
}

TEST_F(EditorSession, KnobsFollowTheHostsKnobMode)
{
    ASSERT_TRUE(attach());
    auto frame = editor->getFrame();
    // CFrame::kDefaultKnobMode is a global, so it is saved and put back at the end. Setting it to
    // linear shows that the frame takes its mode from the host, not from this default.
    const int32_t savedDefault = CFrame::kDefaultKnobMode;
    CFrame::kDefaultKnobMode = kLinearMode;
    EXPECT_EQ(frame->getKnobMode(), kCircularMode) << "circular until the host sets a mode";
    controller->setKnobMode(Vst::kLinearMode);
    EXPECT_EQ(frame->getKnobMode(), kLinearMode);
    controller->setKnobMode(Vst::kRelativCircularMode);
    EXPECT_EQ(frame->getKnobMode(), kRelativCircularMode);
    controller->setKnobMode(Vst::kCircularMode);
    EXPECT_EQ(frame->getKnobMode(), kCircularMode);
    CFrame::kDefaultKnobMode = savedDefault;
}

// The host has set linear mode, so wheel and key steps add directly to the knob's value.
TEST_F(EditorSession, TheHostsWheelAndKeysReachTheKnobUnderTheMouseAndTheKnobInFocus)
{
    controller->setKnobMode(Vst::kLinearMode);
    ASSERT_TRUE(attach());
    window()->mouseMove({180., 80.});
    // No knob lies under (180,80), so the wheel is not handled.
    EXPECT_EQ(editor->onWheel(1.f), kResultFalse) << "no knob under the mouse";
    window()->mouseMove({30., 30.});
    // The wheel on Rate wraps one change in begin/perform/end. The value is 0.25 plus a step of
    // 0.1, computed in float.
    EXPECT_EQ(editor->onWheel(1.f), kResultTrue);
    ASSERT_EQ(handler->edits.size(), 3u);
    EXPECT_EQ(handler->edits[0], (Edit{Edit::kBegin, kRateId, 0.}));
    EXPECT_EQ(handler->edits[1], (Edit{Edit::kPerform, kRateId, static_cast<double>(0.25f + 0.1f)}));
    EXPECT_EQ(handler->edits[2], (Edit{Edit::kEnd, kRateId, 0.}));

    handler->edits.clear();
    // The click gives Mix the focus, which the keys below rely on. Without a move, only begin and
    // end are sent.
    window()->mouseDown({120., 30.}, MouseEventButtonState::Left);
    window()->mouseUp({120., 30.}, MouseEventButtonState::Left);
    EXPECT_EQ(handler->edits, (std::vector<Edit>{{Edit::kBegin, kMixId, 0.}, {Edit::kEnd, kMixId, 0.}}))
        << "a click without a move changes nothing";
    handler->edits.clear();
    // KEY_UP adds 0.1 to Mix and is handled. KEY_DOWN with shift takes a tenth of a step. A
    // character key and key-up are not handled.
    EXPECT_EQ(editor->onKeyDown(0, KEY_UP, 0), kResultTrue);
    EXPECT_EQ(editor->onKeyDown(0, KEY_DOWN, kShiftKey), kResultTrue);
    EXPECT_EQ(editor->onKeyDown(u'a', 0, 0), kResultFalse);
    EXPECT_EQ(editor->onKeyUp(0, KEY_UP, 0), kResultFalse);
    const float up = 0.5f + 0.1f;
    // 0.6 minus 0.1 times 0.1 gives 0.59, in the same float steps the editor uses.
    const float fineDown = up - 0.1f * 0.1f;
    EXPECT_EQ(handler->edits,
              (std::vector<Edit>{{Edit::kBegin, kMixId, 0.},
                                 {Edit::kPerform, kMixId, up},
                                 {Edit::kEnd, kMixId, 0.},
                                 {Edit::kBegin, kMixId, 0.},
                                 {Edit::kPerform, kMixId, fineDown},
                                 {Edit::kEnd, kMixId, 0.}}));
}

} // namespace
} // namespace Zemlo::Testing
