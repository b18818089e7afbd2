// SPDX-License-Identifier: MIT
#include "numbers/words.h"

#include "convert/mode.h"
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "inflection/digit_ordinal.h"
#include "inflection/integer.h"
#include "inflection/reading.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "numbers/message.h"
#include "text/text.h"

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

/// Whether a form is written as the nominative writer writes it: a nominative (or
/// vocative, the same words) cardinal.
bool isNominativeCardinal(const Form& form)
{
    return form.kind == Kind::Cardinal && !form.definite && !form.plural &&
           (form.grammaticalCase == Case::Nominative || form.grammaticalCase == Case::Vocative);
}

/// Why a number with a fraction cannot be written in `form`, or "".
std::string fractionProblem(const Form& form)
{
    if (form.kind != Kind::Cardinal)
        return "a fraction has no " + std::string(inflection::kindName(form.kind)) + " numeral";
    return inflection::formProblem(form);
}

std::string tooManyDigits(std::size_t digits, std::size_t most, const char* part)
{
    return std::string("the ") + part + " has " + std::to_string(digits) + " digits; at most " +
           std::to_string(most) + " can be put into words";
}

using text::allDigits;

// ---- Reading words ---------------------------------------------------------

// A word of a word text is what the word conversion takes as one: it ends at a space,
// without the blanks at its right end.
using text::WordSpan;
using text::wordText;

/// Calls `f` with each word of `text`, left to right.
template <typename F> void forEachWord(std::string_view text, F f)
{
    text::forEachWord(text, text::WordEnd::Space, f);
}

std::vector<WordSpan> splitWords(std::string_view text)
{
    std::vector<WordSpan> words;
    forEachWord(text, [&](WordSpan w) { words.push_back(w); });
    return words;
}

std::string keyOf(std::string_view text, WordSpan w)
{
    return lexicon::comparisonKey(wordText(text, w));
}

/// 10, 100, 1000 ... for a few places, 10^N beyond.
std::string powerOfTen(std::size_t places)
{
    if (places <= 6) return "1" + std::string(places, '0');
    return "10^" + std::to_string(places);
}

/// The message for words that the strict reading refused: `part` is the piece of `whole`
/// that was read.
[[noreturn]] void refuseWords(std::string_view whole, std::string_view part,
                              const convert::Reading& reading)
{
    using convert::Refusal;
    const auto text = [&](convert::Span span) {
        return quote(part.substr(span.begin, span.end - span.begin));
    };
    const std::string quoted = quote(whole) + ": ";
    const std::string word = text(reading.word);
    switch (reading.refusal) {
    case Refusal::None:
    case Refusal::Blank:
        break;
    case Refusal::NotANumberWord:
        throw NumberError(quoted + word + " is not a number word");
    case Refusal::FractionWord:
        throw NumberError(quoted + word + " is a word of a fraction");
    case Refusal::DenominatorInside:
        throw NumberError(quoted + word + " can stand only at the end of a fraction");
    case Refusal::ZeroNotAlone:
        throw NumberError(quoted + word + " stands only alone");
    case Refusal::CannotEndNumerator:
        throw NumberError(quoted + word + " cannot end the numerator of a fraction");
    case Refusal::CannotStandBefore:
        throw NumberError(quoted + word + " cannot stand before " + text(reading.next));
    case Refusal::NoNumerator:
        throw NumberError(quoted + "no number before " + word);
    }
    throw NumberError(quote(whole) + ": no words");
}

