// SPDX-License-Identifier: MIT
#include "numbers/words.h"

#include "convert/mode.h"
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "numbers/message.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dervolis::numbers {
namespace detail {
namespace {

using convert::kMaxFractionDigits;
using convert::kMaxIntegerDigits;
using convert::Mode;

// The word for "whole" after the integer part, by agreement: vienas sveikas,
// du sveiki, dešimt sveikų.
constexpr std::array<std::string_view, 3> kWhole = {"sveikas", "sveiki", "sveikų"};
constexpr std::string_view kMinus = "Minus";

std::string_view dropLeadingZeros(std::string_view digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string_view::npos
               ? digits.substr(0, std::min<std::size_t>(1, digits.size()))
               : digits.substr(first);
}

std::string_view dropTrailingZeros(std::string_view digits)
{
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? std::string_view() : digits.substr(0, last + 1);
}

/// Lowercases the first word, which alone carries a capital.
void lowercaseFirstWord(std::string& words)
{
    const std::size_t end = std::min(words.find(' '), words.size());
    words.replace(0, end, lexicon::lowercase(std::string_view(words).substr(0, end)));
}

/// Writes the last unit of a cardinal in the feminine: vienas → viena, du → dvi.
void makeFeminine(std::string& words, std::string_view digits)
{
    const std::size_t n = digits.size();
    const int unit = digits[n - 1] - '0';
    if (unit == 0 || (n >= 2 && digits[n - 2] == '1')) return; // dešimt, teens: no gender
    const bool only = words.find(' ') == std::string::npos;
    const lexicon::Tables& t = only ? lexicon::tables() : lexicon::lowered();
    const std::string& masculine = t.T2[static_cast<std::size_t>(unit)];
    words.replace(words.size() - masculine.size(), masculine.size(),
                  t.T4[static_cast<std::size_t>(unit)]);
}

std::string tooManyDigits(std::size_t digits, std::size_t most, const char* part)
{
    return std::string("the ") + part + " has " + std::to_string(digits) + " digits; at most " +
           std::to_string(most) + " can be put into words";
}

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- Reading words ---------------------------------------------------------

bool isBlankByte(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

/// A word of a word text as the word conversion takes it: separated by spaces,
/// without the control bytes at its right end; [begin, end) in the text.
struct WordSpan {
    std::size_t begin;
    std::size_t end;
};

std::vector<WordSpan> splitWords(std::string_view text)
{
    std::vector<WordSpan> words;
    std::size_t at = 0;
    while (at < text.size() && isBlankByte(text[at]))
        ++at;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::size_t last = end;
        while (last > at && isBlankByte(text[last - 1]))
            --last;
        if (last > at) words.push_back({at, last});
        at = end + 1;
    }
    return words;
}

std::string_view wordText(std::string_view text, WordSpan w)
{
    return text.substr(w.begin, w.end - w.begin);
}

std::string keyOf(std::string_view text, WordSpan w)
{
    return lexicon::comparisonKey(wordText(text, w));
}

/// The denominator at the right end of fraction words, as the word conversion reads it:
/// how many words it takes and how many digits it names.
struct Denominator {
    std::size_t words = 0;
    std::size_t places = 0;
};

Denominator denominatorOf(std::string_view text, const std::vector<WordSpan>& words)
{
    Denominator d;
    if (words.empty()) return d;
    const auto ordinal = lexicon::findOrdinal(keyOf(text, words.back()));
    if (!ordinal) return d;
    d.words = 1;
    if (ordinal->table == lexicon::Table::T10) {
        d.places = (ordinal->index + 2u) / 3u;
        return d;
    }
    d.places = 3u * ordinal->index;
    const auto next = [&]() -> std::optional<std::string> {
        if (d.words >= words.size()) return std::nullopt;
        return keyOf(text, words[words.size() - 1 - d.words]);
    };
    std::optional<std::string> key = next();
    if (key && (*key == "simtas" || *key == "simtai")) {
        d.places += 2;
        ++d.words;
        key = next();
    }
    if (key && *key == "desimt") {
        d.places += 1;
        ++d.words;
    }
    return d;
}

/// Why the word conversion refused `part` (a piece of `whole`, which the message quotes):
/// finds the word at which the reading fails, reading from the right.
[[noreturn]] void refuseWords(std::string_view whole, std::string_view part, Mode mode,
                              const std::vector<WordSpan>& words, const Denominator& denominator)
{
    const std::string quoted = quote(whole) + ": ";
    const std::size_t numerator = words.size() - denominator.words; // words before it
    if (numerator == 0) {
        const std::string_view denominatorText =
            part.substr(words.front().begin, words.back().end - words.front().begin);
        throw NumberError(quoted + "no number before " + quote(denominatorText));
    }
    // A reading from word j to the end fails for every j up to the word that breaks it:
    // the words on its right read the same whatever stands on its left.
    const auto failsFrom = [&](std::size_t j) {
        return convert::keistiiskaiciu(part.substr(words[j].begin), mode).empty();
    };
    std::size_t lo = 0; // fails
    std::size_t hi = numerator - 1;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo + 1) / 2;
        if (failsFrom(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    const std::size_t j = lo;
    const std::string_view word = wordText(part, words[j]);
    const std::string key = keyOf(part, words[j]);
    if (key == "nulis") throw NumberError(quoted + quote(word) + " stands only alone");
    if (j + 1 < numerator && keyOf(part, words[j + 1]) == "nulis")
        throw NumberError(quoted + quote(wordText(part, words[j + 1])) + " stands only alone");
    const bool cardinal = lexicon::findCardinal(key).has_value();
    if (!cardinal && !lexicon::findOrdinal(key))
        throw NumberError(quoted + quote(word) + " is not a number word");
    if (!cardinal && mode == Mode::Integer)
        throw NumberError(quoted + quote(word) + " is a word of a fraction");
    if (!cardinal)
        throw NumberError(quoted + quote(word) + " can stand only at the end of a fraction");
    if (j + 1 == numerator && mode == Mode::Fraction)
        throw NumberError(quoted + quote(word) + " cannot end the numerator of a fraction");
    throw NumberError(quoted + quote(word) + " cannot stand before " +
                      quote(wordText(part, words[j + 1])));
}

// ---- Numbers as they are said ------------------------------------------------
//
// The word conversion builds digits from right to left and does not look at what a
// group already holds, so a few texts that name no number still give digits: "šimtas
// šimtas" gives 100, "du šimtai du šimtai" 200200. A text is taken only when it says
// the number its digits name: it must be the words written for those digits, up to
// what the conversion is lenient about (letter case, marks, feminine units, any form
// of a hundreds or scale word, and "vienas" left out before one).

/// A number word as the comparison sees it: a unit or teen (0..19), a tens word, the
/// hundreds word, or scale word k.
struct Token {
    enum class Kind : std::uint8_t { Unit, Tens, Hundreds, Scale } kind;
    std::uint8_t value;
    friend bool operator==(const Token&, const Token&) = default;
};

/// The spelling of a word as the lexicon's index holds it: ASCII and Š, Č, Ų, Ū lowered;
/// nothing when the word has other letters beyond ASCII.
std::optional<std::string> lowerSpelling(std::string_view word)
{
    std::string lower(word);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto c = static_cast<unsigned char>(lower[i]);
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z') lower[i] = static_cast<char>(c | 0x20);
            continue;
        }
        if (i + 1 == lower.size()) return std::nullopt;
        const auto next = static_cast<unsigned char>(lower[i + 1]);
        const bool marked = (c == 0xC5 && (next == 0xA0 || next == 0xA1 || next == 0xAA ||
                                           next == 0xAB || next == 0xB2 || next == 0xB3)) ||
                            (c == 0xC4 && (next == 0x8C || next == 0x8D));
        if (!marked) return std::nullopt;
        lower[i + 1] = static_cast<char>(next | 0x01); // Š→š, Č→č, Ū→ū, Ų→ų
        ++i;
    }
    return lower;
}

std::optional<lexicon::Entry> cardinalOf(std::string_view word)
{
    const std::optional<std::string> lower = lowerSpelling(word);
    if (!lower) return lexicon::findCardinal(lexicon::comparisonKey(word));
    const auto key = lexicon::spellingKey(*lower);
    const lexicon::Meaning* meaning = key ? lexicon::findSpelling(*key) : nullptr;
    if (!meaning) return std::nullopt;
    return meaning->cardinal;
}

std::optional<Token> tokenOf(std::string_view word)
{
    const std::optional<lexicon::Entry> entry = cardinalOf(word);
    if (!entry) return std::nullopt;
    using lexicon::Table;
    switch (entry->table) {
    case Table::T2:
    case Table::T4:
        return Token{Token::Kind::Unit, entry->index};
    case Table::T3:
        return Token{Token::Kind::Tens, entry->index};
    case Table::T:
    case Table::T6:
    case Table::T7:
        return entry->index == 0 ? Token{Token::Kind::Hundreds, 0}
                                 : Token{Token::Kind::Scale, entry->index};
    default:
        return std::nullopt;
    }
}

/// The tokens of `count` words from `first`, with the index of each one's word; a "vienas"
/// that begins a group before a hundreds or scale word is left out, as it may be said.
struct Said {
    std::vector<Token> tokens;
    std::vector<std::size_t> word;
};

Said said(std::string_view text, const std::vector<WordSpan>& words, std::size_t first,
          std::size_t count)
{
    Said s;
    for (std::size_t i = first; i < first + count; ++i) {
        const std::optional<Token> t = tokenOf(wordText(text, words[i]));
        if (!t) return {}; // not a cardinal: the comparison fails and the caller names it
        s.tokens.push_back(*t);
        s.word.push_back(i);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.tokens.size(); ++i) {
        const bool one = s.tokens[i] == Token{Token::Kind::Unit, 1};
        const bool groupStart = i == 0 || s.tokens[i - 1].kind == Token::Kind::Scale;
        const bool beforeWord =
            i + 1 < s.tokens.size() && (s.tokens[i + 1].kind == Token::Kind::Hundreds ||
                                        s.tokens[i + 1].kind == Token::Kind::Scale);
        if (one && groupStart && beforeWord) continue;
        s.tokens[kept] = s.tokens[i];
        s.word[kept] = s.word[i];
        ++kept;
    }
    s.tokens.resize(kept);
    s.word.resize(kept);
    return s;
}

/// Refuses the `count` cardinal words from `first` of `part` unless they are the words of
/// `digits` (without leading zeros) as the conversion would write them.
void requireSaidAsWritten(std::string_view whole, std::string_view part,
                          const std::vector<WordSpan>& words, std::size_t first, std::size_t count,
                          std::string_view digits)
{
    const std::string written = convert::keistiiteksta(dropLeadingZeros(digits), Mode::Integer);
    const std::vector<WordSpan> writtenWords = splitWords(written);
    const Said expected = said(written, writtenWords, 0, writtenWords.size());
    const Said typed = said(part, words, first, count);
    if (typed.tokens == expected.tokens) return;
    // Name the word where the two part, reading from the right as the conversion does.
    std::size_t t = typed.tokens.size();
    std::size_t e = expected.tokens.size();
    while (t > 0 && e > 0 && typed.tokens[t - 1] == expected.tokens[e - 1]) {
        --t;
        --e;
    }
    const std::string quoted = quote(whole) + ": ";
    if (t == 0) {
        const std::string_view firstWord = wordText(part, words[first]);
        throw NumberError(quoted + quote(firstWord) + " cannot begin a number");
    }
    const std::size_t at = typed.word[t - 1];
    const std::string_view word = wordText(part, words[at]);
    if (at + 1 == first + count) throw NumberError(quoted + quote(word) + " cannot end a number");
    throw NumberError(quoted + quote(word) + " cannot stand before " +
                      quote(wordText(part, words[at + 1])));
}

/// 10, 100, 1000 ... for a few places, 10^N beyond.
std::string powerOfTen(std::size_t places)
{
    if (places <= 6) return "1" + std::string(places, '0');
    return "10^" + std::to_string(places);
}

/// The digits of integer or fraction words: `part` is the piece of `whole` to read.
std::string readWords(std::string_view whole, std::string_view part, Mode mode)
{
    std::string digits = convert::keistiiskaiciu(part, mode);
    if (mode == Mode::Integer && !digits.empty()) {
        if (digits.size() > kMaxIntegerDigits)
            throw NumberError(quote(whole) + ": " +
                              tooManyDigits(digits.size(), kMaxIntegerDigits, "number"));
        if (digits != "0") {
            const std::vector<WordSpan> words = splitWords(part);
            requireSaidAsWritten(whole, part, words, 0, words.size(), digits);
        }
        return digits;
    }
    // Only a fraction's denominator and a refusal need the words one by one.
    const std::vector<WordSpan> words = splitWords(part);
    if (words.empty()) throw NumberError(quote(whole) + ": no words");
    const Denominator denominator =
        mode == Mode::Fraction ? denominatorOf(part, words) : Denominator{};
    if (digits.empty()) refuseWords(whole, part, mode, words, denominator);
    if (digits == "0") return digits;
    if (denominator.words == 0)
        throw NumberError(quote(whole) +
                          ": a fraction ends with a denominator word such as \"dešimtosios\"");
    if (denominator.places > kMaxFractionDigits)
        throw NumberError(quote(whole) + ": " +
                          tooManyDigits(denominator.places, kMaxFractionDigits, "fraction"));
    if (digits.size() > denominator.places) {
        const std::string_view value = dropLeadingZeros(digits);
        const std::string numerator = value.size() <= 24
                                          ? std::string(value)
                                          : "of " + std::to_string(value.size()) + " digits";
        throw NumberError(quote(whole) + ": the numerator " + numerator +
                          " is not below the denominator " + powerOfTen(denominator.places));
    }
    requireSaidAsWritten(whole, part, words, 0, words.size() - denominator.words, digits);
    return digits;
}

bool isWholeWord(std::string_view key)
{
    return key == "sveikas" || key == "sveiki" || key == "sveiku";
}

/// The key of a word when it may be one of the few that a whole decimal adds (minus,
/// sveikas, ir); number words need not be looked at.
std::optional<std::string> shortKey(std::string_view text, WordSpan w)
{
    if (w.end - w.begin > 2 * std::string_view("sveikų").size()) return std::nullopt;
    // Their keys begin with an ASCII m, s or i, which only those letters lowercase to
    // (İ gives i and a combining dot): other words skip the case mapping.
    const char first = text[w.begin];
    if (std::string_view("mMsSiI").find(first) == std::string_view::npos) return std::nullopt;
    return keyOf(text, w);
}

} // namespace
} // namespace detail

