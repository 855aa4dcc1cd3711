// Loads the test module's bundle through its exports, as a VST 3 host does on Linux and Windows.

#include "sdktestmoduleids.h"

#include "hosting/moduleloader.h"

#include "pluginterfaces/base/ibstream.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Steinberg;
using Zemlo::Hosting::ModuleLoader;

namespace Zemlo::Testing {
namespace {

// Path of the built test bundle, given by the build; every expected module path below starts from
// it.
const std::string kBundle = SDK_TEST_BUNDLE;

#if SMTG_OS_WINDOWS
// On Windows the module sits in the x86_64-win folder with the .vst3 extension and is entered
// through InitDll; elsewhere it is an .so entered through ModuleEntry.
const std::string kArchitectureFolder = "/Contents/x86_64-win/";
const std::string kModuleExtension = ".vst3";
const std::string kEntryName = "InitDll";
const std::vector<const char*> kExports = {"GetPluginFactory", "InitDll", "ExitDll"};
// Names that symbol lookup in the loaded module must not find on this platform.
const std::vector<const char*> kNotExported = {"ModuleEntry", "ModuleExit", "DllMain"};
#else
const std::string kArchitectureFolder = "/Contents/x86_64-linux/";
const std::string kModuleExtension = ".so";
const std::string kEntryName = "ModuleEntry";
const std::vector<const char*> kExports = {"GetPluginFactory", "ModuleEntry", "ModuleExit"};
const std::vector<const char*> kNotExported = {"InitDll", "ExitDll"};
#endif
// The journal text expected from the test module once its initialisers, and then its terminators,
// have run.
const std::string kInits = "init:early;init:late;";
const std::string kTerms = "term:early;term:late;";

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string fileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Makes the class and reads the text stream it answers.
std::string classText(IPluginFactory* factory, const FUID& cid)
{
    void* obj = nullptr;
    // Asks directly for IBStream; on failure a marker string is returned, which the comparisons
    // then show in their report.
    if (factory->createInstance(cid.toTUID(), IBStream::iid.toTUID(), &obj) != kResultOk)
        return "<no instance>";
    auto* stream = static_cast<IBStream*>(obj);
    std::string text;
    char buffer[256];
    int32 read = 0;
    // Reads in 256-byte chunks until read fails or yields zero bytes, appending only the bytes
    // actually read.
    while (stream->read(buffer, sizeof(buffer), &read) == kResultOk && read > 0)
        text.append(buffer, static_cast<size_t>(read));
    // Drops the reference that createInstance handed over.
    stream->release();
    return text;
}

class ModuleLoaderTest : public ::testing::Test
{
protected:
    ModuleLoader loader{kBundle};

