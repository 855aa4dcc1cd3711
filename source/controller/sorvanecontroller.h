#pragma once

#include "public.sdk/source/vst/vsteditcontroller.h"

namespace Zemlo {

// The plug-in's edit controller: lists Speed, Depth, Mode and the three meters, and follows the
// processor's saved state. It keeps no state of its own and talks to the processor only through
// the host.
class SorvaneController : public Steinberg::Vst::EditControllerEx1
{
public:
    // The factory's create function: a new controller as its IEditController interface, or null
    // when it cannot be made.
    static Steinberg::FUnknown* createInstance(void* context);

    OBJ_METHODS(SorvaneController, EditControllerEx1)

    // IPluginBase
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;

    // IEditController
    Steinberg::tresult PLUGIN_API setComponentState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getParameterInfo(Steinberg::int32 paramIndex,
                                                   Steinberg::Vst::ParameterInfo& info) override;
    // A value that is not a number is taken as 0, as the processor takes it.
    Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID tag,
                                                     Steinberg::Vst::ParamValue value) override;
    // Answers a new editor for the view type "editor" and null for any other name, or when the
    // editor cannot be made.
    Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;

    // The editor's zoom menu offers these factors; the window opens at the initial one.
    static constexpr double kZoomFactors[] = {0.5, 0.75, 1.0, 1.25};
    static constexpr double kInitialZoomFactor = 0.75;

private:
    void addChorusParameters();
    void addMeterParameters();
    void addMeterParameter(const Steinberg::Vst::TChar* title, Steinberg::Vst::ParamID id);
};

} // namespace Zemlo
