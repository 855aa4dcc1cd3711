#pragma once

#include "vstgui/lib/controls/cknob.h"

#include <cstdint>

namespace Zemlo {

/** A strip-bitmap knob whose value always comes to rest on one of stepCount evenly spaced
    positions. Drags, wheel turns and arrow keys move it by coarseStep positions, or by one
    position with the fine modifier (Shift). */
class ChorusKnob : public VSTGUI::CAnimKnob
{
public:
    explicit ChorusKnob(const VSTGUI::CRect& size);
    ChorusKnob(const ChorusKnob& knob) = default;
    ~ChorusKnob() noexcept override = default;

    /** Counts below 2 become 2. Also sets the wheel increment to one position and turns the
	    inverse-bitmap flag off; the present value stays where it is. */
    void setStepCount(int32_t count);
    /** Counts below 1 become 1; the present value stays where it is. */
    void setCoarseStep(int32_t count);
    int32_t getStepCount() const { return stepCount; }
    int32_t getCoarseStep() const { return coarseStep; }

    /** The normalised value of the coarse position nearest to value (halves upward), or of the
	    nearest single position when fine is set. */
    float snapNormalized(float value, bool fine) const;
    /** Moves the value by one coarse step (or one position when fine) in direction as one
	    complete edit; the edit begins and ends even when the value cannot move. */
    void stepBy(int32_t direction, bool fine);

    /** Stores the value of the position nearest to val. */
    void setValue(float val) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where,
                                           const VSTGUI::CButtonState& buttons) override;
    void onMouseWheelEvent(VSTGUI::MouseWheelEvent& event) override;
    void onKeyboardEvent(VSTGUI::KeyboardEvent& event) override;

    CLASS_METHODS(ChorusKnob, VSTGUI::CAnimKnob)

private:
    int32_t stepCount{11};
    int32_t coarseStep{1};
};

} // namespace Zemlo
