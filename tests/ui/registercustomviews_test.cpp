#include "ui/registercustomviews.h"

#include "vstgui/lib/cframe.h"
#include "vstgui/uidescription/uiviewfactory.h"

#include <gtest/gtest.h>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;

// Stands in for a creator under a taken name, to show whether a later call registers again.
struct StandIn : ViewCreatorAdapter
{
    IdStringPtr getViewName() const override { return "ChorusKnob"; }
    IdStringPtr getBaseViewName() const override { return "CAnimKnob"; }
    CView* create(const UIAttributes&, const IUIDescription*) const override { return nullptr; }
};

TEST(RegisterCustomViews, RegistersTheThreeCreatorsAndMakesDraggingLinear)
{
    CFrame::kDefaultKnobMode = kCircularMode;
    registerCustomViews();
    for (auto name : {"ChorusKnob", "DepthSwitch", "LEDMeterView"}) {
        auto creator = UIViewFactory::findViewCreator(name);
        ASSERT_NE(creator, nullptr) << name;
        EXPECT_STREQ(creator->getViewName(), name);
    }
    EXPECT_EQ(CFrame::kDefaultKnobMode, kLinearMode);
}

TEST(RegisterCustomViews, ASecondCallRegistersNothingMoreButSetsTheKnobModeAgain)
{
    registerCustomViews();
    const auto knobCreator = UIViewFactory::findViewCreator("ChorusKnob");
    const auto switchCreator = UIViewFactory::findViewCreator("DepthSwitch");
    const auto meterCreator = UIViewFactory::findViewCreator("LEDMeterView");

    // Static, so the registration the factory keeps still refers to a live object after the test
    // ends.
    static const StandIn standIn;
    UIViewFactory::registerViewCreator(standIn);
    CFrame::kDefaultKnobMode = kRelativCircularMode;
    registerCustomViews();
    EXPECT_EQ(UIViewFactory::findViewCreator("ChorusKnob"), &standIn);
    EXPECT_EQ(UIViewFactory::findViewCreator("DepthSwitch"), switchCreator);
    EXPECT_EQ(UIViewFactory::findViewCreator("LEDMeterView"), meterCreator);
    EXPECT_EQ(CFrame::kDefaultKnobMode, kLinearMode);

    UIViewFactory::registerViewCreator(*knobCreator);
    EXPECT_EQ(UIViewFactory::findViewCreator("ChorusKnob"), knobCreator);
}

} // namespace
} // namespace Zemlo::Testing
