// SPDX-License-Identifier: MIT
// Roman numerals, said as ordinals where people number with them: centuries
// ("XX a.", "XIX amžiuje"), millennia ("II tūkst."), and nouns of a table
// (tomas, dalis, skyrius, Seimas, pasaulinis karas …). Anywhere else a run of
// capitals such as "CD" or "XL" is left as it is.
#include "lexicon/lexicon.h"
#include "running_text/say_parts.h"
#include "text/text.h"

#include <array>

namespace dervolis::running_text::detail {
namespace {

using inflection::Case;
using inflection::Gender;

// The numerals of each decade, longest first within a decade.
constexpr std::array<std::array<std::string_view, 10>, 4> kDecades = {{
    {"", "M", "MM", "MMM", "", "", "", "", "", ""},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
}};

// Abbreviations after a Roman numeral and the noun each stands for.
struct RomanAbbreviation {
    // Written with its final full stop: sayRomanAt() takes the last byte as the dot's place, so an
    // entry without one would shift the end of what is said.
    std::string_view written;
    // Must be masculine, since the ordinal before it is built with Gender::Masculine whatever the
    // entry.
    std::string_view noun;
};
constexpr RomanAbbreviation kAbbreviations[] = {
    {"a.", "amžius"}, {"amž.", "amžius"}, {"tūkst.", "tūkstantmetis"}};

// Nouns (and the adjective of "II pasaulinis karas") counted with Roman numerals: the
// stem, lower case, and the gender; the ending says the case and number.
struct RomanNoun {
    std::string_view stem;
    // Given to the ordinal as it stands; the gender is not asked of readNoun().
    Gender gender;
};
// The first stem that begins the word decides, and a failed reading after it ends the search. No
// stem here begins another, so their order is free; a new one should keep to that.
constexpr RomanNoun kNouns[] = {
    {"amž", Gender::Masculine},      {"tūkstantmet", Gender::Masculine},
    {"šimtmet", Gender::Masculine},  {"ketvirt", Gender::Masculine},
    {"pusmet", Gender::Masculine},   {"tom", Gender::Masculine},
    {"dal", Gender::Feminine},       {"skyri", Gender::Masculine},
    {"laipsn", Gender::Masculine},   {"etap", Gender::Masculine},
    {"klas", Gender::Feminine},      {"kategorij", Gender::Feminine},
    {"grup", Gender::Feminine},      {"pakop", Gender::Feminine},
    {"kurs", Gender::Masculine},     {"pasaulin", Gender::Masculine},
    {"seim", Gender::Masculine},     {"vyriausyb", Gender::Feminine},
    {"sezon", Gender::Masculine},    {"šaukim", Gender::Masculine},
    {"olimpiad", Gender::Feminine},  {"kongres", Gender::Masculine},
    {"festival", Gender::Masculine}, {"konferencij", Gender::Feminine},
    {"sesij", Gender::Feminine},     {"knyg", Gender::Feminine},
};

// The end of the run of numeral capitals from `at`, or `at` itself when there is none. Lower case
// does not count, and the order of the letters is left to romanValue().
std::size_t romanEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && std::string_view("IVXLCDM").find(text[at]) != std::string_view::npos)
        ++at;
    return at;
}

// The place of a case among a noun's singular forms: the vocative shares slot 0, the others use
// their enum value, so Case and those forms must keep one order.
std::size_t caseIndex(Case c)
{
    return c == Case::Vocative ? 0 : static_cast<std::size_t>(c);
}

} // namespace

unsigned romanValue(std::string_view letters)
{
    unsigned value = 0;
    const unsigned scale[4] = {1000, 100, 10, 1};
    for (std::size_t d = 0; d < 4; ++d) {
        std::size_t best = 0;
        for (std::size_t digit = 1; digit < 10; ++digit) {
            const std::string_view numeral = kDecades[d][digit];
            if (!numeral.empty() && letters.starts_with(numeral) &&
                numeral.size() > kDecades[d][best].size())
                best = digit;
        }
        value += static_cast<unsigned>(best) * scale[d];
        // With no match best is 0, whose numeral is empty, so nothing is removed.
        letters.remove_prefix(kDecades[d][best].size());
    }
    return letters.empty() ? value : 0;
}

