// SPDX-License-Identifier: MIT
#include "numbers/words.h"

#include "convert/mode.h"
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "inflection/digit_ordinal.h"
#include "inflection/integer.h"
#include "inflection/paradigms.h"
#include "inflection/reading.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "numbers/catalogue.h"
#include "numbers/message.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace dervolis::numbers {
namespace detail {
namespace {

using convert::kMaxFractionDigits;
using convert::kMaxIntegerDigits;
using convert::Mode;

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

using Code = Message::Code;
using Part = Message::Part;

/// Refuses a number with a fraction in a form it has not; `text`, when given, is quoted.
void checkFractionForm(const Form& form, std::optional<std::string_view> text = std::nullopt)
{
    Message message;
    if (form.kind != Kind::Cardinal) {
        message = bareMessage(Code::FractionKind);
        message.kind = form.kind;
    } else if (const auto problem = inflection::formProblem(form);
               problem != inflection::FormProblem::None) {
        message = messageOf(problem);
    } else {
        return;
    }
    if (text) throw CodedError::about(std::move(message), *text);
    throw CodedError(std::move(message));
}

/// The refusal of a part with more digits than can be put into words; `text`, when given,
/// is quoted.
[[noreturn]] void refuseTooManyDigits(std::size_t digits, std::size_t most, Part part,
                                      std::optional<std::string_view> text = std::nullopt)
{
    Message message = bareMessage(Code::TooManyDigits);
    message.part = part;
    message.count = digits;
    message.most = most;
    if (text) throw CodedError::about(std::move(message), *text);
    throw CodedError(std::move(message));
}

/// Throws a refusal about `text` that names the text alone.
[[noreturn]] void refuse(Code code, std::string_view text)
{
    throw CodedError(messageAbout(code, text));
}

/// Throws a refusal about `text` that names a word of it too.
[[noreturn]] void refuseWord(Code code, std::string_view text, std::string_view word)
{
    Message message = messageAbout(code, text);
    message.word = showText(word);
    throw CodedError(std::move(message));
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

/// The refusal of words that the strict reading refused: `part` is the piece of `whole`
/// that was read.
[[noreturn]] void refuseWords(std::string_view whole, std::string_view part,
                              const convert::Reading& reading)
{
    using convert::Refusal;
    const auto shown = [&](convert::Span span) {
        return showText(part.substr(span.begin, span.end - span.begin));
    };
    Message message;
    message.text = showText(whole);
    message.word = shown(reading.word);
    // The word's column in `whole`, so that it is found in a long line.
    const bool inWhole =
        !std::less<const char*>()(part.data(), whole.data()) &&
        !std::less<const char*>()(whole.data() + whole.size(), part.data() + part.size());
    if (inWhole)
        message.column = columnAt(whole, static_cast<std::size_t>(part.data() - whole.data()) +
                                             reading.word.begin);
    switch (reading.refusal) {
    case Refusal::None:
    case Refusal::Blank:
        message.code = Code::NoWords;
        message.column = 0;
        break;
    case Refusal::NotANumberWord:
        message.code = Code::NotANumberWord;
        break;
    case Refusal::FractionWord:
        message.code = Code::FractionWord;
        break;
    case Refusal::DenominatorInside:
        message.code = Code::DenominatorInside;
        break;
    case Refusal::ZeroNotAlone:
        message.code = Code::ZeroNotAlone;
        break;
    case Refusal::CannotEndNumerator:
        message.code = Code::CannotEndNumerator;
        break;
    case Refusal::CannotStandBefore:
        message.code = Code::CannotStandBefore;
        message.next = shown(reading.next);
        break;
    case Refusal::NoNumerator:
        message.code = Code::NoNumerator;
        break;
    case Refusal::WrongForm: // the forms reader words it in the words' case; a safeguard
        message.column = 0;
        message.wanted = {std::string(reading.expected)};
        if (reading.before.end > reading.before.begin) {
            message.code = Code::ShouldBeAfter;
            message.next = shown(reading.before);
        } else {
            message.code = Code::ShouldBeAlone;
        }
        break;
    }
    throw CodedError(std::move(message));
}

/// Integer words in any form: their digits and forms; messages quote `whole`.
FormsRead readForms(std::string_view whole, std::string_view part)
{
    inflection::FormsReading read = inflection::readIntegerForms(part);
    if (!read.disagreement.empty()) {
        Message message = messageOf(read.disagreement, part);
        message.text = showText(whole);
        throw CodedError(std::move(message));
    }
    if (read.reading.digits.empty()) refuseWords(whole, part, read.reading);
    if (read.reading.digits.size() > kMaxIntegerDigits)
        refuseTooManyDigits(read.reading.digits.size(), kMaxIntegerDigits, Part::Number, whole);
    return {std::move(read.reading.digits), std::move(read.forms)};
}

/// The digits after the separator that a numerator and the places of its denominator
/// give: "5" and 2 places are "05"; messages quote `whole`.
std::string fractionDigits(std::string_view whole, const std::string& digits, std::size_t places)
{
    if (places == 0) {
        if (digits == "0") return digits;
        refuse(Code::EndsWithoutDenominator, whole);
    }
    if (places > kMaxFractionDigits)
        refuseTooManyDigits(places, kMaxFractionDigits, Part::Fraction, whole);
    // Zero keeps the places its denominator names: "nulis šimtųjų" is 00.
    if (digits == "0") return std::string(places, '0');
    if (digits.size() > places) {
        const std::string_view value = dropLeadingZeros(digits);
        Message message = messageAbout(
            value.size() <= 24 ? Code::NumeratorNotBelow : Code::LongNumeratorNotBelow, whole);
        message.figure = value;
        message.count = value.size();
        message.second = powerOfTen(places);
        throw CodedError(std::move(message));
    }
    return std::string(places - digits.size(), '0') + digits;
}

// ---- Fractions and decimals in any case ------------------------------------

CaseSet allCases()
{
    return CaseSet().set();
}

/// The agreement of a word counted by `digits` (a scale word, sveikas, a denominator).
inflection::Agreement agreementAfterDigits(std::string_view digits)
{
    const std::size_t n = digits.size();
    const unsigned lastTwo = static_cast<unsigned>(digits[n - 1] - '0') +
                             (n >= 2 ? 10u * static_cast<unsigned>(digits[n - 2] - '0') : 0u);
    return inflection::agreementAfter(lastTwo);
}

/// A denominator word of a power of ten: the places it names and one form it is in.
struct Denominator {
    std::size_t places;
    Form form;
};
using Denominators = std::unordered_map<std::string, std::vector<Denominator>>;

/// The feminine definite ordinals of 10, 100 and the scale words in every form, joined
/// (dešimttūkstantoji, šimtatūkstantoji) or not, by their loose key.
const Denominators& denominators()
{
    static const Denominators map = [] {
        Denominators built;
        std::vector<std::pair<std::string, std::size_t>> joins; // combining form, places added
        for (const inflection::Combining& c : inflection::combiningForms())
            if (c.multiplier == 10 || c.multiplier == 100)
                joins.emplace_back(lexicon::looseKey(c.text), c.multiplier == 10 ? 1 : 2);
        for (const inflection::Word& w : inflection::paradigmWords()) {
            if (w.form.kind != Kind::Ordinal || w.form.gender != Gender::Feminine ||
                !w.form.definite)
                continue;
            const std::string key = lexicon::looseKey(w.text);
            if (w.role == inflection::Role::Ordinal && w.value == 10)
                built[key].push_back({1, w.form});
            if (w.role != inflection::Role::NounOrdinal) continue;
            const std::size_t places = w.value == 0 ? 2 : 3 * std::size_t{w.value};
            built[key].push_back({places, w.form});
            if (w.value == 0) continue;
            for (const auto& [prefix, more] : joins)
                built[prefix + key].push_back({places + more, w.form});
        }
        return built;
    }();
    return map;
}

/// The forms of sveikas by their loose key.
const std::unordered_map<std::string, std::vector<const inflection::Word*>>& wholeWords()
{
    static const auto map = [] {
        std::unordered_map<std::string, std::vector<const inflection::Word*>> built;
        for (const inflection::Word& w : inflection::paradigmWords())
            if (w.role == inflection::Role::Whole) built[lexicon::looseKey(w.text)].push_back(&w);
        return built;
    }();
    return map;
}

/// The joined words [from, to) of `text`.
std::string_view wordsOf(std::string_view text, const std::vector<WordSpan>& words,
                         std::size_t from, std::size_t to)
{
    return text.substr(words[from].begin, words[to - 1].end - words[from].begin);
}

/// Fraction words read in any case: the digits after the separator and the cases the
/// words agree in.
struct CasedFraction {
    std::string digits;
    CaseSet cases;
};

/// Reads fraction words in any case: a feminine cardinal numerator and a power-of-ten
/// denominator agreeing with it ("penkioms dešimtosioms"); messages quote `whole`.
CasedFraction readCasedFraction(std::string_view whole, std::string_view part)
{
    const std::vector<WordSpan> words = splitWords(part);
    if (words.empty()) throw CodedError(messageAbout(Message::Code::NoWords, whole));
    const std::string_view last = wordText(part, words.back());
    const auto found = denominators().find(lexicon::looseKey(last));
    if (found == denominators().end()) {
        readForms(whole, part); // names a word that is no number word
        refuse(Code::EndsWithoutDenominator, whole);
    }
    if (words.size() == 1) refuseWord(Code::NoNumerator, whole, last);
    const std::string_view numeratorText = wordsOf(part, words, 0, words.size() - 1);
    const FormsRead numerator = readForms(whole, numeratorText);
    const std::size_t places = found->second.front().places;
    CasedFraction result{fractionDigits(whole, numerator.digits, places), {}};
    const CaseSet numeratorCases = cardinalCases(numerator.forms, Gender::Feminine);
    if (numeratorCases.none()) refuseWord(Code::NotFeminineCardinal, whole, numeratorText);
    for (const Case c : inflection::kCases) {
        if (!numeratorCases.test(static_cast<std::size_t>(c))) continue;
        const Form wanted = inflection::denominatorForm(numerator.digits, c);
        for (const Denominator& d : found->second)
            if (d.form == wanted) result.cases.set(static_cast<std::size_t>(c));
    }
    if (result.cases.none()) {
        // The word the writer puts after this numerator in its first case.
        Case first = Case::Nominative;
        while (!numeratorCases.test(static_cast<std::size_t>(first)))
            first = static_cast<Case>(static_cast<std::size_t>(first) + 1);
        const std::string agreeing = inflection::fractionWords(result.digits, first, false);
        Message message = messageAbout(Code::DoesNotAgree, whole);
        message.word = showText(last);
        message.next = showText(numeratorText);
        message.cases = numeratorCases;
        message.other = showText(std::string_view(agreeing).substr(agreeing.rfind(' ') + 1));
        throw CodedError(std::move(message));
    }
    return result;
}

/// What the word reader of convert/ made of words in the nominative (`reading`, of
/// `part`): nothing when a word is no nominative number word (it may be another form) or a
/// hundreds or scale word is not the cardinal's form (du šimtas is also an ordinal, and the
/// forms reader names the form wanted in the words' case), else the digits or a refusal.
std::optional<std::string> nominativeDigits(std::string_view whole, std::string_view part,
                                            Mode mode, convert::Reading reading)
{
    using convert::Refusal;
    if (reading.refusal == Refusal::NotANumberWord || reading.refusal == Refusal::FractionWord ||
        reading.refusal == Refusal::WrongForm)
        return std::nullopt;
    if (reading.digits.empty()) refuseWords(whole, part, reading);
    if (mode == Mode::Fraction) return fractionDigits(whole, reading.digits, reading.places);
    // Words said as they are written name at most 186 digits; this is a safeguard.
    if (reading.digits.size() > kMaxIntegerDigits)
        refuseTooManyDigits(reading.digits.size(), kMaxIntegerDigits, Part::Number, whole);
    return std::move(reading.digits);
}

/// Reads words in the nominative as the word reader of convert/ does (nominativeDigits).
std::optional<std::string> readNominative(std::string_view whole, std::string_view part, Mode mode)
{
    return nominativeDigits(whole, part, mode,
                            convert::readWords(part, mode, convert::Strictness::Strict));
}

/// The digits of integer or fraction words in any form: `part` is the piece of `whole`
/// to read.
std::string readWords(std::string_view whole, std::string_view part, Mode mode)
{
    if (auto digits = readNominative(whole, part, mode)) return std::move(*digits);
    if (mode == Mode::Integer) return readForms(whole, part).digits;
    return readCasedFraction(whole, part).digits;
}

/// Words not all nominative cardinals read as an integer in any form, or where they are
/// none as a common fraction ("dvi trečiosios" → "2/3"); words that can be both are the
/// number (dvidešimt trečiųjų is 23). `several`: more than one word, which a fraction needs.
std::string readIntegerOrFraction(std::string_view whole, std::string_view part, bool several)
{
    try {
        return readForms(whole, part).digits;
    } catch (const NumberError&) {
        const std::optional<CommonFraction> fraction =
            several ? readCommonFraction(part) : std::nullopt;
        if (!fraction) throw;
        return fraction->numerator + "/" + fraction->denominator;
    }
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

/// The text without the blanks at either end: the words from the first to the last.
std::string_view trimmed(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && text::isBlankByte(text[begin]))
        ++begin;
    while (end > begin && text::isBlankByte(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

/// The digits of a whole decimal in words; with `forms`, also every form the words can
/// be in (a decimal's words must then agree in case in the nominative too).
std::string readDecimal(std::string_view text, Separator separator, std::vector<Form>* forms)
{
    // Most lines piped into the converter are an integer's words in the nominative. They
    // are read at once, as they stand: neither minus nor sveikas is a number word, so
    // words that read whole hold neither. Other words are taken apart below, and when
    // they too are an integer's, this reading stands for the nominative one.
    const std::string_view all = trimmed(text);
    std::optional<convert::Reading> plain;
    if (!forms) {
        plain = convert::readWords(all, Mode::Integer, convert::Strictness::Strict);
        if (!plain->digits.empty() && plain->digits.size() <= kMaxIntegerDigits)
            return std::move(plain->digits);
    }
    const std::vector<WordSpan> words = splitWords(text);
    if (words.empty()) throw CodedError(messageAbout(Message::Code::NoWords, text));
    std::size_t first = 0;
    bool negative = false;
    if (const auto key = shortKey(text, words[0]); key && *key == "minus") {
        negative = true;
        first = 1;
        if (words.size() == 1) refuse(Code::NoNumberAfterMinus, text);
    }
    std::optional<std::size_t> whole;
    const std::vector<const inflection::Word*>* wholeForms = nullptr;
    for (std::size_t i = first; i < words.size(); ++i) {
        // Only a word that begins with "sv" in any case may be sveikas; no number word does.
        const WordSpan w = words[i];
        if (w.end - w.begin < 6 || (text[w.begin] | 0x20) != 's' ||
            (text[w.begin + 1] | 0x20) != 'v')
            continue;
        if (!shortKey(text, w)) continue;
        const auto found = wholeWords().find(lexicon::looseKey(wordText(text, w)));
        if (found == wholeWords().end()) continue;
        if (whole) refuseWord(Code::SecondWholeWord, text, wordText(text, words[i]));
        whole = i;
        wholeForms = &found->second;
    }

    std::string result = negative ? "-" : "";
    if (!whole) {
        const std::string_view integerText = wordsOf(text, words, first, words.size());
        if (forms) {
            FormsRead read = readForms(text, integerText);
            result += read.digits;
            *forms = std::move(read.forms);
        } else if (plain && integerText.data() == all.data() && integerText.size() == all.size()) {
            std::optional<std::string> digits =
                nominativeDigits(text, integerText, Mode::Integer, std::move(*plain));
            result += digits ? *digits
                             : readIntegerOrFraction(text, integerText, words.size() - first > 1);
        } else if (auto nominative = readNominative(text, integerText, Mode::Integer)) {
            result += *nominative;
        } else {
            result += readIntegerOrFraction(text, integerText, words.size() - first > 1);
        }
        if (result == "-0") result = "0";
        return result;
    }
    const std::string_view wholeWord = wordText(text, words[*whole]);
    if (*whole == first) refuseWord(Code::NoNumerator, text, wholeWord);
    std::size_t fractionStart = *whole + 1;
    if (fractionStart < words.size()) {
        const auto key = shortKey(text, words[fractionStart]);
        if (key && *key == "ir") ++fractionStart;
    }
    if (fractionStart == words.size()) refuseWord(Code::NoFractionAfter, text, wholeWord);
    const std::string_view integerText = wordsOf(text, words, first, *whole);
    const std::string_view fractionText = wordsOf(text, words, fractionStart, words.size());

    // Words all of the nominative read as they always have; any other form must agree
    // in one case through the integer, sveikas and the fraction.
    const bool nominativeWhole =
        std::any_of(wholeForms->begin(), wholeForms->end(), [](const inflection::Word* w) {
            return w->form.grammaticalCase == Case::Nominative ||
                   (w->plural && w->form.grammaticalCase == Case::Genitive);
        });
    std::optional<std::string> integer = readNominative(text, integerText, Mode::Integer);
    std::optional<std::string> fraction;
    if (integer) fraction = readNominative(text, fractionText, Mode::Fraction);
    if (!nominativeWhole || !integer || !fraction || forms) {
        const FormsRead integerRead = readForms(text, integerText);
        const CaseSet integerCases = cardinalCases(integerRead.forms, Gender::Masculine);
        const inflection::Agreement agreement = agreementAfterDigits(integerRead.digits);
        CaseSet wholeCases;
        for (const inflection::Word* w : *wholeForms) {
            const auto c = static_cast<std::size_t>(w->form.grammaticalCase);
            switch (agreement) {
            case inflection::Agreement::Singular:
                if (!w->plural) wholeCases.set(c);
                break;
            case inflection::Agreement::Plural:
                if (w->plural) wholeCases.set(c);
                break;
            case inflection::Agreement::GenitivePlural:
                if (w->plural && w->form.grammaticalCase == Case::Genitive) wholeCases = allCases();
                break;
            }
        }
        const CaseSet before = integerCases & wholeCases;
        if (before.none()) {
            Case c = Case::Nominative;
            while (!integerCases.none() && !integerCases.test(static_cast<std::size_t>(c)))
                c = static_cast<Case>(static_cast<std::size_t>(c) + 1);
            const std::string_view agreeing = inflection::wholeWord(
                agreement != inflection::Agreement::Singular,
                agreement == inflection::Agreement::GenitivePlural ? Case::Genitive : c);
            Message message = messageAbout(
                integerCases.none() ? Code::DoesNotAgreeNoCardinal : Code::DoesNotAgree, text);
            message.word = showText(wholeWord);
            message.next = showText(integerText);
            message.cases = integerCases;
            message.other = showText(agreeing);
            throw CodedError(std::move(message));
        }
        CasedFraction cased = readCasedFraction(text, fractionText);
        if ((before & cased.cases).none()) {
            Message message = messageAbout(Code::CasesDifferBefore, text);
            message.word = showText(fractionText);
            message.cases = cased.cases;
            message.next = showText(wordsOf(text, words, first, *whole + 1));
            message.otherCases = before;
            throw CodedError(std::move(message));
        }
        integer = integerRead.digits;
        fraction = std::move(cased.digits);
        if (forms) {
            forms->clear();
            for (const Case c : inflection::kCases)
                if ((before & cased.cases).test(static_cast<std::size_t>(c)))
                    forms->push_back({c, Gender::Masculine, Kind::Cardinal, false, false});
        }
    }
    if (*integer == "0" && fraction->find_first_not_of('0') == std::string::npos) result.clear();
    result += *integer;
    result += separator == Separator::Point ? '.' : ',';
    result += *fraction;
    return result;
}

} // namespace
} // namespace detail

using namespace detail;

std::string caseNames(CaseSet cases)
{
    if (cases.test(static_cast<std::size_t>(Case::Nominative)))
        cases.reset(static_cast<std::size_t>(Case::Vocative));
    std::string names;
    for (const Case c : inflection::kCases) {
        if (!cases.test(static_cast<std::size_t>(c))) continue;
        if (!names.empty()) names += " or ";
        names += inflection::caseName(c);
    }
    return names;
}

CaseSet cardinalCases(const std::vector<Form>& forms, Gender gender)
{
    CaseSet cases;
    for (const Form& f : forms)
        if (f.kind == Kind::Cardinal && f.gender == gender && !f.definite && !f.plural)
            cases.set(static_cast<std::size_t>(f.grammaticalCase));
    return cases;
}

Agreement agreementOf(std::string_view digits)
{
    requireDigits(digits);
    const int last = digits.back() - '0';
    const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
    if (teen || last == 0) return Agreement::GenitivePlural;
    if (last == 1) return Agreement::Singular;
    return Agreement::NominativePlural;
}

std::string integerWords(std::string_view digits, WordOptions options)
{
    requireDigits(digits);
    const std::string_view value = dropLeadingZeros(digits);
    if (value.size() > kMaxIntegerDigits)
        refuseTooManyDigits(value.size(), kMaxIntegerDigits, Part::Number, digits);
    const Form form = options.form();
    if (!isNominativeCardinal(form)) {
        if (!inflection::hasForm(value, form))
            throw CodedError::about(messageOf(inflection::missingForm(value, form)), digits);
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
    requireDigits(digits);
    const std::string_view value = dropTrailingZeros(digits);
    if (value.empty()) return {};
    if (value.size() > kMaxFractionDigits)
        refuseTooManyDigits(value.size(), kMaxFractionDigits, Part::Fraction, digits);
    return inflection::fractionWords(value, grammaticalCase, !lowercase);
}

std::string decimalWords(std::string_view written, WordOptions options)
{
    if (written.find('/') != std::string_view::npos) return commonFractionWords(written, options);
    inflection::OrdinalProblem problem;
    if (const auto ordinal = inflection::readDigitOrdinal(written, problem)) {
        using ProblemKind = inflection::OrdinalProblem::Kind;
        if (problem.kind == ProblemKind::Zero) refuse(Code::ZeroOrdinal, written);
        if (problem.kind == ProblemKind::NoSuchEnding) {
            Message message = messageAbout(Code::NoSuchEnding, written);
            message.word = showText(problem.ending);
            message.figure = problem.digits;
            message.choices =
                "-" + problem.endings[0] + ", -" + problem.endings[1] + ", -" + problem.endings[2];
            throw CodedError(std::move(message));
        }
        if (options.form() != Form{}) refuse(Code::EndingNamesForm, written);
        if (ordinal->digits.size() > kMaxIntegerDigits)
            refuseTooManyDigits(ordinal->digits.size(), kMaxIntegerDigits, Part::Number, written);
        return inflection::integerWords(ordinal->digits, ordinal->form, !options.lowercase);
    }
    const WrittenNumber number = readWrittenNumber(written);
    try {
        return decimalWords(number, options);
    } catch (const CodedError& e) {
        throw CodedError::about(e.message(), written);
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
        refuseTooManyDigits(integer.size(), kMaxIntegerDigits, Part::IntegerPart);
    if (fraction.size() > kMaxFractionDigits)
        refuseTooManyDigits(fraction.size(), kMaxFractionDigits, Part::FractionPart);
    if (!allDigits(integer) || !allDigits(fraction))
        throw CodedError(bareMessage(Code::OnlyAsciiDigits));

    const Form form = options.form();
    const bool zero = integer == "0" && fraction.empty();
    const bool negative = number.negative && !zero;
    std::string words;
    if (fraction.empty()) {
        if (const auto missing = inflection::missingForm(integer, form);
            missing != inflection::FormProblem::None)
            throw CodedError(messageOf(missing));
        if (negative && form.kind == Kind::Collective)
            throw CodedError(bareMessage(Code::NegativeCollective));
        words = integerWords(integer, {options.gender, false, options.grammaticalCase, options.kind,
                                       options.definite, options.plural});
    } else {
        // The integer part counts "sveiki", which is masculine, whatever the options say.
        checkFractionForm(form);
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
        refuse(Code::OneSlash, written);
    const auto side = [&](std::string_view piece, bool top) {
        if (text::isBlank(piece))
            refuse(top ? Code::NoNumeratorBeforeSlash : Code::NoDenominatorAfterSlash, written);
        try {
            return readWrittenNumber(piece);
        } catch (const WrittenNumberError& e) {
            Message message = messageAbout(top ? Code::InNumerator : Code::InDenominator, written);
            message.cause = std::make_shared<const Message>(messageOf(e.refusal()));
            throw CodedError(std::move(message));
        }
    };
    const WrittenNumber numerator = side(written.substr(0, slash), true);
    const WrittenNumber denominator = side(written.substr(slash + 1), false);
    if (!numerator.fraction.empty() || !denominator.fraction.empty())
        refuse(Code::WholeNumbersInFraction, written);
    if (denominator.negative) refuse(Code::SignBeforeNumerator, written);
    const std::string_view top = dropLeadingZeros(numerator.integer);
    const std::string_view bottom = dropLeadingZeros(denominator.integer);
    if (bottom == "0") refuse(Code::ZeroDenominator, written);
    if (top.size() > kMaxIntegerDigits)
        refuseTooManyDigits(top.size(), kMaxIntegerDigits, Part::Numerator, written);
    if (bottom.size() > kMaxIntegerDigits)
        refuseTooManyDigits(bottom.size(), kMaxIntegerDigits, Part::Denominator, written);
    checkFractionForm(options.form(), written);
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
    return readForms(words, words);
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
    refuse(Code::NotAnOrdinal, words);
}

std::string readWordsLeniently(std::string_view words, bool fraction)
{
    const Mode mode = fraction ? Mode::Fraction : Mode::Integer;
    convert::Reading reading = convert::readWords(words, mode, convert::Strictness::Lenient);
    if (reading.digits.empty()) refuseWords(words, words, reading);
    return std::move(reading.digits);
}

std::optional<CommonFraction> readCommonFraction(std::string_view text)
{
    const std::vector<WordSpan> words = splitWords(text);
    // The longest numerator first: "dvidešimt trys šimtosios" is 23/100, not 20 over 300.
    for (std::size_t split = words.size(); split-- > 1;) {
        const inflection::FormsReading bottom =
            inflection::readIntegerForms(wordsOf(text, words, split, words.size()));
        if (bottom.reading.digits.empty() || !bottom.disagreement.empty() ||
            bottom.reading.digits.size() > kMaxIntegerDigits)
            continue;
        const std::string& denominator = bottom.reading.digits;
        if (denominator == "0" || denominator == "1") continue;
        const inflection::FormsReading top =
            inflection::readIntegerForms(wordsOf(text, words, 0, split));
        if (top.reading.digits.empty() || !top.disagreement.empty() ||
            top.reading.digits.size() > kMaxIntegerDigits)
            continue;
        const CaseSet numeratorCases = cardinalCases(top.forms, Gender::Feminine);
        CommonFraction fraction{top.reading.digits, denominator, {}};
        for (const Case c : inflection::kCases) {
            if (!numeratorCases.test(static_cast<std::size_t>(c))) continue;
            const Form wanted = inflection::denominatorForm(fraction.numerator, c);
            if (std::find(bottom.forms.begin(), bottom.forms.end(), wanted) != bottom.forms.end())
                fraction.cases.set(static_cast<std::size_t>(c));
        }
        if (fraction.cases.any()) return fraction;
    }
    return std::nullopt;
}

std::string readDecimalWords(std::string_view text, Separator separator)
{
    return readDecimal(text, separator, nullptr);
}

FormsRead readNumberForms(std::string_view words)
{
    FormsRead read;
    read.digits = readDecimal(words, Separator::Comma, &read.forms);
    // A collective numeral has no gender: its forms are given once, as the masculine ones
    // that words() writes with no gender asked for.
    std::vector<Form> forms;
    for (Form form : read.forms) {
        if (form.kind == Kind::Collective) form.gender = Gender::Masculine;
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    read.forms = std::move(forms);
    return read;
}

} // namespace dervolis::numbers
