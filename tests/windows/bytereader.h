#pragma once

// Little-endian reads from a byte buffer that never read past its end: a read out of range
// answers 0 and marks the reader as failed, so a parser can read a whole structure and test
// once whether it was all there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zemlo::Testing {

class ByteReader
{
public:
    explicit ByteReader(const std::vector<uint8_t>& bytes) : bytes(bytes) {}

    uint16_t u16(size_t offset) { return static_cast<uint16_t>(read(offset, 2)); }
    uint32_t u32(size_t offset) { return static_cast<uint32_t>(read(offset, 4)); }

    // A NUL-terminated 8-bit string; a string that runs into the end of the buffer fails.
    std::string asciiz(size_t offset)
    {
        std::string text;
        for (size_t i = offset; i < bytes.size(); ++i) {
            if (bytes[i] == 0)
                return text;
            text.push_back(static_cast<char>(bytes[i]));
        }
        failed = true;
        return {};
    }

    bool contains(size_t offset, size_t length) const
    {
        return offset <= bytes.size() && length <= bytes.size() - offset;
    }

    bool ok() const { return !failed; }
    void fail() { failed = true; }
    const std::vector<uint8_t>& data() const { return bytes; }

private:
    uint64_t read(size_t offset, size_t width)
    {
        if (!contains(offset, width)) {
            failed = true;
            return 0;
        }
        uint64_t value = 0;
        for (size_t i = 0; i < width; ++i)
            value |= static_cast<uint64_t>(bytes[offset + i]) << (8 * i);
        return value;
    }

    const std::vector<uint8_t>& bytes;
    bool failed = false;
};

} // namespace Zemlo::Testing
