/*
 * Implements the recording host objects. The component handler appends every begin, perform and
 * end to edits and always answers kResultOk. The context menu keeps each item with its target and
 * records popups instead of showing anything. The menu host records which parameter each menu was
 * asked for and keeps every menu it gives out. The plug frame records every resize request and,
 * when granting, calls onSize on the view before answering. Tests read these vectors afterwards.
 */
#include "testhost.h"

#include <ostream>

namespace SorvaneTest {

std::ostream& operator<< (std::ostream& out, const Edit& edit)
{
	// Indexed by Kind, so the order must stay kBegin, kPerform, kEnd.
	const char* kinds[] = {"begin", "perform", "end"};
	return out << kinds[edit.kind] << " " << edit.id << " " << edit.value;
}

tresult PLUGIN_API RecordingComponentHandler::beginEdit (Vst::ParamID id)
{
	// Begin and end carry no value, so 0 is recorded for them.
	edits.push_back ({Edit::kBegin, id, 0.});
	return kResultOk;
}

tresult PLUGIN_API RecordingComponentHandler::performEdit (Vst::ParamID id, Vst::ParamValue valueNormalized)
{
	edits.push_back ({Edit::kPerform, id, valueNormalized});
	return kResultOk;
}

tresult PLUGIN_API RecordingComponentHandler::endEdit (Vst::ParamID id)
{
	edits.push_back ({Edit::kEnd, id, 0.});
	return kResultOk;
}

tresult PLUGIN_API RecordingComponentHandler::restartComponent (int32) { return kResultOk; }

std::u16string HostContextMenu::Entry::title () const
{
	// Reads name as a zero-terminated UTF-16 string.
	return std::u16string (reinterpret_cast<const char16_t*> (item.name));
}

HostContextMenu::HostContextMenu ()
{
	// The {} zero-fills name, so the copy below, which writes no terminator, still ends in one.
	Item own {};
	const std::u16string title = u"Host item";
	title.copy (reinterpret_cast<char16_t*> (own.name), title.size ());
	own.tag = 1000;
	entries.push_back ({own, nullptr});
}

int32 PLUGIN_API HostContextMenu::getItemCount () { return static_cast<int32> (entries.size ()); }

tresult PLUGIN_API HostContextMenu::getItem (int32 index, Item& item, Vst::IContextMenuTarget** target)
{
	// Out-of-range indices get kInvalidArgument, and item is left unchanged.
	if (index < 0 || index >= getItemCount ())
		return kInvalidArgument;
	item = entries[static_cast<size_t> (index)].item;
	if (target)
	{
		*target = entries[static_cast<size_t> (index)].target;
		// The caller receives its own reference, so one is added.
		if (*target)
			(*target)->addRef ();
	}
	return kResultOk;
}

tresult PLUGIN_API HostContextMenu::addItem (const Item& item, Vst::IContextMenuTarget* target)
{
	entries.push_back ({item, target});
	return kResultOk;
}

tresult PLUGIN_API HostContextMenu::removeItem (const Item&, Vst::IContextMenuTarget*) { return kNotImplemented; }

tresult PLUGIN_API HostContextMenu::popup (UCoord x, UCoord y)
{
	popups.emplace_back (x, y);
	return kResultOk;
}

std::vector<std::u16string> HostContextMenu::titles () const
{
	std::vector<std::u16string> result;
	for (const auto& entry : entries)
		result.push_back (entry.title ());
	return result;
}

bool HostContextMenu::choose (const std::u16string& title)
{
	for (const auto& entry : entries)
	{
		// The host's own item has no target, so choosing "Host item" returns false. Success means
		// the target answered kResultTrue.
		if (entry.title () == title && entry.target)
			return entry.target->executeMenuItem (entry.item.tag) == kResultTrue;
	}
	return false;
}

Vst::IContextMenu* PLUGIN_API ContextMenuHost::createContextMenu (IPlugView*, const Vst::ParamID* paramID)
{
	requests.push_back (paramID ? std::optional<Vst::ParamID> (*paramID) : std::nullopt);
	// owned takes the first reference and the stored IPtr adds another. The extra addRef is the
	// one the caller receives with the raw pointer.
	auto menu = Steinberg::owned (new HostContextMenu);
	menus.push_back (menu);
	menu->addRef ();
	return menu;
}

tresult PLUGIN_API RecordingPlugFrame::resizeView (IPlugView* view, ViewRect* newSize)
{
	// Refused requests are recorded too. With grant false, onSize is never called.
	requests.push_back (*newSize);
	if (!grant)
		return kResultFalse;
	view->onSize (newSize);
	return kResultTrue;
}

} // namespace SorvaneTest

namespace Steinberg {

bool operator== (const ViewRect& a, const ViewRect& b)
{
	return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<< (std::ostream& out, const ViewRect& rect)
{
	return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

} // namespace Steinberg
