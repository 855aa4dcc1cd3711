/*
 * Tests cover how VSTGUI turns new-style mouse events into the legacy onMouseDown, onMouseMoved
 * and onMouseUp calls and how a container routes them among its children. ScriptedView answers
 * each legacy call with a result chosen by the test and appends "name verb x,y" to a shared log,
 * so one log shows the order and the coordinates of every delivery. The container fixture stacks
 * two overlapping children, with above added last, and dispatches events in the container's parent
 * coordinates. The remaining tests check the mapping through a zoomed container and how invalid
 * rectangles climb to the frame.
 */
#include "vstgui/lib/cframe.h"
#include "vstgui/lib/cview.h"
#include "vstgui/lib/cviewcontainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

/** Answers every legacy mouse call with a set result and writes down where and how it came. */
class ScriptedView : public CView
{
public:
    ScriptedView(const CRect& size, std::vector<std::string>* log, std::string name)
        : CView(size), log(log), name(std::move(name))
    {}

    // Each override only records the call and returns the scripted result, so the test alone
    // decides how the view answers.
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        return record("down", where, buttons);
    }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override
    {
        return record("move", where, buttons);
    }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override
    {
        return record("up", where, buttons);
    }

    // The answer returned by every legacy call, to be set by the test before it dispatches an
    // event.
    CMouseEventResult result{kMouseEventHandled};
    // The button state of the most recent call, kept so tests can check how an event was
    // translated.
    CButtonState lastButtons;

private:
    // Coordinates are truncated to integers, so 12.9 would log as 12; the positions used in these
    // tests are whole numbers.
    CMouseEventResult record(const char* what, const CPoint& where, const CButtonState& buttons)
    {
        lastButtons = buttons;
        log->push_back(name + " " + what + " " + std::to_string(static_cast<int>(where.x)) + ","
                       + std::to_string(static_cast<int>(where.y)));
        return result;
    }

    std::vector<std::string>* log;
    std::string name;
};

// How a legacy result is expected to set the event's consumed flag and its follow-up flag.
struct ResultCase
{
    CMouseEventResult result;
    bool consumed;
    bool ignoreFollowUps;
};

class ViewEventForwarding : public ::testing::TestWithParam<ResultCase>
{};

} // namespace

TEST_P(ViewEventForwarding, MouseDownEventCallsTheLegacyOperationAndMapsItsAnswer)
{
    std::vector<std::string> log;
    auto view = makeOwned<ScriptedView>(CRect(0., 0., 50., 50.), &log, "v");
    view->result = GetParam().result;

    MouseDownEvent event({12., 34.}, MouseEventButtonState::Left);
    event.modifiers.add(ModifierKey::Alt);
    // onMouseDownEvent converts the event to a legacy call, passing Left plus Alt as kLButton |
    // kAlt, and writes the answer back into the event.
    view->onMouseDownEvent(event);

    EXPECT_EQ(log, (std::vector<std::string>{"v down 12,34"}));
    EXPECT_TRUE(view->lastButtons.isLeftButton());
    EXPECT_EQ(view->lastButtons.getModifierState(), kAlt);
    EXPECT_EQ(static_cast<bool>(event.consumed), GetParam().consumed);
    EXPECT_EQ(event.ignoreFollowUpMoveAndUpEvents(), GetParam().ignoreFollowUps);
}

INSTANTIATE_TEST_SUITE_P(Results, ViewEventForwarding,
                         ::testing::Values(ResultCase{kMouseEventHandled, true, false},
                                           ResultCase{kMouseEventNotHandled, false, false},
                                           ResultCase{kMouseEventNotImplemented, false, false},
                                           ResultCase{kMouseDownEventHandledButDontNeedMovedOrUpEvents, true,
                                                      true}));

