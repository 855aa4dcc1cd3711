/*
 * Tests the three view creators directly, through the instances registered in the view factory.
 * The tests cover their names and fixed sizes, which views they accept, the attribute names and
 * types they offer, how they parse attribute text into a view and how they answer a view's
 * settings as text. Helpers build attribute sets from name and value pairs, make views through a
 * creator and read one answer, returning "<no answer>" when the creator declines. The last test
 * applies every answer of a configured view to a fresh one, checking that nothing is lost on the
 * way.
 */
#include "ui/chorusknob.h"
#include "ui/customviewattributes.h"
#include "ui/depthswitch.h"
#include "ui/ledmeterview.h"
#include "ui/registercustomviews.h"

#include "bitmapdescription.h"
#include "switchstate.h"

#include "vstgui/uidescription/detail/uiviewcreatorattributes.h"
#include "vstgui/uidescription/uiattributes.h"
#include "vstgui/uidescription/uiviewfactory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;
using AttrType = IViewCreator::AttrType;

// The creators as the view factory holds them. They are never unregistered, so tests use the
// registered ones rather than making short-lived creators of their own.
const IViewCreator& creatorOf(const char* viewName)
{
    // Registering on each call lets any test run first; a repeated call leaves the creators
    // already present in place.
    registerCustomViews();
    auto creator = UIViewFactory::findViewCreator(viewName);
    // EXPECT rather than ASSERT, because ASSERT's early return works only in a function returning
    // void.
    EXPECT_NE(creator, nullptr) << viewName;
    return *creator;
}

const IViewCreator& knobCreator()
{
    return creatorOf("ChorusKnob");
}
const IViewCreator& switchCreator()
{
    return creatorOf("DepthSwitch");
}
const IViewCreator& meterCreator()
{
    return creatorOf("LEDMeterView");
}

UIAttributes attributesOf(std::initializer_list<std::pair<std::string, std::string>> entries)
{
    // Turns name and value pairs into attributes, for the tables below.
    UIAttributes attributes;
    for (const auto& [name, value] : entries)
        attributes.setAttribute(name, value);
    return attributes;
}

template <typename View>
SharedPointer<View> createWith(const IViewCreator& creator)
{
    // Empty attributes, so the view comes out at the creator's fixed size. The SharedPointer built
    // from the cast adds its own reference, so the view outlives the local; a view of another
    // class casts to null.
    auto view = owned(creator.create(UIAttributes(), nullptr));
    return SharedPointer<View>(dynamic_cast<View*>(view.get()));
}

std::string answerOf(const IViewCreator& creator, CView* view, const std::string& name,
                     const IUIDescription* description = nullptr)
{
    std::string value = "<no answer>";
    // A decline returns the marker even if the creator wrote into value, so tests tell a decline
    // apart from an empty answer such as the switch's unset button text.
    if (!creator.getAttributeValue(view, name, value, description))
        return "<no answer>";
    return value;
}

TEST(ViewCreators, NameTheirViewsBasesAndDisplayNamesAndMakeTheirViewsAtAFixedSize)
{
    struct Row
    {
        const char* name;
        const char* base;
        const char* display;
        CRect size;
    };
    const Row rows[] = {
        {"ChorusKnob", "CAnimKnob", "Chorus Knob", {0, 0, 60, 60}},
        {"DepthSwitch", "CControl", "Depth Switch", {0, 0, 60, 90}},
        {"LEDMeterView", "CControl", "LED Meter View", {0, 0, 20, 200}},
    };
    for (const auto& row : rows) {
        const auto& creator = creatorOf(row.name);
        EXPECT_STREQ(creator.getViewName(), row.name);
        EXPECT_STREQ(creator.getBaseViewName(), row.base);
        EXPECT_STREQ(creator.getDisplayName(), row.display);
        // A size of 5, 5 is given, yet each view comes out at the size in the table.
        auto view = owned(creator.create(attributesOf({{"size", "5, 5"}}), nullptr));
        ASSERT_NE(view, nullptr) << row.name;
        EXPECT_EQ(view->getViewSize(), row.size) << row.name;
        // apply with no attributes still answers true for a view of the creator's own class.
        EXPECT_TRUE(creator.apply(view, UIAttributes(), nullptr)) << "a view of its own class";
    }
    EXPECT_NE(createWith<ChorusKnob>(knobCreator()), nullptr);
    EXPECT_NE(createWith<DepthSwitch>(switchCreator()), nullptr);
    EXPECT_NE(createWith<LEDMeterView>(meterCreator()), nullptr);
}

