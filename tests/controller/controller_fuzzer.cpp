// Arbitrary bytes for the controller: as a component state, as a typed text for each of the six
// parameters, and as a value to show and to set. Whatever the bytes, no exception leaves the
// controller, the state is read as the reading rules say and no further than its 20 bytes, every
// value text ends within the host's 128 units, and no parameter holds a value outside 0 .. 1.

#include "controller/sorvanecontroller.h"
#include "plugin/identifiers.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;

constexpr Vst::ParamID kAllIds[] = {Zemlo::kSpeedId,      Zemlo::kDepthId,        Zemlo::kModeId,
                                    Zemlo::kInputMeterId, Zemlo::kOutputMeterLId, Zemlo::kOutputMeterRId};

Vst::IEditController& controller()
{
    static Vst::HostApplication host;
    static Vst::IEditController* made = [] {
        FUnknown* created = Zemlo::SorvaneController::createInstance(nullptr);
        Vst::IEditController* answer = nullptr;
        created->queryInterface(Vst::IEditController::iid, reinterpret_cast<void**>(&answer));
        created->release();
        if (!answer || answer->initialize(&host) != kResultOk)
            std::abort();
        return answer;
    }();
    return *made;
}

void requireOnSteps(Vst::IEditController& edit)
{
    for (Vst::ParamID id : {Zemlo::kSpeedId, Zemlo::kModeId}) {
        const double position = edit.getParamNormalized(id) * 64.0;
        if (!(position >= 0.0 && position <= 64.0) || position != std::floor(position))
            std::abort();
    }
    const double depth = edit.getParamNormalized(Zemlo::kDepthId);
    if (depth != 0.0 && depth != 1.0)
        std::abort();
}

// The text of `value` must end within 128 units; the buffer goes on past them with a mark.
void requireTextFits(Vst::IEditController& edit, Vst::ParamID id, Vst::ParamValue value)
{
    constexpr Vst::TChar kMark = 0x55AA;
    std::vector<Vst::TChar> buffer(256, kMark);
    if (edit.getParamStringByValue(id, value, buffer.data()) != kResultTrue)
        std::abort();
    if (std::find(buffer.begin(), buffer.begin() + 128, Vst::TChar{0}) == buffer.begin() + 128)
        std::abort();
    if (!std::all_of(buffer.begin() + 128, buffer.end(), [](Vst::TChar c) { return c == kMark; }))
        std::abort();
}

void readAsState(Vst::IEditController& edit, const std::uint8_t* data, std::size_t size)
{
    // libFuzzer's buffer holds exactly `size` bytes: a read beyond them is an AddressSanitizer error.
    MemoryStream stream(const_cast<std::uint8_t*>(data), static_cast<TSize>(size));
    const tresult result = edit.setComponentState(&stream);
    if (result != (size < 4 ? kResultFalse : kResultOk))
        std::abort();
    int64 position = -1;
    stream.tell(&position);
    if (position < 0 || position > static_cast<int64>(std::min<std::size_t>(size, 20)))
        std::abort();
    requireOnSteps(edit);
}

void readAsTypedText(Vst::IEditController& edit, const std::uint8_t* data, std::size_t size)
{
    std::vector<Vst::TChar> text(size / sizeof(Vst::TChar) + 1, 0);
    std::memcpy(text.data(), data, size / sizeof(Vst::TChar) * sizeof(Vst::TChar));
    for (Vst::ParamID id : kAllIds) {
        Vst::ParamValue value = 0.25;
        if (edit.getParamValueByString(id, text.data(), value) == kResultTrue)
            requireTextFits(edit, id, value);
        else if (value != 0.25)
            std::abort();
    }
}

void readAsValue(Vst::IEditController& edit, const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return;
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    for (Vst::ParamID id : kAllIds) {
        requireTextFits(edit, id, value);
        if (edit.setParamNormalized(id, value) != kResultTrue)
            std::abort();
        const double held = edit.getParamNormalized(id);
        if (!(held >= 0.0 && held <= 1.0))
            std::abort();
    }
}

} // namespace
} // namespace Zemlo::Testing

using namespace Zemlo::Testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Vst::IEditController& edit = controller();
    // The previous input may have left any value from 0 to 1; a state need not set all three.
    edit.setParamNormalized(Zemlo::kSpeedId, 0.5);
    edit.setParamNormalized(Zemlo::kDepthId, 0.0);
    edit.setParamNormalized(Zemlo::kModeId, 1.0);
    readAsState(edit, data, size);
    readAsTypedText(edit, data, size);
    readAsValue(edit, data, size);
    return 0;
}