// Said only when what follows proves a numeral: a second numeral after a dash (if `range`), a
// known abbreviation, or a noun of the table. With an abbreviation the noun is said as well and
// the span covers it; otherwise the span ends with the numeral and the rest of the text stays as
// written.
std::optional<Said> sayRomanAt(std::string_view text, std::size_t begin, std::string& spare,
                               bool range)
{
    const std::size_t numeralEnd = romanEnd(text, begin);
    // A capital that merely begins a word, as the V of "Vilnius", is no numeral.
    if (numeralEnd < text.size() && isWordCharacter(text::characterAt(text, numeralEnd).codePoint))
        return std::nullopt;
    const unsigned value = romanValue(text.substr(begin, numeralEnd - begin));
    if (value == 0) return std::nullopt;
    Written number;
    number.integer = std::to_string(value);

    // A range, XIV–XV a.: the first numeral in the form of the second.
    for (const std::string_view dash : {std::string_view("–"), std::string_view("-")}) {
        if (!range || !text.substr(numeralEnd).starts_with(dash)) continue;
        const std::size_t second = numeralEnd + dash.size();
        if (second >= text.size() || romanEnd(text, second) == second) break;
        std::string other;
        // Only the form is used, and the words go to a buffer of their own so that `spare` is
        // kept. Passing false stops the recursion after one step, so the first numeral of
        // "I–II–III" is not said.
        const std::optional<Said> after = sayRomanAt(text, second, other, false);
        if (!after || !after->form) return std::nullopt;
        std::optional<std::string> words = numberWords(number, *after->form);
        if (!words) return std::nullopt;
        return Said{begin, numeralEnd, std::move(*words), Why("range: as the numeral after it"),
                    after->form};
    }

    const std::size_t blanks = blanksAt(text, numeralEnd);
    if (blanks == 0) return std::nullopt;
    const std::size_t at = numeralEnd + blanks;
    for (const RomanAbbreviation& abbreviation : kAbbreviations) {
        if (!text.substr(at).starts_with(abbreviation.written)) continue;
        const std::size_t dot = at + abbreviation.written.size() - 1;
        // A full stop that also ends the sentence stays outside the span. In "XX a." at the start
        // of a text the dot is at 4, so the end is 4 then and 5 otherwise.
        const std::size_t end = fullStopEndsSentence(text, dot) ? dot : dot + 1;
        Why why;
        Case c = Case::Nominative;
        CaseChoice choice = caseByPreposition(text, begin, Follows::Time);
        // A preposition outranks the position; the guesses below serve only without one.
        if (choice.fromPreposition) {
            c = choice.grammaticalCase;
            why = std::move(choice.why);
        } else if (standsAlone(text, begin, end)) {
            why = Why("alone: nominative");
        } else if (wordAfter(text, dot + 1).found()) {
            // As in "XX a. istorija", where the century belongs to the next word: "amžiaus".
            c = Case::Genitive;
            why = Why("before a word: genitive");
        } else {
            c = Case::Locative;
            why = Why("in a sentence, an adverbial of time: locative");
        }
        const Form form = ordinalForm(c, Gender::Masculine, false);
        std::string words = takeWords(spare);
        if (!appendNumberWords(number, form, words)) return std::nullopt;
        words += ' ';
        words += nounForms(abbreviation.noun).singular[caseIndex(c)];
        why += "; ";
        why += abbreviation.written;
        return Said{begin, end, std::move(words), std::move(why), form};
    }
    // A noun of the table written in full: its ending says the form.
    const Word noun = wordAfter(text, numeralEnd);
    // A lone C, D, L or M is more likely a letter than a numeral, so before a noun only I, V and X
    // may stand alone.
    if (!noun.found() || (numeralEnd - begin == 1 &&
                          std::string_view("IVX").find(text[begin]) == std::string_view::npos))
        return std::nullopt;
    const std::string lower = lexicon::lowercase(noun.text);
    for (const RomanNoun& known : kNouns) {
        if (!std::string_view(lower).starts_with(known.stem)) continue;
        const NounSaid said = readNoun(noun.text);
        if (said.readings.empty()) return std::nullopt;
        // An ending that fits several cases is settled by the first reading.
        const NounReading& reading = said.readings.front();
        const Form form = ordinalForm(reading.grammaticalCase, known.gender, reading.plural);
        std::string words = takeWords(spare);
        if (!appendNumberWords(number, form, words)) return std::nullopt;
        Why why("noun ");
        why += noun.text;
        why += ": ";
        why += inflection::caseName(reading.grammaticalCase);
        why += reading.plural ? " plural " : " singular ";
        why += inflection::genderName(known.gender);
        return Said{begin, numeralEnd, std::move(words), std::move(why), form};
    }
    return std::nullopt;
}

} // namespace dervolis::running_text::detail