TEST(ViewCreators, RefuseViewsOfOtherClassesAndNoView)
{
    auto knob = makeOwned<ChorusKnob>(CRect(0, 0, 60, 60));
    auto depthSwitch = makeOwned<DepthSwitch>(CRect(0, 0, 60, 90));
    auto meter = makeOwned<LEDMeterView>(CRect(0, 0, 20, 200));
    auto plainControl = makeOwned<CControl>(CRect(0, 0, 10, 10));

    // Names from all three creators, so a creator that took a view would leave a mark on it, which
    // the checks after the loop look for.
    const auto everything = attributesOf({{kAttrStepCount, "5"},
                                          {kAttrCoarseStep, "2"},
                                          {kAttrButtonRect, "1,2,3,4"},
                                          {kAttrNumSegments, "3"},
                                          {kAttrHorizontal, "false"}});
    // Each creator meets the other two custom views, a plain CControl in the knob's case, and
    // null.
    const std::pair<const IViewCreator*, CView*> refused[] = {
        {&knobCreator(), depthSwitch},  {&knobCreator(), meter},   {&knobCreator(), plainControl},
        {&switchCreator(), knob},       {&switchCreator(), meter}, {&meterCreator(), knob},
        {&meterCreator(), depthSwitch}, {&knobCreator(), nullptr}, {&switchCreator(), nullptr},
        {&meterCreator(), nullptr},
    };
    for (auto [creator, view] : refused) {
        EXPECT_FALSE(creator->apply(view, everything, nullptr)) << creator->getViewName();
        // value must stay as it is: a declining creator writes nothing into it.
        std::string value = "untouched";
        EXPECT_FALSE(creator->getAttributeValue(view, kAttrStepCount, value, nullptr));
        EXPECT_FALSE(creator->getAttributeValue(view, kAttrButtonRect, value, nullptr));
        EXPECT_FALSE(creator->getAttributeValue(view, kAttrInverted, value, nullptr));
        EXPECT_EQ(value, "untouched");
    }
    // The views keep their defaults: an empty button text, 11 steps, 12 segments and horizontal.
    EXPECT_EQ(depthSwitch->getButtonRectText(), "");
    EXPECT_EQ(knob->getStepCount(), 11);
    EXPECT_EQ(meter->numSegments, 12);
    EXPECT_TRUE(meter->isHorizontal);
}

TEST(ViewCreators, AppendTheirAttributeNamesAfterThoseAlreadyListed)
{
    struct Row
    {
        const IViewCreator* creator;
        IViewCreator::StringList names;
    };
    const Row rows[] = {
        {&knobCreator(), {"step-count", "coarse-step"}},
        {&switchCreator(),
         {"button-rect", "led-spot", "frame-rect", "led-bitmap", "glow-spot", "glow-bitmap"}},
        {&meterCreator(), {"num-segments", "segment-gap", "horizontal", "inverted", "reduction-scheme"}},
    };
    for (const auto& row : rows) {
        // The list starts with two names in it, to show that each creator appends to it rather
        // than replacing it.
        IViewCreator::StringList names{"origin", "size"};
        EXPECT_TRUE(row.creator->getAttributeNames(names));
        IViewCreator::StringList expected{"origin", "size"};
        expected.insert(expected.end(), row.names.begin(), row.names.end());
        EXPECT_EQ(names, expected) << row.creator->getViewName();
    }
}

