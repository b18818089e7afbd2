// SPDX-License-Identifier: MIT
// How the messages of the written-number layer name the user's characters: a
// character as itself, an invisible one by its code point, malformed bytes as
// \xNN; the text around them is quoted as text/text.h shows it.
#pragma once

#include "numbers/written_number.h"
#include "text/text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dervolis::numbers::detail {

// How text is shown and stepped through is the text layer's; the names below are
// those the messages of this layer are written with.
using text::Character;
using text::characterAt;
using text::quote;
using text::ShownText;
using text::showText;

/// How a message names one character: 'a', U+00A0 for an invisible one, or its bytes
/// (the byte \xC5) when they are not valid UTF-8.
std::string nameCharacter(std::string_view text, const Character& character, std::size_t at);
/// The same for a name already taken as data.
std::string nameCharacter(const NamedCharacter& named);

/// The same name as data: the character itself, its U+XXXX, or its bytes as \xNN.
NamedCharacter namedCharacter(std::string_view text, const Character& character, std::size_t at);

/// The column, counted in characters from 1, of the byte at `at` of `text`.
std::size_t columnAt(std::string_view text, std::size_t at);

/// Refuses text that must be a non-empty string of ASCII digits and is not, with a
/// catalogued message: `"12a": 'a' at column 3 is not a digit`, or `"": no digits`.
void requireDigits(std::string_view text);

} // namespace dervolis::numbers::detail
