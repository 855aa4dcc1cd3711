/*
 * Tests check how CControl keeps its value: clamping to the min and max range, mapping to and from
 * normalised values, tracking the dirty state against the last drawn value, and notifying
 * listeners about edits. Each test creates a fresh control through makeOwned, and where it matters
 * passes a RecordingListener, whose calls vector lists the notifications received in order. The
 * copy test checks which settings newCopy carries over to the new control.
 */
#include "recordinglistener.h"

#include "vstgui/lib/controls/ccontrol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

// One table row: the range, the value passed to setValue, and the value and normalised value
// expected back.
struct ClampCase
{
    float min;
    float max;
    float input;
    float stored;
    // Normalised means (stored - min) / (max - min); for example 5 in -10..10 gives 15 / 20 =
    // 0.75.
    float normalized;
};

class ControlClamping : public ::testing::TestWithParam<ClampCase>
{};

} // namespace

TEST_P(ControlClamping, SetValueKeepsTheValueInsideTheRange)
{
    // The test sets min before max, so the default range is replaced in two steps before the value
    // is applied.
    const auto c = GetParam();
    auto control = makeOwned<CControl>(CRect(0., 0., 10., 10.));
    control->setMin(c.min);
    control->setMax(c.max);
    control->setValue(c.input);
    EXPECT_FLOAT_EQ(control->getValue(), c.stored);
    EXPECT_FLOAT_EQ(control->getValueNormalized(), c.normalized);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlClamping,
    ::testing::Values(ClampCase{0.f, 1.f, 0.25f, 0.25f, 0.25f}, ClampCase{0.f, 1.f, 1.7f, 1.f, 1.f},
                      ClampCase{0.f, 1.f, -3.f, 0.f, 0.f}, ClampCase{-10.f, 10.f, 5.f, 5.f, 0.75f},
                      ClampCase{-10.f, 10.f, 11.f, 10.f, 1.f},
                      ClampCase{0.f, 1.f, std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f},
                      // An empty range keeps the only value it has and reads as 0 normalised.
                      ClampCase{2.f, 2.f, 3.f, 2.f, 0.f}));

TEST(Control, NormalizedValueMapsAcrossTheRangeAndIsClamped)
{
    auto control = makeOwned<CControl>(CRect(0., 0., 10., 10.));
    control->setMin(-1.f);
    control->setMax(3.f);
    // The value is min + normalised * (max - min): -1 + 0.25 * 4 = 0; normalised inputs outside
    // 0..1 clamp to the ends.
    control->setValueNormalized(0.25f);
    EXPECT_FLOAT_EQ(control->getValue(), 0.f);
    control->setValueNormalized(2.f);
    EXPECT_FLOAT_EQ(control->getValue(), 3.f);
    control->setValueNormalized(-0.5f);
    EXPECT_FLOAT_EQ(control->getValue(), -1.f);
}

TEST(Control, NarrowingTheRangePullsTheValueIn)
{
    auto control = makeOwned<CControl>(CRect(0., 0., 10., 10.));
    control->setValue(0.9f);
    // Lowering the maximum below the current value is expected to clamp the stored value at once,
    // not only on the next setValue.
    control->setMax(0.5f);
    EXPECT_FLOAT_EQ(control->getValue(), 0.5f);
}

TEST(Control, DirtyUntilTheValueHasBeenDrawn)
{
    auto control = makeOwned<CControl>(CRect(0., 0., 10., 10.));
    EXPECT_TRUE(control->isDirty()) << "a new control has not been drawn yet";

    control->setDirty(false);
    EXPECT_FALSE(control->isDirty());
    // Clearing dirty records the current value as the old value, and dirtiness then means the
    // value differs from it.
    EXPECT_FLOAT_EQ(control->getOldValue(), control->getValue());

    control->setValue(0.7f);
    EXPECT_TRUE(control->isDirty()) << "the value differs from the one last drawn";
    // Setting the value back to what was last drawn clears dirtiness again without any call to
    // setDirty.
    control->setValue(control->getOldValue());
    EXPECT_FALSE(control->isDirty()) << "back at the drawn value";

    control->setDirty(true);
    EXPECT_TRUE(control->isDirty());
    // setDirty(true) works by making the old value differ from the current one.
    EXPECT_NE(control->getOldValue(), control->getValue());
}