using namespace detail;

Agreement agreementOf(std::string_view digits)
{
    if (const std::string message = checkDigits(digits); !message.empty())
        throw NumberError(message);
    const int last = digits.back() - '0';
    const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
    if (teen || last == 0) return Agreement::GenitivePlural;
    if (last == 1) return Agreement::Singular;
    return Agreement::NominativePlural;
}

std::string integerWords(std::string_view digits, WordOptions options)
{
    if (const std::string message = checkDigits(digits); !message.empty())
        throw NumberError(message);
    const std::string_view value = dropLeadingZeros(digits);
    if (value.size() > kMaxIntegerDigits)
        throw NumberError(quote(digits) + ": " +
                          tooManyDigits(value.size(), kMaxIntegerDigits, "number"));
    std::string words = convert::keistiiteksta(value, Mode::Integer);
    if (options.gender == Gender::Feminine) makeFeminine(words, value);
    if (options.lowercase) lowercaseFirstWord(words);
    return words;
}

std::string fractionWords(std::string_view digits, bool lowercase)
{
    if (digits.empty()) return {};
    if (const std::string message = checkDigits(digits); !message.empty())
        throw NumberError(message);
    const std::string_view value = dropTrailingZeros(digits);
    if (value.empty()) return {};
    if (value.size() > kMaxFractionDigits)
        throw NumberError(quote(digits) + ": " +
                          tooManyDigits(value.size(), kMaxFractionDigits, "fraction"));
    std::string words = convert::keistiiteksta(value, Mode::Fraction);
    if (lowercase) lowercaseFirstWord(words);
    return words;
}

