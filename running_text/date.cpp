// SPDX-License-Identifier: MIT
// Dates: "2026 m. gruodžio 18 d.", "gruodžio 18 d.", "2026 m.", "2026-12-18". The
// year is an ordinal agreeing with metai, the day with diena. A year before its month
// is a genitive; the date as a whole takes the case of the preposition before it
// (nuo, iki, po: the genitive), the nominative when it stands alone on its line or
// after a colon, and otherwise is an adverbial of time: the year in the instrumental
// ("2026 m. pradėjo" → "… dvidešimt šeštaisiais metais pradėjo"), the day in the
// accusative ("vasario 16 d." → "vasario šešioliktąją dieną"). A year before a word
// such as "pradžioje" or "rudenį" is the genitive that word depends on.
#include "running_text/say_parts.h"
#include "text/text.h"

namespace dervolis::running_text::detail {
namespace {

using inflection::Case;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The case of a date and why.
struct DateCase {
    Case grammaticalCase = Case::Nominative;
    Why why;
};

// The case of a date at [begin, end) whose last part is said in `adverbial` when the date
// is an adverbial of time.
DateCase dateCase(std::string_view text, std::size_t begin, std::size_t end, Case adverbial)
{
    CaseChoice choice = caseByPreposition(text, begin, Follows::Time);
    if (choice.fromPreposition) return {choice.grammaticalCase, std::move(choice.why)};
    if (standsAlone(text, begin, end)) return {Case::Nominative, Why("date alone: nominative")};
    Why why("date in a sentence, an adverbial of time: ");
    why += inflection::caseName(adverbial);
    return {adverbial, std::move(why)};
}

// Appends the year's words with "metai" in a case; false when it has none.
bool appendYear(std::string_view digits, Case c, std::string& out)
{
    Written year;
    year.integer = digits;
    if (!appendNumberWords(year, ordinalForm(c, inflection::Gender::Masculine, true), out))
        return false;
    out += ' ';
    static const NounForms& metai = nounForms("metai");
    out += metai.plural[c == Case::Vocative ? 0 : static_cast<std::size_t>(c)];
    return true;
}

// Appends the day's words in a case, with "diena" when `withNoun`; false when it has none.
bool appendDay(std::string_view digits, Case c, bool withNoun, std::string& out)
{
    Written day;
    day.integer = digits[0] == '0' ? digits.substr(1) : digits;
    if (!appendNumberWords(day, ordinalForm(c, inflection::Gender::Feminine, false), out))
        return false;
    if (withNoun) {
        out += ' ';
        static const NounForms& diena = nounForms("diena");
        out += diena.singular[c == Case::Vocative ? 0 : static_cast<std::size_t>(c)];
    }
    return true;
}

// A day of the month, 1 to 31 in one or two digits, at `at`: its end, or 0.
std::size_t dayAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]) && end - at < 3)
        ++end;
    if (end == at || end - at > 2) return 0;
    const int day = std::stoi(std::string(text.substr(at, end - at)));
    if (day < 1 || day > 31) return 0;
    if (end < text.size() && isWordCharacter(text::characterAt(text, end).codePoint)) return 0;
    return end;
}

// "d." after a day at `at` (past blanks): the end of what it takes, or 0. Its full stop
// stays the sentence's when it ends one.
std::size_t dayAbbreviation(std::string_view text, std::size_t at)
{
    const std::size_t d = at + blanksAt(text, at);
    if (text.substr(d, 2) != "d.") return 0;
    return fullStopEndsSentence(text, d + 1) ? d + 1 : d + 2;
}

} // namespace

