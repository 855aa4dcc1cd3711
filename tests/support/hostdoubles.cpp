/*
 * Host-side doubles for a VST 3 controller record the calls they get in public vectors, so a test
 * can drive the plug-in and then compare what it asked for. The context-menu handler makes a fresh
 * HostContextMenu for each request. HostContextMenu::choose runs an item's target as a host would
 * after the user picks it. The ViewRect equality and printing helpers let test assertions compare
 * and show resize requests.
 */
#include "hostdoubles.h"

#include "pluginterfaces/base/ustring.h"

namespace Zemlo::Testing {

using namespace Steinberg;

std::ostream& operator<<(std::ostream& out, const Edit& edit)
{
    // The array is indexed by Kind, so its order must follow kBegin, kPerform, kEnd.
    const char* kinds[] = {"begin", "perform", "end"};
    out << kinds[edit.kind] << " " << edit.id;
    if (edit.kind == Edit::kPerform)
        out << " " << edit.value;
    return out;
}

tresult PLUGIN_API RecordingComponentHandler::beginEdit(Vst::ParamID id)
{
    // beginEdit and endEdit carry no value; storing 0 lets Edit's operator== compare them by kind
    // and id alone.
    edits.push_back({Edit::kBegin, id, 0.});
    return kResultOk;
}

tresult PLUGIN_API RecordingComponentHandler::performEdit(Vst::ParamID id, Vst::ParamValue valueNormalized)
{
    edits.push_back({Edit::kPerform, id, valueNormalized});
    return kResultOk;
}

tresult PLUGIN_API RecordingComponentHandler::endEdit(Vst::ParamID id)
{
    edits.push_back({Edit::kEnd, id, 0.});
    return kResultOk;
}

tresult PLUGIN_API RecordingComponentHandler::restartComponent(int32 flags)
{
    restarts.push_back(flags);
    return kResultOk;
}

HostContextMenu::HostContextMenu()
{
    Item own{};
    // UString writes into the fixed-size name field, bounded by that field's size in 16-bit
    // characters.
    UString(own.name, str16BufferSize(own.name)).assign(STR16("Host item"));
    own.tag = 1000;
    // With no target, the host's own item can never be run through choose().
    entries.push_back({own, nullptr});
}

int32 PLUGIN_API HostContextMenu::getItemCount()
{
    return static_cast<int32>(entries.size());
}

tresult PLUGIN_API HostContextMenu::getItem(int32 index, Item& item, Vst::IContextMenuTarget** target)
{
    if (index < 0 || index >= getItemCount())
        return kInvalidArgument;
    const Entry& entry = entries[static_cast<size_t>(index)];
    item = entry.item;
    // A caller that wants only the item passes null for target; a target handed back carries a new
    // reference, which the caller must release.
    if (target) {
        *target = entry.target;
        if (*target)
            (*target)->addRef();
    }
    return kResultOk;
}

tresult PLUGIN_API HostContextMenu::addItem(const Item& item, Vst::IContextMenuTarget* target)
{
    entries.push_back({item, target});
    return kResultOk;
}

tresult PLUGIN_API HostContextMenu::removeItem(const Item&, Vst::IContextMenuTarget*)
{
    return kNotImplemented;
}

tresult PLUGIN_API HostContextMenu::popup(UCoord x, UCoord y)
{
    popups.emplace_back(x, y);
    return kResultOk;
}

namespace {

/** TChar is char16_t on some platforms and a 16-bit wchar_t on others. */
std::u16string titleOf(const Vst::IContextMenu::Item& item)
{
    std::u16string title;
    for (const Vst::TChar* c = item.name; *c; ++c)
        title.push_back(static_cast<char16_t>(*c));
    return title;
}

std::string asciiTitle(const Vst::IContextMenu::Item& item)
{
    std::string title;
    // Keeps only the low byte of each code unit, so the result matches the title only when the
    // title is ASCII.
    for (const Vst::TChar* c = item.name; *c; ++c)
        title.push_back(static_cast<char>(*c));
    return title;
}

} // namespace

std::vector<std::u16string> HostContextMenu::titles() const
{
    std::vector<std::u16string> result;
    for (const Entry& entry : entries)
        result.push_back(titleOf(entry.item));
    return result;
}

std::vector<std::string> HostContextMenu::describe() const
{
    std::vector<std::string> result;
    for (const Entry& entry : entries) {
        if (entry.item.flags & Item::kIsSeparator)
            result.push_back("-");
        else
            result.push_back(((entry.item.flags & Item::kIsChecked) ? "*" : "") + asciiTitle(entry.item));
    }
    return result;
}

bool HostContextMenu::choose(const std::u16string& title)
{
    for (const Entry& entry : entries) {
        // The first item that has both this title and a target wins; an item with the title but no
        // target, such as the host's own, is passed over.
        if (titleOf(entry.item) == title && entry.target)
            return entry.target->executeMenuItem(entry.item.tag) == kResultTrue;
    }
    return false;
}

Vst::IContextMenu* PLUGIN_API ContextMenuHandler::createContextMenu(IPlugView*, const Vst::ParamID* paramID)
{
    // A null paramID means a menu asked for no parameter and is recorded as nullopt.
    requests.push_back(paramID ? std::optional<Vst::ParamID>(*paramID) : std::nullopt);
    // owned takes over the new object's initial reference, so menus keeps one reference and the
    // extra one goes to the caller.
    auto menu = owned(new HostContextMenu);
    menus.push_back(menu);
    menu->addRef(); // the caller's reference
    return menu;
}

tresult PLUGIN_API RecordingPlugFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
    // newSize is dereferenced here, so it must not be null.
    requests.push_back(*newSize);
    view->onSize(newSize);
    return kResultTrue;
}

} // namespace Zemlo::Testing

namespace Steinberg {

bool operator==(const ViewRect& a, const ViewRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::ostream& operator<<(std::ostream& out, const ViewRect& rect)
{
    return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

} // namespace Steinberg
