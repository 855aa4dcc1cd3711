#pragma once

// Reads a Windows version resource (the VS_VERSIONINFO block) into its fixed file information,
// its string tables with their keys in stored order, and its translation entries.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zemlo::Testing {

struct FixedFileInfo
{
    uint32_t signature = 0;
    uint32_t structVersion = 0;
    uint32_t fileVersionHigh = 0;
    uint32_t fileVersionLow = 0;
    uint32_t productVersionHigh = 0;
    uint32_t productVersionLow = 0;
    uint32_t fileFlagsMask = 0;
    uint32_t fileFlags = 0;
    uint32_t fileOs = 0;
    uint32_t fileType = 0;
    uint32_t fileSubtype = 0;
    uint32_t fileDateHigh = 0;
    uint32_t fileDateLow = 0;
};

struct VersionString
{
    std::u16string key;
    std::u16string value;
    bool terminated = false; // the stored value ends with a NUL, as Windows expects
};

struct VersionStringTable
{
    std::u16string key; // language and code page as 8 hexadecimal digits
    std::vector<VersionString> strings;
};

struct Translation
{
    uint16_t language = 0;
    uint16_t codePage = 0;
};

struct VersionInfo
{
    std::u16string rootKey;
    FixedFileInfo fixed;
    std::vector<std::u16string> blockKeys; // the root's children: "StringFileInfo", "VarFileInfo"
    std::vector<VersionStringTable> stringTables;
    std::vector<std::u16string> varKeys; // the children of "VarFileInfo"
    std::vector<Translation> translations;
};

// Answers nothing when the block is malformed: a length that overruns its parent, a key without
// its NUL, or fixed file information of the wrong size.
std::optional<VersionInfo> readVersionInfo(const std::vector<uint8_t>& block);

constexpr uint32_t kFixedFileInfoSignature = 0xFEEF04BDu;

} // namespace Zemlo::Testing
