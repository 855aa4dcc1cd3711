/*
 * Copies printable ASCII as it is and takes each well-formed multi-byte UTF-8 character whole.
 * Every other byte, including the C1 controls, is escaped one byte at a time. The limit counts
 * shown characters, so an escaped byte or a whole UTF-8 character counts as one.
 */
#include "quotedtext.h"

#include "utf16text.h"

#include <cstdio>

namespace Zemlo::Host {

namespace {

std::string escaped(unsigned char byte)
{
    if (byte == '\n')
        return "\\n";
    if (byte == '\r')
        return "\\r";
    if (byte == '\t')
        return "\\t";
    char text[8];
    std::snprintf(text, sizeof(text), "\\x%02X", byte);
    return text;
}

// The length of the well-formed UTF-8 character at `at`, 0 when none begins there.
std::size_t utf8Length(const std::string& text, std::size_t at)
{
    // Tries lengths 2, 3 and then 4, taking the first slice that toUtf16 accepts. A slice that
    // would run past the end of the text is not tried.
    for (std::size_t length = 2; length <= 4 && at + length <= text.size(); ++length) {
        std::u16string converted;
        if (toUtf16(text.substr(at, length), converted))
            return length;
    }
    return 0;
}

// U+0080 to U+009F are control characters as well (the C1 set, which terminals obey).
bool isC1Control(const std::string& text, std::size_t at, std::size_t length)
{
    // The bytes C2 80 to C2 9F encode U+0080 to U+009F. Only the lead byte is escaped here, and
    // the next byte is then treated on its own.
    return length == 2 && static_cast<unsigned char>(text[at]) == 0xC2
        && static_cast<unsigned char>(text[at + 1]) < 0xA0;
}

} // namespace

std::string quoted(const std::string& text)
{
    std::string shown = "'";
    std::size_t characters = 0;
    std::size_t at = 0;
    for (; at < text.size() && characters < kMostQuotedCharacters; ++characters) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += text[at++];
            continue;
        }
        const std::size_t length = byte >= 0x80 ? utf8Length(text, at) : 0;
        if (length == 0 || isC1Control(text, at, length)) {
            shown += escaped(byte);
            ++at;
            continue;
        }
        shown += text.substr(at, length);
        at += length;
    }
    // at stays short of the end only when the limit stopped the loop. For example, 61 printable
    // characters show as the first 60 followed by '....
    return shown + (at < text.size() ? "'..." : "'");
}

} // namespace Zemlo::Host
