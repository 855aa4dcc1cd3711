/*
 * Builds views from a real UI description file. The fixture writes three blank PNGs and an
 * editor.uidesc that names them; build() registers the custom views, parses the file and creates
 * its template. Tests then read the three children back by index. The first test checks that each
 * custom view got its size, tag and attributes from the file. The second asks the view factory to
 * give each attribute back as text, as a writer of descriptions would when saving.
 */
#include "scratchfolder.h"
#include "ui/chorusknob.h"
#include "ui/depthswitch.h"
#include "ui/ledmeterview.h"
#include "ui/registercustomviews.h"

#include "vstgui/lib/cviewcontainer.h"
#include "vstgui/lib/pixelbuffer.h"
#include "sorvanesdk/vstgui/lib/pngfile.h"
#include "vstgui/uidescription/uidescription.h"
#include "vstgui/uidescription/uiviewfactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;
namespace fs = std::filesystem;

// A UI description file in a folder of its own with the switch's three bitmaps, as the editor's
// bundle holds them; the folder goes when the test ends.
struct EditorDescription : ::testing::Test
{
    EditorDescription()
    {
        folder = makeScratchFolder("sorvane-ui-");
        // The PNGs' sizes are what the bitmaps report: the lamp's 20 x 20 shows as the LED
        // bitmap's height of 20.
        writePNG(PixelBuffer(60, 80), path("frame.png"));
        writePNG(PixelBuffer(20, 20), path("lamp.png"));
        writePNG(PixelBuffer(40, 30), path("halo.png"));
        // Each bitmap path is written in full into the scratch folder, so the description finds
        // the files wherever the test runs.
        std::ofstream(path("editor.uidesc")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<vstgui-ui-description version="1">
	<bitmaps>
		<bitmap name="switch-frame" path=")"
                                             << path("frame.png") << R"("/>
		<bitmap name="lamp" path=")" << path("lamp.png")
                                             << R"("/>
		<bitmap name="halo" path=")" << path("halo.png")
                                             << R"("/>
	</bitmaps>
	<template name="view" class="CViewContainer" size="300, 300">
		<view class="ChorusKnob" origin="10, 10" size="60, 60" control-tag="0" step-count="65" coarse-step="8" inverse-bitmap="true"/>
		<view class="DepthSwitch" origin="100, 10" size="60, 90" control-tag="1" bitmap="switch-frame" button-rect="0,0,60,60" frame-rect="0,0,60,40" led-spot="20, 50, 40, 60" glow-spot="10,40,50,70" led-bitmap="lamp" glow-bitmap="halo"/>
		<view class="LEDMeterView" origin="200, 10" size="20, 200" control-tag="3" num-segments="16" segment-gap="1.5" horizontal="false" inverted="true"/>
	</template>
</vstgui-ui-description>
)";
    }
    // remove_all takes the folder and every file written into it, also after a failed assertion.
    ~EditorDescription() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    template <typename View>
    View* child(uint32_t index) const
    {
        // Null when build() found no container or when the child is of another class, so tests can
        // assert on the result.
        return container ? dynamic_cast<View*>(container->getView(index)) : nullptr;
    }

    std::string answer(CView* view, const char* viewName, const std::string& attribute) const
    {
        std::string value = "<no answer>";
        // When the factory gives no answer, value keeps its marker text, so a missing attribute
        // fails visibly instead of matching an empty string.
        factory.getAttributeValue(view, viewName, attribute, value, description);
        return value;
    }

    fs::path folder;
    UIViewFactory factory;
    SharedPointer<UIDescription> description;
    SharedPointer<CView> view;
    CViewContainer* container{nullptr};

    void build()
    {
        // Registration must come before parsing: the template names the custom classes, and
        // createView finds them by those names in the factory.
        registerCustomViews();
        description = makeOwned<UIDescription>(CResourceDescription(path("editor.uidesc").c_str()));
        ASSERT_TRUE(description->parse());
        // owned takes the reference that createView returns; view releases the template when the
        // fixture goes.
        view = owned(description->createView("view", nullptr));
        ASSERT_NE(view, nullptr);
        container = view->asViewContainer();
        ASSERT_NE(container, nullptr);
        // Exactly three views, at indexes 0, 1 and 2 in file order, which child<> relies on.
        ASSERT_EQ(container->getNbViews(), 3u);
    }
};

