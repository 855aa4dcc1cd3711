#include "controller/sorvanecontroller.h"

#include "controller/chorusparameters.h"
#include "engine/chorusparams.h"
#include "plugin/componentstate.h"
#include "plugin/identifiers.h"
#include "ui/registercustomviews.h"
#include "ui/vorneditor.h"

#include "pluginterfaces/base/ustring.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>

namespace Zemlo {
namespace {

using Steinberg::int32;
using Steinberg::kResultFalse;
using Steinberg::kResultOk;
using Steinberg::tresult;
using Steinberg::Vst::ParameterInfo;
using Steinberg::Vst::ParamID;
using Steinberg::Vst::ParamValue;

struct StepParameterInfo
{
    const Steinberg::Vst::TChar* title;
    ParamID id;
    int32 stepCount;
    ParamValue defaultValue;
    int32 flags;
};

// A stepped parameter counts its steps and starts where the processor does, so that the host
// sees the processor's own scale and defaults.
StepParameterInfo steppedInfo(const Steinberg::Vst::TChar* title, ParamID id, int32 maxStep,
                              int32 defaultStep, int32 flags)
{
    return {title, id, maxStep, stepToNormalized(defaultStep, maxStep), flags};
}

// Fills in a parameter made blank by its maker and starts it at its default.
Steinberg::Vst::Parameter* describeParameter(Steinberg::Vst::Parameter* parameter,
                                             const StepParameterInfo& description)
{
    ParameterInfo& info = parameter->getInfo();
    Steinberg::UString(info.title, str16BufferSize(Steinberg::Vst::String128)).assign(description.title);
    info.id = description.id;
    info.stepCount = description.stepCount;
    info.defaultNormalizedValue = description.defaultValue;
    info.unitId = Steinberg::Vst::kRootUnitId;
    info.flags = description.flags;
    parameter->setNormalized(description.defaultValue);
    return parameter;
}

} // namespace

Steinberg::FUnknown* SorvaneController::createInstance(void* /*context*/)
{
    // The base's constructor may allocate the SDK's update handler on first use; a failure there
    // must not leave the module either.
    try {
        auto* controller = new (std::nothrow) SorvaneController;
        return controller ? static_cast<Steinberg::Vst::IEditController*>(controller) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

tresult PLUGIN_API SorvaneController::initialize(Steinberg::FUnknown* context)
{
    // The base recognises a repeated initialize only by its host context; without one, the
    // parameter list itself shows that this controller is already initialised.
    if (parameters.getParameterCount() > 0)
        return kResultFalse;
    const tresult result = EditController::initialize(context);
    if (result != kResultOk)
        return result;
    // Before any parameter, so that VSTGUI knows the custom controls before an editor is built.
    registerCustomViews();
    addChorusParameters();
    addMeterParameters();
    return kResultOk;
}

void SorvaneController::addChorusParameters()
{
    const int32 automatable = ParameterInfo::kCanAutomate;
    const int32 automatableList = ParameterInfo::kCanAutomate | ParameterInfo::kIsList;
    parameters.addParameter(
        describeParameter(makeScaleParameter(),
                          steppedInfo(STR16("Speed"), kSpeedId, kMaxStep, kDefaultSpeedStep, automatable)));
    parameters.addParameter(describeParameter(
        makeDepthParameter(),
        steppedInfo(STR16("Depth"), kDepthId, kMaxDepthStep, kDefaultDepthStep, automatableList)));
    parameters.addParameter(describeParameter(
        makeModeParameter(), steppedInfo(STR16("Mode"), kModeId, kMaxStep, kDefaultModeStep, automatable)));
}

// The meters only carry the processor's peak levels back to the editor: read-only, continuous,
// shown with the SDK's plain number text where it fits.
void SorvaneController::addMeterParameters()
{
    addMeterParameter(STR16("Input Meter"), kInputMeterId);
    addMeterParameter(STR16("Output Meter L"), kOutputMeterLId);
    addMeterParameter(STR16("Output Meter R"), kOutputMeterRId);
}

void SorvaneController::addMeterParameter(const Steinberg::Vst::TChar* title, ParamID id)
{
    parameters.addParameter(
        describeParameter(makeMeterParameter(), {title, id, 0, 0.0, ParameterInfo::kIsReadOnly}));
}

// The editor starts without a delegate: the controller is none. Its zoom is recorded now and
// takes effect when the host opens the window. Without memory for it there is no editor, and the
// host is told so by null rather than by an exception it does not expect.
Steinberg::IPlugView* PLUGIN_API SorvaneController::createView(Steinberg::FIDString name)
{
    if (!name || std::strcmp(name, Steinberg::Vst::ViewType::kEditor) != 0)
        return nullptr;
    VornEditor* editor = nullptr;
    try {
        editor = new VornEditor(this, "view", "sorvaneeditor.uidesc");
        editor->setAllowedZoomFactors({std::begin(kZoomFactors), std::end(kZoomFactors)});
        editor->setZoomFactor(kInitialZoomFactor);
    } catch (const std::bad_alloc&) {
        if (editor)
            editor->release();
        return nullptr;
    }
    return editor;
}

// Reads the processor's record. Fields missing at the end leave their parameters as they are,
// since the controller cannot know what the processor made of them. The host is not told: it
// loaded the state itself.
tresult PLUGIN_API SorvaneController::setComponentState(Steinberg::IBStream* state)
{
    if (!state)
        return kResultFalse;
    const std::optional<StoredSteps> stored = readStoredSteps(*state);
    if (!stored)
        return kResultFalse;
    if (stored->speedStep)
        setParamNormalized(kSpeedId, stepToNormalized(*stored->speedStep, kMaxStep));
    if (stored->depthStep)
        setParamNormalized(kDepthId, stepToNormalized(*stored->depthStep, kMaxDepthStep));
    if (stored->modeStep)
        setParamNormalized(kModeId, stepToNormalized(*stored->modeStep, kMaxStep));
    return kResultOk;
}

// The processor plays step 0 for a value that is not a number, and a meter of such a level reads
// 0: the parameter takes that value, so that its text names what is played. The SDK's parameter
// would keep the not-a-number as it is.
tresult PLUGIN_API SorvaneController::setParamNormalized(ParamID tag, ParamValue value)
{
    return EditControllerEx1::setParamNormalized(tag, std::isnan(value) ? 0.0 : value);
}

// Everything worth saving lives in the processor's state; the controller has none of its own.
tresult PLUGIN_API SorvaneController::setState(Steinberg::IBStream* /*state*/)
{
    return kResultOk;
}

tresult PLUGIN_API SorvaneController::getState(Steinberg::IBStream* /*state*/)
{
    return kResultOk;
}

// The SDK copy's parameter container looks an index up with a checked access that throws for an
// index out of range; a host's wrong index is answered with kResultFalse instead, as current SDKs
// answer it, so that no exception reaches the host.
tresult PLUGIN_API SorvaneController::getParameterInfo(int32 paramIndex, ParameterInfo& info)
{
    if (paramIndex < 0 || paramIndex >= getParameterCount())
        return kResultFalse;
    return EditControllerEx1::getParameterInfo(paramIndex, info);
}

} // namespace Zemlo
