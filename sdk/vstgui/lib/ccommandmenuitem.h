// A menu item that names a command and calls its target when it is chosen.
#pragma once

#include "cmenuitem.h"
#include "controls/icommandmenuitemtarget.h"

#include <functional>

namespace VSTGUI {

class CCommandMenuItem : public CMenuItem
{
public:
	// Desc gathers the constructor's arguments; each of its three constructors fills a different
	// subset and leaves the rest at their defaults.
	struct Desc
	{
		UTF8String title;
		UTF8String keycode;
		int32_t keyModifiers {0};
		SharedPointer<CBitmap> icon;
		int32_t flags {kNoFlags};
		SharedPointer<ICommandMenuItemTarget> target;
		UTF8String commandCategory;
		UTF8String commandName;
		// The tag stays -1 unless the tag constructor is used.
		int32_t tag {-1};

		Desc () = default;
		// The omitted strings default to nullptr, and icon and target are adopted into shared
		// pointers.
		Desc (const UTF8String& title, const UTF8String& keycode = nullptr, int32_t keyModifiers = 0,
		      CBitmap* icon = nullptr, int32_t flags = kNoFlags,
		      ICommandMenuItemTarget* target = nullptr, const UTF8String& commandCategory = nullptr,
		      const UTF8String& commandName = nullptr)
		: title (title)
		, keycode (keycode)
		, keyModifiers (keyModifiers)
		, icon (icon)
		, flags (flags)
		, target (target)
		, commandCategory (commandCategory)
		, commandName (commandName)
		{
		}
		// This form sets a tag; keycode, icon, modifiers and flags keep their defaults.
		Desc (const UTF8String& title, int32_t tag, ICommandMenuItemTarget* target = nullptr,
		      const UTF8String& commandCategory = nullptr, const UTF8String& commandName = nullptr)
		: title (title), target (target), commandCategory (commandCategory), commandName (commandName), tag (tag)
		{
		}
		// A title and a target only; the tag stays -1.
		Desc (const UTF8String& title, ICommandMenuItemTarget* target,
		      const UTF8String& commandCategory = nullptr, const UTF8String& commandName = nullptr)
		: title (title), target (target), commandCategory (commandCategory), commandName (commandName)
		{
		}
	};

	using ValidateCallbackFunction = std::function<void (CCommandMenuItem* item)>;
	using SelectedCallbackFunction = std::function<void (CCommandMenuItem* item)>;

	explicit CCommandMenuItem (Desc&& args);
	explicit CCommandMenuItem (const Desc& args);
	CCommandMenuItem (const CCommandMenuItem& item);
	~CCommandMenuItem () noexcept override;

	void setCommandCategory (const UTF8String& category) { commandCategory = category; }
	const UTF8String& getCommandCategory () const { return commandCategory; }
	// The comparison is an exact UTF8String equality, so case and spelling must match.
	bool isCommandCategory (const UTF8String& category) const { return commandCategory == category; }
	void setCommandName (const UTF8String& name) { commandName = name; }
	const UTF8String& getCommandName () const { return commandName; }
	bool isCommandName (const UTF8String& name) const { return commandName == name; }

	// The target is held through a SharedPointer, so the item keeps it alive; getItemTarget
	// answers a borrowed raw pointer.
	void setItemTarget (ICommandMenuItemTarget* target) { itemTarget = target; }
	ICommandMenuItemTarget* getItemTarget () const { return itemTarget; }

	/** Callbacks that replace the target's calls. */
	void setActions (SelectedCallbackFunction&& selected, ValidateCallbackFunction&& validate = nullptr);

	/** The item was chosen: runs the selected callback, or else tells the target. */
	virtual void execute ();
	/** The item is about to be shown: runs the validate callback, or else asks the target. */
	virtual void validate ();

	CLASS_METHODS (CCommandMenuItem, CMenuItem)

private:
	UTF8String commandCategory;
	UTF8String commandName;
	SharedPointer<ICommandMenuItemTarget> itemTarget;
	// When set, this callback takes the place of the target's call on execute.
	SelectedCallbackFunction selectedFunc;
	// When set, this callback takes the place of asking the target on validate.
	ValidateCallbackFunction validateFunc;
};

} // namespace VSTGUI
