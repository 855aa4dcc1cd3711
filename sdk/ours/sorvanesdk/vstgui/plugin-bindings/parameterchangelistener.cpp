#include "sorvanesdk/vstgui/plugin-bindings/parameterchangelistener.h"

#include "base/source/updatehandler.h"

#include <algorithm>

namespace VSTGUI {

using namespace Steinberg;

ParameterChangeListener::ParameterChangeListener (Vst::EditController* controller, Vst::Parameter* parameter)
: controller (controller), parameter (parameter)
{
	// Dependents are kept by the SDK's update handler; without one a parameter tells nobody.
	// Its changes arrive at once (FObject::changed triggers the update immediately).
	UpdateHandler::instance ();
	parameter->addDependent (this);
}

ParameterChangeListener::~ParameterChangeListener () { parameter->removeDependent (this); }

void ParameterChangeListener::addControl (CControl* control)
{
	if (!control || containsControl (control))
		return;
	controls.emplace_back (control);
	showValue (*control, parameter->getNormalized ());
}

void ParameterChangeListener::removeControl (CControl* control)
{
	controls.erase (std::remove (controls.begin (), controls.end (), control), controls.end ());
}

bool ParameterChangeListener::containsControl (const CControl* control) const
{
	return std::find (controls.begin (), controls.end (), control) != controls.end ();
}

Vst::ParamID ParameterChangeListener::getParameterID () const { return parameter->getInfo ().id; }

void ParameterChangeListener::beginEdit () { controller->beginEdit (getParameterID ()); }

void ParameterChangeListener::performEdit (Vst::ParamValue value, const CControl* origin)
{
	// Writing the value back into the control that is still handling its own edit would move it
	// under its feet: a stepped control that rounds after reporting would round the echoed value.
	editOrigin = origin;
	controller->setParamNormalized (getParameterID (), value);
	editOrigin = nullptr;
	controller->performEdit (getParameterID (), value);
}

void ParameterChangeListener::endEdit () { controller->endEdit (getParameterID ()); }

void PLUGIN_API ParameterChangeListener::update (FUnknown* changedUnknown, int32 message)
{
	(void)changedUnknown;
	if (message != IDependent::kChanged)
		return;
	if (std::this_thread::get_id () != editorThread)
	{
		// The thread that changed the parameter reads it back; the editor's thread reads only
		// the copy.
		deferredValue.store (parameter->getNormalized ());
		return;
	}
	// This change is newer than one still waiting from another thread, which must not undo it
	// at the next idle tick.
	deferredValue.store (kNoDeferredValue);
	showOnAllControls (parameter->getNormalized ());
}

void ParameterChangeListener::showDeferredChange ()
{
	const Vst::ParamValue value = deferredValue.exchange (kNoDeferredValue);
	if (value != kNoDeferredValue)
		showOnAllControls (value);
}

void ParameterChangeListener::showOnAllControls (Vst::ParamValue value)
{
	// A control may be removed while another one is told.
	const auto bound = controls;
	for (const auto& control : bound)
		if (control != editOrigin)
			showValue (*control, value);
}

void ParameterChangeListener::showValue (CControl& control, Vst::ParamValue value) const
{
	control.setValueNormalized (static_cast<float> (value));
	control.invalid ();
}

} // namespace VSTGUI
