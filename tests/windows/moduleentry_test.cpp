// InitDll and ExitDll as a host calls them on the module file where it lies: they count, VSTGUI
// runs from the first InitDll to the matching last ExitDll, and the editor finds its files in the
// Resources folder two levels above the module file (the bundle's Contents\Resources), wherever
// the bundle has been put.
#include "plugincontroller.h"

#include "hosting/moduleloader.h"
#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using Hosting::ModuleLoader;
namespace fs = std::filesystem;

/** Whether the module's editor opens: a view "editor" from a new controller, attached as "HWND"
    to a parent pointer that is no window (the module then makes a window in memory). */
::testing::AssertionResult editorOpens(ModuleLoader& module)
{
    PluginController controller(*module.factory());
    if (!controller.get())
        return ::testing::AssertionFailure() << "no controller";
    IPtr<IPlugView> view = owned(controller.get()->createView("editor"));
    if (!view)
        return ::testing::AssertionFailure() << "no view";
    int parent = 0;
    const tresult attached = view->attached(&parent, kPlatformTypeHWND);
    if (attached != kResultOk)
        return ::testing::AssertionFailure() << "attached answered " << attached;
    view->removed();
    return ::testing::AssertionSuccess();
}

TEST(ModuleEntry, VSTGUIRunsFromTheFirstInitDllToTheLastMatchingExitDll)
{
    ModuleLoader module(SORVANE_BUNDLE); // the first InitDll
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    EXPECT_TRUE(editorOpens(module));

    EXPECT_TRUE(module.callModuleEntry());
    EXPECT_TRUE(module.callModuleExit());
    EXPECT_TRUE(editorOpens(module)) << "one InitDll is still open";

    EXPECT_TRUE(module.callModuleExit());
    EXPECT_FALSE(editorOpens(module)) << "VSTGUI stopped with the last ExitDll";
    EXPECT_FALSE(module.callModuleExit()) << "an ExitDll that no InitDll matches";
    EXPECT_TRUE(PluginController(*module.factory()).get()) << "the factory needs nothing that InitDll starts";

    EXPECT_TRUE(module.callModuleEntry()) << "the count is back at zero, not below it";
    EXPECT_TRUE(editorOpens(module)) << "the next InitDll starts VSTGUI again";
} // the loader's ExitDll matches the last InitDll

/** A copy of the built bundle under a folder of the test's own; the original stays as it is. */
class BundleCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A folder of each test's own: CTest runs the tests in parallel.
        root = fs::u8path(SORVANE_MODULE_COPIES)
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    /** Copies the bundle into folder (a UTF-8 path under the root) and answers its path. */
    std::string copyBundle(const std::string& folder, bool withResources = true)
    {
        const fs::path source = fs::u8path(SORVANE_BUNDLE);
        const fs::path bundle = root / fs::u8path(folder) / "Sorvane.vst3";
        const fs::path contents = bundle / "Contents";
        fs::create_directories(contents);
        fs::copy(source / "Contents" / "x86_64-win", contents / "x86_64-win", fs::copy_options::recursive);
        if (withResources)
            fs::copy(source / "Contents" / "Resources", contents / "Resources", fs::copy_options::recursive);
        return bundle.u8string();
    }

    fs::path root;
};

TEST_F(BundleCopy, TheEditorFindsItsFilesInTheBundleWhereverTheBundleLies)
{
    // Spaces and letters beyond ASCII, as users' folder names have them.
    for (const std::string folder : {"VST3", "Common Files/VST3", u8"Programme/Plug-ins für Émile/VST3"}) {
        ModuleLoader module(copyBundle(folder));
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        EXPECT_TRUE(editorOpens(module)) << folder;
    }
}

TEST_F(BundleCopy, WithoutItsResourcesFolderTheBundleHasNoEditor)
{
    ModuleLoader module(copyBundle("Stripped", false));
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    EXPECT_FALSE(editorOpens(module)) << "nothing but the bundle's own Resources folder is searched";
    EXPECT_TRUE(PluginController(*module.factory()).get()) << "the rest of the module works";
}

} // namespace
} // namespace Zemlo::Testing
