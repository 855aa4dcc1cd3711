/*
 * Converts text between the UTF-8 of the command line and the UTF-16 units of VST 3 strings, and
 * adds two small ASCII string helpers. toUtf8 is lenient and turns broken surrogates into U+FFFD.
 * toUtf16 is strict and stops on the first malformed sequence, leaving converted holding only what
 * came before it.
 */
#include "utf16text.h"

#include <cctype>

namespace Zemlo::Host {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Encodes one code point in 1 to 4 bytes; U+00E9 is at least 0x80 and below 0x800, so it becomes
// 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length of the UTF-8 sequence that begins with this byte, 0 for a byte that cannot begin one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 can only start overlong two-byte forms, and leads above 0xF4 would pass
    // U+10FFFF, so both count as invalid.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

std::string toUtf8(const Steinberg::char16* text, std::size_t maxUnits)
{
    std::string out;
    for (std::size_t i = 0; i < maxUnits && text[i] != 0; ++i) {
        char32_t c = static_cast<char16_t>(text[i]);
        // A pair counts only when its second unit lies inside maxUnits; for 0xD83D 0xDE00 the code
        // point is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (isHighSurrogate(c) && i + 1 < maxUnits && isLowSurrogate(static_cast<char16_t>(text[i + 1]))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[i + 1]) - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = kReplacement;
        }
        appendUtf8(out, c);
    }
    return out;
}

bool toUtf16(const std::string& text, std::u16string& converted)
{
    converted.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return false;
        // Keeps only the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or
        // 4 bytes.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Two-byte overlongs are already excluded by sequenceLength; encoded surrogates and values
        // above U+10FFFF are rejected as not UTF-8.
        const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
        if (overlong || c > 0x10FFFF || isHighSurrogate(c) || isLowSurrogate(c))
            return false;
        if (c >= 0x10000) {
            converted += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            converted += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            converted += static_cast<char16_t>(c);
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    // For two blanks, ab and a tab, first is 2 and last is 3, so the result is ab; a text of only
    // blanks and tabs gives an empty string.
    return text.substr(first, last - first + 1);
}

} // namespace Zemlo::Host
