/*
 * Checks UIAttributes as an ordered string map and the typed getters and setters built on it. Keys
 * keep the place where they were first inserted and are matched exactly. Each typed getter accepts
 * only text wholly in its format, and otherwise returns false without touching its output. Each
 * setter writes text that its getter reads back as the same value. Every parse case goes through
 * withValue, so the cases differ only in the text the getter has to parse.
 */
#include "vstgui/uidescription/uiattributes.h"

#include "vstgui/lib/cpoint.h"
#include "vstgui/lib/crect.h"

#include <gtest/gtest.h>

#include <limits>

using namespace VSTGUI;

namespace Zemlo::Testing {
namespace {

// Builds a one-entry attribute set under the fixed key "a", which is the only key the parse cases
// read.
UIAttributes withValue(const std::string& text)
{
    UIAttributes attributes;
    attributes.setAttribute("a", text);
    return attributes;
}

TEST(UIAttributes, KeepsInsertionOrderAndReplacesInPlace)
{
    UIAttributes attributes;
    attributes.setAttribute("size", "1, 2");
    attributes.setAttribute("class", "CView");
    // Setting an existing key again replaces its value but keeps its place, so begin() still
    // yields "size" with "3, 4" and size() stays 2.
    attributes.setAttribute("size", "3, 4");
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes.begin()->first, "size");
    EXPECT_EQ(attributes.begin()->second, "3, 4");
    EXPECT_EQ(*attributes.getAttributeValue("class"), "CView");
    // Lookups compare keys exactly: a different case or a trailing space finds nothing and yields
    // nullptr.
    EXPECT_EQ(attributes.getAttributeValue("Class"), nullptr);
    EXPECT_EQ(attributes.getAttributeValue("class "), nullptr);
    // Removing one key leaves the other keys reachable.
    attributes.removeAttribute("size");
    EXPECT_FALSE(attributes.hasAttribute("size"));
    EXPECT_TRUE(attributes.hasAttribute("class"));
}

TEST(UIAttributes, IntegerGetterDeliversOnlyWholeNumbers)
{
    struct Case
    {
        const char* text;
        bool delivers;
        int32_t value;
    };
    // Accepted texts have one optional sign, digits and surrounding whitespace, with leading zeros
    // read as decimal ("007" is 7). Both int32 limits pass, while 2147483648, one past the
    // maximum, is refused. Trailing or inner non-digits, fractions, hex prefixes, exponents,
    // doubled signs and texts with no digits are all refused.
    const Case cases[] = {
        {"11", true, 11},
        {"-5", true, -5},
        {"+7", true, 7},
        {"  42 ", true, 42},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1.5", false, 0},
        {"0x10", false, 0},
        {"1 2", false, 0},
        {"+", false, 0},
        {"+-3", false, 0},
        {"--3", false, 0},
        {"1e3", false, 0},
    };
    for (const auto& c : cases) {
        // Seeded with -99 so a refused parse can be told apart from one that wrote 0 or any listed
        // value.
        int32_t value = -99;
        EXPECT_EQ(withValue(c.text).getIntegerAttribute("a", value), c.delivers) << c.text;
        EXPECT_EQ(value, c.delivers ? c.value : -99) << c.text;
    }
    int32_t untouched = -99;
    // A missing key also returns false and leaves the output unchanged.
    EXPECT_FALSE(UIAttributes().getIntegerAttribute("a", untouched));
    EXPECT_EQ(untouched, -99);
}

TEST(UIAttributes, DoubleGetterDeliversOnlyFiniteNumbers)
{
    struct Case
    {
        const char* text;
        bool delivers;
        double value;
    };
    // Decimal and exponent forms pass, including a bare leading or trailing point. "nan", "inf",
    // an overflowing 1e999, hex floats, a comma as decimal separator and trailing units are
    // refused.
    const Case cases[] = {
        {"1.5", true, 1.5}, {"-0.25", true, -0.25}, {"+3", true, 3.0},   {".5", true, 0.5},
        {"7.", true, 7.0},  {"1e2", true, 100.0},   {"2E-1", true, 0.2}, {" 3 ", true, 3.0},
        {"", false, 0},     {"x", false, 0},        {"1.5px", false, 0}, {"nan", false, 0},
        {"inf", false, 0},  {"1e999", false, 0},    {"0x1p3", false, 0}, {"1,5", false, 0},
    };
    for (const auto& c : cases) {
        double value = -99.;
        EXPECT_EQ(withValue(c.text).getDoubleAttribute("a", value), c.delivers) << c.text;
        // Compared exactly, so each accepted text must parse to the same double as the matching
        // literal, for example "2E-1" to 0.2.
        EXPECT_EQ(value, c.delivers ? c.value : -99.) << c.text;
    }
}

TEST(UIAttributes, BooleanGetterTakesExactlyTrueOrFalse)
{
    bool value = false;
    EXPECT_TRUE(withValue("true").getBooleanAttribute("a", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(withValue("false").getBooleanAttribute("a", value));
    EXPECT_FALSE(value);
    // Only the lower-case words pass. Upper case, digits, synonyms, leading whitespace and empty
    // text fail and leave the earlier true in place.
    for (const char* text : {"TRUE", "1", "yes", " true", ""}) {
        bool untouched = true;
        EXPECT_FALSE(withValue(text).getBooleanAttribute("a", untouched)) << text;
        EXPECT_TRUE(untouched) << text;
    }
}

TEST(UIAttributes, PointAndRectGettersNeedExactlyTheirNumbers)
{
    CPoint point(-1, -1);
    // A point needs exactly two comma-separated numbers; spaces around them are allowed and a
    // fraction such as 20.5 is kept.
    EXPECT_TRUE(withValue("10, 20.5").getPointAttribute("a", point));
    EXPECT_EQ(point, CPoint(10, 20.5));
    for (const char* text : {"10", "10, 20, 30", "10,", "a, b", "10; 20", ""}) {
        CPoint untouched(-1, -1);
        EXPECT_FALSE(withValue(text).getPointAttribute("a", untouched)) << text;
        EXPECT_EQ(untouched, CPoint(-1, -1)) << text;
    }

    CRect rect;
    // Whitespace may sit on either side of each comma.
    EXPECT_TRUE(withValue("1,2, 3 ,4").getRectAttribute("a", rect));
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
    // Too few numbers, too many, a non-number, or an empty leading field all fail.
    for (const char* text : {"1, 2, 3", "1, 2, 3, 4, 5", "1, 2, x, 4", ",1,2,3"}) {
        CRect untouched(9, 9, 9, 9);
        EXPECT_FALSE(withValue(text).getRectAttribute("a", untouched)) << text;
        EXPECT_EQ(untouched, CRect(9, 9, 9, 9)) << text;
    }
}

TEST(UIAttributes, SettersWriteWhatTheGettersReadBack)
{
    UIAttributes attributes;
    attributes.setIntegerAttribute("i", -12);
    attributes.setDoubleAttribute("d", 0.1);
    attributes.setBooleanAttribute("b", true);
    attributes.setPointAttribute("p", CPoint(1.25, -3));
    attributes.setRectAttribute("r", CRect(0, 0.5, 60, 90));
    // Setters write numbers without trailing zeros and join the parts of points and rects with ",
    // ", so -12 becomes "-12" and 0.1 becomes "0.1".
    EXPECT_EQ(*attributes.getAttributeValue("i"), "-12");
    EXPECT_EQ(*attributes.getAttributeValue("d"), "0.1");
    EXPECT_EQ(*attributes.getAttributeValue("b"), "true");
    EXPECT_EQ(*attributes.getAttributeValue("p"), "1.25, -3");
    EXPECT_EQ(*attributes.getAttributeValue("r"), "0, 0.5, 60, 90");

    int32_t i = 0;
    double d = 0;
    CPoint p;
    CRect r;
    EXPECT_TRUE(attributes.getIntegerAttribute("i", i));
    EXPECT_TRUE(attributes.getDoubleAttribute("d", d));
    EXPECT_TRUE(attributes.getPointAttribute("p", p));
    EXPECT_TRUE(attributes.getRectAttribute("r", r));
    EXPECT_EQ(i, -12);
    // Exact equality holds because the written "0.1" parses back to the same double that was
    // stored.
    EXPECT_EQ(d, 0.1);
    EXPECT_EQ(p, CPoint(1.25, -3));
    EXPECT_EQ(r, CRect(0, 0.5, 60, 90));
}

} // namespace
} // namespace Zemlo::Testing