TEST(ViewCreators, TypeTheirOwnNamesExactlyAndNoOthers)
{
    struct Row
    {
        const IViewCreator* creator;
        std::string name;
        AttrType type;
    };
    // Names match case and spacing exactly. The knob does not type inverse-bitmap and the switch
    // does not type bitmap; the factory answers those through other creators.
    const Row rows[] = {
        {&knobCreator(), "step-count", IViewCreator::kIntegerType},
        {&knobCreator(), "coarse-step", IViewCreator::kIntegerType},
        {&knobCreator(), "Step-Count", IViewCreator::kUnknownType},
        {&knobCreator(), "STEP-COUNT", IViewCreator::kUnknownType},
        {&knobCreator(), "step-count ", IViewCreator::kUnknownType},
        {&knobCreator(), "num-segments", IViewCreator::kUnknownType},
        {&knobCreator(), "inverse-bitmap", IViewCreator::kUnknownType},
        {&switchCreator(), "button-rect", IViewCreator::kStringType},
        {&switchCreator(), "led-spot", IViewCreator::kStringType},
        {&switchCreator(), "frame-rect", IViewCreator::kStringType},
        {&switchCreator(), "led-bitmap", IViewCreator::kBitmapType},
        {&switchCreator(), "glow-spot", IViewCreator::kStringType},
        {&switchCreator(), "glow-bitmap", IViewCreator::kBitmapType},
        {&switchCreator(), "bitmap", IViewCreator::kUnknownType},
        {&meterCreator(), "num-segments", IViewCreator::kIntegerType},
        {&meterCreator(), "segment-gap", IViewCreator::kFloatType},
        {&meterCreator(), "horizontal", IViewCreator::kBooleanType},
        {&meterCreator(), "inverted", IViewCreator::kBooleanType},
        {&meterCreator(), "reduction-scheme", IViewCreator::kBooleanType},
        {&meterCreator(), "step-count", IViewCreator::kUnknownType},
        {&meterCreator(), "", IViewCreator::kUnknownType},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.creator->getAttributeType(row.name), row.type)
            << row.creator->getViewName() << " \"" << row.name << "\"";
}

TEST(ViewCreators, OfferNoListsOrRangesOfValues)
{
    for (auto creator : {&knobCreator(), &switchCreator(), &meterCreator()}) {
        IViewCreator::ConstStringPtrList values;
        double min = 0, max = 0;
        // Neither call offers anything, whichever creator is asked.
        EXPECT_FALSE(creator->getPossibleListValues(kAttrStepCount, values));
        EXPECT_FALSE(creator->getAttributeValueRange(kAttrNumSegments, min, max));
    }
}

TEST(ChorusKnobCreator, SetsCountsAboveOneAndIgnoresTheRest)
{
    struct Row
    {
        std::string stepCount;  // empty: absent
        std::string coarseStep; // empty: absent
        int32_t stepsAfter;
        int32_t coarseAfter;
    };
    // The knob starts with 11 steps and a coarse step of 4.
    const Row rows[] = {
        {"", "", 11, 4},  {"2", "", 2, 4},   {"65", "8", 65, 8},   {"1", "", 11, 4},
        {"0", "", 11, 4}, {"-5", "", 11, 4}, {"seven", "", 11, 4}, {"2.5", "", 11, 4},
        {"", "1", 11, 4}, {"", "3", 11, 3},  {"", "-1", 11, 4},
    };
    // A count takes effect only when it is a whole number above one: 1, 0, -5, "seven" and 2.5 all
    // leave 11 steps, and a coarse step of 1 or -1 leaves 4.
    for (const auto& row : rows) {
        auto knob = makeOwned<ChorusKnob>(CRect(0, 0, 60, 60));
        // A coarse step of 4, set first, shows whether an attribute changed it, since a fresh knob
        // starts at 1.
        knob->setCoarseStep(4);
        UIAttributes attributes;
        if (!row.stepCount.empty())
            attributes.setAttribute(kAttrStepCount, row.stepCount);
        if (!row.coarseStep.empty())
            attributes.setAttribute(kAttrCoarseStep, row.coarseStep);
        // apply answers true even when it ignores the values, because the view is a knob.
        EXPECT_TRUE(knobCreator().apply(knob, attributes, nullptr));
        EXPECT_EQ(knob->getStepCount(), row.stepsAfter) << row.stepCount << " / " << row.coarseStep;
        EXPECT_EQ(knob->getCoarseStep(), row.coarseAfter) << row.stepCount << " / " << row.coarseStep;
    }
}