std::optional<Said> sayDate(std::string_view text, std::size_t begin, std::size_t numberEnd,
                            const Written& number, std::string& spare)
{
    if (number.negative || !number.isInteger() || numberEnd - begin != 4 || text[begin] == '0')
        return std::nullopt;
    const std::size_t m = numberEnd + blanksAt(text, numberEnd);
    if (text.substr(m, 2) != "m.") return std::nullopt;
    const std::size_t afterYear = m + 2;
    const Word month = wordAfter(text, afterYear);
    if (month.found() && monthOfGenitive(month.text) != 0) {
        std::string words = takeWords(spare);
        if (!appendYear(number.integer, Case::Genitive, words)) return std::nullopt;
        const std::size_t dayBegin = month.end + blanksAt(text, month.end);
        const std::size_t dayEnd = dayBegin > month.end ? dayAt(text, dayBegin) : 0;
        if (dayEnd == 0) {
            // The year alone before its month: "2030 m. sausio" → "… trisdešimtųjų metų sausio".
            return Said{begin, afterYear, std::move(words), Why("year before a month: genitive"),
                        ordinalForm(Case::Genitive, inflection::Gender::Masculine, true)};
        }
        const std::size_t abbreviation = dayAbbreviation(text, dayEnd);
        const std::size_t end = abbreviation ? abbreviation : dayEnd;
        DateCase c = dateCase(text, begin, end, Case::Accusative);
        words += ' ';
        words += month.text;
        words += ' ';
        if (!appendDay(text.substr(dayBegin, dayEnd - dayBegin), c.grammaticalCase,
                       abbreviation != 0, words))
            return std::nullopt;
        Why why("year before a month: genitive; day: ");
        why += c.why;
        return Said{begin, end, std::move(words), std::move(why),
                    ordinalForm(Case::Genitive, inflection::Gender::Masculine, true)};
    }
    // A year alone.
    const std::size_t end = fullStopEndsSentence(text, afterYear - 1) ? afterYear - 1 : afterYear;
    DateCase c;
    const Word next = wordAfter(text, afterYear);
    CaseChoice choice = caseByPreposition(text, begin, Follows::Time);
    if (choice.fromPreposition) {
        c = {choice.grammaticalCase, std::move(choice.why)};
    } else if (next.found() && takesDateGenitive(next.text)) {
        Why why("year before ");
        why += next.text;
        why += ": genitive";
        c = {Case::Genitive, why};
    } else {
        c = dateCase(text, begin, end, Case::Instrumental);
    }
    std::string words = takeWords(spare);
    if (!appendYear(number.integer, c.grammaticalCase, words)) return std::nullopt;
    return Said{begin, end, std::move(words), std::move(c.why),
                ordinalForm(c.grammaticalCase, inflection::Gender::Masculine, true)};
}

std::optional<Said> sayDayOfMonth(std::string_view text, std::size_t begin, std::size_t numberEnd,
                                  const Written& number, std::string& spare)
{
    if (number.negative || !number.isInteger() || numberEnd - begin > 2) return std::nullopt;
    // Every month's genitive ends in -o or -s: the letter before the blanks rules most
    // numbers out before the word is read.
    std::size_t blanksBefore = begin;
    for (;;) {
        const std::string_view head = text.substr(0, blanksBefore);
        if (head.ends_with(' '))
            blanksBefore -= 1;
        else if (head.ends_with("\xC2\xA0")) // U+00A0
            blanksBefore -= 2;
        else if (head.ends_with("\xE2\x80\x89") || head.ends_with("\xE2\x80\xAF"))
            blanksBefore -= 3;
        else
            break;
    }
    if (blanksBefore == begin || blanksBefore == 0) return std::nullopt;
    if (const char last = text[blanksBefore - 1];
        last != 'o' && last != 's' && last != 'O' && last != 'S')
        return std::nullopt;
    const Word month = wordBefore(text, begin);
    if (!month.found() || monthOfGenitive(month.text) == 0) return std::nullopt;
    if (dayAt(text, begin) != numberEnd) return std::nullopt;
    const std::size_t abbreviation = dayAbbreviation(text, numberEnd);
    const std::size_t end = abbreviation ? abbreviation : numberEnd;
    DateCase c = dateCase(text, month.begin, end, Case::Accusative);
    std::string words = takeWords(spare);
    if (!appendDay(text.substr(begin, numberEnd - begin), c.grammaticalCase, abbreviation != 0,
                   words))
        return std::nullopt;
    Why why("day after its month; ");
    why += c.why;
    return Said{begin, end, std::move(words), std::move(why),
                ordinalForm(c.grammaticalCase, inflection::Gender::Feminine, false)};
}

std::optional<Said> sayIsoDate(std::string_view text, std::size_t begin, std::string& spare)
{
    if (begin + 10 > text.size()) return std::nullopt;
    const std::string_view date = text.substr(begin, 10);
    for (std::size_t i = 0; i < 10; ++i)
        if ((i == 4 || i == 7) ? date[i] != '-' : !isDigit(date[i])) return std::nullopt;
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    const int day = (date[8] - '0') * 10 + (date[9] - '0');
    if (date[0] == '0' || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const std::size_t end = begin + 10;
    if (end < text.size()) {
        const text::Character next = text::characterAt(text, end);
        if (isWordCharacter(next.codePoint)) return std::nullopt;
        if (next.codePoint == '-' && end + 1 < text.size() && isDigit(text[end + 1]))
            return std::nullopt;
    }
    std::string words = takeWords(spare);
    if (!appendYear(date.substr(0, 4), Case::Genitive, words)) return std::nullopt;
    DateCase c = dateCase(text, begin, end, Case::Accusative);
    words += ' ';
    words += monthGenitive(month);
    words += ' ';
    if (!appendDay(date.substr(8, 2), c.grammaticalCase, false, words)) return std::nullopt;
    Why why("year before a month: genitive; day: ");
    why += c.why;
    return Said{begin, end, std::move(words), std::move(why),
                ordinalForm(c.grammaticalCase, inflection::Gender::Feminine, false)};
}

} // namespace dervolis::running_text::detail
