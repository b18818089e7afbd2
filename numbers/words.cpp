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

/// Calls `f` with each word of `text`, left to right.
template <typename F> void forEachWord(std::string_view text, F f)
{
    std::size_t at = 0;
    while (at < text.size() && isBlankByte(text[at]))
        ++at;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::size_t last = end;
        while (last > at && isBlankByte(text[last - 1]))
            --last;
        if (last > at) f(WordSpan{at, last});
        at = end + 1;
    }
}

std::vector<WordSpan> splitWords(std::string_view text)
{
    std::vector<WordSpan> words;
    forEachWord(text, [&](WordSpan w) { words.push_back(w); });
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

std::optional<Token> tokenOf(std::string_view word)
{
    const lexicon::Meaning* meaning = lexicon::findWord(word);
    if (!meaning || !meaning->cardinal) return std::nullopt;
    const std::optional<lexicon::Entry>& entry = meaning->cardinal;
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

bool isHundredsOrScale(const Token& t)
{
    return t.kind == Token::Kind::Hundreds || t.kind == Token::Kind::Scale;
}

/// Whether the token at `i` is a "vienas" that may be left out: it begins a group (the
/// first token, or one after a scale word) and a hundreds or scale word follows.
template <typename At> bool mayBeLeftOut(std::size_t i, std::size_t count, At at)
{
    return at(i) == Token{Token::Kind::Unit, 1} &&
           (i == 0 || at(i - 1).kind == Token::Kind::Scale) && i + 1 < count &&
           isHundredsOrScale(at(i + 1));
}

/// The tokens of the words written for digits without leading zeros, "vienas" left out
/// where it may be: at most five a group (a unit and šimtas, tens and a unit, a scale word).
struct Expected {
    std::array<Token, 5 * ((kMaxIntegerDigits + 2) / 3)> tokens;
    std::size_t count = 0;
};

Expected expectedTokens(std::string_view digits)
{
    Expected all;
    const std::size_t groups = (digits.size() + 2) / 3;
    const std::size_t pad = groups * 3 - digits.size();
    for (std::size_t g = 0; g < groups; ++g) {
        std::array<std::uint8_t, 3> d{};
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t at = g * 3 + j;
            d[j] = at < pad ? 0 : static_cast<std::uint8_t>(digits[at - pad] - '0');
        }
        const auto put = [&](Token::Kind kind, std::uint8_t value) {
            all.tokens[all.count++] = Token{kind, value};
        };
        if (d[0]) {
            put(Token::Kind::Unit, d[0]);
            put(Token::Kind::Hundreds, 0);
        }
        if (d[1] == 1) {
            put(Token::Kind::Unit, static_cast<std::uint8_t>(10 + d[2]));
        } else {
            if (d[1]) put(Token::Kind::Tens, d[1]);
            if (d[2]) put(Token::Kind::Unit, d[2]);
        }
        const std::size_t k = groups - 1 - g;
        if (k > 0 && (d[0] | d[1] | d[2]) != 0)
            put(Token::Kind::Scale, static_cast<std::uint8_t>(k));
    }
    std::size_t kept = 0;
    const auto at = [&](std::size_t i) { return all.tokens[i]; };
    for (std::size_t i = 0; i < all.count; ++i)
        if (!mayBeLeftOut(i, all.count, at)) all.tokens[kept++] = all.tokens[i];
    all.count = kept;
    return all;
}

/// A typed word's token and where the word stands in the text.
struct Typed {
    Token token;
    WordSpan span;
};

/// Refuses the cardinal words of `numerator` (the words of `part` from its start, up to
/// the denominator) unless they are the words of `digits` as the conversion writes them,
/// up to its leniency.
void requireSaidAsWritten(std::string_view whole, std::string_view part, std::string_view digits,
                          std::size_t denominatorWords = 0)
{
    std::vector<Typed> typed;
    typed.reserve(part.size() / 4 + 1);
    forEachWord(part, [&](WordSpan w) {
        const std::optional<Token> t = tokenOf(wordText(part, w));
        typed.push_back({t.value_or(Token{Token::Kind::Unit, 255}), w});
    });
    typed.resize(typed.size() - std::min(denominatorWords, typed.size()));
    if (typed.empty()) return; // no numerator: refused by the caller's own checks
    const WordSpan firstWord = typed.front().span;
    const WordSpan lastWord = typed.back().span;
    std::size_t kept = 0;
    const auto at = [&](std::size_t i) { return typed[i].token; };
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (!mayBeLeftOut(i, typed.size(), at)) typed[kept++] = typed[i];
    typed.resize(kept);

    const Expected expected = expectedTokens(dropLeadingZeros(digits));
    // Compare from the right, as the conversion reads.
    std::size_t t = typed.size();
    std::size_t e = expected.count;
    while (t > 0 && e > 0 && typed[t - 1].token == expected.tokens[e - 1]) {
        --t;
        --e;
    }
    if (t == 0 && e == 0) return;
    const std::string quoted = quote(whole) + ": ";
    if (t == 0)
        throw NumberError(quoted + quote(wordText(part, firstWord)) + " cannot begin a number");
    const WordSpan word = typed[t - 1].span;
    if (word.begin == lastWord.begin)
        throw NumberError(quoted + quote(wordText(part, word)) + " cannot end a number");
    // The word after it, found again in the text: refusals are rare.
    WordSpan next{};
    forEachWord(part.substr(word.end), [&](WordSpan w) {
        if (next.end == 0) next = {word.end + w.begin, word.end + w.end};
    });
    throw NumberError(quoted + quote(wordText(part, word)) + " cannot stand before " +
                      quote(wordText(part, next)));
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
        if (digits != "0") requireSaidAsWritten(whole, part, digits);
        return digits;
    }
    // Only a fraction's denominator and a refusal need the words one by one.
    const std::vector<WordSpan> words = splitWords(part);
    if (words.empty()) throw NumberError(quote(whole) + ": no words");
    const Denominator denominator =
        mode == Mode::Fraction ? denominatorOf(part, words) : Denominator{};
    if (digits.empty()) refuseWords(whole, part, mode, words, denominator);
    if (digits == "0" && denominator.words == 0) return digits;
    if (denominator.words == 0)
        throw NumberError(quote(whole) +
                          ": a fraction ends with a denominator word such as \"dešimtosios\"");
    if (denominator.places > kMaxFractionDigits)
        throw NumberError(quote(whole) + ": " +
                          tooManyDigits(denominator.places, kMaxFractionDigits, "fraction"));
    // Zero keeps the places its denominator names: "nulis šimtųjų" is 00.
    if (digits == "0") return std::string(denominator.places, '0');
    if (digits.size() > denominator.places) {
        const std::string_view value = dropLeadingZeros(digits);
        const std::string numerator = value.size() <= 24
                                          ? std::string(value)
                                          : "of " + std::to_string(value.size()) + " digits";
        throw NumberError(quote(whole) + ": the numerator " + numerator +
                          " is not below the denominator " + powerOfTen(denominator.places));
    }
    requireSaidAsWritten(whole, part, digits, denominator.words);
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
    if (integer == "0" && fraction.find_first_not_of('0') == std::string::npos) result.clear();
    result += integer;
    result += separator == Separator::Point ? '.' : ',';
    result += fraction;
    return result;
}

} // namespace dervolis::numbers
