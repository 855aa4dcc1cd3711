// The built Sorvane.vst3 read back as a file: what a host finds in its export table and what
// Windows shows of its version resource and manifest.

#include "peimage.h"
#include "versioninfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zemlo::Testing {
namespace {

// The standard numbered resource types for a version block and a manifest, and the language
// identifier of US English.
constexpr uint32_t kResourceTypeVersion = 16;
constexpr uint32_t kResourceTypeManifest = 24;
constexpr uint32_t kLanguageEnglishUs = 1033;

// Characters outside ASCII become '?' so that text compares with plain expectations; u"für" gives
// "f?r".
std::string ascii(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

class ModuleFile : public testing::Test
{
protected:
    // The module is read and parsed once for all tests; an ASSERT here only leaves this function,
    // so SetUp checks the image before each test.
    static void SetUpTestSuite()
    {
        const auto bytes = readFileBytes(SORVANE_MODULE_FILE);
        ASSERT_TRUE(bytes) << "cannot read " << SORVANE_MODULE_FILE;
        image = new PeImage();
        const auto read = readPeImage(*bytes);
        ASSERT_TRUE(read) << SORVANE_MODULE_FILE << " is not a well-formed PE image";
        *image = *read;
    }

    static void TearDownTestSuite()
    {
        delete image;
        image = nullptr;
    }

    void SetUp() override { ASSERT_NE(image, nullptr); }

    // Answers the first resource with the given numbered type, or nullptr when the file has none.
    static const PeResource* resource(uint32_t type)
    {
        const auto found
            = std::find_if(image->resources.begin(), image->resources.end(),
                           [type](const PeResource& r) { return !r.type.named && r.type.number == type; });
        return found == image->resources.end() ? nullptr : &*found;
    }

    static std::optional<VersionInfo> versionInfo()
    {
        const PeResource* version = resource(kResourceTypeVersion);
        if (!version)
            return std::nullopt;
        return readVersionInfo(version->data);
    }

    static PeImage* image;
};

PeImage* ModuleFile::image = nullptr;

TEST_F(ModuleFile, IsA64BitWindowsDll)
{
    EXPECT_EQ(image->machine, kPeMachineAmd64);
    EXPECT_EQ(image->optionalHeaderMagic, kPeOptionalHeaderPe32Plus);
    EXPECT_NE(image->characteristics & kPeCharacteristicDll, 0);
}

TEST_F(ModuleFile, ExportsExactlyTheThreeEntryPointsByNameUnderTheModuleName)
{
    ASSERT_TRUE(image->exports);
    EXPECT_EQ(image->exports->moduleName, "Sorvane.vst3");
    // Nothing exported by ordinal alone: every exported function has one of the three names.
    EXPECT_EQ(image->exports->functionCount, 3u);
    // A copy, so that sorting leaves the shared image's order alone.
    auto names = image->exports->names;
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ExitDll", "GetPluginFactory", "InitDll"}));
}

// The compiler's run time is linked in, so a host needs no DLL beside the module.
TEST_F(ModuleFile, ImportsNoDllOfTheCompilersRuntime)
{
    ASSERT_FALSE(image->importedDlls.empty());
    for (std::string dll : image->importedDlls) {
        // The cast to unsigned char keeps tolower defined for bytes above 0x7F.
        std::transform(dll.begin(), dll.end(), dll.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* runtime : {"libstdc++", "libgcc", "libwinpthread", "libssp", "libatomic"})
            EXPECT_NE(dll.rfind(runtime, 0), 0u) << "imports " << dll;
    }
}

TEST_F(ModuleFile, HoldsOnlyTheVersionBlockAndTheManifestInUsEnglish)
{
    // Sorting the pairs makes the check independent of the order of the resource directory; the
    // version block must be name 1 and the manifest name 2.
    std::vector<std::pair<uint32_t, uint32_t>> typesAndNames;
    for (const PeResource& r : image->resources) {
        EXPECT_FALSE(r.type.named);
        EXPECT_FALSE(r.name.named);
        EXPECT_EQ(r.language, kLanguageEnglishUs) << "resource type " << r.type.number;
        typesAndNames.emplace_back(r.type.number, r.name.number);
    }
    std::sort(typesAndNames.begin(), typesAndNames.end());
    EXPECT_EQ(
        typesAndNames,
        (std::vector<std::pair<uint32_t, uint32_t>>{{kResourceTypeVersion, 1}, {kResourceTypeManifest, 2}}));
}

TEST_F(ModuleFile, FixedFileInformationIsVersion1100ForAnApplication)
{
    const auto info = versionInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(ascii(info->rootKey), "VS_VERSION_INFO");
    const FixedFileInfo& fixed = info->fixed;
    const std::vector<std::pair<const char*, std::pair<uint32_t, uint32_t>>> fields{
        {"signature", {fixed.signature, kFixedFileInfoSignature}},
        {"file version, high", {fixed.fileVersionHigh, 0x00010001u}},
        {"file version, low", {fixed.fileVersionLow, 0u}},
        {"product version, high", {fixed.productVersionHigh, 0x00010001u}},
        {"product version, low", {fixed.productVersionLow, 0u}},
        {"file flags mask", {fixed.fileFlagsMask, 0x3Fu}},
        {"file flags", {fixed.fileFlags, 0u}},
        {"file OS", {fixed.fileOs, 0x00040004u}},
        {"file type", {fixed.fileType, 1u}},
        {"file subtype", {fixed.fileSubtype, 0u}},
        {"file date, high", {fixed.fileDateHigh, 0u}},
        {"file date, low", {fixed.fileDateLow, 0u}},
    };
    for (const auto& [name, actualAndExpected] : fields)
        EXPECT_EQ(actualAndExpected.first, actualAndExpected.second) << name;
}

TEST_F(ModuleFile, StringTableHoldsTheProductTextsInOrder)
{
    const auto info = versionInfo();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->stringTables.size(), 1u);
    const VersionStringTable& table = info->stringTables[0];
    // The key is language then code page in hex: 0x0400 and 0x04e4, that is 1252, the same pair
    // the Translation value must hold.
    EXPECT_EQ(ascii(table.key), "040004e4");

    const std::vector<std::pair<std::string, std::string>> expected{
        {"FileVersion", "1.1.0.0"},
        {"ProductVersion", "1.1.0.0"},
        {"OriginalFilename", "Sorvane.vst3"},
        {"FileDescription", "Sorvane VST3"},
        {"InternalName", "Sorvane VST3"},
        {"ProductName", "Sorvane VST3"},
        {"CompanyName", "VORN VST"},
        {"LegalCopyright", ""}, // our own notice; only its place and presence are fixed
        {"LegalTrademarks", "VST is a trademark of Steinberg Media Technologies GmbH"},
    };
    ASSERT_EQ(table.strings.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const VersionString& actual = table.strings[i];
        EXPECT_EQ(ascii(actual.key), expected[i].first) << "entry " << i;
        // The value must end in its own NUL, not merely in the block's end.
        EXPECT_TRUE(actual.terminated) << expected[i].first;
        if (expected[i].first == "LegalCopyright")
            EXPECT_FALSE(actual.value.empty());
        else
            EXPECT_EQ(ascii(actual.value), expected[i].second) << expected[i].first;
    }
}

TEST_F(ModuleFile, TranslationIsLanguageNeutralInCodePage1252)
{
    const auto info = versionInfo();
    ASSERT_TRUE(info);
    std::vector<std::string> blocks;
    for (const auto& key : info->blockKeys)
        blocks.push_back(ascii(key));
    EXPECT_EQ(blocks, (std::vector<std::string>{"StringFileInfo", "VarFileInfo"}));
    ASSERT_EQ(info->varKeys.size(), 1u);
    EXPECT_EQ(ascii(info->varKeys[0]), "Translation");
    ASSERT_EQ(info->translations.size(), 1u);
    EXPECT_EQ(info->translations[0].language, 0x0400);
    EXPECT_EQ(info->translations[0].codePage, 1252);
}

TEST_F(ModuleFile, ManifestAsksToRunAsTheInvokerWithoutUiAccess)
{
    const PeResource* manifest = resource(kResourceTypeManifest);
    ASSERT_NE(manifest, nullptr);
    const std::string text(manifest->data.begin(), manifest->data.end());
    const std::string element = "<requestedExecutionLevel ";
    // The trailing space keeps the search on the element itself and off longer names that start
    // the same way.
    const size_t at = text.find(element);
    ASSERT_NE(at, std::string::npos) << text;
    // Searching again from just past the first match finds any second element.
    EXPECT_EQ(text.find(element, at + 1), std::string::npos) << "more than one execution level";
    // The attributes run up to the element's closing '>'; without one, substr takes the rest of
    // the text.
    const std::string attributes = text.substr(at, text.find('>', at) - at);
    EXPECT_NE(attributes.find("level=\"asInvoker\""), std::string::npos) << attributes;
    const size_t uiAccess = attributes.find("uiAccess=");
    if (uiAccess != std::string::npos) {
        // Sixteen characters are exactly uiAccess="false"; a manifest without the attribute
        // passes.
        EXPECT_EQ(attributes.substr(uiAccess, 16), "uiAccess=\"false\"") << attributes;
    }
}

} // namespace
} // namespace Zemlo::Testing
