/*
 * Checks UIDescription end to end: parsing XML or JSON description files, building view trees from
 * templates, and resolving named colors, tags, fonts and bitmaps. It also checks how an
 * IController takes part in a build and that malformed, missing or overly deep input is refused.
 * The Description fixture sets the resource base path to the test data folder before each test and
 * clears it afterwards, so parsed() and bitmap paths resolve there. describe() flattens a built
 * tree into text, so two trees, or a tree and an expected literal, compare with a single string
 * equality. TemporaryFile turns inline description texts into files that are removed when the test
 * ends.
 */
#include "vstgui/uidescription/uidescription.h"

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/ccolor.h"
#include "vstgui/lib/controls/cknob.h"
#include "vstgui/lib/cviewcontainer.h"
#include "sorvanesdk/vstgui/lib/resourcebasepath.h"
#include "vstgui/uidescription/icontroller.h"
#include "vstgui/uidescription/uiattributes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

// Folder of the checked-in description files and bitmaps, supplied as a compile definition.
const std::string kDataFolder = SORVANE_UIDESC_TEST_DATA;

// Components are printed as ints so a color reads like "16,32,48,255" instead of as raw
// characters.
std::string colorText(const CColor& c)
{
    std::ostringstream text;
    text << int(c.red) << "," << int(c.green) << "," << int(c.blue) << "," << int(c.alpha);
    return text.str();
}

// Uses the stream's default formatting, so whole coordinates print without decimals, for example
// "10,20,14,24".
std::string rectText(const CRect& r)
{
    std::ostringstream text;
    text << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    return text.str();
}

// One line for each view, indented by depth, with everything the description can set on it.
void describe(CView* view, const IUIDescription& desc, int depth, std::ostringstream& out)
{
    // Two spaces per depth level, so the nesting shows in the expected text.
    out << std::string(depth * 2, ' ');
    // The name comes from the description's own bitmap table; a background it cannot name yields
    // nullptr, which is printed as "-".
    auto bitmapName = desc.lookupBitmapName(view->getBackground());
    // Knob fields are written before control fields, so a CAnimKnob, which is also a CControl,
    // shows both groups on one line in that order.
    if (auto knob = dynamic_cast<CAnimKnob*>(view))
        out << "CAnimKnob inverse=" << knob->getInverseBitmap() << " frame=" << knob->getHeightOfOneImage()
            << " frames=" << knob->getNumSubPixmaps() << " angles=" << knob->getStartAngle() << "/"
            << knob->getRangeAngle() << " ";
    if (auto control = dynamic_cast<CControl*>(view))
        out << "control tag=" << control->getTag() << " range=" << control->getMin() << ".."
            << control->getMax() << " default=" << control->getDefaultValue()
            << " wheel=" << control->getWheelInc() << " ";
    // Only containers print a background color.
    if (auto container = view->asViewContainer())
        out << "container color=" << colorText(container->getBackgroundColor()) << " ";
    out << "rect=" << rectText(view->getViewSize()) << " transparent=" << view->getTransparency()
        << " mouse=" << view->getMouseEnabled() << " bitmap=" << (bitmapName ? bitmapName : "-") << "\n";
    // Children are visited in container order, so reordering the children changes the text.
    if (auto container = view->asViewContainer()) {
        for (const auto& child : container->getChildren())
            describe(child, desc, depth + 1, out);
    }
}

std::string describeTree(CView* view, const IUIDescription& desc)
{
    std::ostringstream out;
    describe(view, desc, 0, out);
    return out.str();
}

// Writes a description text to a file of its own for the life of the object.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::string& text)
    {
        // The process id plus a per-process counter keeps names distinct across test processes
        // running in parallel and across several files made in one process.
        static int counter = 0;
        path = (std::filesystem::temp_directory_path()
                / ("sorvane-uidesc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)
                   + ".uidesc"))
                   .string();
        // Binary mode writes the text byte for byte, so the malformed inputs below reach the
        // parser without newline translation.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Removal happens at scope end, after any UIDescription declared later in the same scope has
    // been destroyed.
    ~TemporaryFile() { std::remove(path.c_str()); }
    const char* name() const { return path.c_str(); }

private:
    std::string path;
};

struct Description : ::testing::Test
{
    // With the base path set, the bare file names given to parsed() and the bitmap paths inside
    // those files resolve under the data folder.
    void SetUp() override { setResourceBasePath(UTF8String(kDataFolder)); }
    void TearDown() override { clearResourceBasePath(); }