TEST(ViewEvents, MoveAndUpEventsReachTheLegacyOperationsAndOnlyHandledConsumes)
{
    std::vector<std::string> log;
    auto view = makeOwned<ScriptedView>(CRect(0., 0., 50., 50.), &log, "v");
    MouseMoveEvent move({1., 2.}, MouseEventButtonState::Left);
    // Move and up events go through dispatchEvent; a handled answer consumes them and a
    // not-handled answer leaves them unconsumed.
    view->dispatchEvent(move);
    EXPECT_TRUE(move.consumed);
    view->result = kMouseEventNotHandled;
    MouseUpEvent up({3., 4.}, MouseEventButtonState::Left);
    view->dispatchEvent(up);
    EXPECT_FALSE(up.consumed);
    EXPECT_EQ(log, (std::vector<std::string>{"v move 1,2", "v up 3,4"}));

    // A plain view answers the legacy calls as not implemented.
    auto plain = makeOwned<CView>(CRect(0., 0., 5., 5.));
    MouseDownEvent down({1., 1.}, MouseEventButtonState::Left);
    plain->onMouseDownEvent(down);
    EXPECT_FALSE(down.consumed);
}

namespace {

class ContainerRouting : public ::testing::Test
{
protected:
    // The container sits at (10, 10), so a point given in its parent's coordinates is reduced by
    // 10 on each axis before its children see it.
    ContainerRouting()
    {
        container = makeOwned<CViewContainer>(CRect(10., 10., 110., 110.));
        // The children are created as raw pointers and added to the container; the fixture never
        // releases them itself.
        below = new ScriptedView(CRect(0., 0., 50., 50.), &log, "below");
        above = new ScriptedView(CRect(20., 20., 60., 60.), &log, "above");
        container->addView(below);
        container->addView(above);
    }

    template <typename EventType>
    EventType send(CPoint where)
    {
        // Every event is sent with the left button, and the event is returned so the test can
        // inspect its flags after dispatch.
        EventType event(where, MouseEventButtonState::Left);
        container->dispatchEvent(event);
        return event;
    }

    std::vector<std::string> log;
    SharedPointer<CViewContainer> container;
    ScriptedView* below;
    ScriptedView* above;
};

} // namespace

TEST_F(ContainerRouting, TheTopmostChildUnderTheMouseGetsTheDownInItsParentsCoordinates)
{
    // (35, 35) becomes (25, 25) in the container, which lies inside both children; above, added
    // last, is checked first.
    auto event = send<MouseDownEvent>({35., 35.});
    EXPECT_TRUE(event.consumed);
    EXPECT_EQ(event.mousePosition, CPoint(35., 35.)) << "the container restores the position";
    EXPECT_EQ(log, (std::vector<std::string>{"above down 25,25"}));
    // The child that handled the down is remembered so that later moves and ups go to it.
    EXPECT_EQ(container->getMouseDownView(), above);
}

TEST_F(ContainerRouting, TheChildThatTookTheDownGetsTheDragEverywhereUntilTheUp)
{
    send<MouseDownEvent>({35., 35.});
    // While the drag is captured, the move reaches above even at (300, 15), which lies outside
    // every child, and becomes (290, 5).
    send<MouseMoveEvent>({300., 15.});
    send<MouseUpEvent>({300., 15.});
    // The up ends the capture, so the next move is routed by position again and reaches below at
    // (5, 5).
    EXPECT_EQ(container->getMouseDownView(), nullptr);
    // Without a drag a move goes to the child under the mouse.
    send<MouseMoveEvent>({15., 15.});
    EXPECT_EQ(log,
              (std::vector<std::string>{"above down 25,25", "above move 290,5", "above up 290,5",
                                        "below move 5,5"}));
}

TEST_F(ContainerRouting, AnOpaqueChildThatDeclinesHidesTheViewsBelowATransparentOneDoesNot)
{
    above->result = kMouseEventNotHandled;
    auto first = send<MouseDownEvent>({35., 35.});
    // An opaque child that declines stops the search, so below never sees the down and the event
    // is left unconsumed.
    EXPECT_FALSE(first.consumed);
    EXPECT_EQ(log, (std::vector<std::string>{"above down 25,25"}));

    log.clear();
    above->setTransparency(true);
    // A transparent child that declines lets the container try the views beneath it, and below
    // then takes the capture.
    auto second = send<MouseDownEvent>({35., 35.});
    EXPECT_TRUE(second.consumed);
    EXPECT_EQ(log, (std::vector<std::string>{"above down 25,25", "below down 25,25"}));
    EXPECT_EQ(container->getMouseDownView(), below);
}

