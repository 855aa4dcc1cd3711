// The listener that hears a control's edits.
#pragma once

#include "../cbuttonstate.h"
#include "../vstguifwd.h"

namespace VSTGUI {

// Only valueChanged is pure; every other callback defaults to doing nothing, so a listener
// overrides just the edit stages it follows.
class IControlListener
{
public:
	virtual ~IControlListener () noexcept = default;
	virtual void valueChanged (CControl* control) = 0;
	// By default the click is ignored and 0 is returned.
	virtual int32_t controlModifierClicked (CControl* control, CButtonState button)
	{
		(void)control;
		(void)button;
		return 0;
	}
	virtual void controlBeginEdit (CControl* control) { (void)control; }
	virtual void controlEndEdit (CControl* control) { (void)control; }
	virtual void controlTagWillChange (CControl* control) { (void)control; }
	virtual void controlTagDidChange (CControl* control) { (void)control; }
};

} // namespace VSTGUI
