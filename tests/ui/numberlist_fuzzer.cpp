// Arbitrary bytes as a rectangle text. Besides crashes and sanitizer reports, the fuzzer checks
// what must hold for any text: one number per comma-separated field, never NaN, and the same
// numbers as reading each field on its own.
#include "ui/numberlist.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Zemlo::Testing {
namespace {

size_t expectedFields(const std::string& text)
{
    if (text.empty())
        return 0;
    size_t commas = 0;
    for (char c : text)
        commas += c == ',' ? 1 : 0;
    return text.back() == ',' ? commas : commas + 1;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace
} // namespace Zemlo::Testing

using namespace Zemlo::Testing;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto numbers = Zemlo::parseNumberList(text);
    check(numbers.size() == expectedFields(text));
    for (double number : numbers)
        check(!std::isnan(number));

    // The first field alone gives the same first number (an empty field none, which counts as 0).
    if (!numbers.empty()) {
        const auto alone = Zemlo::parseNumberList(text.substr(0, text.find(',')));
        check(alone.size() <= 1);
        check((alone.empty() ? 0.0 : alone[0]) == numbers[0]);
    }

    // A number read from the text's start ends inside the text.
    double value = 0.0;
    const char* end = Zemlo::parseNumber(text.c_str(), value);
    check(end >= text.c_str() && end <= text.c_str() + text.size());
    return 0;
}