std::string decimalWords(std::string_view written, WordOptions options)
{
    const WrittenNumber number = readWrittenNumber(written);
    try {
        return decimalWords(number, options);
    } catch (const NumberError& e) {
        throw NumberError(quote(written) + ": " + e.what());
    }
}

std::string decimalWords(const WrittenNumber& number, WordOptions options)
{
    const std::string_view integer =
        number.integer.empty() ? std::string_view("0") : dropLeadingZeros(number.integer);
    const std::string_view fraction = dropTrailingZeros(number.fraction);
    if (integer.size() > kMaxIntegerDigits)
        throw NumberError(tooManyDigits(integer.size(), kMaxIntegerDigits, "integer part"));
    if (fraction.size() > kMaxFractionDigits)
        throw NumberError(tooManyDigits(fraction.size(), kMaxFractionDigits, "fraction part"));
    if (!allDigits(integer) || !allDigits(fraction))
        throw NumberError("a written number holds only ASCII digits");

    std::string words;
    if (fraction.empty()) {
        words = convert::keistiiteksta(integer, Mode::Integer);
        if (options.gender == Gender::Feminine) makeFeminine(words, integer);
    } else {
        // The integer part counts "sveiki", which is masculine, whatever the options say.
        words = convert::keistiiteksta(integer, Mode::Integer);
        words += ' ';
        words += kWhole[static_cast<std::size_t>(agreementOf(integer))];
        words += ' ';
        std::string fractionText = convert::keistiiteksta(fraction, Mode::Fraction);
        lowercaseFirstWord(fractionText);
        words += fractionText;
    }
    const bool zero = integer == "0" && fraction.empty();
    if (number.negative && !zero) {
        lowercaseFirstWord(words);
        words.insert(0, std::string(kMinus) + ' ');
    }
    if (options.lowercase) lowercaseFirstWord(words);
    return words;
}