TEST(ChorusKnobCreator, AnswersTheCountsAsDecimalText)
{
    auto knob = makeOwned<ChorusKnob>(CRect(0, 0, 60, 60));
    EXPECT_EQ(answerOf(knobCreator(), knob, kAttrStepCount), "11");
    // A fresh knob answers a coarse step of 1.
    EXPECT_EQ(answerOf(knobCreator(), knob, kAttrCoarseStep), "1");
    knob->setStepCount(65);
    knob->setCoarseStep(16);
    EXPECT_EQ(answerOf(knobCreator(), knob, kAttrStepCount), "65");
    EXPECT_EQ(answerOf(knobCreator(), knob, kAttrCoarseStep), "16");
    EXPECT_EQ(answerOf(knobCreator(), knob, "inverse-bitmap"), "<no answer>")
        << "left to CAnimKnob's creator";
    EXPECT_EQ(answerOf(knobCreator(), knob, kAttrNumSegments), "<no answer>");
}

TEST(DepthSwitchCreator, PassesTheRectangleTextsAndAnswersThemVerbatim)
{
    auto depthSwitch = makeOwned<DepthSwitch>(CRect(0, 0, 60, 90));
    // A switch whose button text was never set answers an empty string, not a decline.
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrButtonRect), "");
    depthSwitch->setButtonRect("1,2,3,4");
    const auto attributes = attributesOf({{kAttrButtonRect, "10, 20, 50"},
                                          {kAttrFrameRect, "0,0,60,40"},
                                          {kAttrLedSpot, "20,50,40,60"},
                                          {kAttrGlowSpot, "10,40,50,70"}});
    EXPECT_TRUE(switchCreator().apply(depthSwitch, attributes, nullptr));
    // A rectangle changes only when its text parses: with three numbers the button rect stays 1,
    // 2, 3, 4.
    EXPECT_EQ(depthSwitch->getButtonRect(), CRect(1, 2, 3, 4)) << "three numbers change nothing";
    EXPECT_EQ(depthSwitch->getFrameRect(), CRect(0, 0, 60, 40));
    EXPECT_EQ(depthSwitch->getLedSpot(), CRect(20, 50, 40, 60));
    EXPECT_EQ(depthSwitch->getGlowSpot(), CRect(10, 40, 50, 70));
    // Answers give back the stored text, spacing included, even a button text that did not parse.
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrButtonRect), "10, 20, 50");
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrFrameRect), "0,0,60,40");
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrLedSpot), "20,50,40,60");
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrGlowSpot), "10,40,50,70");
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrStepCount), "<no answer>");
}

// lamp and halo are what description.add gave for those names; tests compare them by address and
// count their references.
struct SwitchBitmaps : ::testing::Test
{
    BitmapDescription description;
    CBitmap* lamp = description.add("lamp");
    CBitmap* halo = description.add("halo");
    SharedPointer<DepthSwitch> depthSwitch = makeOwned<DepthSwitch>(CRect(0, 0, 60, 90));

    void apply(const std::string& name, const std::string& value, const IUIDescription* desc)
    {
        // Applies one attribute at a time with the given description, which may be null.
        EXPECT_TRUE(switchCreator().apply(depthSwitch, attributesOf({{name, value}}), desc));
    }
};

TEST_F(SwitchBitmaps, AreFoundByNameInTheDescription)
{
    apply(kAttrLedBitmap, "lamp", &description);
    apply(kAttrGlowBitmap, "halo", &description);
    EXPECT_EQ(depthSwitch->getLedBitmap(), lamp);
    EXPECT_EQ(depthSwitch->getGlowBitmap(), halo);
}

TEST_F(SwitchBitmaps, NamingTheSameBitmapTwiceHoldsOneReference)
{
    // before counts the references held apart from the switch; the switch adds exactly one.
    const auto before = lamp->getNbReference();
    apply(kAttrLedBitmap, "lamp", &description);
    apply(kAttrLedBitmap, "lamp", &description);
    // Naming the same bitmap again keeps the switch's single reference rather than adding another.
    EXPECT_EQ(lamp->getNbReference(), before + 1);
}

TEST_F(SwitchBitmaps, ANameTheDescriptionLacksDropsTheBitmap)
{
    apply(kAttrLedBitmap, "lamp", &description);
    const auto held = lamp->getNbReference();
    apply(kAttrLedBitmap, "no-such-bitmap", &description);
    EXPECT_EQ(depthSwitch->getLedBitmap(), nullptr);
    // Dropping the bitmap gives back the switch's reference.
    EXPECT_EQ(lamp->getNbReference(), held - 1);
}

