#include "editrecorder.h"

using namespace Steinberg;

namespace Zemlo::Host {

std::vector<EditRecorder::Edit> EditRecorder::takeEdits()
{
    std::vector<Edit> taken;
    taken.swap(edits);
    return taken;
}

tresult PLUGIN_API EditRecorder::beginEdit(Vst::ParamID /*id*/)
{
    return kResultOk;
}

tresult PLUGIN_API EditRecorder::performEdit(Vst::ParamID id, Vst::ParamValue value)
{
    edits.push_back({id, value});
    return kResultOk;
}

tresult PLUGIN_API EditRecorder::endEdit(Vst::ParamID /*id*/)
{
    return kResultOk;
}

tresult PLUGIN_API EditRecorder::restartComponent(int32 /*flags*/)
{
    // Parameter texts and values are read afresh whenever they are printed, so nothing is cached
    // that a restart would invalidate.
    return kResultOk;
}

tresult PLUGIN_API EditRecorder::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IComponentHandler)
    QUERY_INTERFACE(iid, obj, Vst::IComponentHandler::iid, Vst::IComponentHandler)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Zemlo::Host
