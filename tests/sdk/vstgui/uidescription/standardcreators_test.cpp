/*
 * Checks the standard view creators of UIViewFactory: how they build views from attribute lists,
 * apply attributes to existing views, and write values back as text, all against a parsed UI
 * description. The fixture sets the resource base path before parse reads "editor-xml.uidesc" by
 * bare file name, and TearDown clears that path again. node turns name/value pairs into
 * UIAttributes. make creates a view and casts it, apply finds a creator by class name, and valueOf
 * reads an attribute back. The tests show that text which does not parse, or names that are not
 * known, leave values as they were.
 */
#include "vstgui/uidescription/uiviewfactory.h"

#include "vstgui/lib/cbitmap.h"
#include "vstgui/lib/controls/cknob.h"
#include "vstgui/lib/cviewcontainer.h"
#include "sorvanesdk/vstgui/lib/resourcebasepath.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uidescription.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

using Attribute = std::pair<const char*, const char*>;

// M_PI is POSIX, not standard C++: MinGW leaves it out.
constexpr double kPi = 3.14159265358979323846;

UIAttributes node(std::initializer_list<Attribute> attributes)
{
    UIAttributes result;
    for (const auto& attribute : attributes)
        result.setAttribute(attribute.first, attribute.second);
    return result;
}

struct StandardCreators : ::testing::Test
{
    void SetUp() override
    {
        setResourceBasePath(UTF8String(SORVANE_UIDESC_TEST_DATA));
        ASSERT_TRUE(description->parse());
    }
    void TearDown() override { clearResourceBasePath(); }

    template <typename View>
    SharedPointer<View> make(std::initializer_list<Attribute> attributes)
    {
        // owned takes over the created view. cast gives null when the view is not a View, and the
        // EXPECT reports it.
        auto view = owned(factory.createView(node(attributes), description));
        auto typed = view.cast<View>();
        EXPECT_TRUE(typed);
        return typed;
    }

    bool apply(CView* view, const char* className, std::initializer_list<Attribute> attributes)
    {
        // apply returns false when the view is not of the class the named creator handles.
        return UIViewFactory::findViewCreator(className)->apply(view, node(attributes), description);
    }

    std::string valueOf(CView* view, const char* className, const std::string& name)
    {
        std::string value = "<none>";
        factory.getAttributeValue(view, className, name, value, description);
        return value;
    }

    SharedPointer<UIDescription> description
        = makeOwned<UIDescription>(CResourceDescription("editor-xml.uidesc"));
    UIViewFactory factory;
};

TEST_F(StandardCreators, ViewPlacementAndFlags)
{
    auto view = make<CView>({{"class", "CView"},
                             {"origin", "5, 6"},
                             {"size", "7, 8"},
                             {"transparent", "true"},
                             {"mouse-enabled", "false"},
                             {"wants-focus", "true"},
                             {"opacity", "0.5"},
                             {"bitmap", "knob"}});
    // The origin and the size add up: left 5 plus width 7 gives right 12, and top 6 plus height 8
    // gives bottom 14.
    EXPECT_EQ(view->getViewSize(), CRect(5, 6, 12, 14));
    EXPECT_EQ(view->getMouseableArea(), CRect(5, 6, 12, 14));
    EXPECT_TRUE(view->getTransparency());
    EXPECT_FALSE(view->getMouseEnabled());
    EXPECT_TRUE(view->wantsFocus());
    EXPECT_EQ(view->getAlphaValue(), 0.5f);
    EXPECT_EQ(view->getBackground(), description->getBitmap("knob"));

    // origin alone keeps the size, size alone keeps the origin
    EXPECT_TRUE(apply(view, "CView", {{"origin", "1, 1"}}));
    // A new origin keeps the 7x8 size, giving (1,1,8,9). A new size then keeps the origin, giving
    // (1,1,3,4).
    EXPECT_EQ(view->getViewSize(), CRect(1, 1, 8, 9));
    EXPECT_TRUE(apply(view, "CView", {{"size", "2, 3"}}));
    EXPECT_EQ(view->getViewSize(), CRect(1, 1, 3, 4));

    // texts that are not values of their kind change nothing
    EXPECT_TRUE(apply(view, "CView",
                      {{"origin", "9"},
                       {"size", "-1, 5"},
                       {"transparent", "yes"},
                       {"mouse-enabled", "1"},
                       {"opacity", "1.5"},
                       {"bitmap", "undeclared"}}));
    // One coordinate, a negative size, "yes" and "1" as booleans, an opacity above 1 and an
    // undeclared bitmap all fail to parse. apply still returns true and nothing changes.
    EXPECT_EQ(view->getViewSize(), CRect(1, 1, 3, 4));
    EXPECT_TRUE(view->getTransparency());
    EXPECT_FALSE(view->getMouseEnabled());
    EXPECT_EQ(view->getAlphaValue(), 0.5f);
    EXPECT_EQ(view->getBackground(), description->getBitmap("knob"));

    // An empty bitmap name clears the background. A null view makes apply return false.
    EXPECT_TRUE(apply(view, "CView", {{"bitmap", ""}}));
    EXPECT_EQ(view->getBackground(), nullptr);
    EXPECT_FALSE(apply(nullptr, "CView", {{"size", "1, 1"}}));
}

