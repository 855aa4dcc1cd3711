/*
 * Parses a 64-bit PE image held in memory without loading it. ImageReader first checks the
 * signatures and copies the data directories and the section table; the export, import and
 * resource readers then follow relative virtual addresses to file offsets through those sections.
 * Every read goes through the one ByteReader, and the readers mark it failed on bad addresses.
 * read() answers nothing when the headers are rejected or when in.ok() is false after all three
 * tables, so readHeaders must run before anything that calls offsetOf or directory.
 */
#include "peimage.h"

#include "bytereader.h"

#include <fstream>
#include <iterator>

namespace Zemlo::Testing {
namespace {

constexpr size_t kDirectoryExport = 0;
constexpr size_t kDirectoryImport = 1;
constexpr size_t kDirectoryResource = 2;
// In a resource directory entry, the top bit marks a name (in the id field) or a subdirectory (in
// the target field); the other 31 bits are an offset from the start of the resource section.
constexpr uint32_t kHighBit = 0x80000000u;

// One section table entry, reduced to the fields offsetOf needs to map an address to file bytes.
struct Section
{
    uint32_t virtualAddress = 0;
    uint32_t virtualSize = 0;
    uint32_t rawSize = 0;
    uint32_t rawOffset = 0;
};

struct DataDirectory
{
    uint32_t rva = 0;
    uint32_t size = 0;
};

class ImageReader
{
public:
    explicit ImageReader(const std::vector<uint8_t>& bytes) : in(bytes) {}

    // Exports, imports and resources are optional: each reader returns quietly when its directory
    // is absent, so only bad headers or a failed read empty the result.
    std::optional<PeImage> read()
    {
        if (!readHeaders())
            return std::nullopt;
        readExports();
        readImports();
        readResources();
        if (!in.ok())
            return std::nullopt;
        return image;
    }

private:
    bool readHeaders()
    {
        if (in.u16(0) != 0x5A4D) // "MZ"
            return false;
        // The 32-bit field at 0x3C of the DOS header holds the file offset of the PE signature.
        const size_t pe = in.u32(0x3C);
        if (in.u32(pe) != 0x00004550) // "PE\0\0"
            return false;
        // The COFF header follows the 4-byte signature: machine at +0, section count at +2,
        // optional header size at +16 and characteristics at +18.
        const size_t coff = pe + 4;
        image.machine = in.u16(coff);
        const uint16_t sectionCount = in.u16(coff + 2);
        const uint16_t optionalSize = in.u16(coff + 16);
        image.characteristics = in.u16(coff + 18);

        const size_t optional = coff + 20;
        image.optionalHeaderMagic = in.u16(optional);
        // Only PE32+ optional headers are accepted, because the directory offsets used below are
        // those of that layout.
        if (image.optionalHeaderMagic != kPeOptionalHeaderPe32Plus)
            return false;
        // The directory count sits at +108 and the 8-byte entries start at +112; entries past 16
        // are ignored, and a smaller count leaves the later indices absent for directory().
        const uint32_t directoryCount = in.u32(optional + 108);
        for (uint32_t i = 0; i < directoryCount && i < 16; ++i)
            directories.push_back({in.u32(optional + 112 + 8 * i), in.u32(optional + 116 + 8 * i)});

        // The section table starts after the optional header's declared size rather than a fixed
        // size; each entry is 40 bytes.
        const size_t sectionTable = optional + optionalSize;
        for (uint16_t i = 0; i < sectionCount; ++i) {
            const size_t s = sectionTable + 40u * i;
            sections.push_back({in.u32(s + 12), in.u32(s + 8), in.u32(s + 16), in.u32(s + 20)});
        }
        return in.ok();
    }

    // The file offset of a relative virtual address; marks the reader failed when no section holds it.
    size_t offsetOf(uint32_t rva)
    {
        for (const Section& s : sections) {
            // A section covers the larger of its virtual and raw sizes. E.g. virtualAddress
            // 0x1000, extent 0x400, rawOffset 0x600: rva 0x1300 maps to 0x600 + 0x300 = 0x900.
            const uint32_t extent = s.virtualSize > s.rawSize ? s.virtualSize : s.rawSize;
            if (rva >= s.virtualAddress && rva - s.virtualAddress < extent)
                return static_cast<size_t>(s.rawOffset) + (rva - s.virtualAddress);
        }
        // Callers carry on with offset 0; the failed state is what makes read() answer nothing.
        in.fail();
        return 0;
    }

    std::optional<DataDirectory> directory(size_t index) const
    {
        // A zero RVA marks an unused directory.
        if (index >= directories.size() || directories[index].rva == 0)
            return std::nullopt;
        return directories[index];
    }

