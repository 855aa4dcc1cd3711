// An editor delegate that stands in for a plug-in's own: it gives a context menu of the titles a
// test sets, answers the parameter questions as the test says, and records who asked it where.
#pragma once

#include "vstgui/lib/controls/coptionmenu.h"
#include "vstgui/plugin-bindings/vst3editor.h"

#include <optional>
#include <string>
#include <vector>

namespace Zemlo::Testing {

class MenuDelegate : public VSTGUI::VST3EditorDelegate
{
public:
    /** A menu of `entries` ("-" a separator), or none when they are unset. */
    VSTGUI::COptionMenu* createContextMenu(const VSTGUI::CPoint& pos, VSTGUI::VST3Editor* editor) override;
    /** Finds `foundParameter` anywhere, or nothing when it is unset. */
    bool findParameter(const VSTGUI::CPoint& pos, Steinberg::Vst::ParamID& paramID,
                       VSTGUI::VST3Editor* editor) override;
    bool isPrivateParameter(const Steinberg::Vst::ParamID paramID) override;
    /** Records the new zoom. */
    void onZoomChanged(VSTGUI::VST3Editor* editor, double newZoom) override;

    std::optional<std::vector<std::string>> entries;
    std::optional<Steinberg::Vst::ParamID> foundParameter;
    std::optional<Steinberg::Vst::ParamID> privateParameter;
    /** Where each menu was asked for, in order. */
    std::vector<VSTGUI::CPoint> asked;
    /** The editor that asked last; unset until one asks. */
    std::optional<VSTGUI::VST3Editor*> askedBy;
    VSTGUI::SharedPointer<VSTGUI::COptionMenu> lastMenu;
    /** Each zoom the editor told of, in order. */
    std::vector<double> zoomChanges;
};

} // namespace Zemlo::Testing
