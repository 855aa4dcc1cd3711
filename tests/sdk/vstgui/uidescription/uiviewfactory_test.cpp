/*
 * Checks how UIViewFactory walks a chain of view creators. A node's "class" selects a registered
 * creator, whose create() makes the view. apply() then runs on that creator and on each creator
 * named by getBaseViewName, until one answers false or the chain ends or comes back to a creator
 * already applied. RecordingCreator registers itself while it lives and logs its name on every
 * apply, so the log shows the order of the chain. The ApplyChain fixture stacks TestLeaf on
 * TestMiddle on the built-in CView creator, and attribute names and types are looked up along the
 * same chain.
 */
#include "vstgui/uidescription/uiviewfactory.h"

#include "vstgui/lib/cview.h"
#include "vstgui/uidescription/uiattributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

// A creator whose apply records its name and answers what the test sets.
class RecordingCreator : public ViewCreatorAdapter
{
public:
    // Registering in the constructor makes the creator visible to every factory while the object
    // lives; the log is held by reference, so it must outlive the creator.
    RecordingCreator(std::string name, std::string base, std::vector<std::string>& log)
        : name(std::move(name)), base(std::move(base)), log(log)
    {
        UIViewFactory::registerViewCreator(*this);
    }
    // Unregisters so that no registration remains once the object is gone.
    ~RecordingCreator() noexcept override { UIViewFactory::unregisterViewCreator(*this); }

    IdStringPtr getViewName() const override { return name.c_str(); }
    IdStringPtr getBaseViewName() const override { return base.c_str(); }
    // Every view starts at 0,0 with size 1x1, so a changed rect shows that a later apply in the
    // chain ran.
    CView* create(const UIAttributes&, const IUIDescription*) const override
    {
        return new CView(CRect(0, 0, 1, 1));
    }
    // Logs before answering, so a creator that answers false still appears in the log.
    bool apply(CView*, const UIAttributes&, const IUIDescription*) const override
    {
        log.push_back(name);
        return answer;
    }
    // Appends rather than replaces, so names from every creator in the chain build up in the
    // caller's list.
    bool getAttributeNames(StringList& names) const override
    {
        names.push_back(name + "-attribute");
        return true;
    }
    // Only its own attribute has a type, integer; any other name is unknown here, and the factory
    // goes on to the base creators.
    AttrType getAttributeType(const string& attributeName) const override
    {
        return attributeName == name + "-attribute" ? kIntegerType : kUnknownType;
    }

    // The value apply returns; set it to false to cut the chain at this creator.
    bool answer{true};

private:
    std::string name;
    std::string base;
    std::vector<std::string>& log;
};

// Origin 3,4 and size 10,20 are what the CView creator places, giving the rect 3,4,13,24.
UIAttributes nodeOf(const std::string& className)
{
    UIAttributes attributes;
    attributes.setAttribute("class", className);
    attributes.setAttribute("origin", "3, 4");
    attributes.setAttribute("size", "10, 20");
    return attributes;
}

struct ApplyChain : ::testing::Test
{
    std::vector<std::string> log;
    // Declared after log, so log exists before the creators are built and outlives them.
    RecordingCreator leaf{"TestLeaf", "TestMiddle", log};
    RecordingCreator middle{"TestMiddle", "CView", log};
    UIViewFactory factory;

    SharedPointer<CView> create(const std::string& className)
    {
        return owned(factory.createView(nodeOf(className), nullptr));
    }
};

TEST_F(ApplyChain, RunsFromTheNamedCreatorThroughEachBase)
{
    auto view = create("TestLeaf");
    ASSERT_TRUE(view);
    // The leaf is applied before its base.
    EXPECT_EQ(log, (std::vector<std::string>{"TestLeaf", "TestMiddle"}));
    // "CView" came last and placed the view.
    EXPECT_EQ(view->getViewSize(), CRect(3, 4, 13, 24));
}

TEST_F(ApplyChain, StopsAtTheFirstApplyThatAnswersFalse)
{
    middle.answer = false;
    auto view = create("TestLeaf");
    ASSERT_TRUE(view);
    // TestMiddle answering false stops the chain before CView, so the view keeps its created rect
    // 0,0,1,1.
    EXPECT_EQ(log, (std::vector<std::string>{"TestLeaf", "TestMiddle"}));
    EXPECT_EQ(view->getViewSize(), CRect(0, 0, 1, 1));

    log.clear();
    // With the leaf refusing, not even the middle creator is applied.
    leaf.answer = false;
    create("TestLeaf");
    EXPECT_EQ(log, (std::vector<std::string>{"TestLeaf"}));
}

TEST_F(ApplyChain, StartsAtTheClassOfTheNode)
{
    // Naming the middle class skips the leaf entirely.
    create("TestMiddle");
    EXPECT_EQ(log, (std::vector<std::string>{"TestMiddle"}));
}