    // Each call creates a new instance of the journal class and reads its text.
    std::string journal() { return classText(loader.factory(), JournalClassUID); }
};

TEST_F(ModuleLoaderTest, LoadsTheModuleFromTheBundleLayout)
{
    ASSERT_TRUE(loader.isLoaded()) << loader.errorMessage();
    EXPECT_EQ(loader.errorMessage(), "");
    // The loader builds the module path from the bundle, the architecture folder, the bundle's
    // name without .vst3, and the platform extension.
    EXPECT_EQ(loader.modulePath(), kBundle + kArchitectureFolder + "SdkTestModule" + kModuleExtension);
    EXPECT_EQ(fileText(kBundle + "/Contents/Resources/sdktest.txt"),
              fileText(SDK_TEST_RESOURCES "/sdktest.txt"));

    PFactoryInfo info;
    ASSERT_EQ(loader.factory()->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, "Sorvane SDK tests");
    EXPECT_EQ(loader.factory()->countClasses(), 2);
}

TEST_F(ModuleLoaderTest, ModuleEntryRecordsTheModuleFile)
{
    ASSERT_TRUE(loader.isLoaded()) << loader.errorMessage();
    // The module path class answers the file path that the module recorded.
    const std::string recorded = classText(loader.factory(), ModulePathClassUID);
#if SMTG_OS_WINDOWS
    // The full path as Windows spells it, with the bundle's folders separated by backslashes.
    const std::string tail = "\\SdkTestModule.vst3\\Contents\\x86_64-win\\SdkTestModule.vst3";
    ASSERT_GT(recorded.size(), tail.size());
    // Only the tail is compared, since the folder holding the bundle depends on the build.
    EXPECT_EQ(recorded.substr(recorded.size() - tail.size()), tail);
    EXPECT_EQ(recorded.find('/'), std::string::npos) << recorded;
#else
    char resolved[PATH_MAX];
    // Resolved so that the comparison holds whatever links or relative parts the bundle path
    // contains.
    ASSERT_NE(realpath(loader.modulePath().c_str(), resolved), nullptr);
    EXPECT_EQ(recorded, resolved);
#endif
}

TEST_F(ModuleLoaderTest, EntryAndExitCallsAreCountedAcrossTheModuleBoundary)
{
    ASSERT_TRUE(loader.isLoaded()) << loader.errorMessage();
    // Loading already entered the module once, so its initialisers ran before any explicit call.
    EXPECT_EQ(journal(), kInits);

    // This entry raises the count to two and the exit lowers it to one, so the terminators do not
    // run yet.
    EXPECT_TRUE(loader.callModuleEntry());
    EXPECT_TRUE(loader.callModuleExit());
    EXPECT_EQ(journal(), kInits);

    // The count reaches zero here and the terminators run; the next exit has no entry to match and
    // answers false.
    EXPECT_TRUE(loader.callModuleExit());
    EXPECT_EQ(journal(), kInits + kTerms);
    EXPECT_FALSE(loader.callModuleExit());

    // Started again, so that the loader's own exit balances the count.
    EXPECT_TRUE(loader.callModuleEntry());
    // The rise from zero runs the initialisers again, appended after the terminators.
    EXPECT_EQ(journal(), kInits + kTerms + kInits);
}

TEST_F(ModuleLoaderTest, OnlyTheEntryPointsAreVisible)
{
    ASSERT_TRUE(loader.isLoaded()) << loader.errorMessage();
    for (const char* exported : kExports)
        EXPECT_NE(loader.findSymbol(exported), nullptr) << exported;
    std::vector<const char*> hidden = kNotExported;
    // Adds mangled C++ names of SDK globals and functions, which must not be exported either.
    hidden.insert(hidden.end(),
                  {"_ZN9Steinberg14gPluginFactoryE", "_ZN9Steinberg11enterModuleEv",
                   "_ZN9Steinberg14CPluginFactoryC1ERKNS_12PFactoryInfoE"});
    for (const char* name : hidden)
        EXPECT_EQ(loader.findSymbol(name), nullptr) << name;
}

TEST(ModuleLoaderErrors, MissingModuleFileIsReported)
{
    // The trailing slash is dropped when the module path is built, as the expected path shows.
    ModuleLoader loader(SDK_TEST_BUNDLE_DIR "/Missing.vst3/");
    EXPECT_FALSE(loader.isLoaded());
    EXPECT_EQ(loader.factory(), nullptr);
    EXPECT_EQ(loader.modulePath(),
              SDK_TEST_BUNDLE_DIR "/Missing.vst3" + kArchitectureFolder + "Missing" + kModuleExtension);
    // Only this fixed phrase is matched within the message.
    EXPECT_NE(loader.errorMessage().find("no VST 3 bundle at"), std::string::npos) << loader.errorMessage();
}

TEST(ModuleLoaderErrors, MissingEntryPointIsReported)
{
    // This bundle's library exports only a function that is not an entry point, so loading stops
    // at the missing entry symbol named for this platform.
    ModuleLoader loader(SDK_TEST_BUNDLE_DIR "/NoEntryModule.vst3");
    EXPECT_FALSE(loader.isLoaded());
    EXPECT_NE(loader.errorMessage().find("does not export " + kEntryName), std::string::npos)
        << loader.errorMessage();
}

} // namespace
} // namespace Zemlo::Testing
