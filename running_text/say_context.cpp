// SPDX-License-Identifier: MIT
// The line around a token: its neighbouring words, blanks and punctuation, and
// whether it begins a sentence or stands alone.
#include "running_text/say_parts.h"
#include "text/text.h"
#include "text/unicode.h"

namespace dervolis::running_text::detail {
namespace {

bool isAsciiDigit(std::int32_t c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(std::int32_t c)
{
    return isWordCharacter(c) && !isAsciiDigit(c);
}

// Quotes and brackets that open or close a sentence's text.
bool isOpening(std::int32_t c)
{
    // U+201C and the straight quotes stand in both lists, since “ closes a Lithuanian „…“ but
    // opens an English quotation. Dashes count as openings, so a line of dialogue such as "– 5
    // vyrai" is looked at past its dash.
    return c == '"' || c == '\'' || c == '(' || c == '[' || c == 0x201E /* „ */ ||
           c == 0x201C /* “ */ || c == 0x00AB /* « */ || c == 0x2018 /* ‘ */ ||
           c == 0x2013 /* – */ || c == 0x2014 /* — */ || c == '-';
}

bool isClosing(std::int32_t c)
{
    return c == '"' || c == '\'' || c == ')' || c == ']' || c == 0x201C /* “ */ ||
           c == 0x201D /* ” */ || c == 0x00BB /* » */ || c == 0x2019 /* ’ */;
}

bool endsSentence(std::int32_t c)
{
    return c == '.' || c == '!' || c == '?' || c == 0x2026 /* … */;
}

// Reads `text[at]`, so `at` must lie inside the text.
bool isBlankCharacter(std::string_view text, std::size_t at)
{
    return blankAt(text, at) != 0 || text[at] == '\t';
}

// A character is a capital when lowercasing changes it, so digits and letters without case are
// not. The sign test keeps the -1 of undecodable bytes away from toLower.
bool isUpper(std::int32_t c)
{
    return c >= 0 && isLetter(c) && text::unicode::toLower(c) != c;
}

// The last character before `at` that is no blank, and where it starts (npos for none).
std::size_t lastNonBlank(std::string_view text, std::size_t at)
{
    // `at` is exclusive: the search starts with the character ending just before it, and steps by
    // whole characters so that a multi-byte blank is skipped in one go.
    while (at > 0) {
        const Before before = characterBefore(text, at);
        const std::size_t start = at - before.size;
        if (!isBlankCharacter(text, start)) return start;
        at = start;
    }
    return std::string_view::npos;
}

} // namespace

// Works by exclusion: whatever no range below rejects counts as part of a word, as ą (U+0105)
// does. The -1 given for broken UTF-8 fails the first test.
bool isWordCharacterBeyondAscii(std::int32_t c)
{
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false; // Latin-1 signs, × and ÷
    if (c >= 0x2000 && c <= 0x2BFF) return false;         // punctuation, signs, arrows
    if (c >= 0x3000 && c <= 0x303F) return false;
    if (c >= 0xFE10 && c <= 0xFE6F) return false;
    // Ends at U+FF20 because the fullwidth letters begin at U+FF21; the fullwidth digits before
    // them are rejected.
    if (c >= 0xFF00 && c <= 0xFF20) return false;
    if (c >= 0x1F000 && c <= 0x1FAFF) return false; // pictographs
    return true;
}

Before characterBeforeBeyondAscii(std::string_view text, std::size_t at)
{
    if (at == 0) return {};
    if (static_cast<unsigned char>(text[at - 1]) < 0x80) return {text[at - 1], 1};
    std::size_t start = at - 1;
    // Backs over continuation bytes to a possible lead byte, at most four bytes from `at`, the
    // longest UTF-8 sequence.
    while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    const text::Character c = text::characterAt(text, start);
    // The character decoded forward must end exactly at `at`. For "š" (C5 A1) with `at` 2, start
    // becomes 0 and 0 + 2 matches. Otherwise the bytes are malformed, and a size of 1 lets callers
    // walking backwards still move on.
    if (start + c.size != at) return {-1, 1};
    return {c.codePoint, c.size};
}

// Gives the blank's length in bytes, 0 for none. `at` may equal the text's size but not exceed it,
// or substr throws.
std::size_t blankBeyondAscii(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\xA0")) return 2; // U+00A0
    if (rest.starts_with("\xE2\x80\x89") || rest.starts_with("\xE2\x80\xAF"))
        return 3; // U+2009, U+202F
    return 0;
}

// At least one blank must part the word from `at`, so "5km" gives none. When blanks are followed
// by something other than a letter, the result has empty text but its begin and end mark that
// place.
Word wordAfter(std::string_view text, std::size_t at)
{
    const std::size_t blanks = blanksAt(text, at);
    if (blanks == 0) return {};
    const std::size_t begin = at + blanks;
    std::size_t end = begin;
    while (end < text.size()) {
        const auto b = static_cast<unsigned char>(text[end]);
        if (b < 0x80) {
            if (!((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))) break;
            ++end;
            continue;
        }
        const text::Character c = text::characterAt(text, end);
        if (!isLetter(c.codePoint)) break;
        end += c.size;
    }
    // A word glued to a digit ("m2") is no word.
    if (end < text.size() && text[end] >= '0' && text[end] <= '9') return {};
    return {begin, end, text.substr(begin, end - begin)};
}

Word wordBefore(std::string_view text, std::size_t at)
{
    // Bytes are looked at from the end: a blank's UTF-8 bytes, then an ASCII letter at a
    // time; characters beyond ASCII are decoded only where they stand.
    std::size_t end = at;
    for (;;) {
        const std::string_view head = text.substr(0, end);
        if (head.ends_with(' '))
            end -= 1;
        else if (head.ends_with("\xC2\xA0")) // U+00A0
            end -= 2;
        else if (head.ends_with("\xE2\x80\x89") || head.ends_with("\xE2\x80\xAF")) // U+2009, U+202F
            end -= 3;
        else
            break;
    }
    if (end == at) return {};
    std::size_t begin = end;
    while (begin > 0) {
        const auto b = static_cast<unsigned char>(text[begin - 1]);
        if (b < 0x80) {
            if (!((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))) break;
            --begin;
            continue;
        }
        const Before before = characterBefore(text, begin);
        if (!isLetter(before.codePoint)) break;
        begin -= before.size;
    }
    // The letters ended at a character that still belongs to a word, such as the digit in "2m 5",
    // so they are only the tail of a longer token.
    if (begin > 0 && isWordCharacter(characterBefore(text, begin).codePoint)) return {};
    return {begin, end, text.substr(begin, end - begin)};
}

// Walks left over blanks and openings to the first character that decides. If it meets the start
// of the text instead, the text's own ending decides: "5 namai." begins a sentence, the bare
// heading "5 namai" does not.
bool beginsSentence(std::string_view text, std::size_t begin)
{
    std::size_t at = begin;
    for (;;) {
        const std::size_t prior = lastNonBlank(text, at);
        if (prior == std::string_view::npos) break;
        const std::int32_t c = text::characterAt(text, prior).codePoint;
        if (isOpening(c)) {
            at = prior;
            continue;
        }
        if (!endsSentence(c)) return false;
        if (c == '.' && prior + 1 == at) return false; // 14.30: a stop glued to what follows
        if (c == '.') {
            // The letters right before the stop: an abbreviation's full stop ends nothing.
            std::size_t start = prior;
            while (start > 0) {
                const Before b = characterBefore(text, start);
                if (!isLetter(b.codePoint)) break;
                start -= b.size;
            }
            // "Nr. 5" is refused here, as is a single letter before the stop. With no letters
            // there, as in "2020. 5", start equals prior and the stop ends a sentence.
            if (start < prior && isAbbreviationBeforeNumber(text.substr(start, prior - start)))
                return false;
        }
        return true;
    }
    // First in the text: a sentence when the text ends one.
    std::size_t end = text.size();
    for (;;) {
        const std::size_t last = lastNonBlank(text, end);
        // Stops the search from running back into the text before the number.
        if (last == std::string_view::npos || last < begin) return false;
        const std::int32_t c = text::characterAt(text, last).codePoint;
        if (isClosing(c)) {
            end = last;
            continue;
        }
        return endsSentence(c);
    }
}

// A colon before the number settles it whatever follows, as in "Kaina: 5 eurai". Without one, a
// single word character on either side is enough to refuse: "(5)" stands alone, "5 namai" does
// not.
bool standsAlone(std::string_view text, std::size_t begin, std::size_t end)
{
    const std::size_t prior = lastNonBlank(text, begin);
    if (prior != std::string_view::npos && text[prior] == ':') return true;
    for (std::size_t at = 0; at < begin;) {
        const text::Character c = text::characterAt(text, at);
        if (isWordCharacter(c.codePoint)) return false;
        at += c.size;
    }
    for (std::size_t at = end; at < text.size();) {
        const text::Character c = text::characterAt(text, at);
        if (isWordCharacter(c.codePoint)) return false;
        at += c.size;
    }
    return true;
}

// `dot` is the index of the stop itself. The next character that is neither blank, line break nor
// closing mark must be a capital: "5 d. Jis" ends a sentence, "5 d. jis" and "5 d. 14 val." do
// not. Reaching the end of the text counts as an ending.
bool fullStopEndsSentence(std::string_view text, std::size_t dot)
{
    std::size_t at = dot + 1;
    for (;;) {
        at += blanksAt(text, at);
        if (at >= text.size()) return true;
        const text::Character c = text::characterAt(text, at);
        if (text[at] == '\t' || text[at] == '\r' || text[at] == '\n') {
            at += 1;
            continue;
        }
        if (isClosing(c.codePoint)) {
            at += c.size;
            continue;
        }
        return isUpper(c.codePoint);
    }
}

} // namespace dervolis::running_text::detail