/// The digits of integer or fraction words: `part` is the piece of `whole` to read.
std::string readWords(std::string_view whole, std::string_view part, Mode mode)
{
    convert::Reading reading = convert::readWords(part, mode, convert::Strictness::Strict);
    using convert::Refusal;
    const bool unknownWord =
        reading.refusal == Refusal::NotANumberWord || reading.refusal == Refusal::FractionWord;
    if (unknownWord && mode == Mode::Integer) {
        // A word that is no nominative may be another form; words that are all of the
        // nominative are placed alike in every form.
        inflection::FormsReading forms = inflection::readIntegerForms(part);
        if (!forms.disagreement.empty())
            throw NumberError(quote(whole) + ": " + forms.disagreement);
        reading = std::move(forms.reading);
    }
    if (reading.digits.empty()) refuseWords(whole, part, reading);
    const std::string& digits = reading.digits;
    if (mode == Mode::Integer) {
        // Words said as they are written name at most 186 digits; this is a safeguard.
        if (digits.size() > kMaxIntegerDigits)
            throw NumberError(quote(whole) + ": " +
                              tooManyDigits(digits.size(), kMaxIntegerDigits, "number"));
        return digits;
    }
    if (reading.places == 0) {
        if (digits == "0") return digits;
        throw NumberError(quote(whole) +
                          ": a fraction ends with a denominator word such as \"dešimtosios\"");
    }
    if (reading.places > kMaxFractionDigits)
        throw NumberError(quote(whole) + ": " +
                          tooManyDigits(reading.places, kMaxFractionDigits, "fraction"));
    // Zero keeps the places its denominator names: "nulis šimtųjų" is 00.
    if (digits == "0") return std::string(reading.places, '0');
    if (digits.size() > reading.places) {
        const std::string_view value = dropLeadingZeros(digits);
        const std::string numerator = value.size() <= 24
                                          ? std::string(value)
                                          : "of " + std::to_string(value.size()) + " digits";
        throw NumberError(quote(whole) + ": the numerator " + numerator +
                          " is not below the denominator " + powerOfTen(reading.places));
    }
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
    const Form form = options.form();
    if (!isNominativeCardinal(form)) {
        if (!inflection::hasForm(value, form))
            throw NumberError(quote(digits) + ": " + inflection::missingForm(value, form));
        return inflection::integerWords(value, form, !options.lowercase);
    }
    std::string words = convert::keistiiteksta(value, Mode::Integer);
    if (options.gender == Gender::Feminine) makeFeminine(words, value);
    if (options.lowercase) lowercaseFirstWord(words);
    return words;
}

std::string fractionWords(std::string_view digits, bool lowercase, Case grammaticalCase)
{
    if (digits.empty()) return {};
    if (const std::string message = checkDigits(digits); !message.empty())
        throw NumberError(message);
    const std::string_view value = dropTrailingZeros(digits);
    if (value.empty()) return {};
    if (value.size() > kMaxFractionDigits)
        throw NumberError(quote(digits) + ": " +
                          tooManyDigits(value.size(), kMaxFractionDigits, "fraction"));
    return inflection::fractionWords(value, grammaticalCase, !lowercase);
}

std::string decimalWords(std::string_view written, WordOptions options)
{
    if (written.find('/') != std::string_view::npos) return commonFractionWords(written, options);
    if (std::string problem; const auto ordinal = inflection::readDigitOrdinal(written, problem)) {
        if (!problem.empty()) throw NumberError(quote(written) + ": " + problem);
        if (options.form() != Form{})
            throw NumberError(quote(written) + ": the ending names the form");
        if (ordinal->digits.size() > kMaxIntegerDigits)
            throw NumberError(quote(written) + ": " +
                              tooManyDigits(ordinal->digits.size(), kMaxIntegerDigits, "number"));
        return inflection::integerWords(ordinal->digits, ordinal->form, !options.lowercase);
    }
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

    const Form form = options.form();
    const bool zero = integer == "0" && fraction.empty();
    const bool negative = number.negative && !zero;
    std::string words;
    if (fraction.empty()) {
        if (const std::string missing = inflection::missingForm(integer, form); !missing.empty())
            throw NumberError(missing);
        if (negative && form.kind == Kind::Collective)
            throw NumberError("a number below zero has no collective numeral");
        words = integerWords(integer, {options.gender, false, options.grammaticalCase, options.kind,
                                       options.definite, options.plural});
    } else {
        // The integer part counts "sveiki", which is masculine, whatever the options say.
        if (const std::string problem = fractionProblem(form); !problem.empty())
            throw NumberError(problem);
        words = inflection::decimalWords(integer, fraction, options.grammaticalCase);
    }
    if (negative) {
        lowercaseFirstWord(words);
        words.insert(0, std::string(kMinus) + ' ');
    }
    if (options.lowercase) lowercaseFirstWord(words);
    return words;
}

