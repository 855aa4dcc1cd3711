// The host's side of an editor session: a component handler that records the edits it hears,
// one that also gives context menus, the context menu it gives, and a plug frame that records
// the resize requests of the view and answers them as a host does.
#pragma once

#include "base/source/fobject.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivstcontextmenu.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <optional>
#include <string>
#include <vector>

namespace SorvaneTest {

using namespace Steinberg;

struct Edit
{
	enum Kind
	{
		kBegin,
		kPerform,
		kEnd
	};
	Kind kind;
	Vst::ParamID id;
	Vst::ParamValue value;

	bool operator== (const Edit& other) const
	{
		return kind == other.kind && id == other.id && value == other.value;
	}
};

std::ostream& operator<< (std::ostream& out, const Edit& edit);

class RecordingComponentHandler : public FObject, public Vst::IComponentHandler
{
public:
	tresult PLUGIN_API beginEdit (Vst::ParamID id) override;
	tresult PLUGIN_API performEdit (Vst::ParamID id, Vst::ParamValue valueNormalized) override;
	tresult PLUGIN_API endEdit (Vst::ParamID id) override;
	tresult PLUGIN_API restartComponent (int32 flags) override;

	std::vector<Edit> edits;

	OBJ_METHODS (RecordingComponentHandler, FObject)
	DEFINE_INTERFACES
		DEF_INTERFACE (Vst::IComponentHandler)
	END_DEFINE_INTERFACES (FObject)
	REFCOUNT_METHODS (FObject)
};

/** A host's context menu: it starts with one item of the host's own, "Host item". */
class HostContextMenu : public FObject, public Vst::IContextMenu
{
public:
	struct Entry
	{
		Item item;
		IPtr<Vst::IContextMenuTarget> target;
		std::u16string title () const;
	};

	HostContextMenu ();

	int32 PLUGIN_API getItemCount () override;
	tresult PLUGIN_API getItem (int32 index, Item& item, Vst::IContextMenuTarget** target) override;
	tresult PLUGIN_API addItem (const Item& item, Vst::IContextMenuTarget* target) override;
	tresult PLUGIN_API removeItem (const Item& item, Vst::IContextMenuTarget* target) override;
	tresult PLUGIN_API popup (UCoord x, UCoord y) override;

	/** The titles of all items, in order. */
	std::vector<std::u16string> titles () const;
	/** Executes the item with that title, as the host does when the user picks it. */
	bool choose (const std::u16string& title);

	std::vector<Entry> entries;
	std::vector<std::pair<UCoord, UCoord>> popups;

	OBJ_METHODS (HostContextMenu, FObject)
	DEFINE_INTERFACES
		DEF_INTERFACE (Vst::IContextMenu)
	END_DEFINE_INTERFACES (FObject)
	REFCOUNT_METHODS (FObject)
};

/** A component handler that gives a context menu for a parameter or for none. */
class ContextMenuHost : public RecordingComponentHandler, public Vst::IComponentHandler3
{
public:
	Vst::IContextMenu* PLUGIN_API createContextMenu (IPlugView* plugView, const Vst::ParamID* paramID) override;

	/** The parameter each menu was asked for, in order; nothing for a menu for no parameter. */
	std::vector<std::optional<Vst::ParamID>> requests;
	std::vector<IPtr<HostContextMenu>> menus;

	OBJ_METHODS (ContextMenuHost, RecordingComponentHandler)
	DEFINE_INTERFACES
		DEF_INTERFACE (Vst::IComponentHandler3)
	END_DEFINE_INTERFACES (RecordingComponentHandler)
	REFCOUNT_METHODS (RecordingComponentHandler)
};

/** Records each resize request; when it grants one, it tells the view its new size first, as
    hosts do. */
class RecordingPlugFrame : public FObject, public IPlugFrame
{
public:
	tresult PLUGIN_API resizeView (IPlugView* view, ViewRect* newSize) override;

	bool grant {true};
	std::vector<ViewRect> requests;

	OBJ_METHODS (RecordingPlugFrame, FObject)
	DEFINE_INTERFACES
		DEF_INTERFACE (IPlugFrame)
	END_DEFINE_INTERFACES (FObject)
	REFCOUNT_METHODS (FObject)
};

} // namespace SorvaneTest

// Beside ViewRect, so that comparisons inside the test macros find them.
namespace Steinberg {
bool operator== (const ViewRect& a, const ViewRect& b);
std::ostream& operator<< (std::ostream& out, const ViewRect& rect);
} // namespace Steinberg