    // A failed parse is recorded but the description is still returned, so later expectations
    // report their own failures.
    static SharedPointer<UIDescription> parsed(const char* file)
    {
        auto description = makeOwned<UIDescription>(CResourceDescription(file));
        EXPECT_TRUE(description->parse()) << file;
        return description;
    }
};

//------------------------------------------------------------------------
TEST_F(Description, XmlAndJsonFormsBuildTheSameViewTree)
{
    // Both files describe the same editor, one in each format.
    auto xml = parsed("editor-xml.uidesc");
    auto json = parsed("editor-json.uidesc");
    auto xmlView = owned(xml->createView("view", nullptr));
    auto jsonView = owned(json->createView("view", nullptr));
    ASSERT_TRUE(xmlView);
    ASSERT_TRUE(jsonView);

    // Each tree is described against its own description, so bitmap names are looked up in the
    // table that supplied them.
    const auto xmlTree = describeTree(xmlView, *xml);
    EXPECT_EQ(xmlTree, describeTree(jsonView, *json));

    // Knob angles are expected in radians: 135 and 270 degrees are converted and printed through
    // float, so the text matches the knob's getters.
    std::ostringstream angles;
    angles << static_cast<float>(135. * 3.14159265358979323846 / 180.) << "/"
           << static_cast<float>(270. * 3.14159265358979323846 / 180.);
    // The root container holds a knob, then a transparent child container with a control and a
    // plain view. The plain view's line has no control or container part, and mouse=0 shows its
    // mouse input is off.
    EXPECT_EQ(xmlTree,
              "container color=16,32,48,255 rect=0,0,200,100 transparent=0 mouse=1 "
              "bitmap=background\n"
              "  CAnimKnob inverse=1 frame=4 frames=3 angles="
                  + angles.str()
                  + " control tag=0 range=0..2 default=0.5 wheel=0.05 rect=10,20,14,24 "
                    "transparent=0 mouse=1 bitmap=knob\n"
                    "  container color=255,0,0,128 rect=50,0,150,50 transparent=1 mouse=1 "
                    "bitmap=-\n"
                    "    control tag=7 range=0..1 default=0.5 wheel=0.1 rect=1,2,4,6 "
                    "transparent=0 mouse=1 bitmap=-\n"
                    "    rect=5,5,15,15 transparent=0 mouse=0 bitmap=-\n");
}

TEST_F(Description, ATemplateWithAClassMakesThatClass)
{
    auto description = parsed("editor-json.uidesc");
    // The "small" template names a class, so its root is that class rather than a container.
    auto view = owned(description->createView("small", nullptr));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->asViewContainer(), nullptr);
    EXPECT_EQ(view->getViewSize(), CRect(0, 0, 5, 6));
    // Template names are case-sensitive, and a null name builds nothing.
    EXPECT_EQ(owned(description->createView("View", nullptr)), nullptr);
    EXPECT_EQ(owned(description->createView(nullptr, nullptr)), nullptr);
    // getViewAttributes returns the template's attribute text as written, not parsed values.
    ASSERT_NE(description->getViewAttributes("view"), nullptr);
    EXPECT_EQ(*description->getViewAttributes("view")->getAttributeValue("size"), "200, 100");
}

