// The module start-up of the editor support: the resource folder rule, and VSTGUI running from
// the first entry to the last exit.
#include "public.sdk/source/main/moduleinit.h"
#include "sorvanesdk/vst/vstguimoduleinit.h"
#include "sorvanesdk/vstgui/lib/platform/iplatformfactory.h"
#include "sorvanesdk/vstgui/lib/resourcebasepath.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Zemlo::Testing {
namespace {

using Steinberg::Vst::resourceBasePathForModule;

// Each case checks that the folder is the module path cut at the last two separators, with
// "Resources" added. For example, ".../Contents/x86_64-linux/Sorvane.so" cut once gives
// ".../Contents/x86_64-linux", cut again gives ".../Contents", and then "/Resources" is added. A
// path with fewer than two separators gives no folder, as in "Contents/Sorvane.so" or
// "/Sorvane.so". "/x86_64-linux/Sorvane.so" cuts to an empty string and gives "/Resources".
TEST(ResourceBasePath, IsTheModulesPathCutTwiceAndResources)
{
    struct Case
    {
        const char* modulePath;
        char separator;
        std::optional<std::string> folder;
    };
    // The last case uses forward slashes while asking for '\\', so no separator is found and there
    // is no folder.
    const Case cases[] = {
        {"/plugins/Sorvane.vst3/Contents/x86_64-linux/Sorvane.so", '/',
         "/plugins/Sorvane.vst3/Contents/Resources"},
        {"C:\\VST3\\Sorvane.vst3\\Contents\\x86_64-win\\Sorvane.vst3", '\\',
         "C:\\VST3\\Sorvane.vst3\\Contents\\Resources"},
        {"Sorvane.so", '/', std::nullopt},
        {"Contents/Sorvane.so", '/', std::nullopt},
        {"/Sorvane.so", '/', std::nullopt},
        {"/x86_64-linux/Sorvane.so", '/', "/Resources"},
        {"", '/', std::nullopt},
        {"C:/VST3/Sorvane.vst3/Contents/x86_64-win/Sorvane.vst3", '\\', std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resourceBasePathForModule(c.modulePath, c.separator), c.folder) << c.modulePath;
#if SMTG_OS_WINDOWS
    // Without a separator argument, the function splits at the separator of the platform it is
    // built for.
    EXPECT_EQ(resourceBasePathForModule("C:\\a\\b\\c.vst3"), (std::optional<std::string>("C:\\a\\Resources")))
        << "the platform's separator by default";
#else
    EXPECT_EQ(resourceBasePathForModule("/a/b/c.so"), (std::optional<std::string>("/a/Resources")))
        << "the platform's separator by default";
#endif
}

// Only the address matters: it is handed over as the module handle, and the platform factory must
// report it back as its instance handle.
int moduleAnchor;

// A module path as the platform's module entry records it, and the resource folder it gives.
#if SMTG_OS_WINDOWS
constexpr const char* kModulePath = "C:\\plugins\\Test.vst3\\Contents\\x86_64-win\\Test.vst3";
constexpr const char* kModuleResources = "C:\\plugins\\Test.vst3\\Contents\\Resources";
#else
constexpr const char* kModulePath = "/plugins/Test.vst3/Contents/x86_64-linux/Test.so";
constexpr const char* kModuleResources = "/plugins/Test.vst3/Contents/Resources";
#endif

TEST(VSTGUIModuleStart, RunsVSTGUIFromTheFirstEntryToTheLastExit)
{
    // The module has to be recorded before the first entry, and VSTGUI is not running until that
    // entry.
    Steinberg::setPlatformModule(&moduleAnchor, kModulePath);
    ASSERT_EQ(VSTGUI::getPlatformFactory(), nullptr);

    ASSERT_TRUE(Steinberg::enterModule());
    auto factory = VSTGUI::getPlatformFactory();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getInstanceHandle(), &moduleAnchor);
    EXPECT_EQ(VSTGUI::getResourceBasePath(), VSTGUI::UTF8String(kModuleResources));

    // Entries are counted, so VSTGUI keeps the same factory until there have been as many exits as
    // entries.
    ASSERT_TRUE(Steinberg::enterModule());
    EXPECT_EQ(VSTGUI::getPlatformFactory(), factory) << "a second entry does not start VSTGUI again";
    ASSERT_TRUE(Steinberg::exitModule());
    EXPECT_EQ(VSTGUI::getPlatformFactory(), factory) << "the host still has the module entered";
    ASSERT_TRUE(Steinberg::exitModule());
    EXPECT_EQ(VSTGUI::getPlatformFactory(), nullptr);
    // The last exit stops VSTGUI and also clears the resource base path.
    EXPECT_FALSE(VSTGUI::getResourceBasePath());
    // An unmatched exit returns false and does not take the count below zero.
    EXPECT_FALSE(Steinberg::exitModule()) << "an exit that no entry matches";
    EXPECT_EQ(VSTGUI::getPlatformFactory(), nullptr);

    // "Test.so" has no separator, so VSTGUI starts but no resource folder is set.
    Steinberg::setPlatformModule(&moduleAnchor, "Test.so");
    ASSERT_TRUE(Steinberg::enterModule());
    EXPECT_NE(VSTGUI::getPlatformFactory(), nullptr) << "started again";
    EXPECT_FALSE(VSTGUI::getResourceBasePath()) << "a bare file name gives no folder";
    ASSERT_TRUE(Steinberg::exitModule());
    // Clears the recorded module so that later entries do not reuse this anchor or path.
    Steinberg::setPlatformModule(nullptr, {});
}

} // namespace
} // namespace Zemlo::Testing
