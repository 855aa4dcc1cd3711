// The processor's component state as a host stores it: signed 32-bit fields, each in four bytes,
// lowest byte first, whatever the byte order of the machine that runs the test.
#pragma once

#include "pluginterfaces/base/smartpointer.h"
#include "public.sdk/source/common/memorystream.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zemlo::Testing {

/** The stored bytes of `fields`, in their order. */
inline std::vector<std::uint8_t> encodeFields(const std::vector<std::int32_t>& fields)
{
    std::vector<std::uint8_t> bytes;
    for (std::int32_t field : fields) {
        const auto bits = static_cast<std::uint32_t>(field);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    return bytes;
}

/** A stream that holds the stored bytes of `fields`, to be read from its start. */
inline Steinberg::IPtr<Steinberg::MemoryStream> stateStream(const std::vector<std::int32_t>& fields)
{
    std::vector<std::uint8_t> bytes = encodeFields(fields);
    auto stream = Steinberg::owned(new Steinberg::MemoryStream);
    if (!bytes.empty())
        stream->write(bytes.data(), static_cast<Steinberg::int32>(bytes.size()), nullptr);
    stream->seek(0, Steinberg::IBStream::kIBSeekSet, nullptr);
    return stream;
}

/** Field `index` of stored bytes that hold at least `index` + 1 fields. */
inline std::int32_t decodeField(const void* bytes, std::size_t index)
{
    const auto* field = static_cast<const std::uint8_t*>(bytes) + 4 * index;
    std::uint32_t bits = 0;
    for (int byte = 3; byte >= 0; --byte)
        bits = (bits << 8) | field[byte];
    return static_cast<std::int32_t>(bits);
}

} // namespace Zemlo::Testing
