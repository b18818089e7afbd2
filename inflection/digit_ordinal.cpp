// SPDX-License-Identifier: MIT
#include "inflection/digit_ordinal.h"

#include "inflection/integer.h"
#include "inflection/paradigms.h"
#include "lexicon/lexicon.h"
#include "text/text.h"

#include <vector>

namespace dervolis::inflection {
namespace detail {
namespace {

// The paradigm word that ends the ordinal of `digits` in `form`.
std::string_view lastOrdinalWord(std::string_view digits, const Form& form)
{
    const std::size_t n = digits.size();
    const unsigned lastTwo = (n >= 2 ? static_cast<unsigned>(digits[n - 2] - '0') * 10 : 0) +
                             static_cast<unsigned>(digits[n - 1] - '0');
    if (lastTwo != 0) {
        const unsigned value = lastTwo <= 19 || lastTwo % 10 == 0 ? lastTwo : lastTwo % 10;
        return ordinalWord(value, form);
    }
    if (n >= 3 && digits[n - 3] != '0') return nounOrdinalWord(0, form); // šimtasis
    std::size_t zeros = 0;
    while (zeros < n && digits[n - 1 - zeros] == '0')
        ++zeros;
    return nounOrdinalWord(static_cast<unsigned>(zeros / 3), form);
}

// The stem that every form of that word shares: the definite masculine nominative without
// its ending -asis, and without the soft stem's i (treči-asis: treč).
std::string_view stemOf(std::string_view digits)
{
    const Form base{Case::Nominative, Gender::Masculine, Kind::Ordinal, true, false};
    std::string_view word = lastOrdinalWord(digits, base);
    if (word.ends_with("asis")) word.remove_suffix(4);
    if (word.ends_with('i')) word.remove_suffix(1);
    return word;
}

// Every ordinal form, in the order the ending is matched in.
std::vector<Form> ordinalForms()
{
    std::vector<Form> forms;
    for (const Case c : kCases)
        for (const Gender g : {Gender::Masculine, Gender::Feminine})
            for (const bool definite : {true, false})
                for (const bool plural : {false, true})
                    forms.push_back({c, g, Kind::Ordinal, definite, plural});
    return forms;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The bytes of the dash at `at` that parts the digits from the ending, 0 for none: the
/// hyphen the norms write, or the no-break hyphen or en dash that word processors put in
/// its place.
std::size_t dashAt(std::string_view text, std::size_t at)
{
    if (text.substr(at, 1) == "-") return 1;
    for (const std::string_view dash : {"\u2011", "\u2013"})
        if (text.substr(at, dash.size()) == dash) return dash.size();
    return 0;
}

} // namespace
} // namespace detail

using namespace detail;

std::string ordinalEnding(std::string_view digits, const Form& form)
{
    const std::string_view word = lastOrdinalWord(digits, form);
    const std::string_view stem = stemOf(digits);
    if (word.starts_with(stem)) return std::string(word.substr(stem.size()));
    // A soft stem's č is t before the i of the plural's endings (treč-iasis, tret-ieji):
    // the ending is what follows the stem either way.
    if (stem.ends_with("č")) {
        const std::string hard = std::string(stem.substr(0, stem.size() - 2)) + "t";
        if (word.starts_with(hard)) return std::string(word.substr(hard.size()));
    }
    return std::string(word);
}

std::string_view ordinalLastWord(std::string_view digits, const Form& form)
{
    return lastOrdinalWord(digits, form);
}

std::optional<DigitOrdinal> readDigitOrdinal(std::string_view text, OrdinalProblem& problem)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text::isBlankByte(text[begin]))
        ++begin;
    while (end > begin && text::isBlankByte(text[end - 1]))
        --end;
    std::size_t hyphen = begin;
    while (hyphen < end && isDigit(text[hyphen]))
        ++hyphen;
    if (hyphen == begin || hyphen == end) return std::nullopt;
    const std::size_t dash = dashAt(text.substr(0, end), hyphen);
    if (dash == 0) return std::nullopt;
    std::string_view digits = text.substr(begin, hyphen - begin);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    const std::string_view ending = text.substr(hyphen + dash, end - hyphen - dash);
    if (digits.empty()) {
        problem.kind = OrdinalProblem::Kind::Zero;
        return DigitOrdinal{};
    }
    const std::string key = lexicon::looseKey(ending);
    // A joined round ordinal's noun after the multiplier: 30-tūkstantasis.
    for (const Word& word : paradigmWords()) {
        if (word.role != Role::NounOrdinal || lexicon::looseKey(word.text) != key) continue;
        std::string all(digits);
        all.append(word.value == 0 ? 2 : 3 * std::size_t{word.value}, '0');
        if (!hasForm(all, word.form)) break;
        return DigitOrdinal{all, word.form};
    }
    // The ending as typed, marks and all; without its marks, where they were left out.
    const std::string lower = lexicon::lowercase(ending);
    for (const bool loose : {false, true}) {
        for (const Form& form : ordinalForms()) {
            if (!hasForm(digits, form)) continue;
            const std::string own = ordinalEnding(digits, form);
            if (loose ? lexicon::looseKey(own) == key : own == lower)
                return DigitOrdinal{std::string(digits), form};
        }
    }
    const Form base{Case::Nominative, Gender::Masculine, Kind::Ordinal, true, false};
    const Form feminine{Case::Nominative, Gender::Feminine, Kind::Ordinal, true, false};
    const Form plural{Case::Genitive, Gender::Masculine, Kind::Ordinal, true, true};
    problem.kind = OrdinalProblem::Kind::NoSuchEnding;
    problem.ending = ending;
    problem.digits = digits;
    problem.endings = {ordinalEnding(digits, base), ordinalEnding(digits, feminine),
                       ordinalEnding(digits, plural)};
    return DigitOrdinal{};
}

std::optional<DigitOrdinal> readDigitOrdinal(std::string_view text, std::string& problem)
{
    OrdinalProblem why;
    auto ordinal = readDigitOrdinal(text, why);
    switch (why.kind) {
    case OrdinalProblem::Kind::None:
        break;
    case OrdinalProblem::Kind::Zero:
        problem = "zero has no ordinal";
        break;
    case OrdinalProblem::Kind::NoSuchEnding:
        problem = "\"" + why.ending + "\" is no ending of the ordinal of " + why.digits;
        break;
    }
    return ordinal;
}

} // namespace dervolis::inflection
