#include "ui/numberlist.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zemlo {

namespace {

// Only the ASCII digits count: the reader must not depend on the locale or on the signedness
// of char.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
int digitValue(char c)
{
    return c - '0';
}
bool isSign(char c)
{
    return c == '+' || c == '-';
}

bool numberBeginsAt(const char* p)
{
    return isDigit(p[0]) || (p[0] == '.' && isDigit(p[1]));
}

bool exponentBeginsAt(const char* p)
{
    if (p[0] != 'e' && p[0] != 'E')
        return false;
    return isDigit(p[1]) || (isSign(p[1]) && isDigit(p[2]));
}

// Any exponent of this size or more already drives every finite non-zero value to infinity or
// zero, so saturating an absurdly long digit string here cannot change the result.
constexpr int64_t kExponentCeiling = INT32_MAX;

const char* readExponent(const char* p, int64_t& exponent, bool& negative)
{
    negative = *p == '-';
    if (isSign(*p))
        ++p;
    exponent = 0;
    for (; isDigit(*p); ++p)
        exponent = std::min(exponent * 10 + digitValue(*p), kExponentCeiling);
    return p;
}

// One multiplication by ten (or a tenth) per unit of the exponent, as the number's text is
// defined. The loop stops early once the value is infinite or zero: further factors would not
// change it, and a huge exponent then costs a few hundred steps at most.
double scaleByPowerOfTen(double v, int64_t exponent, bool negative)
{
    const double factor = negative ? 0.1 : 10.0;
    for (int64_t i = 0; i < exponent && v != 0.0 && std::isfinite(v); ++i)
        v *= factor;
    return v;
}

} // namespace

const char* parseNumber(const char* start, double& value)
{
    const char* p = start;
    const bool negative = *p == '-';
    if (isSign(*p))
        ++p;
    if (!numberBeginsAt(p))
        return start;

    double v = 0.0;
    for (; isDigit(*p); ++p)
        v = v * 10.0 + digitValue(*p);

    if (*p == '.') {
        ++p;
        double scale = 0.1;
        for (; isDigit(*p); ++p) {
            v += digitValue(*p) * scale;
            scale *= 0.1;
        }
    }

    if (exponentBeginsAt(p)) {
        int64_t exponent = 0;
        bool negativeExponent = false;
        p = readExponent(p + 1, exponent, negativeExponent);
        v = scaleByPowerOfTen(v, exponent, negativeExponent);
    }

    value = negative ? -v : v;
    return p;
}

std::vector<double> parseNumberList(const std::string& text)
{
    std::vector<double> numbers;
    size_t position = 0;
    while (position < text.size()) {
        size_t fieldEnd = text.find(',', position);
        if (fieldEnd == std::string::npos)
            fieldEnd = text.size();
        // Numbers never contain a comma, so reading from the field's start cannot run past it.
        size_t numberStart = text.find_first_not_of(' ', position);
        if (numberStart == std::string::npos || numberStart > fieldEnd)
            numberStart = fieldEnd;
        double number = 0.0;
        parseNumber(text.c_str() + numberStart, number);
        numbers.push_back(number);
        position = fieldEnd + 1;
    }
    return numbers;
}

} // namespace Zemlo
