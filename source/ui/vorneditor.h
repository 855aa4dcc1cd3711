#pragma once

#include "vstgui/plugin-bindings/vst3editor.h"

#include <vector>

namespace Zemlo {

/** The plug-in's editor window. Its size follows the template and the zoom factor only, and its
    right-click menu lists the allowed zoom factors as plain items ("UI Zoom 75%") with the
    current one checked, in place of VST3Editor's "UI Zoom" submenu. */
class VornEditor : public VSTGUI::VST3Editor
{
public:
    VornEditor(Steinberg::Vst::EditController* controller, VSTGUI::UTF8StringPtr templateName,
               VSTGUI::UTF8StringPtr xmlFile);

    /** kResultFalse: the host offers no free resizing; the zoom menu sizes the window. */
    Steinberg::tresult PLUGIN_API canResize() override;

    /** A right click (the right button alone) while there are zoom factors runs VST3Editor's
	    menu with ZoomEntries standing in as the delegate and the list of zoom factors emptied,
	    so that the factors show once, as ZoomEntries' items. Both are put back before this
	    returns, and so before the menu shows. */
    void onMouseEvent(VSTGUI::MouseEvent& event, VSTGUI::CFrame* frame) override;

    /** The delegate of one right click: the saved delegate's menu, a separator after its
	    entries if it has any, then one "Zoom" command item per factor, tagged with the factor's
	    index. Parameter lookups go to the saved delegate, so the host hears the same answers as
	    without the swap. Lives on the stack of onMouseEvent. */
    struct ZoomEntries : VSTGUI::VST3EditorDelegate
    {
        ZoomEntries(VSTGUI::IVST3EditorDelegate* savedDelegate, const std::vector<double>* zoomFactors,
                    double currentZoom);
        ~ZoomEntries() override = default;

        bool findParameter(const VSTGUI::CPoint& pos, Steinberg::Vst::ParamID& paramID,
                           VSTGUI::VST3Editor* editor) override;
        bool isPrivateParameter(const Steinberg::Vst::ParamID paramID) override;
        VSTGUI::COptionMenu* createContextMenu(const VSTGUI::CPoint& pos,
                                               VSTGUI::VST3Editor* editor) override;

        /** The editor's delegate before the right click; not owned, may be null. */
        VSTGUI::IVST3EditorDelegate* savedDelegate;
        /** The editor's allowed zoom factors at the right click; not owned. */
        const std::vector<double>* zoomFactors;
        double currentZoom;
    };

protected:
    ~VornEditor() override = default;
};

} // namespace Zemlo