TEST_F(StandardCreators, ContainerBackgroundColour)
{
    // "panel" is a colour named in the description. A "#RRGGBBAA" text is taken as it is, and an
    // unknown name changes nothing.
    auto container = make<CViewContainer>({{"class", "CViewContainer"}, {"background-color", "panel"}});
    EXPECT_EQ(container->getBackgroundColor(), CColor(16, 32, 48, 255));
    EXPECT_TRUE(apply(container, "CViewContainer", {{"background-color", "#05060708"}}));
    EXPECT_EQ(container->getBackgroundColor(), CColor(5, 6, 7, 8));
    EXPECT_TRUE(apply(container, "CViewContainer", {{"background-color", "unknown"}}));
    EXPECT_EQ(container->getBackgroundColor(), CColor(5, 6, 7, 8));
    // valueOf writes hex when no named colour matches. #102030FF is 16, 32, 48, 255, the same as
    // panel, so the name is written instead.
    EXPECT_EQ(valueOf(container, "CViewContainer", "background-color"), "#05060708");
    EXPECT_TRUE(apply(container, "CViewContainer", {{"background-color", "#102030FF"}}));
    EXPECT_EQ(valueOf(container, "CViewContainer", "background-color"), "panel");

    // Without a description only colour texts are understood.
    auto plain = owned(
        factory.createView(node({{"class", "CViewContainer"}, {"background-color", "#FF0000"}}), nullptr));
    // With a null description, "#FF0000" is still read, giving opaque red.
    EXPECT_EQ(plain->asViewContainer()->getBackgroundColor(), kRedCColor);

    auto view = owned(new CView(CRect()));
    // A plain CView is not a container, so the container creator refuses it.
    EXPECT_FALSE(apply(view, "CViewContainer", {{"background-color", "panel"}}));
}

TEST_F(StandardCreators, ControlTagByNameOrNumber)
{
    struct Case
    {
        const char* text;
        int32_t tag;
    };
    // "Depth" is a tag name from the description with value 1, and numbers give their own value. A
    // name in the wrong case, a number followed by letters, or an empty text leaves the tag at 99.
    const Case cases[] = {{"Depth", 1}, {"12", 12}, {"-1", -1}, {"depth", 99}, {"12a", 99}, {"", 99}};
    for (const auto& c : cases) {
        auto control = make<CControl>({{"class", "CControl"}});
        control->setTag(99);
        EXPECT_TRUE(apply(control, "CControl", {{"control-tag", c.text}})) << c.text;
        EXPECT_EQ(control->getTag(), c.tag) << c.text;
    }
    auto control = make<CControl>({{"class", "CControl"}, {"control-tag", "Depth"}});
    // valueOf writes the tag's name while one matches and the number otherwise.
    EXPECT_EQ(valueOf(control, "CControl", "control-tag"), "Depth");
    control->setTag(5);
    EXPECT_EQ(valueOf(control, "CControl", "control-tag"), "5");
}

TEST_F(StandardCreators, ControlRangeAndSteps)
{
    auto control = make<CControl>({{"class", "CControl"},
                                   {"min-value", "-1"},
                                   {"max-value", "3"},
                                   {"default-value", "0.25"},
                                   {"wheel-inc-value", "0.125"}});
    EXPECT_EQ(control->getMin(), -1.f);
    EXPECT_EQ(control->getMax(), 3.f);
    EXPECT_EQ(control->getDefaultValue(), 0.25f);
    EXPECT_EQ(control->getWheelInc(), 0.125f);
    EXPECT_EQ(valueOf(control, "CControl", "wheel-inc-value"), "0.125");

    // Text that is not a number, an empty text or "0.5.5" leaves min, max and default as they
    // were.
    EXPECT_TRUE(
        apply(control, "CControl", {{"min-value", "low"}, {"max-value", ""}, {"default-value", "0.5.5"}}));
    EXPECT_EQ(control->getMin(), -1.f);
    EXPECT_EQ(control->getMax(), 3.f);
    EXPECT_EQ(control->getDefaultValue(), 0.25f);

    auto container = owned(new CViewContainer(CRect()));
    // A container is not a CControl. CKnobBase cannot be created by itself, so createView returns
    // null.
    EXPECT_FALSE(apply(container, "CControl", {{"min-value", "1"}}));
    EXPECT_EQ(owned(factory.createView(node({{"class", "CKnobBase"}}), description)), nullptr);
}