TEST_F(EditorDescription, BuildsTheCustomViewsByNameWithTheirAttributes)
{
    build();
    auto knob = child<ChorusKnob>(0);
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->getViewSize(), CRect(10, 10, 70, 70));
    EXPECT_EQ(knob->getTag(), 0);
    EXPECT_EQ(knob->getStepCount(), 65);
    EXPECT_EQ(knob->getCoarseStep(), 8);
    EXPECT_TRUE(knob->getInverseBitmap()) << "CAnimKnob's own attribute is applied after the knob's";

    auto depthSwitch = child<DepthSwitch>(1);
    ASSERT_NE(depthSwitch, nullptr);
    EXPECT_EQ(depthSwitch->getViewSize(), CRect(100, 10, 160, 100));
    EXPECT_EQ(depthSwitch->getTag(), 1);
    EXPECT_EQ(depthSwitch->getButtonRect(), CRect(0, 0, 60, 60));
    EXPECT_EQ(depthSwitch->getLedSpot(), CRect(20, 50, 40, 60));
    // The switch takes the description's "bitmap" attribute as its background, the same object the
    // description holds under that name.
    EXPECT_EQ(depthSwitch->getBackground(), description->getBitmap("switch-frame"));
    EXPECT_EQ(depthSwitch->getLedBitmap(), description->getBitmap("lamp"));
    EXPECT_EQ(depthSwitch->getGlowBitmap(), description->getBitmap("halo"));
    ASSERT_NE(depthSwitch->getLedBitmap(), nullptr);
    EXPECT_EQ(depthSwitch->getLedBitmap()->getHeight(), 20);

    auto meter = child<LEDMeterView>(2);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->getViewSize(), CRect(200, 10, 220, 210));
    EXPECT_EQ(meter->getTag(), 3);
    EXPECT_EQ(meter->numSegments, 16);
    EXPECT_EQ(meter->segmentGap, 1.5);
    EXPECT_FALSE(meter->isHorizontal);
    EXPECT_TRUE(meter->isInverted);
    // reduction-scheme is absent from the file, so the meter keeps its default.
    EXPECT_FALSE(meter->reductionScheme);
}

TEST_F(EditorDescription, TheFactoryAnswersWhatTheFileSays)
{
    build();
    auto knob = child<ChorusKnob>(0);
    auto depthSwitch = child<DepthSwitch>(1);
    auto meter = child<LEDMeterView>(2);
    EXPECT_EQ(answer(knob, "ChorusKnob", "step-count"), "65");
    EXPECT_EQ(answer(knob, "ChorusKnob", "coarse-step"), "8");
    EXPECT_EQ(answer(knob, "ChorusKnob", "inverse-bitmap"), "true");
    EXPECT_EQ(answer(depthSwitch, "DepthSwitch", "led-spot"), "20, 50, 40, 60");
    EXPECT_EQ(answer(depthSwitch, "DepthSwitch", "led-bitmap"), "lamp");
    EXPECT_EQ(answer(depthSwitch, "DepthSwitch", "glow-bitmap"), "halo");
    EXPECT_EQ(answer(depthSwitch, "DepthSwitch", "bitmap"), "switch-frame");
    EXPECT_EQ(answer(meter, "LEDMeterView", "num-segments"), "16");
    EXPECT_EQ(answer(meter, "LEDMeterView", "segment-gap"), "1.5");
    EXPECT_EQ(answer(meter, "LEDMeterView", "horizontal"), "false");
    // An attribute the file leaves out is still answered, with the view's default.
    EXPECT_EQ(answer(meter, "LEDMeterView", "reduction-scheme"), "false");
}

} // namespace
} // namespace Zemlo::Testing
