#pragma once

// Reads what a host and Windows see of a 64-bit PE module without loading it: the export table,
// the imported DLLs and the resource tree.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zemlo::Testing {

struct PeExports
{
    std::string moduleName;
    uint32_t functionCount = 0;
    std::vector<std::string> names; // in the order of the name table (sorted by the linker)
};

// A resource type or name: a number, or a UTF-16 name when the entry is named.
struct PeResourceId
{
    bool named = false;
    uint32_t number = 0;
    std::u16string name;
};

struct PeResource
{
    PeResourceId type;
    PeResourceId name;
    uint32_t language = 0;
    std::vector<uint8_t> data;
};

struct PeImage
{
    uint16_t machine = 0;
    uint16_t characteristics = 0;
    uint16_t optionalHeaderMagic = 0;
    std::optional<PeExports> exports;
    std::vector<std::string> importedDlls;
    std::vector<PeResource> resources; // in the order of the resource tree
};

// Answers nothing when the bytes are not a well-formed PE image or a table points outside it.
std::optional<PeImage> readPeImage(const std::vector<uint8_t>& bytes);

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path);

constexpr uint16_t kPeMachineAmd64 = 0x8664;
constexpr uint16_t kPeCharacteristicDll = 0x2000;
constexpr uint16_t kPeOptionalHeaderPe32Plus = 0x20b;

} // namespace Zemlo::Testing