std::string readIntegerWords(std::string_view words)
{
    return readWords(words, words, convert::Mode::Integer);
}

std::string readFractionWords(std::string_view words)
{
    return readWords(words, words, convert::Mode::Fraction);
}

std::string readDecimalWords(std::string_view text, Separator separator)
{
    const std::vector<WordSpan> words = splitWords(text);
    if (words.empty()) throw NumberError(quote(text) + ": no words");
    std::size_t first = 0;
    bool negative = false;
    if (const auto key = shortKey(text, words[0]); key && *key == "minus") {
        negative = true;
        first = 1;
        if (words.size() == 1) throw NumberError(quote(text) + ": no number after \"minus\"");
    }
    std::optional<std::size_t> whole;
    for (std::size_t i = first; i < words.size(); ++i) {
        const auto key = shortKey(text, words[i]);
        if (!key || !isWholeWord(*key)) continue;
        if (whole) throw NumberError(quote(text) + ": a second " + quote(wordText(text, words[i])));
        whole = i;
    }
    const auto piece = [&](std::size_t from, std::size_t to) { // words [from, to)
        return text.substr(words[from].begin, words[to - 1].end - words[from].begin);
    };

    std::string result = negative ? "-" : "";
    if (!whole) {
        result += readWords(text, piece(first, words.size()), Mode::Integer);
        if (result == "-0") result = "0";
        return result;
    }
    const std::string_view wholeWord = wordText(text, words[*whole]);
    if (*whole == first) throw NumberError(quote(text) + ": no number before " + quote(wholeWord));
    std::size_t fractionStart = *whole + 1;
    if (fractionStart < words.size()) {
        const auto key = shortKey(text, words[fractionStart]);
        if (key && *key == "ir") ++fractionStart;
    }
    if (fractionStart == words.size())
        throw NumberError(quote(text) + ": no fraction after " + quote(wholeWord));
    const std::string integer = readWords(text, piece(first, *whole), Mode::Integer);
    const std::string fraction =
        readWords(text, piece(fractionStart, words.size()), Mode::Fraction);
    if (integer == "0" && fraction == "0") result.clear();
    result += integer;
    result += separator == Separator::Point ? '.' : ',';
    result += fraction;
    return result;
}

} // namespace dervolis::numbers
