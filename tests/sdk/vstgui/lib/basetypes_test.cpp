/*
 * Tests pin down the behaviour of the basic VSTGUI value types: rectangle hit testing and
 * arithmetic, affine transforms, legacy button states, the newer event and modifier types, and
 * reference counting through owned and shared pointers. Each test builds its values directly and
 * checks them, with no frame or view tree involved. The counting helper reports destructions
 * through a caller-owned integer, so a test can see exactly when the last reference goes.
 */
#include "vstgui/lib/cbuttonstate.h"
#include "vstgui/lib/cgraphicstransform.h"
#include "vstgui/lib/crect.h"
#include "vstgui/lib/events.h"
#include "vstgui/lib/vstguibase.h"

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

// Reference-counted object that increments the caller's counter when it is destroyed, so tests can
// tell when the count reached zero.
class Counted : public CBaseObject
{
public:
    explicit Counted(int* destroyed) : destroyed(destroyed) {}
    ~Counted() noexcept override { ++*destroyed; }

private:
    int* destroyed;
};

} // namespace

// The right and bottom coordinates are exclusive, so the rectangle covers x in [10, 30) and y in
// [20, 40).
TEST(VstguiRect, PointInsideHoldsLeftAndTopEdgesButNotRightAndBottom)
{
    const CRect r(10., 20., 30., 40.);
    EXPECT_TRUE(r.pointInside({10., 20.}));
    EXPECT_TRUE(r.pointInside({29.999, 39.999}));
    EXPECT_FALSE(r.pointInside({30., 25.}));
    EXPECT_FALSE(r.pointInside({15., 40.}));
    EXPECT_FALSE(r.pointInside({9.999, 25.}));
}

TEST(VstguiRect, OffsetInsetExtendBoundAndUnite)
{
    CRect r(0., 0., 10., 10.);
    r.offset(5., -2.);
    EXPECT_EQ(r, CRect(5., -2., 15., 8.));
    // Inset shrinks each side by the given amount, so 5..15 by 1 becomes 6..14, and -2..8 by 2
    // becomes 0..6; extend then reverses it exactly.
    r.inset(1., 2.);
    EXPECT_EQ(r, CRect(6., 0., 14., 6.));
    r.extend(1., 2.);
    EXPECT_EQ(r, CRect(5., -2., 15., 8.));
    // Zero width, and a right edge left of the left edge, both count as empty.
    EXPECT_TRUE(CRect(3., 3., 3., 9.).isEmpty());
    EXPECT_TRUE(CRect(5., 3., 4., 9.).isEmpty());

    CRect bounded(0., 0., 10., 10.);
    // Bounding by a rectangle that does not overlap is expected to leave an empty rectangle.
    bounded.bound(CRect(20., 20., 30., 30.));
    EXPECT_TRUE(bounded.isEmpty());

    // A default rectangle is empty, and uniting with an empty one is expected to yield just the
    // other rectangle, so the result is the bounding box of the two given ones.
    CRect united;
    united.unite(CRect(1., 1., 2., 2.)).unite(CRect(5., 0., 6., 3.));
    EXPECT_EQ(united, CRect(1., 0., 6., 3.));
}

TEST(VstguiTransform, ZoomAndOffsetMapPointsAndInverseUndoesThem)
{
    // The scale applies first: (8, 4) becomes (10, 5), and the translation then gives (20, 25);
    // the rectangle's corner 8 likewise becomes 10 + 10 = 20 and 20 + 10 = 30.
    const auto t = CGraphicsTransform().scale(1.25, 1.25).translate(10., 20.);
    EXPECT_EQ(t.transform(CPoint(8., 4.)), CPoint(20., 25.));
    const CPoint back = t.inverse().transform(CPoint(20., 25.));
    EXPECT_DOUBLE_EQ(back.x, 8.);
    EXPECT_DOUBLE_EQ(back.y, 4.);
    EXPECT_EQ(t.transform(CRect(0., 0., 8., 8.)), CRect(10., 20., 20., 30.));
}

