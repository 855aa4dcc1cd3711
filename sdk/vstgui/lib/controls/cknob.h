// Knobs: CKnobBase with VSTGUI's drag, wheel and key behaviour, and CAnimKnob drawn from a strip bitmap.
#pragma once

#include "ccontrol.h"

namespace VSTGUI {

class CKnobBase : public CControl
{
public:
	CKnobBase (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background);
	CKnobBase (const CKnobBase& knob);

	/** Angle of the minimum, in radians, measured clockwise on screen from the positive x axis. */
	virtual void setStartAngle (float val) { startAngle = val; }
	virtual float getStartAngle () const { return startAngle; }
	/** Angle swept from the minimum to the maximum, in radians. */
	virtual void setRangeAngle (float val) { rangeAngle = val; }
	virtual float getRangeAngle () const { return rangeAngle; }
	/** The value whose angle points at point (given relative to the knob's top-left corner). */
	virtual float valueFromPoint (CPoint& point) const;
	/** How many times slower a linear drag gets while the zoom modifier is held. */
	virtual void setZoomFactor (float val) { zoomFactor = val; }
	virtual float getZoomFactor () const { return zoomFactor; }

	CMouseEventResult onMouseDown (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseUp (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseMoved (CPoint& where, const CButtonState& buttons) override;
	CMouseEventResult onMouseCancel () override;
	void onMouseWheelEvent (MouseWheelEvent& event) override;
	void onKeyboardEvent (KeyboardEvent& event) override;

	/** Pixels of linear drag that cross the whole range. */
	static constexpr float kLinearDragRange = 200.f;

protected:
	/** The knob mode of the frame, or the default knob mode when the knob has no frame. */
	int32_t knobModeOfFrame () const;
	/** Moves the value by steps wheel increments (a tenth of that with the zoom modifier). */
	void stepValue (float steps, bool fine);

	struct MouseEditingState
	{
		CPoint firstPoint;
		CPoint lastPoint;
		CButtonState oldButton;
		float entryValue {0.f};
		float startValue {0.f};
		float coef {0.f};
		float range {kLinearDragRange};
		int32_t mode {kCircularMode};
	};
	MouseEditingState mouseState;

	float startAngle;
	float rangeAngle;
	float zoomFactor {10.f};

private:
	float linearDragRange (const CButtonState& buttons) const;
	void followLinearDrag (const CPoint& where, const CButtonState& buttons);
	void followCircularDrag (const CPoint& where);
};

class CAnimKnob : public CKnobBase, public IMultiBitmapControl
{
public:
	CAnimKnob (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background,
	           const CPoint& offset = CPoint (0, 0));
	CAnimKnob (const CRect& size, IControlListener* listener, int32_t tag, int32_t subPixmaps,
	           CCoord heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint (0, 0));
	CAnimKnob (const CAnimKnob& knob);

	/** Inverse: the first frame of the strip stands for the maximum, the last for the minimum. */
	virtual void setInverseBitmap (bool state) { inverseBitmap = state; }
	bool getInverseBitmap () const { return inverseBitmap; }
	/** The strip frame that the current value shows (0 when there are no frames). */
	int32_t frameIndexForValue () const;

	void draw (CDrawContext* context) override;
	bool sizeToFit () override;
	void setHeightOfOneImage (const CCoord& height) override;
	void setBackground (CBitmap* background) override;

	CLASS_METHODS (CAnimKnob, CKnobBase)

private:
	void updateFrameCountFromBitmap ();

	CPoint offset;
	bool inverseBitmap {false};
};

} // namespace VSTGUI
