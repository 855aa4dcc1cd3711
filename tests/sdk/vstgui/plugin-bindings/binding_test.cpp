// Controls bound to the controller's parameters by their tags, both ways, and the controller as
// the editor's delegate.
#include "editorsession.h"

#include "vstgui/uidescription/uiattributes.h"

#include <string>
#include <thread>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;

// A fixture that switches the controller's knobs to linear drags before each test, so drag
// distances map directly to value changes.
class LinearKnobs : public EditorSession
{
protected:
    LinearKnobs() { controller->setKnobMode(Vst::kLinearMode); }

    /** A left-button drag in window coordinates. */
    void drag(const CPoint& from, const CPoint& to)
    {
        // A down, a single move and an up make one edit with exactly one perform.
        window()->mouseDown(from, MouseEventButtonState::Left);
        window()->mouseMove(to, MouseEventButtonState::Left);
        window()->mouseUp(to, MouseEventButtonState::Left);
    }
};

TEST_F(LinearKnobs, ADragOnAKnobReachesTheHostAsOneEditOfItsParameter)
{
    ASSERT_TRUE(attach());
    // Linear drags count up and right: 25 + 25 units of a 200-unit range.
    drag({30., 30.}, {55., 5.});
    // Begin and end carry 0, and the one perform carries the value at the end of the drag.
    EXPECT_EQ(handler->edits,
              (std::vector<Edit>{
                  {Edit::kBegin, kRateId, 0.}, {Edit::kPerform, kRateId, 0.5}, {Edit::kEnd, kRateId, 0.}}));
    EXPECT_EQ(controller->getParamNormalized(kRateId), 0.5);
    EXPECT_EQ(controller->getParamNormalized(kMixId), kMixDefault);
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[2]);

    // Clearing here lets the second drag show that it adds no edit at all.
    handler->edits.clear();
    drag({170., 30.}, {195., 5.});
    EXPECT_EQ(controlAt({170., 30.})->getValueNormalized(), 0.25f) << "the knob itself moves";
    EXPECT_TRUE(handler->edits.empty()) << "tag 9 names no parameter";
}

TEST_F(LinearKnobs, ADragOnAZoomedEditorMovesByTheDistanceInTheTemplate)
{
    // Zoom 0.5 halves window distances, so a drag of 12.5 + 12.5 window pixels equals 25 + 25
    // template units, and Rate reaches 0.5 as in the unzoomed test.
    editor->setZoomFactor(0.5);
    ASSERT_TRUE(attach());
    drag({15., 15.}, {27.5, 2.5});
    ASSERT_EQ(handler->edits.size(), 3u);
    EXPECT_EQ(handler->edits[1], (Edit{Edit::kPerform, kRateId, 0.5}));
}

TEST_F(EditorSession, AParameterChangeMovesItsKnobAndAsksForItsRepaint)
{
    ASSERT_TRUE(attach());
    window()->paint();
    EXPECT_EQ(controller->setParamNormalized(kRateId, 1.), kResultOk);
    EXPECT_EQ(controlAt({30., 30.})->getValueNormalized(), 1.f);
    EXPECT_EQ(window()->getInvalidRect(), kRateKnobRect);
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[3]);
    EXPECT_EQ(paintedPixel(120, 30), kFrameColors[2]) << "Mix stays";

    // A change made on the parameter object itself reaches the knob just as setParamNormalized
    // does.
    controller->getParameterObject(kMixId)->setNormalized(0.);
    EXPECT_EQ(window()->getInvalidRect(), kMixKnobRect);
    EXPECT_EQ(paintedPixel(120, 30), kFrameColors[0]);
    EXPECT_TRUE(handler->edits.empty()) << "changes from outside are no edits";

    editor->removed();
    // After removed() the change must still succeed, with no editor left to update.
    EXPECT_EQ(controller->setParamNormalized(kRateId, 0.5), kResultOk) << "a closed editor hears nothing";
}

/** A control that counts the values set on it. */
class CountingControl : public CControl
{
public:
    using CControl::CControl;
    // Counts every value set, whether it comes from the control's own edit or from outside.
    void setValue(float value) override
    {
        ++valuesSet;
        CControl::setValue(value);
    }
    int valuesSet{0};
};

TEST_F(EditorSession, AControlsOwnEditGoesToTheOtherControlsButIsNotEchoedBackIntoIt)
{
    ASSERT_TRUE(attach());
    // A second control on the Rate parameter, reporting to the editor like the template's knob.
    auto own = new CountingControl(CRect(60., 60., 70., 70.), editor, static_cast<int32_t>(kRateId));
    editor->getFrame()->addView(own);
    own->beginEdit();
    own->setValueNormalized(0.75f);
    // Reset after the control's own set, so that only values echoed back by the binding are
    // counted.
    own->valuesSet = 0;
    own->valueChanged();
    own->endEdit();
    EXPECT_EQ(own->valuesSet, 0) << "a control still busy with its edit keeps its own value";
    EXPECT_EQ(controlAt({30., 30.})->getValueNormalized(), 0.75f) << "the other knob follows";
    EXPECT_EQ(controller->getParamNormalized(kRateId), 0.75);
    EXPECT_EQ(handler->edits,
              (std::vector<Edit>{
                  {Edit::kBegin, kRateId, 0.}, {Edit::kPerform, kRateId, 0.75}, {Edit::kEnd, kRateId, 0.}}));

    // A change from outside sets the value on this control once.
    controller->setParamNormalized(kRateId, 0.25);
    EXPECT_EQ(own->valuesSet, 1) << "changes from outside reach every bound control";
}