TEST_F(Description, DeclaredResourcesAreFoundByName)
{
    // Every check runs on both formats, which must declare the same resources.
    for (auto file : {"editor-xml.uidesc", "editor-json.uidesc"}) {
        SCOPED_TRACE(file);
        auto description = parsed(file);

        CColor color;
        EXPECT_TRUE(description->getColor("panel", color));
        EXPECT_EQ(color, CColor(16, 32, 48, 255));
        EXPECT_TRUE(description->getColor("shade", color));
        EXPECT_EQ(color, CColor(1, 2, 3, 4));
        // Besides declared names, a "~ " name picks a predefined color and a "#" name is read as
        // hex; six hex digits give alpha 255.
        EXPECT_TRUE(description->getColor("~ RedCColor", color));
        EXPECT_EQ(color, kRedCColor);
        EXPECT_TRUE(description->getColor("#0a0B0c", color));
        EXPECT_EQ(color, CColor(10, 11, 12, 255));
        color = kBlackCColor;
        // Failed lookups return false and leave the output color as it was: names are
        // case-sensitive, and five hex digits are refused.
        EXPECT_FALSE(description->getColor("Panel", color));
        EXPECT_FALSE(description->getColor("#0a0B0", color));
        EXPECT_EQ(color, kBlackCColor);
        // Reverse lookup finds a declared color by value; an undeclared value gives nullptr.
        EXPECT_STREQ(description->lookupColorName(CColor(1, 2, 3, 4)), "shade");
        EXPECT_EQ(description->lookupColorName(CColor(9, 9, 9, 9)), nullptr);

        EXPECT_EQ(description->getTagForName("Speed"), 0);
        EXPECT_EQ(description->getTagForName("Depth"), 1);
        // Unknown tag names, including a case mismatch, give -1.
        EXPECT_EQ(description->getTagForName("speed"), -1);
        EXPECT_STREQ(description->lookupControlTagName(1), "Depth");

        auto font = description->getFontAttributes("label");
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(*font->getAttributeValue("font-name"), "Arial");
        EXPECT_EQ(description->getFontAttributes("other"), nullptr);

        auto knob = description->getBitmap("knob");
        ASSERT_NE(knob, nullptr);
        EXPECT_EQ(knob->getWidth(), 4);
        EXPECT_EQ(knob->getHeight(), 12);
        // A second lookup returns the same bitmap object rather than loading it again.
        EXPECT_EQ(description->getBitmap("knob"), knob);
        EXPECT_STREQ(description->lookupBitmapName(knob), "knob");
        int32_t frames = 0;
        EXPECT_TRUE(description->getBitmapFrameCount("knob", frames));
        EXPECT_EQ(frames, 3);
        // A frame count is reported only for a bitmap that declares one.
        EXPECT_FALSE(description->getBitmapFrameCount("background", frames));
        // Neither name yields a bitmap.
        EXPECT_EQ(description->getBitmap("absent"), nullptr);
        EXPECT_EQ(description->getBitmap("undeclared"), nullptr);

        // The collectors append pointers to names that the description owns, so the pointers are
        // valid only while it lives.
        std::list<const std::string*> names;
        description->collectBitmapNames(names);
        EXPECT_EQ(names.size(), 3u);
        names.clear();
        description->collectTemplateViewNames(names);
        ASSERT_EQ(names.size(), 2u);
        // Template names come out in a fixed order, with "small" first.
        EXPECT_EQ(*names.front(), "small");
    }
}

TEST_F(Description, EntriesWithoutWhatTheyNeedAreLeftOut)
{
    // Each faulty entry is dropped without failing the parse: bitmaps missing a name or a path,
    // colors with short hex, missing components or out-of-range components, tags with a non-number
    // or no tag, a template with no name, an unknown section, and a child element that is not a
    // view.
    TemporaryFile file(R"(<vstgui-ui-description version="1">
		<bitmaps><bitmap name="no-path"/><bitmap path="no-name.png"/></bitmaps>
		<colors><color name="bad" rgba="#12"/><color name="half" red="1" green="2"/>
			<color name="big" red="256" green="0" blue="0"/></colors>
		<control-tags><control-tag name="word" tag="seven"/><control-tag name="ok" tag="-3"/>
			<control-tag name="nameless"/></control-tags>
		<template size="1, 1"/>
		<future-section><anything/></future-section>
		<template name="t" size="1, 1"><label text="not a view"/></template>
	</vstgui-ui-description>)");
    UIDescription description(CResourceDescription(file.name()));
    // The parse still succeeds; only the faulty entries are missing.
    ASSERT_TRUE(description.parse());
    std::list<const std::string*> names;
    description.collectBitmapNames(names);
    description.collectColorNames(names);
    // No bitmap or color survives, so both collectors add nothing.
    EXPECT_TRUE(names.empty());
    description.collectControlTagNames(names);
    // Only "ok" remains, and its negative tag value is kept.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(description.getTagForName("ok"), -3);
    names.clear();
    description.collectTemplateViewNames(names);
    // The nameless template is not counted.
    ASSERT_EQ(names.size(), 1u);
    auto view = owned(description.createView("t", nullptr));
    ASSERT_TRUE(view);
    // The non-view child is skipped, leaving the root container empty.
    EXPECT_EQ(view->asViewContainer()->getNbViews(), 0u);
}