TEST_F(SwitchBitmaps, WithoutADescriptionTheNamesAreIgnored)
{
    apply(kAttrLedBitmap, "lamp", &description);
    // Without a description nothing changes: the LED keeps lamp and the glow stays empty.
    apply(kAttrLedBitmap, "halo", nullptr);
    apply(kAttrGlowBitmap, "halo", nullptr);
    EXPECT_EQ(depthSwitch->getLedBitmap(), lamp);
    EXPECT_EQ(depthSwitch->getGlowBitmap(), nullptr);
}

TEST_F(SwitchBitmaps, AreAnsweredWithTheirNamesInTheDescription)
{
    // With no bitmap set, the answer is an empty name, not a decline.
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrLedBitmap, &description), "") << "no bitmap";
    apply(kAttrLedBitmap, "lamp", &description);
    apply(kAttrGlowBitmap, "halo", &description);
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrLedBitmap, &description), "lamp");
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrGlowBitmap, &description), "halo");
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrLedBitmap, nullptr), "<no answer>")
        << "without a description there is no name to give";
    BitmapDescription other;
    // A description that does not hold the bitmap has no name for it, so the creator declines.
    EXPECT_EQ(answerOf(switchCreator(), depthSwitch, kAttrGlowBitmap, &other), "<no answer>");
}

TEST(LEDMeterViewCreator, StoresWhatItReadsUnchecked)
{
    auto meter = makeOwned<LEDMeterView>(CRect(0, 0, 20, 200));
    EXPECT_TRUE(meterCreator().apply(meter,
                                     attributesOf({{kAttrNumSegments, "0"},
                                                   {kAttrSegmentGap, "1.5"},
                                                   {kAttrHorizontal, "false"},
                                                   {kAttrInverted, "true"},
                                                   {kAttrReductionScheme, "true"}}),
                                     nullptr));
    // Zero and negative values are stored as read: the creator checks that the text is a number,
    // not what the number is.
    EXPECT_EQ(meter->numSegments, 0);
    EXPECT_EQ(meter->segmentGap, 1.5);
    EXPECT_FALSE(meter->isHorizontal);
    EXPECT_TRUE(meter->isInverted);
    EXPECT_TRUE(meter->reductionScheme);

    EXPECT_TRUE(meterCreator().apply(meter, attributesOf({{kAttrNumSegments, "-3"}, {kAttrSegmentGap, "-7"}}),
                                     nullptr));
    // A negative count and gap are stored just the same.
    EXPECT_EQ(meter->numSegments, -3);
    EXPECT_EQ(meter->segmentGap, -7.0);
}

TEST(LEDMeterViewCreator, LeavesFieldsWhoseTextIsNoValue)
{
    auto meter = makeOwned<LEDMeterView>(CRect(0, 0, 20, 200));
    EXPECT_TRUE(meterCreator().apply(meter,
                                     attributesOf({{kAttrNumSegments, "many"},
                                                   {kAttrSegmentGap, "wide"},
                                                   {kAttrHorizontal, "no"},
                                                   {kAttrInverted, "1"}}),
                                     nullptr));
    // Text that is no number, or not true or false, leaves each field at its default: 12 segments,
    // a gap of 2, horizontal, not inverted. "1" does not count as true.
    EXPECT_EQ(meter->numSegments, 12);
    EXPECT_EQ(meter->segmentGap, 2.0);
    EXPECT_TRUE(meter->isHorizontal);
    EXPECT_FALSE(meter->isInverted);
}

TEST(LEDMeterViewCreator, AnswersTheViewsCurrentSettings)
{
    auto meter = makeOwned<LEDMeterView>(CRect(0, 0, 20, 200));
    const std::pair<std::string, std::string> defaults[] = {
        {kAttrNumSegments, "12"}, {kAttrSegmentGap, "2"},          {kAttrHorizontal, "true"},
        {kAttrInverted, "false"}, {kAttrReductionScheme, "false"},
    };
    for (const auto& [name, answer] : defaults)
        EXPECT_EQ(answerOf(meterCreator(), meter, name), answer) << name;

    // The settings are plain fields, so the test sets them directly.
    meter->numSegments = -4;
    meter->segmentGap = 0.1;
    meter->isHorizontal = false;
    meter->isInverted = true;
    meter->reductionScheme = true;
    const std::pair<std::string, std::string> changed[] = {
        {kAttrNumSegments, "-4"}, {kAttrSegmentGap, "0.1"},       {kAttrHorizontal, "false"},
        {kAttrInverted, "true"},  {kAttrReductionScheme, "true"},
    };
    for (const auto& [name, answer] : changed)
        EXPECT_EQ(answerOf(meterCreator(), meter, name), answer) << name;
    EXPECT_EQ(answerOf(meterCreator(), meter, kAttrLedBitmap), "<no answer>");

    for (const auto& [gap, answer] :
         {std::pair{10., "10"}, std::pair{1e-7, "1e-07"}, std::pair{1. / 3, "0.3333333333333333"}}) {
        meter->segmentGap = gap;
        EXPECT_EQ(answerOf(meterCreator(), meter, kAttrSegmentGap), answer) << "the shortest text of " << gap;
    }
}

