// The right click's stand-in delegate on its own: the menu it builds around another delegate's
// menu, its titles and check marks, and the parameter questions it passes on.
#include "describemenu.h"
#include "menudelegate.h"
#include "ui/vorneditor.h"

#include "vstgui/lib/controls/coptionmenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

using namespace VSTGUI;
using Titles = std::vector<std::string>;

// Checks the zoom delegate on its own, without a window. menuOf asks it for a context menu and
// flattens that menu into a list of titles. Each test builds ZoomEntries from three things: a
// delegate pointer or null, the address of a factor list, and the current zoom. The tests then
// compare the titles and their check marks, the tags and commands of the items, and the parameter
// answers it forwards.
const std::vector<double> kFactors{0.5, 0.75, 1.0, 1.25};

// The delegate in the first test must record the point (12, 34) and the null editor. A null menu
// becomes the single title "no menu", so a missing menu fails the comparison instead of
// dereferencing null.
Titles menuOf(VornEditor::ZoomEntries& zoomEntries)
{
    auto menu = owned(zoomEntries.createContextMenu(CPoint(12., 34.), nullptr));
    return menu ? describe(*menu) : Titles{"no menu"};
}

TEST(ZoomEntries, TheZoomItemsFollowTheDelegatesEntriesAfterASeparatorOnlyWhenThereAreAny)
{
    MenuDelegate delegate;
    VornEditor::ZoomEntries zoomEntries(&delegate, &kFactors, 1.0);
    const Titles zoomItems{"UI Zoom 50%", "UI Zoom 75%", "*UI Zoom 100%", "UI Zoom 125%"};
    struct Case
    {
        std::optional<Titles> delegateEntries;
        Titles menu;
    };
    // Entries are followed by a separator. An empty list and no answer at all (nullopt) add
    // nothing, not even the separator, so the menu is just the four zoom items.
    const Case cases[] = {
        {Titles{"Alpha", "Beta"}, {"Alpha", "Beta", "-"}},
        {Titles{}, {}},
        {std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // Resetting the delegate's records each round makes asked hold exactly this click and
        // nothing from the previous case.
        delegate.entries = c.delegateEntries;
        delegate.asked.clear();
        delegate.askedBy.reset();
        Titles expected = c.menu;
        expected.insert(expected.end(), zoomItems.begin(), zoomItems.end());
        EXPECT_EQ(menuOf(zoomEntries), expected);
        EXPECT_EQ(delegate.asked, std::vector<CPoint>{CPoint(12., 34.)})
            << "the delegate sees the click's position";
        EXPECT_EQ(delegate.askedBy, std::optional<VST3Editor*>(nullptr)) << "and the asking editor";
    }
    // With no delegate and zoom 0.75, only the four items appear, and the second one carries the
    // mark.
    VornEditor::ZoomEntries withoutDelegate(nullptr, &kFactors, 0.75);
    EXPECT_EQ(menuOf(withoutDelegate),
              (Titles{"UI Zoom 50%", "*UI Zoom 75%", "UI Zoom 100%", "UI Zoom 125%"}));
}

TEST(ZoomEntries, TitlesRoundHalvesUpAndEveryFactorEqualToTheZoomIsMarked)
{
    // 0.125 gives 12.5%, which rounds up to 13. 0.333 gives 33.3, which becomes 33. The duplicate
    // 0.125 is marked both times, and 0.0 still gets an item.
    const std::vector<double> factors{0.125, 0.333, 2.0, 0.125, 0.0};
    VornEditor::ZoomEntries zoomEntries(nullptr, &factors, 0.125);
    EXPECT_EQ(menuOf(zoomEntries),
              (Titles{"*UI Zoom 13%", "UI Zoom 33%", "UI Zoom 200%", "*UI Zoom 13%", "UI Zoom 0%"}));
    // 0.7 equals no factor, so no title may start with the mark.
    VornEditor::ZoomEntries noMatch(nullptr, &factors, 0.7);
    for (const std::string& title : menuOf(noMatch))
        EXPECT_NE(title.front(), '*') << title;
}

TEST(ZoomEntries, EachItemIsAZoomCommandTaggedWithItsIndex)
{
    VornEditor::ZoomEntries zoomEntries(nullptr, &kFactors, 1.0);
    auto menu = owned(zoomEntries.createContextMenu(CPoint(), nullptr));
    // This stops the test before getEntry is called past the end.
    ASSERT_EQ(menu->getNbEntries(), 4);
    for (int32_t index = 0; index < 4; ++index) {
        // dynamic_cast yields null for any other item type, and the ASSERT keeps it from being
        // dereferenced.
        auto item = dynamic_cast<CCommandMenuItem*>(menu->getEntry(index));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), index);
        EXPECT_EQ(item->getCommandCategory(), "Zoom");
        EXPECT_EQ(item->getCommandName(), item->getTitle());
        EXPECT_EQ(item->getItemTarget(), nullptr) << "no editor asked, so no target";
        EXPECT_EQ(item->getSubmenu(), nullptr);
    }
}

TEST(ZoomEntries, ParameterQuestionsGoToTheSavedDelegate)
{
    MenuDelegate delegate;
    delegate.foundParameter = 7;
    delegate.privateParameter = 3;
    VornEditor::ZoomEntries forwarding(&delegate, &kFactors, 1.0);
    // The delegate's answers are returned through found and the bool result.
    Steinberg::Vst::ParamID found = 0;
    EXPECT_TRUE(forwarding.findParameter(CPoint(1., 2.), found, nullptr));
    EXPECT_EQ(found, 7u);
    EXPECT_TRUE(forwarding.isPrivateParameter(3));
    EXPECT_FALSE(forwarding.isPrivateParameter(4));

    VornEditor::ZoomEntries alone(nullptr, &kFactors, 1.0);
    // 99 shows that found is left untouched when there is no delegate to ask.
    found = 99;
    EXPECT_FALSE(alone.findParameter(CPoint(1., 2.), found, nullptr));
    EXPECT_EQ(found, 99u);
    EXPECT_FALSE(alone.isPrivateParameter(3));
}

} // namespace
} // namespace Zemlo::Testing
