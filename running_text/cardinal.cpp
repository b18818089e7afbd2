// SPDX-License-Identifier: MIT
// A plain number (an integer, a decimal, a common fraction) in the form the noun
// after it says, else the preposition before it, else the nominative.
#include "numbers/words.h"
#include "running_text/say_parts.h"

namespace dervolis::running_text::detail {
namespace {

// Nouns of time after a number, for po: "po 5 minučių" (after), not "po 5 eurus" (each).
constexpr std::string_view kTimeNouns[] = {"minut", "valand", "dien", "met",    "savait",
                                           "mėnes", "sekund", "par",  "akimirk"};

Follows followsOf(const Word& noun)
{
    for (const std::string_view start : kTimeNouns)
        if (noun.text.starts_with(start)) return Follows::Time;
    return Follows::Other;
}

Why describeReading(const NounReading& reading)
{
    Why why(inflection::caseName(reading.grammaticalCase));
    why += reading.plural ? " plural" : " singular";
    if (!reading.anyGender) {
        why += " ";
        why += inflection::genderName(reading.gender);
    }
    return why;
}

// The abbreviation of a label right before the number, past blanks: "Nr." of "Nr. 5".
std::string_view labelBefore(std::string_view text, std::size_t begin)
{
    std::size_t at = begin;
    while (at > 0 && text[at - 1] == ' ')
        --at;
    if (at == begin || at == 0 || text[at - 1] != '.') return {};
    std::size_t start = at - 1;
    while (start > 0 && isWordCharacter(characterBefore(text, start).codePoint))
        start -= characterBefore(text, start).size;
    const std::string_view word = text.substr(start, at - 1 - start);
    return isLabel(word) ? word : std::string_view();
}

} // namespace

std::optional<Said> sayCardinal(std::string_view text, std::size_t begin, std::size_t numberEnd,
                                const Written& number, std::string& spare)
{
    Form form;
    Why why;
    const Word noun = wordAfter(text, numberEnd);
    bool chosen = false;
    // A part of a dotted number (version 3.5, 192.168.1.1) agrees with no noun.
    const bool dotted =
        begin >= 2 && text[begin - 1] == '.' && text[begin - 2] >= '0' && text[begin - 2] <= '9';
    if (const std::string_view label = labelBefore(text, begin); !label.empty()) {
        why = Why("label ");
        why += label;
        why += ".: nominative";
        chosen = true;
    } else if (noun.found() && number.isInteger() && !dotted) {
        const NounSaid said = readNoun(noun.text);
        const numbers::Agreement agreement = numbers::agreementOf(number.integer);
        // After 0, 10..20, 30 … the noun is a genitive plural in every case: it says nothing.
        if (!said.readings.empty() && agreement != numbers::Agreement::GenitivePlural) {
            const bool wantPlural = agreement == numbers::Agreement::NominativePlural;
            for (const NounReading& reading : said.readings) {
                if (!said.pluralOnly && reading.plural != wantPlural) continue;
                form.grammaticalCase = reading.grammaticalCase;
                form.gender = reading.gender;
                form.kind = said.pluralOnly ? Kind::PluralOnly : Kind::Cardinal;
                why = Why(said.pluralOnly ? "plural-only noun " : "noun ");
                why += noun.text;
                why += ": ";
                if (said.pluralOnly)
                    why += inflection::caseName(reading.grammaticalCase);
                else
                    why += describeReading(reading);
                chosen = true;
                break;
            }
            // 2..9 before a noun in the singular: the number names which one, as
            // "3 aukšte" is said "trečiame aukšte".
            if (!chosen && wantPlural && !said.pluralOnly) {
                const NounReading& reading = said.readings.front();
                form = ordinalForm(reading.grammaticalCase, reading.gender, false);
                form.definite = false;
                why = Why("noun ");
                why += noun.text;
                why += ": ";
                why += describeReading(reading);
                why += ", which no number of 2 to 9 counts: the ordinal";
                chosen = true;
            }
        }
    }
    if (!chosen) {
        CaseChoice choice =
            caseByPreposition(text, begin, noun.found() ? followsOf(noun) : Follows::Other);
        form.grammaticalCase = choice.grammaticalCase;
        why = choice.why;
    }
    std::string words = takeWords(spare);
    if (!appendNumberWords(number, form, words)) return std::nullopt;
    return Said{begin, numberEnd, std::move(words), why, form};
}

} // namespace dervolis::running_text::detail
