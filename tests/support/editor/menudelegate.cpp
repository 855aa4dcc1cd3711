/*
 * Answers the editor's delegate calls from the fields a test sets, and appends each call's
 * arguments to the recording fields.
 */
#include "menudelegate.h"

namespace Zemlo::Testing {

using namespace VSTGUI;

COptionMenu* MenuDelegate::createContextMenu(const CPoint& pos, VST3Editor* editor)
{
    asked.push_back(pos);
    askedBy = editor;
    if (!entries)
        return nullptr;
    // lastMenu also holds a reference to the menu, so a test can still inspect it after the editor
    // is done with it.
    auto menu = new COptionMenu();
    for (const auto& entry : *entries)
        menu->addEntry(entry.c_str());
    lastMenu = menu;
    return menu;
}

bool MenuDelegate::findParameter(const CPoint&, Steinberg::Vst::ParamID& paramID, VST3Editor*)
{
    if (foundParameter)
        paramID = *foundParameter;
    return foundParameter.has_value();
}

bool MenuDelegate::isPrivateParameter(const Steinberg::Vst::ParamID paramID)
{
    return privateParameter == paramID;
}

void MenuDelegate::onZoomChanged(VST3Editor*, double newZoom)
{
    zoomChanges.push_back(newZoom);
}

} // namespace Zemlo::Testing