/** A control that, once armed, empties its frame when a value is set on it. */
class FrameEmptyingControl : public CControl
{
public:
    using CControl::CControl;
    // Once armed, the first value shown removes every view from the frame, and the bindings go
    // with them, while idle is still working through its queue.
    void setValue(float value) override
    {
        CControl::setValue(value);
        if (armed && getFrame())
            getFrame()->removeAll();
    }
    bool armed{false};
};

TEST_F(EditorSession, AnIdleTickGoesOnWhenShowingAChangeTakesAwayTheBindings)
{
    ASSERT_TRUE(attach());
    auto emptying
        = new FrameEmptyingControl(CRect(60., 60., 70., 70.), editor, static_cast<int32_t>(kRateId));
    editor->getFrame()->addView(emptying);
    emptying->armed = true;
    // Changes made on another thread only show at the next idle(); the join makes sure both are
    // queued before idle runs.
    std::thread([this] {
        controller->setParamNormalized(kRateId, 1.);
        controller->setParamNormalized(kMixId, 0.);
    }).join();
    // Holding a reference keeps the control alive after removeAll, so its value can still be read.
    SharedPointer<CControl> keep(emptying);
    window()->idle();
    EXPECT_EQ(emptying->getValueNormalized(), 1.f);
    EXPECT_EQ(editor->getFrame()->getNbViews(), 0u) << "every bound control went, and each binding with it";

    editor->removed();
    // Reattaching must build fresh bindings that show Mix at 0 and follow Rate again.
    ASSERT_TRUE(attach());
    EXPECT_EQ(paintedPixel(120, 30), kFrameColors[0]) << "reopened, the editor shows Mix as it stands";
    controller->setParamNormalized(kRateId, 0.5);
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[2]);
}

TEST_F(EditorSession, AChangeOnTheEditorsThreadOvertakesOneWaitingFromAnotherThread)
{
    ASSERT_TRUE(attach());
    // The other thread queues Rate = 1, then the editor's thread sets 0 directly; the idle that
    // follows must not bring back the older 1.
    std::thread([this] { controller->setParamNormalized(kRateId, 1.); }).join();
    controller->setParamNormalized(kRateId, 0.);
    window()->idle();
    EXPECT_EQ(controlAt({30., 30.})->getValueNormalized(), 0.f) << "the knob keeps the newer value";
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[0]);
}

TEST_F(EditorSession, AnEditorOpensWithTheParametersAsTheyStandAndFollowsThemAgainWhenReopened)
{
    // The value is set before the editor opens, so the first paint must already show it.
    controller->setParamNormalized(kRateId, 0.);
    ASSERT_TRUE(attach());
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[0]);
    editor->removed();
    controller->setParamNormalized(kRateId, 1.);
    ASSERT_TRUE(attach());
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[3]);
    controller->setParamNormalized(kRateId, 0.5);
    EXPECT_EQ(paintedPixel(30, 30), kFrameColors[2]);
}

/** A controller that is its editor's delegate and records what the editor tells it. */
class DelegatingController : public TestController, public VST3EditorDelegate
{
public:
    // Records the class attribute of each view the editor builds and returns the view unchanged.
    CView* verifyView(CView* view, const UIAttributes& attributes, const IUIDescription*,
                      VST3Editor*) override
    {
        if (auto className = attributes.getAttributeValue("class"))
            calls.push_back("verify " + *className);
        return view;
    }
    // Records whether the frame exists at the moment of the call.
    void didOpen(VST3Editor* editor) override { calls.push_back(editor->getFrame() ? "opened" : "no frame"); }
    void willClose(VST3Editor* editor) override
    {
        calls.push_back(editor->getFrame() ? "closing" : "no frame");
    }
    void onZoomChanged(VST3Editor*, double newZoom) override
    {
        calls.push_back("zoom " + std::to_string(newZoom));
    }

    std::vector<std::string> calls;
};

TEST_F(EditorSession, TheControllerIsTheDelegateWhenItIsOne)
{
    EXPECT_EQ(editor->getDelegate(), nullptr);

    // Steinberg::owned adopts the creation reference, and initialize runs before the editor is
    // made.
    auto delegating = Steinberg::owned(new DelegatingController);
    delegating->initialize(nullptr);
    auto delegated = makeEditor(delegating);
    // Compared through the delegate interface, since the controller inherits more than one base.
    EXPECT_EQ(delegated->getDelegate(), static_cast<IVST3EditorDelegate*>(delegating));
    // A zoom set before attaching does not reach the delegate.
    delegated->setZoomFactor(2.);
    EXPECT_TRUE(delegating->calls.empty()) << "a zoom before opening is only recorded";

    ASSERT_EQ(delegated->attached(&parentWindow, kPlatformTypeHWND), kResultOk);
    delegated->setZoomFactor(1.25);
    delegated->removed();
    // The three knobs and the container are verified in the order the template builds them,
    // followed by open, the zoom made while open, and close.
    EXPECT_EQ(delegating->calls,
              (std::vector<std::string>{"verify CAnimKnob", "verify CAnimKnob", "verify CAnimKnob",
                                        "verify CViewContainer", "opened", "zoom 1.250000", "closing"}));
    // The editor is released before terminate, so it no longer holds the controller while it shuts
    // down.
    delegated = nullptr;
    delegating->terminate();
}

} // namespace
} // namespace Zemlo::Testing
