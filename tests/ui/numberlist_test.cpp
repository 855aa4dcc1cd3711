/*
 * Tests parseNumber and parseNumberList. parseNumber reads an ASCII decimal from the start of a C
 * string into a double and returns where reading stopped. If it reads nothing, it returns the
 * start and leaves the double unwritten. parseNumberList yields one number per comma-separated
 * field. The rows give the text, how many characters were consumed and the expected value.
 */
#include "ui/numberlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Zemlo::Testing {
namespace {

// This sentinel shows whether parseNumber wrote the value at all.
constexpr double kUntouched = -777.0;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct NumberRow
{
    std::string text;
    size_t consumed; // 0: no number
    double value;
};

TEST(ParseNumber, ReadsAsciiDecimalNumbersAndNothingElse)
{
    const std::string nines(400, '9');
    // An exponent counts only if digits follow its sign. Leading whitespace, hex, inf, nan and
    // non-ASCII digits are not read. Overflow gives ±infinity and underflow zero, even for
    // exponents far beyond int range.
    const NumberRow rows[] = {
        {"42", 2, 42},
        {"-3", 2, -3},
        {"+.5", 3, 0.5},
        {"7.", 2, 7},
        {"7.25x", 4, 7.25},
        {"12abc", 2, 12},
        {"1e", 1, 1},
        {"1e+", 1, 1},
        {"1ex", 1, 1},
        {"1E+1", 4, 10},
        {"2e-1", 4, 0.2},
        {"1.5e3x", 5, 1500},
        {"1,5", 1, 1},
        {"0x10", 1, 0},
        {".", 0, kUntouched},
        {"+", 0, kUntouched},
        {"-", 0, kUntouched},
        {"-a", 0, kUntouched},
        {"--1", 0, kUntouched},
        {"+-1", 0, kUntouched},
        {"-.x", 0, kUntouched},
        {" 1", 0, kUntouched},
        {"", 0, kUntouched},
        {"e5", 0, kUntouched},
        {"inf", 0, kUntouched},
        {"nan", 0, kUntouched},
        {"\xD9\xA3", 0, kUntouched}, // ARABIC-INDIC DIGIT THREE
        {"4\xEF\xBC\x95", 1, 4},     // FULLWIDTH DIGIT FIVE ends the number
        {"1e400", 5, kInfinity},
        {"-1e400", 6, -kInfinity},
        {"1e-400", 6, 0},
        // Absurd exponents end quickly once the value is infinite or zero.
        {"1e99999999999999999999999999", 28, kInfinity},
        {"1e-99999999999999999999999999", 29, 0},
        {"0e99999999999999999999999999", 28, 0},
        {nines, 400, kInfinity},
        {nines + "e-400", 405, kInfinity},
    };
    for (const auto& row : rows) {
        double value = kUntouched;
        const char* end = parseNumber(row.text.c_str(), value);
        EXPECT_EQ(static_cast<size_t>(end - row.text.c_str()), row.consumed) << "\"" << row.text << "\"";
        EXPECT_DOUBLE_EQ(value, row.value) << "\"" << row.text << "\"";
    }
}

// Exact equality pins the arithmetic. Each fractional digit and each exponent step is a separate
// multiplication by 0.1 or 10, so results may differ from a correctly rounded conversion.
TEST(ParseNumber, ScalesByOneMultiplicationPerUnitOfTheExponent)
{
    double value = 0;
    parseNumber("3e-2", value);
    EXPECT_EQ(value, 3.0 * 0.1 * 0.1);
    parseNumber("0.7e2", value);
    EXPECT_EQ(value, 7.0 * 0.1 * 10.0 * 10.0);
    parseNumber("1.23", value);
    EXPECT_EQ(value, 1.0 + 2.0 * 0.1 + 3.0 * (0.1 * 0.1));
}

// -0.0 compares equal to 0.0, so only signbit shows that the sign was kept.
TEST(ParseNumber, KeepsTheSignOfZero)
{
    double value = 0;
    parseNumber("-0", value);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
}

TEST(ParseNumberList, GivesOneNumberPerCommaSeparatedField)
{
    struct Row
    {
        std::string text;
        std::vector<double> numbers;
    };
    // An empty text gives no fields. A trailing comma adds none, but a comma then a space adds a
    // 0. Spaces before a number are skipped, but tabs and newlines make the field 0. Anything
    // after a field's number, a NUL included, is ignored up to the next comma.
    const Row rows[] = {
        {"", {}},
        {",", {0}},
        {",,", {0, 0}},
        {" ", {0}},
        {"1,,2", {1, 0, 2}},
        {"1, 2,  3", {1, 2, 3}},
        {"1 ,2", {1, 2}},
        {"1,2,", {1, 2}},
        {"1,2, ", {1, 2, 0}},
        {"-1,+2,.5", {-1, 2, 0.5}},
        {"1;2,3", {1, 3}},
        {"\t1,\n2", {0, 0}},
        {std::string("1\0,2", 4), {1, 2}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(parseNumberList(row.text), row.numbers) << "\"" << row.text << "\"";
}

} // namespace
} // namespace Zemlo::Testing