TEST_F(ContainerRouting, AChildThatWantsNoFollowUpsIsNotCapturedAndHiddenOrDisabledChildrenAreSkipped)
{
    above->result = kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    send<MouseDownEvent>({35., 35.});
    // This result does not set the capture, so later moves would not be routed to above.
    EXPECT_EQ(container->getMouseDownView(), nullptr);

    log.clear();
    above->setVisible(false);
    send<MouseDownEvent>({35., 35.});
    above->setVisible(true);
    above->setMouseEnabled(false);
    // Invisible and mouse-disabled children are both skipped, so below receives both downs; (36,
    // 36) becomes (26, 26).
    send<MouseDownEvent>({36., 36.});
    EXPECT_EQ(log, (std::vector<std::string>{"below down 25,25", "below down 26,26"}));
}

TEST_F(ContainerRouting, RemovingTheCapturedChildEndsTheCapture)
{
    send<MouseDownEvent>({35., 35.});
    // Removing the captured child is expected to clear the capture, so the following move reaches
    // no removed view.
    container->removeView(above);
    send<MouseMoveEvent>({300., 15.});
    EXPECT_EQ(container->getMouseDownView(), nullptr);
    EXPECT_EQ(container->getNbViews(), 1u);
}

TEST(ContainerTransform, ZoomedContainerMapsMousePositionsIntoChildCoordinates)
{
    std::vector<std::string> log;
    auto container = makeOwned<CViewContainer>(CRect(0., 0., 200., 200.));
    // With a zoom of 2, container points are halved before hit testing: (10, 10) becomes (5, 5),
    // which misses the child at 10..20.
    container->setTransform(CGraphicsTransform().scale(2., 2.));
    container->addView(new ScriptedView(CRect(10., 10., 20., 20.), &log, "child"));

    MouseDownEvent outside({10., 10.}, MouseEventButtonState::Left);
    container->dispatchEvent(outside);
    EXPECT_FALSE(outside.consumed);

    MouseDownEvent inside({30., 24.}, MouseEventButtonState::Left);
    container->dispatchEvent(inside);
    // (30, 24) halves to (15, 12), inside the child; getViewAt is expected to apply the same
    // mapping.
    EXPECT_EQ(log, (std::vector<std::string>{"child down 15,12"}));
    EXPECT_EQ(container->getViewAt({30., 24.}), container->getView(0));
    EXPECT_EQ(container->getViewAt({10., 10.}), nullptr);
}

TEST(ContainerTree, InvalidRectsTravelUpToTheFrameThroughOffsetsAndZoom)
{
    // The frame is created with a plain new and released by forget at the end of the test, with no
    // smart pointer.
    CFrame* frame = new CFrame(CRect(0., 0., 250., 250.), nullptr);
    frame->setTransform(CGraphicsTransform().scale(1.25, 1.25));
    auto inner = new CViewContainer(CRect(8., 8., 108., 108.));
    auto view = new CView(CRect(4., 4., 12., 12.));
    inner->addView(view);
    frame->addView(inner);

    view->invalid();
    // Before attached runs, the view has no route to the frame, so invalidating it marks nothing.
    EXPECT_TRUE(frame->getInvalidRect().isEmpty()) << "nothing is shown before the tree is attached";

    // Attaching the frame attaches the whole tree, which gives each view its frame and its parent.
    frame->attached(frame);
    EXPECT_TRUE(view->isAttached());
    EXPECT_EQ(view->getFrame(), frame);
    EXPECT_EQ(view->getParentView(), inner);
    frame->clearInvalidRect();
    view->invalid();
    // The view's rect (4, 4, 12, 12) is shifted by the container's origin 8 to (12, 12, 20, 20)
    // and then zoomed by 1.25 to (15, 15, 25, 25).
    EXPECT_EQ(frame->getInvalidRect(), CRect(15., 15., 25., 25.));

    CPoint p(4., 4.);
    view->localToFrame(p);
    // localToFrame only adds the container offsets: 4 + 8 = 12; the test expects no zoom in this
    // mapping.
    EXPECT_EQ(p, CPoint(12., 12.));
    view->frameToLocal(p);
    EXPECT_EQ(p, CPoint(4., 4.));

    frame->forget();
}

} // namespace Zemlo::Testing
