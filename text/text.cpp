// SPDX-License-Identifier: MIT
#include "text/text.h"

#include "text/unicode.h"

#include <algorithm>
#include <cstdio>

namespace dervolis::text {
namespace {

// Characters of the user's text shown in a message; longer texts are cut.
constexpr std::size_t kQuotedCharacters = 60;

// The width is a minimum: with 4, 0xA0 becomes 00A0, while 0x1F600 keeps its five digits. The
// longest result is a two-character prefix and eight digits, which fits the buffer with its end
// mark.
std::string formatCodePoint(std::int32_t c, const char* prefix, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%0*X", prefix, width, static_cast<unsigned>(c));
    return buffer;
}

} // namespace

// Only bytes up to 0x20 count, so a no-break space, whose UTF-8 bytes are both above that, is not
// blank.
bool isBlank(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), isBlankByte);
}

bool allDigits(std::string_view text) noexcept
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Character characterAt(std::string_view text, std::size_t at)
{
    const unicode::Decoded decoded = unicode::decode(text.data() + at, text.size() - at);
    return {decoded.codePoint, decoded.size};
}

// Drops one mark at most and copies nothing; the result points into the caller's text and must not
// outlive it.
std::string_view dropByteOrderMark(std::string_view text) noexcept
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

bool isInvisible(std::int32_t c)
{
    if (c < 0) return true;
    // A shortcut for printable ASCII. The space is left out of it on purpose and goes on to the
    // Unicode check; showText() makes its own exception for it.
    if (c > 0x20 && c < 0x7F) return false;
    return unicode::isInvisible(c);
}

std::string escapedByte(unsigned char byte)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
    return buffer;
}

std::string codePointName(std::int32_t codePoint)
{
    return formatCodePoint(codePoint, "U+", 4);
}

ShownText showText(std::string_view text)
{
    ShownText shown;
    std::string& out = shown.text;
    std::size_t at = 0;
    std::size_t characters = 0;
    for (; at < text.size() && characters < kQuotedCharacters; ++characters) {
        const Character c = characterAt(text, at);
        if (c.codePoint < 0) {
            for (std::size_t i = 0; i < c.size; ++i)
                out += escapedByte(static_cast<unsigned char>(text[at + i]));
        } else if (c.codePoint == '"' || c.codePoint == '\\') {
            // Escaping the backslash keeps a \x41 that the user typed apart from an escape written
            // here.
            out += '\\';
            out += static_cast<char>(c.codePoint);
        } else if (c.codePoint != ' ' && isInvisible(c.codePoint)) {
            out += c.codePoint > 0xFFFF ? formatCodePoint(c.codePoint, "\\U", 8)
                                        : formatCodePoint(c.codePoint, "\\u", 4);
        } else {
            out.append(text.substr(at, c.size));
        }
        at += c.size;
    }
    // Reached only when the limit ended the loop. Counting goes on to the end, so 1000 characters
    // give a length of 1000, while a text of exactly 60 is complete and keeps 0.
    if (at < text.size()) {
        for (; at < text.size(); ++characters)
            at += characterAt(text, at).size;
        shown.length = characters;
    }
    return shown;
}

std::string quote(const ShownText& shown)
{
    // A length of 0 means that nothing was cut, so neither dots nor a count are added.
    if (shown.length == 0) return '"' + shown.text + '"';
    return '"' + shown.text + "...\" (" + std::to_string(shown.length) + " characters)";
}

std::string quote(std::string_view text)
{
    return quote(showText(text));
}

} // namespace dervolis::text
