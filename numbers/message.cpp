// SPDX-License-Identifier: MIT
#include "numbers/message.h"

#include "lexicon/unicode.h"

#include <cstdio>

namespace dervolis::numbers::detail {
namespace {

// Characters of the user's text shown in a message; longer texts are cut.
constexpr std::size_t kQuotedCharacters = 60;

std::string hexByte(unsigned char b)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
    return buffer;
}

std::string codePointName(std::int32_t c, const char* prefix, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%0*X", prefix, width, static_cast<unsigned>(c));
    return buffer;
}

} // namespace

Character characterAt(std::string_view text, std::size_t at)
{
    const auto decoded = lexicon::unicode::decode(text.data() + at, text.size() - at);
    return {decoded.codePoint, decoded.size};
}

bool isInvisible(std::int32_t c)
{
    if (c < 0) return true;
    if (c > 0x20 && c < 0x7F) return false;
    return lexicon::unicode::isInvisible(c);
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
                out += hexByte(static_cast<unsigned char>(text[at + i]));
        } else if (c.codePoint == '"' || c.codePoint == '\\') {
            out += '\\';
            out += static_cast<char>(c.codePoint);
        } else if (c.codePoint != ' ' && isInvisible(c.codePoint)) {
            out += c.codePoint > 0xFFFF ? codePointName(c.codePoint, "\\U", 8)
                                        : codePointName(c.codePoint, "\\u", 4);
        } else {
            out.append(text.substr(at, c.size));
        }
        at += c.size;
    }
    if (at < text.size()) {
        for (; at < text.size(); ++characters)
            at += characterAt(text, at).size;
        shown.length = characters;
    }
    return shown;
}

std::string quote(const ShownText& shown)
{
    if (shown.length == 0) return '"' + shown.text + '"';
    return '"' + shown.text + "...\" (" + std::to_string(shown.length) + " characters)";
}

std::string quote(std::string_view text)
{
    return quote(showText(text));
}

NamedCharacter namedCharacter(std::string_view text, const Character& character, std::size_t at)
{
    if (character.codePoint < 0) {
        std::string bytes;
        for (std::size_t i = 0; i < character.size; ++i)
            bytes += hexByte(static_cast<unsigned char>(text[at + i]));
        return {NamedCharacter::Form::Bytes, bytes};
    }
    if (isInvisible(character.codePoint))
        return {NamedCharacter::Form::CodePoint, codePointName(character.codePoint, "U+", 4)};
    return {NamedCharacter::Form::Itself, std::string(text.substr(at, character.size))};
}

std::string nameCharacter(std::string_view text, const Character& character, std::size_t at)
{
    return nameCharacter(namedCharacter(text, character, at));
}

std::string nameCharacter(const NamedCharacter& named)
{
    switch (named.form) {
    case NamedCharacter::Form::Bytes: // \xNN for each byte
        return (named.name.size() <= 4 ? "the byte " : "the bytes ") + named.name;
    case NamedCharacter::Form::CodePoint:
        return named.name;
    case NamedCharacter::Form::Itself:
        break;
    }
    return "'" + named.name + "'";
}

std::string notADigit(std::string_view text, std::size_t at, std::size_t column)
{
    const Character c = characterAt(text, at);
    const std::string where = nameCharacter(text, c, at) + " at column " + std::to_string(column);
    if (c.codePoint < 0) return where + (c.size == 1 ? " is" : " are") + " not valid UTF-8";
    return where + " is not a digit";
}

std::string checkDigits(std::string_view text)
{
    if (text.empty()) return quote(text) + ": no digits";
    std::size_t column = 1;
    for (std::size_t at = 0; at < text.size(); ++column) {
        if (text[at] >= '0' && text[at] <= '9') {
            ++at;
            continue;
        }
        return quote(text) + ": " + notADigit(text, at, column);
    }
    return {};
}

} // namespace dervolis::numbers::detail