TEST_F(StandardCreators, AnimKnobFramesAndAngles)
{
    // Angles are given in degrees and stored in radians: 90 gives π/2 and 180 gives π.
    auto knob = make<CAnimKnob>({{"class", "CAnimKnob"},
                                 {"size", "4, 4"},
                                 {"bitmap", "knob"},
                                 {"angle-start", "90"},
                                 {"angle-range", "180"},
                                 {"zoom-factor", "4"},
                                 {"inverse-bitmap", "true"}});
    // The description declares three frames for "knob", which is 12 high.
    EXPECT_EQ(knob->getHeightOfOneImage(), 4.);
    // The 12-high "knob" bitmap declares three frames, giving 12 / 3 = 4 per image, so the knob's
    // own 4x4 size does not matter here.
    EXPECT_EQ(knob->getNumSubPixmaps(), 3);
    EXPECT_FLOAT_EQ(knob->getStartAngle(), static_cast<float>(kPi / 2.));
    EXPECT_FLOAT_EQ(knob->getRangeAngle(), static_cast<float>(kPi));
    EXPECT_EQ(knob->getZoomFactor(), 4.f);
    EXPECT_TRUE(knob->getInverseBitmap());
    EXPECT_EQ(valueOf(knob, "CAnimKnob", "angle-range"), "180");
    EXPECT_EQ(valueOf(knob, "CAnimKnob", "inverse-bitmap"), "true");
    EXPECT_EQ(valueOf(knob, "CAnimKnob", "bitmap"), "knob");
    EXPECT_EQ(valueOf(knob, "CAnimKnob", "size"), "4, 4");

    // An explicit height wins over the declared frames.
    auto explicitHeight = make<CAnimKnob>(
        {{"class", "CAnimKnob"}, {"size", "4, 4"}, {"bitmap", "knob"}, {"height-of-one-image", "6"}});
    // Height 6 splits the 12-high bitmap into 12 / 6 = 2 images.
    EXPECT_EQ(explicitHeight->getHeightOfOneImage(), 6.);
    EXPECT_EQ(explicitHeight->getNumSubPixmaps(), 2);

    // Without either, a frame is as high as the knob.
    auto byViewHeight = make<CAnimKnob>({{"class", "CAnimKnob"}, {"size", "3, 3"}, {"bitmap", "background"}});
    // With no declared frames or height, each image is as high as the 3x3 knob.
    EXPECT_EQ(byViewHeight->getHeightOfOneImage(), 3.);
    EXPECT_EQ(byViewHeight->getNumSubPixmaps(), 2);

    // "no" is not a boolean and "x" is not a number, so both values stay. A CControl is neither a
    // CAnimKnob nor a CKnobBase, so both creators refuse it.
    EXPECT_TRUE(apply(knob, "CAnimKnob", {{"inverse-bitmap", "no"}, {"height-of-one-image", "x"}}));
    EXPECT_TRUE(knob->getInverseBitmap());
    EXPECT_EQ(knob->getHeightOfOneImage(), 4.);
    auto control = make<CControl>({{"class", "CControl"}});
    EXPECT_FALSE(apply(control, "CAnimKnob", {{"inverse-bitmap", "true"}}));
    EXPECT_FALSE(apply(control, "CKnobBase", {{"angle-start", "1"}}));
}

TEST_F(StandardCreators, AttributeNamesAndTypesAlongTheChain)
{
    // Names are listed from the most derived creator to the base: CAnimKnob's own, then the knob
    // attributes, then CControl's, then CView's. Types are looked up along the same chain, so
    // "control-tag" is unknown for CView.
    IViewCreator::StringList names;
    EXPECT_TRUE(factory.getAttributeNames("CAnimKnob", names));
    const IViewCreator::StringList expected{
        "inverse-bitmap", "height-of-one-image", "sub-pixmaps",     "angle-start",
        "angle-range",    "zoom-factor",         "control-tag",     "default-value",
        "min-value",      "max-value",           "wheel-inc-value", "origin",
        "size",           "transparent",         "mouse-enabled",   "wants-focus",
        "bitmap",         "disabled-bitmap",     "opacity"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(factory.getAttributeType("CAnimKnob", "control-tag"), IViewCreator::kTagType);
    EXPECT_EQ(factory.getAttributeType("CAnimKnob", "sub-pixmaps"), IViewCreator::kIntegerType);
    EXPECT_EQ(factory.getAttributeType("CAnimKnob", "bitmap"), IViewCreator::kBitmapType);
    EXPECT_EQ(factory.getAttributeType("CViewContainer", "background-color"), IViewCreator::kColorType);
    EXPECT_EQ(factory.getAttributeType("CView", "control-tag"), IViewCreator::kUnknownType);
}

} // namespace
} // namespace Zemlo::Testing