std::string commonFractionWords(std::string_view written, WordOptions options)
{
    const std::size_t slash = written.find('/');
    if (slash == std::string_view::npos || written.find('/', slash + 1) != std::string_view::npos)
        throw NumberError(quote(written) + ": a common fraction is two numbers with one '/'");
    const auto side = [&](std::string_view piece, const char* name, const char* where) {
        if (text::isBlank(piece))
            throw NumberError(quote(written) + ": no " + name + ' ' + where + " '/'");
        try {
            return readWrittenNumber(piece);
        } catch (const NumberError& e) {
            throw NumberError(quote(written) + ": the " + name + ' ' + e.what());
        }
    };
    const WrittenNumber numerator = side(written.substr(0, slash), "numerator", "before");
    const WrittenNumber denominator = side(written.substr(slash + 1), "denominator", "after");
    const auto refuse = [&](const std::string& problem) {
        throw NumberError(quote(written) + ": " + problem);
    };
    if (!numerator.fraction.empty() || !denominator.fraction.empty())
        refuse("a common fraction is written with whole numbers");
    if (denominator.negative) refuse("the sign goes before the numerator");
    const std::string_view top = dropLeadingZeros(numerator.integer);
    const std::string_view bottom = dropLeadingZeros(denominator.integer);
    if (bottom == "0") refuse("the denominator is zero");
    if (top.size() > kMaxIntegerDigits)
        refuse(tooManyDigits(top.size(), kMaxIntegerDigits, "numerator"));
    if (bottom.size() > kMaxIntegerDigits)
        refuse(tooManyDigits(bottom.size(), kMaxIntegerDigits, "denominator"));
    if (const std::string problem = fractionProblem(options.form()); !problem.empty())
        refuse(problem);
    std::string words = inflection::commonFractionWords(top, bottom, options.grammaticalCase);
    if (numerator.negative && top != "0") {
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

FormsRead readIntegerForms(std::string_view words)
{
    inflection::FormsReading read = inflection::readIntegerForms(words);
    if (!read.disagreement.empty()) throw NumberError(quote(words) + ": " + read.disagreement);
    if (read.reading.digits.empty()) refuseWords(words, words, read.reading);
    if (read.reading.digits.size() > kMaxIntegerDigits)
        throw NumberError(quote(words) + ": " +
                          tooManyDigits(read.reading.digits.size(), kMaxIntegerDigits, "number"));
    return {std::move(read.reading.digits), std::move(read.forms)};
}

std::string readOrdinalWithDigits(std::string_view words)
{
    const FormsRead read = readIntegerForms(words);
    // The form whose last word is the one typed, marks and all; else the first ordinal.
    const std::string_view trimmed = words.substr(0, words.find_last_not_of(" \t\r\n") + 1);
    const std::string typed = lexicon::lowercase(trimmed.substr(trimmed.rfind(' ') + 1));
    const Form* chosen = nullptr;
    for (const Form& form : read.forms) {
        if (form.kind != Kind::Ordinal) continue;
        if (!chosen) chosen = &form;
        const std::string own = inflection::integerWords(read.digits, form, false);
        if (own.ends_with(typed) &&
            (own.size() == typed.size() || own[own.size() - typed.size() - 1] == ' ')) {
            chosen = &form;
            break;
        }
    }
    if (chosen) return read.digits + "-" + inflection::ordinalEnding(read.digits, *chosen);
    throw NumberError(quote(words) + ": the words are no ordinal (such as \"dvidešimt "
                                     "šeštųjų\")");
}

std::string readWordsLeniently(std::string_view words, bool fraction)
{
    const Mode mode = fraction ? Mode::Fraction : Mode::Integer;
    convert::Reading reading = convert::readWords(words, mode, convert::Strictness::Lenient);
    if (reading.digits.empty()) refuseWords(words, words, reading);
    return std::move(reading.digits);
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
        // Only a word that begins with "sv" in any case may be sveikas; no number word does.
        const WordSpan w = words[i];
        if (w.end - w.begin < 6 || (text[w.begin] | 0x20) != 's' ||
            (text[w.begin + 1] | 0x20) != 'v')
            continue;
        const auto key = shortKey(text, w);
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