TEST(VstguiButtonState, LeftAndRightMeanThatButtonAloneWhateverTheModifiers)
{
    EXPECT_TRUE(CButtonState(kLButton | kShift | kAlt).isLeftButton());
    // isLeftButton means the left button with no other button; modifier bits do not affect it, but
    // a second button does.
    EXPECT_FALSE(CButtonState(kLButton | kRButton).isLeftButton());
    EXPECT_TRUE(CButtonState(kRButton | kControl).isRightButton());
    EXPECT_FALSE(CButtonState(kRButton | kButton4).isRightButton());
    // getModifierState keeps only the modifier keys, dropping the button and double-click bits.
    EXPECT_EQ(CButtonState(kLButton | kShift | kDoubleClick).getModifierState(), kShift);
}

TEST(VstguiEvents, ButtonStateOfAMouseEventCarriesButtonsModifiersAndDoubleClick)
{
    MouseDownEvent event({3., 4.}, MouseEventButtonState::Right);
    event.modifiers.add(ModifierKey::Shift);
    event.modifiers.add(ModifierKey::Control);
    event.clickCount = 2;
    const CButtonState buttons = buttonStateFromMouseEvent(event);
    EXPECT_TRUE(buttons.isRightButton());
    // Only the modifiers survive, and a click count of 2 is what sets the double-click flag.
    EXPECT_EQ(buttons.getModifierState(), kShift | kControl);
    EXPECT_TRUE(buttons.isDoubleClick());

    MouseEventButtonState both(MouseEventButtonState::Right);
    both.add(MouseEventButtonState::Left);
    // isLeft and isRight mean that button alone, while has tests for one button among several.
    EXPECT_FALSE(both.isRight());
    EXPECT_FALSE(both.isLeft());
    EXPECT_TRUE(both.has(MouseEventButtonState::Left));

    Modifiers mods;
    mods.add(ModifierKey::Shift);
    mods.add(ModifierKey::Alt);
    EXPECT_TRUE(mods.has(ModifierKey::Shift));
    // has checks membership, while is requires exactly the given set, whatever order it is written
    // in.
    EXPECT_FALSE(mods.is(ModifierKey::Shift));
    EXPECT_TRUE(mods.is({ModifierKey::Alt, ModifierKey::Shift}));
}

TEST(VstguiEvents, ConsumedFlagAndFollowUpFlagAreIndependent)
{
    MouseDownEvent event;
    EXPECT_FALSE(event.consumed);
    event.ignoreFollowUpMoveAndUpEvents(true);
    EXPECT_FALSE(event.consumed);
    event.consumed = true;
    EXPECT_TRUE(event.consumed);
    EXPECT_TRUE(event.ignoreFollowUpMoveAndUpEvents());
    event.consumed = false;
    EXPECT_TRUE(event.ignoreFollowUpMoveAndUpEvents());
    // Each constructed event is expected to receive its own id.
    EXPECT_NE(MouseDownEvent().id, MouseDownEvent().id);
}

TEST(VstguiReferenceCounting, OwnedMakeOwnedAndSharedBalanceTheirReferences)
{
    int destroyed = 0;
    {
        auto first = makeOwned<Counted>(&destroyed);
        // makeOwned starts the object at one reference, which the pointer owns.
        EXPECT_EQ(first->getNbReference(), 1);
        {
            SharedPointer<Counted> second = first;
            EXPECT_EQ(first->getNbReference(), 2);
            // shared adds a reference to a raw pointer, unlike owned, which adopts the one it
            // already has.
            auto third = shared(first.get());
            EXPECT_EQ(first->getNbReference(), 3);
        }
        EXPECT_EQ(first->getNbReference(), 1);

        auto raw = new Counted(&destroyed);
        // After remember the count is 2, and owned takes over one of those references, so leaving
        // the scope brings it back to 1 without destroying the object.
        raw->remember();
        {
            auto adopted = owned(raw);
            EXPECT_EQ(raw->getNbReference(), 2);
        }
        EXPECT_EQ(destroyed, 0);
        // The last reference is dropped here, so the destructor runs and the counter reaches 1.
        raw->forget();
        EXPECT_EQ(destroyed, 1);

        SharedPointer<CBaseObject> base = first;
        // cast returns a pointer of the derived type to the same object, which is expected to be
        // non-null here because the object really is a Counted.
        EXPECT_EQ(base.cast<Counted>().get(), first.get());
    }
    // The object behind first and base is destroyed once both leave scope, which gives two
    // destructions in total.
    EXPECT_EQ(destroyed, 2);
}

} // namespace Zemlo::Testing
