#include "ui/chorusknob.h"

#include "vstgui/lib/events.h"

#include <algorithm>
#include <cmath>

namespace Zemlo {

using namespace VSTGUI;

ChorusKnob::ChorusKnob(const CRect& size) : CAnimKnob(size, nullptr, -1, nullptr)
{
    setCoarseStep(1);
    setStepCount(11);
}

void ChorusKnob::setStepCount(int32_t count)
{
    stepCount = count > 1 ? count : 2;
    setWheelInc(1.0f / static_cast<float>(stepCount - 1));
    CAnimKnob::setInverseBitmap(false);
}

void ChorusKnob::setCoarseStep(int32_t count)
{
    coarseStep = count > 1 ? count : 1;
}

float ChorusKnob::snapNormalized(float value, bool fine) const
{
    const int32_t step = fine ? 1 : coarseStep;
    const int32_t lastPosition = stepCount - 1;
    const float v = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
    const float k = std::floor(v * static_cast<float>(lastPosition) / static_cast<float>(step) + 0.5f);
    // 64 bits: a coarse step near the 32-bit limit must not overflow before it is cut back.
    int64_t position = static_cast<int64_t>(k) * step;
    position = std::clamp<int64_t>(position, 0, lastPosition);
    return static_cast<float>(position) / static_cast<float>(lastPosition);
}

void ChorusKnob::stepBy(int32_t direction, bool fine)
{
    if (direction == 0)
        return;
    const int32_t step = fine ? 1 : coarseStep;
    const float delta = static_cast<float>(step) / static_cast<float>(stepCount - 1);
    const float current = snapNormalized(getValueNormalized(), fine);
    const float target = snapNormalized(static_cast<float>(direction) * delta + current, fine);

    beginEdit();
    setValueNormalized(target);
    if (isDirty()) {
        invalid();
        valueChanged();
    }
    endEdit();
}

void ChorusKnob::setValue(float val)
{
    const float min = getMin();
    const float range = getMax() - min;
    // The single-position grid whatever the coarse step: values from outside (automation, a
    // loaded state) must keep every position the parameter can take.
    if (range > 0.f)
        val = snapNormalized((val - min) / range, true) * range + min;
    CAnimKnob::setValue(val);
}

CMouseEventResult ChorusKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    const CMouseEventResult result = CKnobBase::onMouseMoved(where, buttons);
    if (result != kMouseEventHandled)
        return result;
    const float min = getMin();
    const float range = getMax() - min;
    if (!(range > 0.f))
        return kMouseEventHandled;

    // CKnobBase has written the dragged value directly, off the grid; put it on the grid of the
    // drag's step size.
    const bool fine = (buttons & kZoomModifier) != 0;
    const float snapped = snapNormalized((getValue() - min) / range, fine) * range + min;
    if (snapped == getValue())
        return kMouseEventHandled;
    CAnimKnob::setValue(snapped);
    if (isDirty()) {
        invalid();
        valueChanged();
    }
    return kMouseEventHandled;
}

void ChorusKnob::onMouseWheelEvent(MouseWheelEvent& event)
{
    const bool fine = event.modifiers.has(ModifierKey::Shift);
    // One event, at most one step, however far the wheel turned.
    if (event.deltaY > 0.)
        stepBy(1, fine);
    else if (event.deltaY < 0.)
        stepBy(-1, fine);
    event.consumed = true;
}

namespace {

int32_t arrowKeyDirection(VirtualKey key)
{
    switch (key) {
    case VirtualKey::Up:
    case VirtualKey::Right:
        return 1;
    case VirtualKey::Down:
    case VirtualKey::Left:
        return -1;
    default:
        return 0;
    }
}

} // namespace

void ChorusKnob::onKeyboardEvent(KeyboardEvent& event)
{
    if (event.type != EventType::KeyDown)
        return;
    const int32_t direction = arrowKeyDirection(event.virt);
    if (direction == 0)
        return;
    stepBy(direction, event.modifiers.has(ModifierKey::Shift));
    event.consumed = true;
}

} // namespace Zemlo