    void readExports()
    {
        const auto dir = directory(kDirectoryExport);
        if (!dir)
            return;
        // The export directory holds the module name's RVA at +12, the function count at +20, the
        // name count at +24 and the name pointer table's RVA at +32.
        const size_t table = offsetOf(dir->rva);
        PeExports exports;
        exports.moduleName = in.asciiz(offsetOf(in.u32(table + 12)));
        exports.functionCount = in.u32(table + 20);
        const uint32_t nameCount = in.u32(table + 24);
        const size_t names = offsetOf(in.u32(table + 32));
        for (uint32_t i = 0; i < nameCount && in.ok(); ++i)
            exports.names.push_back(in.asciiz(offsetOf(in.u32(names + 4u * i))));
        image.exports = exports;
    }

    void readImports()
    {
        const auto dir = directory(kDirectoryImport);
        if (!dir)
            return;
        // Descriptors of 20 bytes, up to one that is all zero.
        for (size_t d = offsetOf(dir->rva); in.ok(); d += 20) {
            // Only the name RVA at +12 and the first-thunk RVA at +16 are tested for the
            // terminating descriptor.
            const uint32_t nameRva = in.u32(d + 12);
            if (nameRva == 0 && in.u32(d + 16) == 0)
                return;
            image.importedDlls.push_back(in.asciiz(offsetOf(nameRva)));
        }
    }

    void readResources()
    {
        const auto dir = directory(kDirectoryResource);
        if (!dir)
            return;
        resourceBase = offsetOf(dir->rva);
        // The tree has three levels (type, name, language), so each language leaf gives one
        // PeResource.
        for (const auto& type : directoryEntries(resourceBase))
            for (const auto& name : directoryEntries(subdirectory(type.target)))
                for (const auto& language : directoryEntries(subdirectory(name.target)))
                    image.resources.push_back(
                        {type.id, name.id, language.id.number, dataOf(language.target)});
    }

    struct Entry
    {
        PeResourceId id;
        uint32_t target = 0;
    };

    std::vector<Entry> directoryEntries(size_t table)
    {
        std::vector<Entry> entries;
        // The 16-byte table header counts named entries at +12 and numbered ones at +14; e.g. 1
        // and 2 give 8-byte entries at +16, +24 and +32.
        const size_t count = size_t{in.u16(table + 12)} + in.u16(table + 14);
        for (size_t i = 0; i < count && in.ok(); ++i) {
            const size_t e = table + 16 + 8 * i;
            entries.push_back({resourceId(in.u32(e)), in.u32(e + 4)});
        }
        return entries;
    }

    PeResourceId resourceId(uint32_t field)
    {
        PeResourceId id;
        if ((field & kHighBit) == 0) {
            id.number = field;
            return id;
        }
        id.named = true;
        // A name is a 16-bit count of UTF-16 units followed by the units, with no NUL.
        const size_t at = resourceBase + (field & ~kHighBit);
        const uint16_t length = in.u16(at);
        for (uint16_t i = 0; i < length && in.ok(); ++i)
            id.name.push_back(static_cast<char16_t>(in.u16(at + 2 + 2u * i)));
        return id;
    }

    // Levels below the language level point at subdirectories; a leaf where a directory
    // belongs makes the tree malformed.
    size_t subdirectory(uint32_t target)
    {
        if ((target & kHighBit) == 0)
            in.fail();
        return resourceBase + (target & ~kHighBit);
    }

    std::vector<uint8_t> dataOf(uint32_t target)
    {
        if ((target & kHighBit) != 0) {
            in.fail();
            return {};
        }
        // A data entry holds the data's RVA at +0 and its size at +4; that RVA goes through the
        // sections, not through resourceBase.
        const size_t entry = resourceBase + target;
        const size_t start = offsetOf(in.u32(entry));
        const uint32_t size = in.u32(entry + 4);
        if (!in.ok() || !in.contains(start, size)) {
            in.fail();
            return {};
        }
        const auto begin = in.data().begin() + static_cast<std::ptrdiff_t>(start);
        return {begin, begin + size};
    }

    ByteReader in;
    PeImage image;
    std::vector<DataDirectory> directories;
    std::vector<Section> sections;
    size_t resourceBase = 0;
};

} // namespace

std::optional<PeImage> readPeImage(const std::vector<uint8_t>& bytes)
{
    return ImageReader(bytes).read();
}

std::optional<std::vector<uint8_t>> readFileBytes(const std::string& path)
{
    // Answers nothing only when the file cannot be opened; an empty file gives an empty vector.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace Zemlo::Testing
