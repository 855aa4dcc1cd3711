// The binding of one parameter of an edit controller to the controls that show it: a change of
// the parameter (its dependency notification) moves the controls, and the controls' edits go
// to the controller. The controls belong to the editor's thread; a change made on another
// thread waits there until the editor's thread takes it over.
#pragma once

#include "base/source/fobject.h"
#include "public.sdk/source/vst/vsteditcontroller.h"
#include "public.sdk/source/vst/vstparameters.h"
#include "vstgui/lib/controls/ccontrol.h"

#include <atomic>
#include <thread>
#include <vector>

namespace VSTGUI {

class ParameterChangeListener : public Steinberg::FObject
{
public:
	/** Binds parameter, which must be one of controller's; the controller must outlive the
	    binding. The calling thread is the editor's: the only one that touches the controls. */
	ParameterChangeListener (Steinberg::Vst::EditController* controller, Steinberg::Vst::Parameter* parameter);
	~ParameterChangeListener () override;

	/** Binds control (once) and sets it to the parameter's value. */
	void addControl (CControl* control);
	void removeControl (CControl* control);
	bool containsControl (const CControl* control) const;
	bool empty () const { return controls.empty (); }
	Steinberg::Vst::ParamID getParameterID () const;

	//-- a control's edit gesture, passed on to the controller
	void beginEdit ();
	/** Sets the parameter to value (normalised) and tells the host. The control that made the
	    edit, if given, keeps its own value: the parameter's change is shown on the others. */
	void performEdit (Steinberg::Vst::ParamValue value, const CControl* origin = nullptr);
	void endEdit ();

	/** The parameter changed. On the editor's thread every bound control takes its normalised
	    value and is redrawn, and a value kept from another thread is dropped; on any other
	    thread the value is only kept for showDeferredChange. */
	void PLUGIN_API update (Steinberg::FUnknown* changedUnknown, Steinberg::int32 message) override;
	/** On the editor's thread: shows the last value kept from a change made on another thread,
	    if one waits. */
	void showDeferredChange ();

	OBJ_METHODS (ParameterChangeListener, FObject)

private:
	void showValue (CControl& control, Steinberg::Vst::ParamValue value) const;
	void showOnAllControls (Steinberg::Vst::ParamValue value);

	Steinberg::Vst::EditController* controller;
	Steinberg::IPtr<Steinberg::Vst::Parameter> parameter;
	std::vector<SharedPointer<CControl>> controls;
	const CControl* editOrigin {nullptr};
	const std::thread::id editorThread {std::this_thread::get_id ()};
	/** The last value kept from another thread, or kNoDeferredValue: a normalised value is never
	    negative. */
	static constexpr Steinberg::Vst::ParamValue kNoDeferredValue = -1.;
	std::atomic<Steinberg::Vst::ParamValue> deferredValue {kNoDeferredValue};
};

} // namespace VSTGUI
