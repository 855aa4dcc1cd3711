#include "ui/vorneditor.h"

#include "vstgui/lib/controls/coptionmenu.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace Zemlo {

using namespace VSTGUI;

namespace {

constexpr const char* kZoomCategory = "Zoom";

/** The factor in whole per cent, halves rounded up. A factor too large for the title's number
    (or not a number) is kept inside the 32-bit range rather than left to an undefined
    conversion. */
int32_t zoomPercent(double factor)
{
    const double percent = factor * 100.0 + 0.5;
    if (std::isnan(percent))
        return 0;
    if (percent >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (percent <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(percent);
}

} // namespace

VornEditor::VornEditor(Steinberg::Vst::EditController* controller, UTF8StringPtr templateName,
                       UTF8StringPtr xmlFile)
    : VST3Editor(controller, templateName, xmlFile)
{}

Steinberg::tresult PLUGIN_API VornEditor::canResize()
{
    return Steinberg::kResultFalse;
}

void VornEditor::onMouseEvent(MouseEvent& event, CFrame* frame)
{
    if (event.type != EventType::MouseDown || !event.buttonState.isRight() || allowedZoomFactors.empty())
        return VST3Editor::onMouseEvent(event, frame);

    // VST3Editor only adds its own zoom submenu while it has factors, and pops its menu up after
    // the frame has dispatched this event: by then both swaps below are undone, so a chosen
    // item meets the full list.
    const std::vector<double> zoomFactors = allowedZoomFactors;
    ZoomEntries zoomEntries(delegate, &zoomFactors, getZoomFactor());
    delegate = &zoomEntries;
    allowedZoomFactors.clear();

    VST3Editor::onMouseEvent(event, frame);

    delegate = zoomEntries.savedDelegate;
    allowedZoomFactors = zoomFactors;
}

//-- ZoomEntries --------------------------------------------------------------------------------

VornEditor::ZoomEntries::ZoomEntries(IVST3EditorDelegate* savedDelegate,
                                     const std::vector<double>* zoomFactors, double currentZoom)
    : savedDelegate(savedDelegate), zoomFactors(zoomFactors), currentZoom(currentZoom)
{}

bool VornEditor::ZoomEntries::findParameter(const CPoint& pos, Steinberg::Vst::ParamID& paramID,
                                            VST3Editor* editor)
{
    return savedDelegate ? savedDelegate->findParameter(pos, paramID, editor) : false;
}

bool VornEditor::ZoomEntries::isPrivateParameter(const Steinberg::Vst::ParamID paramID)
{
    return savedDelegate ? savedDelegate->isPrivateParameter(paramID) : false;
}

COptionMenu* VornEditor::ZoomEntries::createContextMenu(const CPoint& pos, VST3Editor* editor)
{
    COptionMenu* menu = savedDelegate ? savedDelegate->createContextMenu(pos, editor) : nullptr;
    if (!menu)
        menu = new COptionMenu();
    else if (menu->getNbEntries() > 0)
        menu->addSeparator();

    auto* target = static_cast<ICommandMenuItemTarget*>(editor);
    for (size_t index = 0; index < zoomFactors->size(); ++index) {
        const double factor = (*zoomFactors)[index];
        char title[32];
        std::snprintf(title, sizeof(title), "UI Zoom %d%%", static_cast<int>(zoomPercent(factor)));
        auto* item = menu->addEntry(new CCommandMenuItem(
            CCommandMenuItem::Desc(title, static_cast<int32_t>(index), target, kZoomCategory, title)));
        if (currentZoom == factor)
            item->setChecked(true);
    }
    return menu;
}

} // namespace Zemlo