// A writer of UI descriptions takes each answer as the view's setting; applying the answers to
// a fresh view must give the same view.
UIAttributes answersOf(const IViewCreator& creator, CView* view, const IUIDescription* description)
{
    IViewCreator::StringList names;
    // Only the creator's own names are asked, so the answers hold none of the base creators'
    // attributes.
    creator.getAttributeNames(names);
    UIAttributes answers;
    for (const auto& name : names) {
        std::string value;
        // A declined answer is left out, so apply leaves that field at the fresh view's default.
        if (creator.getAttributeValue(view, name, value, description))
            answers.setAttribute(name, value);
    }
    return answers;
}

TEST(ViewCreators, AnswersReadBackIntoTheSameViews)
{
    BitmapDescription description;
    auto lamp = description.add("lamp");
    auto halo = description.add("halo");

    auto knob = makeOwned<ChorusKnob>(CRect(0, 0, 60, 60));
    knob->setStepCount(65);
    knob->setCoarseStep(8);
    auto knobCopy = createWith<ChorusKnob>(knobCreator());
    // The copy starts from the creator's defaults, so only the answers can bring it to 65 and 8.
    knobCreator().apply(knobCopy, answersOf(knobCreator(), knob, &description), &description);
    EXPECT_EQ(knobCopy->getStepCount(), 65);
    EXPECT_EQ(knobCopy->getCoarseStep(), 8);

    auto depthSwitch = makeOwned<DepthSwitch>(CRect(0, 0, 60, 90));
    depthSwitch->setButtonRect("0,0,60,60");
    depthSwitch->setFrameRect("0, 0, 60, 40");
    depthSwitch->setLedSpot("20,50,40,60");
    // A glow text of three numbers is kept as text while the rectangle keeps its default; the copy
    // must match in both.
    depthSwitch->setGlowSpot("1,2,3");
    depthSwitch->setLedBitmap(lamp);
    depthSwitch->setGlowBitmap(halo);
    auto switchCopy = createWith<DepthSwitch>(switchCreator());
    switchCreator().apply(switchCopy, answersOf(switchCreator(), depthSwitch, &description), &description);
    // Texts and rectangles are compared apart, since a text that does not parse leaves its
    // rectangle unchanged.
    EXPECT_EQ(textsOf(*switchCopy), textsOf(*depthSwitch));
    EXPECT_EQ(rectsOf(*switchCopy), rectsOf(*depthSwitch));
    EXPECT_EQ(switchCopy->getLedBitmap(), lamp);
    EXPECT_EQ(switchCopy->getGlowBitmap(), halo);

    auto meter = makeOwned<LEDMeterView>(CRect(0, 0, 20, 200));
    meter->numSegments = 16;
    // A third has no short decimal form, so its round trip needs every digit of the answer.
    meter->segmentGap = 1.0 / 3.0;
    meter->isHorizontal = false;
    meter->isInverted = true;
    meter->reductionScheme = true;
    auto meterCopy = createWith<LEDMeterView>(meterCreator());
    meterCreator().apply(meterCopy, answersOf(meterCreator(), meter, &description), &description);
    EXPECT_EQ(meterCopy->numSegments, 16);
    EXPECT_EQ(meterCopy->segmentGap, 1.0 / 3.0);
    EXPECT_FALSE(meterCopy->isHorizontal);
    EXPECT_TRUE(meterCopy->isInverted);
    EXPECT_TRUE(meterCopy->reductionScheme);
}

} // namespace
} // namespace Zemlo::Testing