//------------------------------------------------------------------------
// Records what a controller is asked while a tree is built.
class RecordingController : public IController
{
public:
    // Value changes are not under test.
    void valueChanged(CControl*) override {}
    // Remaps only "Depth", to 42, so a controller-chosen tag can be told apart from the registered
    // one; every other name keeps the tag the description gave.
    int32_t getTagForName(UTF8StringPtr name, int32_t registeredTag) const override
    {
        return std::string(name) == "Depth" ? 42 : registeredTag;
    }
    // Logs each requested name and returns itself, so every built control gets this controller as
    // its listener.
    IControlListener* getControlListener(UTF8StringPtr name) override
    {
        listenerNames.push_back(name);
        return this;
    }
    // Builds a 1x1 container only for "Special". For any other name it returns nullptr, and the
    // view is then built from the class named in the node.
    CView* createView(const UIAttributes& attributes, const IUIDescription*) override
    {
        auto name = attributes.getAttributeValue("custom-view-name");
        if (*name != "Special")
            return nullptr;
        return new CViewContainer(CRect(0, 0, 1, 1));
    }
    // Logs each node's class, or "?" when the node has none.
    CView* verifyView(CView* view, const UIAttributes& attributes, const IUIDescription* description) override
    {
        auto className = attributes.getAttributeValue("class");
        verified.push_back(className ? *className : "?");
        // While the tree is built, the description must report this controller; the test checks
        // afterwards that it is back to nullptr.
        EXPECT_EQ(description->getController(), this);
        return view;
    }

    std::vector<std::string> verified;
    std::vector<std::string> listenerNames;
};

TEST_F(Description, TheControllerTakesPartInTheBuild)
{
    // The inline description has two controls that name tags, a custom container with an origin,
    // size and color, and a plain view whose custom name the controller declines.
    TemporaryFile file(R"({"vstgui-ui-description": {
		"control-tags": {"Speed": "0", "Depth": "1"},
		"templates": {"t": {
			"attributes": {"size": "100, 100"},
			"children": {
				"CControl": {"attributes": {"control-tag": "Depth"}},
				"CViewContainer": {
					"attributes": {"custom-view-name": "Special", "origin": "7, 8", "size": "9, 9",
						"background-color": "~ BlueCColor"},
					"children": {"CControl": {"attributes": {"control-tag": "Speed"}}}
				},
				"CView": {"attributes": {"custom-view-name": "Ordinary", "size": "2, 2"}}
			}
		}}
	}})");
    UIDescription description(CResourceDescription(file.name()));
    ASSERT_TRUE(description.parse());
    RecordingController controller;
    auto view = owned(description.createView("t", &controller));
    ASSERT_TRUE(view);
    // The controller is held only for the duration of createView.
    EXPECT_EQ(description.getController(), nullptr);

    // Children are verified before their parents.
    EXPECT_EQ(
        controller.verified,
        (std::vector<std::string>{"CControl", "CControl", "CViewContainer", "CView", "CViewContainer"}));
    // Listeners are requested in tree order: "Depth" first, then the nested "Speed".
    EXPECT_EQ(controller.listenerNames, (std::vector<std::string>{"Depth", "Speed"}));

    auto root = view->asViewContainer();
    ASSERT_EQ(root->getNbViews(), 3u);
    auto remapped = dynamic_cast<CControl*>(root->getView(0));
    ASSERT_NE(remapped, nullptr);
    // The controller's remap replaces the registered tag 1.
    EXPECT_EQ(remapped->getTag(), 42);
    EXPECT_EQ(remapped->getListener(), &controller);

    auto custom = root->getView(1)->asViewContainer();
    ASSERT_NE(custom, nullptr);
    // Attributes still apply to the controller-made view: origin 7,8 plus size 9,9 gives right and
    // bottom 16,17. Its child is still built from the description.
    EXPECT_EQ(custom->getViewSize(), CRect(7, 8, 16, 17));
    EXPECT_EQ(custom->getBackgroundColor(), kBlueCColor);
    ASSERT_EQ(custom->getNbViews(), 1u);
    // The nested control keeps its registered tag 0, because the controller remaps only "Depth".
    EXPECT_EQ(dynamic_cast<CControl*>(custom->getView(0))->getTag(), 0);
    // The declined custom view falls back to its class and gets size 2,2 at the default origin.
    EXPECT_EQ(root->getView(2)->getViewSize(), CRect(0, 0, 2, 2));
}

