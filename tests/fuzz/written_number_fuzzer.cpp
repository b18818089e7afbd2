// SPDX-License-Identifier: MIT
// Written numbers on arbitrary bytes. The reader accepts exactly the texts of a
// plain reference grammar and gives their sign and digits; everything else is
// refused with a one-line message. An accepted number within the limits gets
// words that read back to its digits; beyond the limits it gets none.
#include "fuzz_support.h"
#include "numbers/words.h"
#include "numbers/written_number.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace dervolis;

namespace {

// Every blank is a whole UTF-8 sequence, so a cut takes all bytes of a no-break or thin space at
// once. The tab counts as a blank around the number but is missing from kGroupSeparators, so
// "1\t000" is refused.
constexpr std::string_view kBlanks[] = {" ", "\t", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};
constexpr std::string_view kGroupSeparators[] = {" ", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};
constexpr std::string_view kSigns[] = {"+", "-", "\xE2\x88\x92"};

// True for empty text as well, because all_of holds over an empty range. The fraction of "5,"
// relies on that; where an empty text must fail, the caller tests for it separately.
bool digitsOnly(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Removes one of `pieces` from the front (or, with `back`, the back) of `s`; false when
/// none is there.
bool take(std::string_view& s, std::span<const std::string_view> pieces, bool back = false)
{
    for (const std::string_view p : pieces) {
        if (back ? s.ends_with(p) : s.starts_with(p)) {
            back ? s.remove_suffix(p.size()) : s.remove_prefix(p.size());
            return true;
        }
    }
    return false;
}

// Empty parts are kept: "1  000" cut at single spaces gives "1", "" and "000", and the empty group
// then fails the size test in integerDigits. The separator must not be empty, or find would return
// 0 forever. The parts are views into the caller's text.
std::vector<std::string_view> split(std::string_view s, std::string_view separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = s.find(separator);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + separator.size());
    }
}

/// The integer digits of an integer part: plain digits, or groups of three after a first
/// group of one to three, all separated by one kind of separator.
std::optional<std::string> integerDigits(std::string_view text)
{
    if (digitsOnly(text)) return std::string(text);
    for (const std::string_view separator : kGroupSeparators) {
        const std::vector<std::string_view> groups = split(text, separator);
        if (groups.size() < 2) continue;
        // Mixed separators fail here by themselves: in "1 000" followed by a no-break space and
        // "000", the cut at the plain space leaves a second group of eight bytes, not three, and
        // the cut at the no-break space leaves a first group that is too long.
        bool ok = !groups[0].empty() && groups[0].size() <= 3 && digitsOnly(groups[0]);
        std::string digits(groups[0]);
        for (std::size_t i = 1; ok && i < groups.size(); ++i) {
            ok = groups[i].size() == 3 && digitsOnly(groups[i]);
            digits += groups[i];
        }
        if (ok) return digits;
    }
    return std::nullopt;
}

/// The reference grammar, written as a sequence of cuts rather than a walk.
std::optional<numbers::WrittenNumber> reference(std::string_view text)
{
    // One carriage return goes, and before the blanks: "5 \r" is accepted, while "5\r " keeps its
    // \r and is refused.
    if (text.ends_with('\r')) text.remove_suffix(1);
    while (take(text, kBlanks)) {
    }
    while (take(text, kBlanks, true)) {
    }
    numbers::WrittenNumber number;
    std::string_view sign = text;
    // `sign` is a copy of the view made before the cut, so it still begins with the sign that take
    // removes from `text`. Blanks are not cut again after it, so "- 5" is refused.
    if (take(text, kSigns)) number.negative = !sign.starts_with('+');
    // The cut is at the first comma or point; a second one, as in "1,2.3", stays in the fraction
    // and fails digitsOnly.
    const std::size_t separator = text.find_first_of(",.");
    const std::string_view integer = text.substr(0, separator);
    if (separator != std::string_view::npos) {
        number.fraction = text.substr(separator + 1);
        if (!digitsOnly(number.fraction)) return std::nullopt;
    }
    if (!integer.empty()) {
        const auto digits = integerDigits(integer);
        if (!digits) return std::nullopt;
        number.integer = *digits;
    }
    // Refuses texts with no digit at all, such as "", "-" and ",", while "5," and ",5" pass.
    if (number.integer.empty() && number.fraction.empty()) return std::nullopt;
    return number;
}

// Builds the text that readDecimalWords has to give back. The limits are measured after the zeros
// at the end of the fraction are dropped, so those never push a number past them; a fraction of
// zeros alone loses its comma too, and a bare "0" takes no minus.
std::string significant(const numbers::WrittenNumber& n, bool& withinLimits)
{
    const std::string_view written = n.integer.empty() ? std::string_view("0") : n.integer;
    const std::string_view integer = fuzz::significantDigits(written, convert::Mode::Integer);
    std::string_view fraction = n.fraction;
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    withinLimits = integer.size() <= convert::kMaxIntegerDigits &&
                   fraction.size() <= convert::kMaxFractionDigits;
    std::string digits(integer);
    if (!fraction.empty()) digits += "," + std::string(fraction);
    if (n.negative && digits != "0") digits.insert(0, "-");
    return digits;
}

void requireMessage(const std::string& message, std::string_view text)
{
    // The cast matters where char is signed: the bytes of Lithuanian letters would otherwise be
    // negative and count as control characters.
    const bool readable = !message.empty() && fuzz::isValidUtf8(message) && message.size() < 1000 &&
                          std::none_of(message.begin(), message.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    fuzz::require(readable, "a message is one readable, bounded line", convert::Mode::Integer, text,
                  message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto expected = reference(text);
    const auto mode = convert::Mode::Integer;
    numbers::WrittenNumber number;
    try {
        number = numbers::readWrittenNumber(text);
    } catch (const numbers::NumberError& e) {
        requireMessage(e.what(), text);
        fuzz::require(!expected, "a written number is never refused", mode, text, e.what());
        return 0;
    }
    // Has to come before the comparison below, which dereferences `expected`.
    fuzz::require(expected.has_value(), "only written numbers are accepted", mode, text,
                  number.integer + "," + number.fraction);
    fuzz::require(number == *expected, "the sign and digits are those written", mode, text,
                  number.integer + "," + number.fraction);

    bool withinLimits = false;
    const std::string digits = significant(number, withinLimits);
    std::string words;
    try {
        // The words are made from the raw text, blanks and separators included, not from the
        // digits already read.
        words = numbers::decimalWords(text);
    } catch (const numbers::NumberError& e) {
        requireMessage(e.what(), text);
        fuzz::require(!withinLimits, "a number within the limits gets words", mode, text, e.what());
        return 0;
    }
    fuzz::require(withinLimits, "a number beyond the limits gets no words", mode, text, words);
    // The test for emptiness stands before front() and back(), which are undefined on an empty
    // string.
    const bool tidy = fuzz::isValidUtf8(words) && !words.empty() && words.front() != ' ' &&
                      words.back() != ' ' && words.find("  ") == std::string::npos;
    fuzz::require(tidy, "words are one line separated by single spaces", mode, text, words);
    std::string back;
    try {
        back = numbers::readDecimalWords(words);
    } catch (const numbers::NumberError& e) {
        fuzz::require(false, "the words read back", mode, text, e.what());
    }
    fuzz::require(back == digits, "the words read back to the digits written", mode, text,
                  words + " -> " + back);
    return 0;
}
