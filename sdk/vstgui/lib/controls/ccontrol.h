// A view with a value in a range, edited by the user and reported to a listener.
#pragma once

#include "../cview.h"
#include "icontrollistener.h"

#include <vector>

namespace VSTGUI {

/** A control that can draw its own keyboard-focus outline. */
class IFocusDrawing
{
public:
	virtual ~IFocusDrawing () noexcept = default;
	virtual bool drawFocusOnTop () = 0;
	virtual bool getFocusPath (CGraphicsPath& outPath) = 0;
};

/** A control drawn as one of the equally high frames of a strip bitmap. */
class IMultiBitmapControl
{
public:
	virtual ~IMultiBitmapControl () noexcept = default;
	virtual void setHeightOfOneImage (const CCoord& height) { heightOfOneImage = height; }
	virtual CCoord getHeightOfOneImage () const { return heightOfOneImage; }
	virtual void setNumSubPixmaps (int32_t count) { subPixmaps = count; }
	virtual int32_t getNumSubPixmaps () const { return subPixmaps; }
	/** Takes the view's height as the height of one frame. */
	void autoComputeHeightOfOneImage ();

protected:
	CCoord heightOfOneImage {0.};
	int32_t subPixmaps {0};
};

class CControl : public CView, public IFocusDrawing
{
public:
	CControl (const CRect& size, IControlListener* listener = nullptr, int32_t tag = 0,
	          CBitmap* background = nullptr);
	CControl (const CControl& control);
	~CControl () noexcept override;

	//-- value
	/** Stores val limited to min .. max (a value that is not a number becomes min). */
	virtual void setValue (float val);
	virtual float getValue () const { return value; }
	/** Sets the value from 0 .. 1 across the range, through setValue. */
	virtual void setValueNormalized (float val);
	/** The value as 0 .. 1 across the range; 0 for an empty range. */
	virtual float getValueNormalized () const;
	virtual void setMin (float val);
	virtual float getMin () const { return vmin; }
	virtual void setMax (float val);
	virtual float getMax () const { return vmax; }
	float getRange () const { return getMax () - getMin (); }
	virtual void setOldValue (float val) { oldValue = val; }
	virtual float getOldValue () const { return oldValue; }
	virtual void setDefaultValue (float val) { defaultValue = val; }
	virtual float getDefaultValue () const { return defaultValue; }
	/** Puts the value back inside min .. max. */
	virtual void bounceValue ();
	/** With the left button and exactly the default-value modifier, sets the default value as one
	    edit and answers true. */
	virtual bool checkDefaultValue (CButtonState button);
	virtual void setWheelInc (float val) { wheelInc = val; }
	virtual float getWheelInc () const { return wheelInc; }

	//-- identity and listeners
	virtual void setTag (int32_t val);
	int32_t getTag () const { return tag; }
	virtual void setListener (IControlListener* l) { listener = l; }
	IControlListener* getListener () const { return listener; }
	/** Further listeners that hear the same as the main one, after it. */
	void registerControlListener (IControlListener* l);
	void unregisterControlListener (IControlListener* l);

	//-- edits
	/** Starts an edit gesture; nested calls count, the listeners and the frame's editor hear the
	    outermost. */
	virtual void beginEdit ();
	virtual void endEdit ();
	bool isEditing () const { return editing > 0; }
	/** Tells the listeners that the value changed. */
	virtual void valueChanged ();

	//-- dirty state: dirty while the value differs from the value last drawn
	bool isDirty () const override;
	void setDirty (bool state = true) override;

	bool drawFocusOnTop () override { return false; }
	bool getFocusPath (CGraphicsPath& outPath) override
	{
		(void)outPath;
		return false;
	}

	/** Modifier that makes drags and steps finer (Shift). */
	static int32_t kZoomModifier;
	/** Modifier that resets a control to its default value on a click. */
	static int32_t kDefaultValueModifier;

	CLASS_METHODS (CControl, CView)

protected:
	template <typename Call>
	void notifyListeners (Call&& call);

	float value {0.f};
	float vmin {0.f};
	float vmax {1.f};
	float oldValue {1.f};
	float defaultValue {0.5f};
	float wheelInc {0.1f};
	int32_t tag;
	int32_t editing {0};
	IControlListener* listener;
	std::vector<IControlListener*> subListeners;
};

} // namespace VSTGUI