TEST(Control, ListenerHearsTheOutermostEditAndEachValueChange)
{
    RecordingListener listener;
    auto control = makeOwned<CControl>(CRect(0., 0., 10., 10.), &listener, 7);
    RecordingListener extra;
    control->registerControlListener(&extra);

    control->beginEdit();
    // Nested begin and end calls are counted, and only the outermost pair is reported to
    // listeners.
    control->beginEdit();
    EXPECT_TRUE(control->isEditing());
    control->setValue(0.3f);
    control->valueChanged();
    control->endEdit();
    EXPECT_TRUE(control->isEditing());
    control->endEdit();
    // This third endEdit has no matching begin; the expected call list shows that it sends no
    // notification.
    control->endEdit(); // one end too many is ignored
    EXPECT_FALSE(control->isEditing());

    const std::vector<std::string> expected{"begin", "value", "end"};
    EXPECT_EQ(listener.calls, expected);
    EXPECT_EQ(extra.calls, expected);
    EXPECT_FLOAT_EQ(listener.values.at(0), 0.3f);

    control->unregisterControlListener(&extra);
    // The primary listener hears about the tag change, but the unregistered extra listener's
    // record stays unchanged.
    control->setTag(9);
    EXPECT_EQ(control->getTag(), 9);
    EXPECT_EQ(extra.calls, expected);
    EXPECT_EQ(listener.calls.back(), "tag-did");
}

TEST(Control, ClickWithTheDefaultModifierSetsTheDefaultAsOneEdit)
{
    RecordingListener listener;
    auto control = makeOwned<CControl>(CRect(0., 0., 10., 10.), &listener);
    control->setDefaultValue(0.25f);
    control->setValue(0.9f);

    EXPECT_FALSE(control->checkDefaultValue(CButtonState(kLButton)));
    EXPECT_FALSE(control->checkDefaultValue(CButtonState(kLButton | kControl | kShift)));
    // Only Control alone with the left button counts as the default modifier; adding Shift stops
    // it.
    EXPECT_TRUE(control->checkDefaultValue(CButtonState(kLButton | kControl)));
    EXPECT_FLOAT_EQ(control->getValue(), 0.25f);
    // Resetting to the default is reported as one complete edit: begin, value, end.
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
}

TEST(Control, CopyKeepsValueRangeTagListenerAndWheelIncrement)
{
    RecordingListener listener;
    auto control = makeOwned<CControl>(CRect(1., 2., 11., 12.), &listener, 4);
    control->setMin(-2.f);
    control->setMax(2.f);
    control->setValue(1.5f);
    control->setDefaultValue(0.5f);
    control->setWheelInc(0.05f);
    control->setWantsFocus(false);

    // newCopy is expected to return an object with one reference, which owned adopts so the copy
    // is released at the end of the test.
    auto copy = owned(dynamic_cast<CControl*>(control->newCopy()));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), control.get());
    EXPECT_EQ(copy->getViewSize(), control->getViewSize());
    EXPECT_FLOAT_EQ(copy->getValue(), 1.5f);
    EXPECT_FLOAT_EQ(copy->getMin(), -2.f);
    EXPECT_FLOAT_EQ(copy->getMax(), 2.f);
    EXPECT_FLOAT_EQ(copy->getDefaultValue(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getWheelInc(), 0.05f);
    EXPECT_EQ(copy->getTag(), 4);
    // The copy shares the same listener pointer rather than holding a listener of its own.
    EXPECT_EQ(copy->getListener(), &listener);
    EXPECT_FALSE(copy->wantsFocus());
    EXPECT_EQ(copy->getNbReference(), 1);
}

} // namespace Zemlo::Testing
