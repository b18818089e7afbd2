// SPDX-License-Identifier: MIT
// Helpers on UTF-8 text shared by every layer: one idea of a blank, one word
// splitter, character stepping on the UTF-8 of text/unicode.h, the byte-order mark, and
// one way of showing the user's text in a message.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dervolis::text {

// ---- Blanks and words --------------------------------------------------------

/// Whether a byte is a blank: a space or a control byte (any byte up to U+0020).
constexpr bool isBlankByte(char c) noexcept
{
    return static_cast<unsigned char>(c) <= 0x20;
}

/// Whether `text` is empty or holds blanks only.
bool isBlank(std::string_view text) noexcept;

/// Whether `text` holds ASCII digits only (true when it is empty).
bool allDigits(std::string_view text) noexcept;

/// A word of a text: the bytes [begin, end).
struct WordSpan {
    std::size_t begin;
    std::size_t end;
};

/// What ends a word: a space alone, as the word conversion reads words (a tab or a line
/// break inside a word is part of it), or any blank.
enum class WordEnd { Space, Blank };

/// Calls `f(WordSpan)` for each word of `text`, left to right. Blanks before the first
/// word and at the end of each word are not part of it.
template <typename F> void forEachWord(std::string_view text, WordEnd wordEnd, F&& f)
{
    std::size_t at = 0;
    while (at < text.size() && isBlankByte(text[at]))
        ++at;
    while (at < text.size()) {
        std::size_t end = at;
        if (wordEnd == WordEnd::Space) {
            end = std::min(text.find(' ', at), text.size());
        } else {
            while (end < text.size() && !isBlankByte(text[end]))
                ++end;
        }
        std::size_t last = end;
        while (last > at && isBlankByte(text[last - 1]))
            --last;
        if (last > at) f(WordSpan{at, last});
        at = end + 1;
    }
}

/// The bytes of a word of `text`.
constexpr std::string_view wordText(std::string_view text, WordSpan word)
{
    return text.substr(word.begin, word.end - word.begin);
}

// ---- Characters ----------------------------------------------------------------

/// One character of UTF-8 text: its code point, or -1 when the bytes there are
/// not valid UTF-8 (then `size` covers the malformed bytes), and its size in bytes.
struct Character {
    std::int32_t codePoint = -1;
    std::size_t size = 0;
};

/// The character that starts at byte `at` of `text` (at < text.size()), read as ICU's U8_NEXT does.
Character characterAt(std::string_view text, std::size_t at);

/// Drops a UTF-8 byte-order mark from the start of `text` (the first line of a stream).
std::string_view dropByteOrderMark(std::string_view text) noexcept;

// ---- The user's text in messages -----------------------------------------------

/// Whether a character would not be seen as itself in a message: controls, spaces,
/// format characters, combining marks, unassigned code points; -1 (malformed bytes) too.
bool isInvisible(std::int32_t codePoint);

/// A byte as a message writes it: \xNN.
std::string escapedByte(unsigned char byte);

/// A code point as a message names it: U+00A0.
std::string codePointName(std::int32_t codePoint);

/// The text as a message shows it, without quotes: invisible characters other than the
/// space as \uXXXX, malformed bytes as \xNN, '"' and '\\' escaped; at most 60 characters.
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

} // namespace dervolis::text
