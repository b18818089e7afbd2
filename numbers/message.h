// SPDX-License-Identifier: MIT
// How the messages of the written-number layer show the user's text: quoted on
// one line, bounded in length, with invisible characters and malformed bytes
// written so that they can be seen.
#pragma once

#include "numbers/written_number.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dervolis::numbers::detail {

/// One character of UTF-8 text: its code point, or -1 when the bytes there are
/// not valid UTF-8 (then `size` covers the malformed bytes), and its size in bytes.
struct Character {
    std::int32_t codePoint = -1;
    std::size_t size = 0;
};

/// The character that starts at byte `at` of `text` (at < text.size()).
Character characterAt(std::string_view text, std::size_t at);

/// Whether a character would not be seen as itself in a message: controls, spaces,
/// format characters, combining marks, unassigned code points.
bool isInvisible(std::int32_t codePoint);

/// The text as a message shows it, without quotes: invisible characters as \uXXXX,
/// malformed bytes as \xNN, '"' and '\\' escaped; at most 60 characters.
struct ShownText {
    std::string text;
    std::size_t length = 0; ///< the whole text's characters when `text` is only its start, else 0
};

/// The text as a message shows it (see ShownText).
ShownText showText(std::string_view text);

/// The text in double quotes for a message: invisible characters as \uXXXX, malformed bytes
/// as \xNN; at most 60 characters, then ... and the length, e.g. "1234..." (1000 characters).
std::string quote(std::string_view text);
/// The same for text already shown.
std::string quote(const ShownText& shown);

/// How a message names one character: 'a', U+00A0 for an invisible one, or its bytes
/// (the byte \xC5) when they are not valid UTF-8.
std::string nameCharacter(std::string_view text, const Character& character, std::size_t at);
/// The same for a name already taken as data.
std::string nameCharacter(const NamedCharacter& named);

/// The same name as data: the character itself, its U+XXXX, or its bytes as \xNN.
NamedCharacter namedCharacter(std::string_view text, const Character& character, std::size_t at);

/// The message for a character where a digit belongs: "'a' at column 3 is not a digit", or
/// that its bytes are not UTF-8. `column` counts characters from 1.
std::string notADigit(std::string_view text, std::size_t at, std::size_t column);

/// The message for text that must be a non-empty string of ASCII digits and is not:
/// `"12a": 'a' at column 3 is not a digit`, or `"": no digits`. Empty when it is one.
std::string checkDigits(std::string_view text);

} // namespace dervolis::numbers::detail
