// SPDX-License-Identifier: MIT
// An ordinal written with digits and its ending ("3-iąją", "2026-ieji", "10-oje"):
// the ending names the form.
#include "inflection/digit_ordinal.h"
#include "inflection/integer.h"
#include "lexicon/lexicon.h"
#include "running_text/say_parts.h"
#include "text/text.h"

#include <array>
#include <vector>

namespace dervolis::running_text::detail {
namespace {

// Every ordinal form, in the order inflection::readDigitOrdinal matches endings in: by
// case, masculine before feminine, definite before simple, singular before plural.
const std::array<Form, 56>& ordinalForms()
{
    static const auto forms = [] {
        std::array<Form, 56> all{};
        std::size_t n = 0;
        for (const inflection::Case c : inflection::kCases)
            for (const auto g : {inflection::Gender::Masculine, inflection::Gender::Feminine})
                for (const bool definite : {true, false})
                    for (const bool plural : {false, true})
                        all[n++] = Form{c, g, Kind::Ordinal, definite, plural};
        return all;
    }();
    return forms;
}

// The ordinal's last word, and so its endings, depends on the last two digits alone when
// they are not 00: 1..19 and the round tens stand for themselves, 21..99 for their unit.
// The word they name (0 for a round number).
unsigned lastWordKey(std::string_view digits)
{
    const std::size_t n = digits.size();
    const unsigned lastTwo = (n >= 2 ? static_cast<unsigned>(digits[n - 2] - '0') * 10 : 0) +
                             static_cast<unsigned>(digits[n - 1] - '0');
    return lastTwo <= 19 || lastTwo % 10 == 0 ? lastTwo : lastTwo % 10;
}

// The endings of each ordinal form (in the order of ordinalForms) of the words that
// lastWordKey names, built once.
using Endings = std::array<std::string, 56>;
const Endings& endingsOf(unsigned key)
{
    static const auto table = [] {
        std::vector<Endings> all(100);
        for (unsigned word = 1; word < 100; ++word) {
            if (word > 19 && word % 10 != 0) continue;
            const std::string digits = std::to_string(word);
            for (std::size_t f = 0; f < ordinalForms().size(); ++f)
                all[word][f] = inflection::ordinalEnding(digits, ordinalForms()[f]);
        }
        return all;
    }();
    return table[key];
}

// What the explanation says of each ordinal form ("accusative feminine definite singular").
const std::string& describeOrdinal(const Form& form)
{
    static const auto descriptions = [] {
        std::array<std::string, 56> all;
        for (std::size_t f = 0; f < all.size(); ++f)
            all[f] = inflection::describe(ordinalForms()[f]);
        return all;
    }();
    static const std::string other;
    for (std::size_t f = 0; f < descriptions.size(); ++f)
        if (ordinalForms()[f] == form) return descriptions[f];
    return other;
}

// The digits and form of "3-iąją" when its ending is written exactly as the ordinal's
// (the common case, without the reader's search of every word that a joined round
// ordinal or an ending without its marks needs).
std::optional<inflection::DigitOrdinal> exactOrdinal(std::string_view digits,
                                                     std::string_view ending)
{
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty() || digits.size() > 186 || ending.size() > 16) return std::nullopt;
    const std::string lower = lexicon::lowercase(ending);
    if (const unsigned key = lastWordKey(digits); key != 0) {
        const Endings& endings = endingsOf(key);
        for (std::size_t f = 0; f < endings.size(); ++f)
            if (endings[f] == lower && inflection::hasForm(digits, ordinalForms()[f]))
                return inflection::DigitOrdinal{std::string(digits), ordinalForms()[f]};
    } else {
        for (const Form& form : ordinalForms())
            if (inflection::hasForm(digits, form) &&
                inflection::ordinalEnding(digits, form) == lower)
                return inflection::DigitOrdinal{std::string(digits), form};
    }
    // An ending typed without its marks (3-iaja).
    const std::string loose = lexicon::looseKey(ending);
    for (const Form& form : ordinalForms())
        if (inflection::hasForm(digits, form) &&
            lexicon::looseKey(inflection::ordinalEnding(digits, form)) == loose)
            return inflection::DigitOrdinal{std::string(digits), form};
    return std::nullopt;
}

// Whether an ending may be a joined round ordinal's noun (30-tūkstantasis, 5-šimtoji), which
// the reader of digit ordinals finds among the paradigms' words.
bool mayBeJoinedNoun(std::string_view ending)
{
    const std::string loose = lexicon::looseKey(ending);
    return loose.starts_with("simt") || loose.starts_with("tukst") ||
           loose.find("lijon") != std::string::npos || loose.find("lijard") != std::string::npos;
}

} // namespace

std::optional<Said> sayDigitOrdinal(std::string_view text, std::size_t begin, std::size_t& skip,
                                    std::string& spare)
{
    std::size_t hyphen = begin;
    while (hyphen < text.size() && text[hyphen] >= '0' && text[hyphen] <= '9')
        ++hyphen;
    if (hyphen + 1 >= text.size() || text[hyphen] != '-') return std::nullopt;
    std::size_t end = hyphen + 1;
    while (end < text.size()) {
        const text::Character c = text::characterAt(text, end);
        if (!isWordCharacter(c.codePoint) || (c.codePoint >= '0' && c.codePoint <= '9')) break;
        end += c.size;
    }
    if (end == hyphen + 1) return std::nullopt; // no letters: a range (5-10) or a minus
    skip = end;
    if (end < text.size() && isWordCharacter(text::characterAt(text, end).codePoint))
        return std::nullopt; // 3-ios5
    std::string problem;
    auto ordinal =
        exactOrdinal(text.substr(begin, hyphen - begin), text.substr(hyphen + 1, end - hyphen - 1));
    if (!ordinal && mayBeJoinedNoun(text.substr(hyphen + 1, end - hyphen - 1)))
        ordinal = inflection::readDigitOrdinal(text.substr(begin, end - begin), problem);
    if (!ordinal || !problem.empty()) return std::nullopt;
    Written number;
    number.integer = ordinal->digits;
    std::string words = takeWords(spare);
    if (!appendNumberWords(number, ordinal->form, words)) return std::nullopt;
    Why why("ending -");
    why += text.substr(hyphen + 1, end - hyphen - 1);
    why += ": ";
    why += describeOrdinal(ordinal->form);
    return Said{begin, end, std::move(words), std::move(why), ordinal->form};
}

} // namespace dervolis::running_text::detail