TEST_F(ApplyChain, CustomViewStartsAtTheGivenBaseName)
{
    auto view = owned(new CView(CRect()));
    // The node's own class "Other" is ignored: the chain starts at the given base name and still
    // reaches CView, which places the view.
    EXPECT_TRUE(factory.applyCustomViewAttributeValues(view, "TestMiddle", nodeOf("Other"), nullptr));
    EXPECT_EQ(log, (std::vector<std::string>{"TestMiddle"}));
    EXPECT_EQ(view->getViewSize(), CRect(3, 4, 13, 24));
    // A null view or an unregistered base name returns false.
    EXPECT_FALSE(factory.applyCustomViewAttributeValues(nullptr, "TestMiddle", nodeOf("x"), nullptr));
    EXPECT_FALSE(factory.applyCustomViewAttributeValues(view, "Unknown", nodeOf("x"), nullptr));
}

TEST_F(ApplyChain, AttributeQueriesFollowTheSameChain)
{
    // The list is appended to, so "kept" stays first, followed by names in chain order from leaf
    // to base, with the CView creator's names starting at "origin".
    IViewCreator::StringList names{"kept"};
    EXPECT_TRUE(factory.getAttributeNames("TestLeaf", names));
    ASSERT_GE(names.size(), 4u);
    auto it = names.begin();
    EXPECT_EQ(*it++, "kept");
    EXPECT_EQ(*it++, "TestLeaf-attribute");
    EXPECT_EQ(*it++, "TestMiddle-attribute");
    EXPECT_EQ(*it, "origin");

    EXPECT_EQ(factory.getAttributeType("TestLeaf", "TestMiddle-attribute"), IViewCreator::kIntegerType);
    // Neither test creator knows "size", so its type comes from the CView creator further along
    // the chain.
    EXPECT_EQ(factory.getAttributeType("TestLeaf", "size"), IViewCreator::kPointType);
    EXPECT_EQ(factory.getAttributeType("TestLeaf", "nothing"), IViewCreator::kUnknownType);
}

TEST(ViewCreatorAdapter, AnswersAsACreatorWithoutAttributes)
{
    std::vector<std::string> log;
    RecordingCreator creator("Plain", "", log);
    const ViewCreatorAdapter& adapter = creator;
    IViewCreator::ConstStringPtrList values;
    double low = -1.;
    double high = -1.;
    std::string text = "untouched";
    // Adapter defaults: no list values, no value range, no readable value, apply succeeds, and the
    // type is unknown. The display name falls back to the view name, and all outputs stay
    // untouched.
    EXPECT_FALSE(adapter.getPossibleListValues("anything", values));
    EXPECT_FALSE(adapter.getAttributeValueRange("anything", low, high));
    // Qualified calls reach the adapter's own versions instead of RecordingCreator's overrides.
    EXPECT_FALSE(adapter.ViewCreatorAdapter::getAttributeValue(nullptr, "anything", text, nullptr));
    EXPECT_TRUE(adapter.ViewCreatorAdapter::apply(nullptr, UIAttributes(), nullptr));
    EXPECT_EQ(adapter.ViewCreatorAdapter::getAttributeType("anything"), IViewCreator::kUnknownType);
    EXPECT_STREQ(adapter.getDisplayName(), "Plain");
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(text, "untouched");
    EXPECT_EQ(low, -1.);
}

TEST(UIViewFactory, MakesNothingWithoutAKnownClass)
{
    UIViewFactory factory;
    // A missing class, an unknown class, a known class in the wrong case and an empty class all
    // make nothing.
    EXPECT_EQ(factory.createView(UIAttributes(), nullptr), nullptr);
    EXPECT_EQ(factory.createView(nodeOf("NoSuchClass"), nullptr), nullptr);
    EXPECT_EQ(factory.createView(nodeOf("cview"), nullptr), nullptr);
    EXPECT_EQ(factory.createView(nodeOf(""), nullptr), nullptr);
}

TEST(UIViewFactory, ABaseChainThatLoopsEndsWhereItBeganAgain)
{
    std::vector<std::string> log;
    RecordingCreator first("LoopA", "LoopB", log);
    RecordingCreator second("LoopB", "LoopA", log);
    // LoopA and LoopB name each other as base. The chain stops when it reaches LoopA again, after
    // each has been applied once, and the view is still returned.
    auto view = owned(UIViewFactory().createView(nodeOf("LoopA"), nullptr));
    EXPECT_TRUE(view);
    EXPECT_EQ(log, (std::vector<std::string>{"LoopA", "LoopB"}));
}

TEST(UIViewFactory, ALaterRegistrationReplacesAndOnlyTheOwnerUnregisters)
{
    std::vector<std::string> log;
    {
        // A second creator under the same name replaces the first. Unregistering the replaced
        // creator leaves the replacement registered, and only the replacement unregistering itself
        // clears the name.
        RecordingCreator original("Twice", "", log);
        {
            RecordingCreator replacement("Twice", "", log);
            EXPECT_EQ(UIViewFactory::findViewCreator("Twice"), &replacement);
            UIViewFactory::unregisterViewCreator(original);
            EXPECT_EQ(UIViewFactory::findViewCreator("Twice"), &replacement);
        }
        // The name is gone even though original is still alive.
        EXPECT_EQ(UIViewFactory::findViewCreator("Twice"), nullptr);
    }
    // Built-in creators stay registered, and CAnimKnob's creator names "CKnobBase" as its base.
    ASSERT_NE(UIViewFactory::findViewCreator("CAnimKnob"), nullptr);
    EXPECT_STREQ(UIViewFactory::findViewCreator("CAnimKnob")->getBaseViewName(), "CKnobBase");
}

} // namespace
} // namespace Zemlo::Testing
