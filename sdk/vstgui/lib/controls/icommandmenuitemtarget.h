// The object a command menu item calls when it is validated or chosen.
#pragma once

#include "../vstguibase.h"
#include "../vstguifwd.h"

namespace VSTGUI {

class ICommandMenuItemTarget : virtual public IReference
{
public:
	/** Called before the item is shown, to update its state. */
	virtual bool validateCommandMenuItem (CCommandMenuItem* item) = 0;
	/** Called when the item was chosen. */
	virtual bool onCommandMenuItemSelected (CCommandMenuItem* item) = 0;
};

/** A target with default answers, for targets that handle only one of the two calls. */
class CommandMenuItemTargetAdapter : public ICommandMenuItemTarget
{
public:
	bool validateCommandMenuItem (CCommandMenuItem* item) override
	{
		(void)item;
		return false;
	}
	bool onCommandMenuItemSelected (CCommandMenuItem* item) override
	{
		(void)item;
		return false;
	}
};

} // namespace VSTGUI
