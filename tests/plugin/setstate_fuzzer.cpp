// Arbitrary bytes as a component state. Whatever the bytes, setState answers as the reading rules
// say, reads no further than the record's 20 bytes and leaves steps on their scales.

#include "plugin/identifiers.h"
#include "plugin/sorvaneprocessor.h"
#include "public.sdk/source/common/memorystream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;

struct Steps
{
    int32 speed;
    int32 depth;
    int32 mode;
};

Steps savedSteps(Vst::IComponent& component)
{
    MemoryStream saved;
    if (component.getState(&saved) != kResultOk || saved.getSize() != 20)
        std::abort();
    int32 fields[5];
    std::memcpy(fields, saved.getData(), sizeof(fields)); // little-endian host
    if (fields[0] != Zemlo::kStateVersion || fields[1] != Zemlo::kPositionCount)
        std::abort();
    return {fields[2], fields[3], fields[4]};
}

void requireOnScale(const Steps& steps)
{
    if (steps.speed < 0 || steps.speed > 64 || steps.depth < 0 || steps.depth > 1 || steps.mode < 0
        || steps.mode > 64)
        std::abort();
}

} // namespace
} // namespace Zemlo::Testing

using namespace Zemlo::Testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Vst::IComponent* component = [] {
        FUnknown* made = Zemlo::SorvaneProcessor::createInstance(nullptr);
        Vst::IComponent* answer = nullptr;
        made->queryInterface(Vst::IComponent::iid, reinterpret_cast<void**>(&answer));
        made->release();
        return answer;
    }();

    const Steps before = savedSteps(*component);
    // libFuzzer's buffer holds exactly `size` bytes: a read beyond them is an AddressSanitizer error.
    MemoryStream stream(const_cast<std::uint8_t*>(data), static_cast<TSize>(size));
    const tresult result = component->setState(&stream);
    int64 position = -1;
    stream.tell(&position);
    if (position < 0 || position > static_cast<int64>(size < 20 ? size : 20))
        std::abort();

    const Steps after = savedSteps(*component);
    requireOnScale(after);
    if (size < 4) {
        if (result != kResultFalse || std::memcmp(&before, &after, sizeof(Steps)) != 0)
            std::abort();
    } else if (result != kResultOk) {
        std::abort();
    }
    return 0;
}
