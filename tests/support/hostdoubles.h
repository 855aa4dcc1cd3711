// The host's side of a controller and its editor: a component handler that records the edits and
// restarts it hears, one that also gives a context menu as hosts with IComponentHandler3 do, that
// menu, and a plug frame that records the editor's resize requests and grants them.
#pragma once

#include "base/source/fobject.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivstcontextmenu.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Zemlo::Testing {

struct Edit
{
    enum Kind
    {
        kBegin,
        kPerform,
        kEnd
    };
    Kind kind;
    Steinberg::Vst::ParamID id;
    Steinberg::Vst::ParamValue value; // performEdit's only

    bool operator==(const Edit& other) const
    {
        return kind == other.kind && id == other.id && value == other.value;
    }
};

std::ostream& operator<<(std::ostream& out, const Edit& edit);

class RecordingComponentHandler : public Steinberg::FObject, public Steinberg::Vst::IComponentHandler
{
public:
    Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id,
                                              Steinberg::Vst::ParamValue valueNormalized) override;
    Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32 flags) override;

    std::vector<Edit> edits;
    /** The flags of each restart asked for. */
    std::vector<Steinberg::int32> restarts;

    OBJ_METHODS(RecordingComponentHandler, FObject)
    DEFINE_INTERFACES
    DEF_INTERFACE(Steinberg::Vst::IComponentHandler)
    END_DEFINE_INTERFACES(FObject)
    REFCOUNT_METHODS(FObject)
};

/** A host's context menu, which holds one item of the host's own, "Host item", before the
    editor adds its own. */
class HostContextMenu : public Steinberg::FObject, public Steinberg::Vst::IContextMenu
{
public:
    struct Entry
    {
        Item item;
        Steinberg::IPtr<Steinberg::Vst::IContextMenuTarget> target;
    };

    HostContextMenu();

    Steinberg::int32 PLUGIN_API getItemCount() override;
    Steinberg::tresult PLUGIN_API getItem(Steinberg::int32 index, Item& item,
                                          Steinberg::Vst::IContextMenuTarget** target) override;
    Steinberg::tresult PLUGIN_API addItem(const Item& item,
                                          Steinberg::Vst::IContextMenuTarget* target) override;
    Steinberg::tresult PLUGIN_API removeItem(const Item& item,
                                             Steinberg::Vst::IContextMenuTarget* target) override;
    Steinberg::tresult PLUGIN_API popup(Steinberg::UCoord x, Steinberg::UCoord y) override;

    /** Each item's title as it was given, separators' included. */
    std::vector<std::u16string> titles() const;
    /** Each item's title in ASCII, "*" in front of a checked one, "-" for a separator. */
    std::vector<std::string> describe() const;
    /** Runs the item with that title as the host does when the user picks it; false when there
        is none or its target refuses. */
    bool choose(const std::u16string& title);

    std::vector<Entry> entries;
    /** Where each popup was asked for. */
    std::vector<std::pair<Steinberg::UCoord, Steinberg::UCoord>> popups;

    OBJ_METHODS(HostContextMenu, FObject)
    DEFINE_INTERFACES
    DEF_INTERFACE(Steinberg::Vst::IContextMenu)
    END_DEFINE_INTERFACES(FObject)
    REFCOUNT_METHODS(FObject)
};

/** Gives a new HostContextMenu for every request and keeps them, with the parameter each was
    asked for. */
class ContextMenuHandler : public RecordingComponentHandler, public Steinberg::Vst::IComponentHandler3
{
public:
    Steinberg::Vst::IContextMenu* PLUGIN_API
    createContextMenu(Steinberg::IPlugView* plugView, const Steinberg::Vst::ParamID* paramID) override;

    std::vector<Steinberg::IPtr<HostContextMenu>> menus;
    /** Nothing for a menu asked for no parameter. */
    std::vector<std::optional<Steinberg::Vst::ParamID>> requests;

    OBJ_METHODS(ContextMenuHandler, RecordingComponentHandler)
    DEFINE_INTERFACES
    DEF_INTERFACE(Steinberg::Vst::IComponentHandler3)
    END_DEFINE_INTERFACES(RecordingComponentHandler)
    REFCOUNT_METHODS(RecordingComponentHandler)
};

/** Grants every resize request after telling the view its new size, as hosts do. */
class RecordingPlugFrame : public Steinberg::FObject, public Steinberg::IPlugFrame
{
public:
    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view,
                                             Steinberg::ViewRect* newSize) override;

    std::vector<Steinberg::ViewRect> requests;

    OBJ_METHODS(RecordingPlugFrame, FObject)
    DEFINE_INTERFACES
    DEF_INTERFACE(Steinberg::IPlugFrame)
    END_DEFINE_INTERFACES(FObject)
    REFCOUNT_METHODS(FObject)
};

} // namespace Zemlo::Testing

// Beside ViewRect, so that comparisons inside the test macros find them.
namespace Steinberg {
bool operator==(const ViewRect& a, const ViewRect& b);
std::ostream& operator<<(std::ostream& out, const ViewRect& rect);
} // namespace Steinberg
