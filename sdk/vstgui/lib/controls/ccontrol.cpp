/*
 * Holds the value, range, listener and edit-gesture state that all controls share. setValue and
 * setValueNormalized clamp into vmin .. vmax, and setMin or setMax clamp the stored value again
 * through bounceValue. Each notification goes first to the main listener and then to a copy of the
 * registered sub-listeners. beginEdit and endEdit nest through a counter, so only the outermost
 * pair reaches the listeners and the frame. Dirtiness compares value with oldValue.
 */
#include "ccontrol.h"

#include "../cbitmap.h"
#include "../cframe.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

// These modifiers are static, so changing one changes it for every control.
int32_t CControl::kZoomModifier = kShift;
int32_t CControl::kDefaultValueModifier = kControl;

void IMultiBitmapControl::autoComputeHeightOfOneImage ()
{
	// Only an object that is also a CView gets a height; otherwise heightOfOneImage stays as it
	// was.
	if (auto view = dynamic_cast<CView*> (this))
		heightOfOneImage = view->getViewSize ().getHeight ();
}

CControl::CControl (const CRect& size, IControlListener* listener, int32_t tag, CBitmap* background)
: CView (size), tag (tag), listener (listener)
{
	setBackground (background);
	setWantsFocus (true);
}

CControl::CControl (const CControl& control)
: CView (control)
, value (control.value)
, vmin (control.vmin)
, vmax (control.vmax)
, oldValue (control.oldValue)
, defaultValue (control.defaultValue)
, wheelInc (control.wheelInc)
, tag (control.tag)
, listener (control.listener)
{
}

CControl::~CControl () noexcept = default;

void CControl::setValue (float val)
{
	// A NaN fails every comparison, so it needs its own test; with it, NaN becomes min. Example:
	// range 0 .. 1, setValue (1.5) stores 1.
	if (std::isnan (val) || val < getMin ())
		val = getMin ();
	else if (val > getMax ())
		val = getMax ();
	value = val;
}

void CControl::setValueNormalized (float val)
{
	if (std::isnan (val) || val < 0.f)
		val = 0.f;
	else if (val > 1.f)
		val = 1.f;
	// Example: range 2 .. 12, val 0.25 gives 10 * 0.25 + 2 = 4.5. Going through setValue lets
	// subclass overrides apply.
	setValue (getRange () * val + getMin ());
}

float CControl::getValueNormalized () const
{
	const float range = getRange ();
	// A range of zero would divide by zero.
	if (range == 0.f)
		return 0.f;
	return (getValue () - getMin ()) / range;
}

void CControl::setMin (float val)
{
	vmin = val;
	bounceValue ();
}

void CControl::setMax (float val)
{
	vmax = val;
	bounceValue ();
}

void CControl::bounceValue ()
{
	if (value > getMax ())
		value = getMax ();
	else if (value < getMin ())
		value = getMin ();
}

bool CControl::checkDefaultValue (CButtonState button)
{
	// The modifier state must equal kDefaultValueModifier exactly, so holding an extra modifier
	// does not reset.
	if (!button.isLeftButton () || button.getModifierState () != kDefaultValueModifier)
		return false;
	beginEdit ();
	setValue (getDefaultValue ());
	// Listeners hear of a change only when the value differs from the one last drawn, or when the
	// view is already dirty.
	if (isDirty ())
	{
		valueChanged ();
		invalid ();
	}
	endEdit ();
	return true;
}

void CControl::setTag (int32_t val)
{
	notifyListeners ([this] (IControlListener& l) { l.controlTagWillChange (this); });
	tag = val;
	notifyListeners ([this] (IControlListener& l) { l.controlTagDidChange (this); });
}

void CControl::registerControlListener (IControlListener* l)
{
	if (l && std::find (subListeners.begin (), subListeners.end (), l) == subListeners.end ())
		subListeners.push_back (l);
}

void CControl::unregisterControlListener (IControlListener* l)
{
	subListeners.erase (std::remove (subListeners.begin (), subListeners.end (), l), subListeners.end ());
}

template <typename Call>
void CControl::notifyListeners (Call&& call)
{
	if (listener)
		call (*listener);
	// A listener may unregister itself while it is told.
	const auto others = subListeners;
	for (auto l : others)
		call (*l);
}

void CControl::beginEdit ()
{
	// Only the step from 0 to 1 notifies anyone.
	if (++editing != 1)
		return;
	notifyListeners ([this] (IControlListener& l) { l.controlBeginEdit (this); });
	if (auto frame = getFrame ())
		frame->beginEdit (tag);
}

void CControl::endEdit ()
{
	// An unmatched endEdit is ignored, so the counter never goes negative.
	if (editing == 0)
		return;
	if (--editing != 0)
		return;
	notifyListeners ([this] (IControlListener& l) { l.controlEndEdit (this); });
	if (auto frame = getFrame ())
		frame->endEdit (tag);
}

void CControl::valueChanged ()
{
	notifyListeners ([this] (IControlListener& l) { l.valueChanged (this); });
}

bool CControl::isDirty () const { return oldValue != value || CView::isDirty (); }

void CControl::setDirty (bool state)
{
	CView::setDirty (state);
	// Forces oldValue to differ from value so that isDirty stays true: a value of -1 gets 0, and
	// any other value gets -1.
	if (state)
		oldValue = value != -1.f ? -1.f : 0.f;
	else
		oldValue = value;
}

} // namespace VSTGUI
