/*
 * A menu item tied to a command category and name. When it is chosen or validated, it calls the
 * callbacks set through setActions, or otherwise the target from its description.
 */
#include "coptionmenu.h"

namespace VSTGUI {

CCommandMenuItem::CCommandMenuItem (const Desc& args)
: CMenuItem (args.title, args.keycode, args.keyModifiers, args.icon, args.flags)
, commandCategory (args.commandCategory)
, commandName (args.commandName)
, itemTarget (args.target)
{
	// The base constructor takes no tag, so the tag is set afterwards.
	setTag (args.tag);
}

CCommandMenuItem::CCommandMenuItem (Desc&& args) : CCommandMenuItem (static_cast<const Desc&> (args)) {}

CCommandMenuItem::CCommandMenuItem (const CCommandMenuItem& item) = default;

CCommandMenuItem::~CCommandMenuItem () noexcept = default;

void CCommandMenuItem::setActions (SelectedCallbackFunction&& selected, ValidateCallbackFunction&& validate)
{
	selectedFunc = std::move (selected);
	validateFunc = std::move (validate);
}

void CCommandMenuItem::execute ()
{
	// The target may drop the menu that holds this item.
	SharedPointer<CCommandMenuItem> keepAlive (this);
	// A set callback takes precedence, and the target is then not called.
	if (selectedFunc)
		selectedFunc (this);
	else if (auto target = itemTarget)
		target->onCommandMenuItemSelected (this);
}

void CCommandMenuItem::validate ()
{
	// As in execute, the callback takes precedence over the target.
	if (validateFunc)
		validateFunc (this);
	else if (auto target = itemTarget)
		target->validateCommandMenuItem (this);
}

} // namespace VSTGUI
