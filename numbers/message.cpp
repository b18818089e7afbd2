// SPDX-License-Identifier: MIT
#include "numbers/message.h"

#include "numbers/catalogue.h"

#include <utility>

namespace dervolis::numbers::detail {

// Names the character at fault in a text and counts its column, so that a refusal can point at it.
// The name is first taken as data, which requireDigits stores in the error it throws, and is put
// into English only when asked for. A negative code point marks malformed bytes, which are escaped
// one by one.
NamedCharacter namedCharacter(std::string_view text, const Character& character, std::size_t at)
{
    if (character.codePoint < 0) {
        std::string bytes;
        for (std::size_t i = 0; i < character.size; ++i)
            bytes += text::escapedByte(static_cast<unsigned char>(text[at + i]));
        return {NamedCharacter::Form::Bytes, bytes};
    }
    if (text::isInvisible(character.codePoint))
        return {NamedCharacter::Form::CodePoint, text::codePointName(character.codePoint)};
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
        // One escaped byte such as \xC5 is four characters long, so a longer name holds several
        // bytes.
        return (named.name.size() <= 4 ? "the byte " : "the bytes ") + named.name;
    case NamedCharacter::Form::CodePoint:
        return named.name;
    case NamedCharacter::Form::Itself:
        break;
    }
    return "'" + named.name + "'";
}

// Steps by whole characters: in "ąb" the b is at byte 2 but in column 2, since ą takes two bytes.
std::size_t columnAt(std::string_view text, std::size_t at)
{
    std::size_t column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++column)
        i += characterAt(text, i).size;
    return column;
}

void requireDigits(std::string_view text)
{
    if (text.empty()) throw CodedError(messageAbout(Message::Code::NoDigits, text));
    std::size_t column = 1;
    // Only one-byte digits are stepped over, so the column stays right up to the first fault,
    // which ends the loop by throwing.
    for (std::size_t at = 0; at < text.size(); ++column) {
        if (text[at] >= '0' && text[at] <= '9') {
            ++at;
            continue;
        }
        const Character c = characterAt(text, at);
        Message message =
            messageAbout(c.codePoint < 0 ? Message::Code::NotUtf8 : Message::Code::NotADigit, text);
        message.character = namedCharacter(text, c, at);
        message.column = column;
        throw CodedError(std::move(message));
    }
}

} // namespace dervolis::numbers::detail
