// The editor's files under folders whose names go beyond ASCII: VSTGUI takes every path in UTF-8,
// and on Windows must open such files by their wide names, as the system's ANSI code page cannot
// spell most of them.
#include "sorvanesdk/vstgui/lib/pngfile.h"
#include "sorvanesdk/vstgui/lib/resourcebasepath.h"
#include "vstgui/uidescription/uidescription.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Zemlo::Testing {
namespace {

namespace fs = std::filesystem;

class Utf8Paths : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::remove_all(root);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        VSTGUI::clearResourceBasePath();
        fs::remove_all(root);
    }

    // A folder of each test's own: CTest runs the tests in parallel.
    const fs::path root
        = fs::u8path(SORVANE_SCRATCH) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Letters of the ANSI code page and beyond it.
    const fs::path folder = root / fs::u8path(u8"Plug-ins für Émile – Ωμέγα");
};

TEST_F(Utf8Paths, PngFilesAreWrittenAndReadBack)
{
    VSTGUI::PixelBuffer image(3, 2);
    image.setPixel(2, 1, VSTGUI::CColor(10, 200, 30, 255));
    const std::string path = (folder / "bitmap.png").u8string();
    ASSERT_TRUE(VSTGUI::writePNG(image, path));
    const auto readBack = VSTGUI::readPNG(path);
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack->getPixel(2, 1), VSTGUI::CColor(10, 200, 30, 255));
}

TEST_F(Utf8Paths, UIDescriptionsAreFoundUnderTheResourceFolder)
{
    std::ofstream(folder / "editor.uidesc")
        << R"(<vstgui-ui-description version="1"><template name="view" size="20, 10"/></vstgui-ui-description>)";
    VSTGUI::setResourceBasePath(folder.u8string());
    auto description
        = VSTGUI::makeOwned<VSTGUI::UIDescription>(VSTGUI::CResourceDescription("editor.uidesc"));
    EXPECT_TRUE(description->parse());
}

} // namespace
} // namespace Zemlo::Testing