//------------------------------------------------------------------------
TEST_F(Description, MissingOrMalformedFilesBuildNoView)
{
    // Each text must fail to parse. The list covers empty or blank text, plain text, an unclosed
    // element, a wrong root, trailing content, a duplicate attribute and binary bytes. It also
    // covers truncated JSON, a trailing comma, a wrong root key, wrong value types at the root, in
    // templates, in children and in attribute values, and a null color.
    const char* texts[] = {
        "",
        "   \n",
        "plain text",
        "<vstgui-ui-description><template name=\"t\" size=\"1,1\"></vstgui-ui-description>",
        "<other-root><template name=\"t\" size=\"1,1\"/></other-root>",
        "<vstgui-ui-description><template name=\"t\" size=\"1,1\"/></vstgui-ui-description><x/>",
        "<vstgui-ui-description><template name=\"t\" a=\"1\" a=\"2\"/></vstgui-ui-description>",
        "\x89PNG\r\n\x1a\n\x01\x02",
        "{",
        "{\"vstgui-ui-description\": {\"templates\": {\"t\": {}},}}",
        "{\"other\": {\"templates\": {\"t\": {}}}}",
        "{\"vstgui-ui-description\": []}",
        "{\"vstgui-ui-description\": {\"templates\": []}}",
        "{\"vstgui-ui-description\": {\"templates\": {\"t\": {\"children\": [1]}}}}",
        "{\"vstgui-ui-description\": {\"templates\": {\"t\": {\"attributes\": {\"size\": [1]}}}}}",
        "{\"vstgui-ui-description\": {\"colors\": {\"c\": null}, \"templates\": {\"t\": {}}}}",
        "[\"vstgui-ui-description\"]",
    };
    for (auto text : texts) {
        SCOPED_TRACE(text);
        TemporaryFile file(text);
        UIDescription description(CResourceDescription(file.name()));
        EXPECT_FALSE(description.parse());
        // After a failed parse no template is available, so nothing is built.
        EXPECT_EQ(owned(description.createView("t", nullptr)), nullptr);
    }

    // A file that does not exist, a numeric resource id and a null name all fail to parse.
    UIDescription missing(CResourceDescription("no-such-file.uidesc"));
    EXPECT_FALSE(missing.parse());
    EXPECT_EQ(owned(missing.createView("view", nullptr)), nullptr);
    UIDescription byNumber(CResourceDescription(1));
    EXPECT_FALSE(byNumber.parse());
    UIDescription unnamed(CResourceDescription(nullptr));
    EXPECT_FALSE(unnamed.parse());
}

TEST_F(Description, AFailedParseForgetsWhatWasReadBefore)
{
    std::string good = "{\"vstgui-ui-description\": {\"templates\": {\"t\": {}}}}";
    auto path = (std::filesystem::temp_directory_path()
                 / ("sorvane-uidesc-reparse-" + std::to_string(::getpid()) + ".uidesc"))
                    .string();
    // Written without TemporaryFile because the same path is rewritten in the middle of the test.
    std::ofstream(path) << good;
    UIDescription description(CResourceDescription(path.c_str()));
    ASSERT_TRUE(description.parse());
    EXPECT_TRUE(owned(description.createView("t", nullptr)));
    std::ofstream(path) << "{ broken";
    // The failed reparse drops the templates read before instead of keeping the last good state.
    EXPECT_FALSE(description.parse());
    EXPECT_EQ(owned(description.createView("t", nullptr)), nullptr);
    // Removed by hand because no object owns this path.
    std::remove(path.c_str());
}

TEST_F(Description, NestingBeyondTheLimitIsMalformed)
{
    // Builds a template whose containers nest depth levels deep, closing them all in reverse
    // order.
    auto xmlNesting = [](int depth) {
        std::string text = "<vstgui-ui-description><template name=\"t\">";
        for (int i = 0; i < depth; ++i)
            text += "<view class=\"CViewContainer\">";
        for (int i = 0; i < depth; ++i)
            text += "</view>";
        return text + "</template></vstgui-ui-description>";
    };
    // The same nesting in JSON: each level opens a children object holding one container, and the
    // innermost level holds an empty attributes object.
    auto jsonNesting = [](int depth) {
        std::string text = "{\"vstgui-ui-description\": {\"templates\": {\"t\": {";
        for (int i = 0; i < depth; ++i)
            text += "\"children\": {\"CViewContainer\": {";
        text += "\"attributes\": {}";
        for (int i = 0; i < depth; ++i)
            text += "}}";
        return text + "}}}}";
    };
    // Both formats must accept 100 levels and build a view from them, and must refuse 100000
    // levels as malformed.
    for (auto& makeText :
         {std::function<std::string(int)>(xmlNesting), std::function<std::string(int)>(jsonNesting)}) {
        TemporaryFile deepEnough(makeText(100));
        UIDescription accepted(CResourceDescription(deepEnough.name()));
        EXPECT_TRUE(accepted.parse());
        EXPECT_TRUE(owned(accepted.createView("t", nullptr)));

        // Only the parse result is checked for the deep case, because a refused description has no
        // view to build.
        TemporaryFile tooDeep(makeText(100000));
        UIDescription refused(CResourceDescription(tooDeep.name()));
        EXPECT_FALSE(refused.parse());
    }
}

} // namespace
} // namespace Zemlo::Testing
