#pragma once

// The host's component handler: the controller reports the user's edits here (begin, perform,
// end), and the host delivers each performed value to the processor in the next block, as a
// host with an automation lane would.

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <vector>

namespace Zemlo::Host {

class EditRecorder : public Steinberg::Vst::IComponentHandler
{
public:
    struct Edit
    {
        Steinberg::Vst::ParamID id;
        Steinberg::Vst::ParamValue value;
    };

    // The edits performed since the last call, oldest first.
    std::vector<Edit> takeEdits();

    Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id,
                                              Steinberg::Vst::ParamValue value) override;
    Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
    Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32 flags) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    // Owned by the host, which outlives the controller's use of it.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    std::vector<Edit> edits;
};

} // namespace Zemlo::Host
