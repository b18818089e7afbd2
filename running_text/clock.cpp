// SPDX-License-Identifier: MIT
// A time of day, "14:30" → "keturiolika valandų trisdešimt minučių" (and its
// seconds, "14:30:05"; "14.30 val." too, and the "val." after a time is said by its
// words); the case is the preposition's ("iki 14:30"), else the nominative. Minutes and
// seconds of zero are not said.
#include "running_text/say_parts.h"
#include "text/text.h"

namespace dervolis::running_text::detail {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Two digits at `at` that are at most `most`: their value, or -1.
int twoDigits(std::string_view text, std::size_t at, int most)
{
    if (at + 2 > text.size() || !isDigit(text[at]) || !isDigit(text[at + 1])) return -1;
    const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    return value <= most ? value : -1;
}

Written writtenOf(int value)
{
    Written number;
    number.integer = std::to_string(value);
    return number;
}

// The end of "val." or "val" after a time at `end` (past blanks), which the time's
// words already say; `end` when none follows. The full stop that also ends the
// sentence stays the sentence's.
std::size_t afterHourAbbreviation(std::string_view text, std::size_t end)
{
    const std::size_t at = end + blanksAt(text, end);
    if (!text.substr(at).starts_with("val")) return end;
    std::size_t after = at + 3;
    if (after < text.size() && isWordCharacter(text::characterAt(text, after).codePoint))
        return end;
    if (after < text.size() && text[after] == '.' && !fullStopEndsSentence(text, after)) ++after;
    return after;
}

} // namespace

std::optional<Said> sayClock(std::string_view text, std::size_t begin, std::string& spare)
{
    std::size_t colon = begin;
    while (colon < text.size() && isDigit(text[colon]) && colon - begin < 3)
        ++colon;
    if (colon == begin || colon - begin > 2 || colon >= text.size()) return std::nullopt;
    // 14:30, or 14.30 before val. as Lithuanian often writes it.
    const bool dotted = text[colon] == '.' && colon + 3 <= text.size() &&
                        afterHourAbbreviation(text, colon + 3) != colon + 3;
    if (text[colon] != ':' && !dotted) return std::nullopt;
    const int hours = std::stoi(std::string(text.substr(begin, colon - begin)));
    const int minutes = twoDigits(text, colon + 1, 59);
    if (hours > 24 || minutes < 0) return std::nullopt;
    std::size_t end = colon + 3;
    int seconds = -1;
    if (!dotted && end < text.size() && text[end] == ':') {
        seconds = twoDigits(text, end + 1, 59);
        if (seconds < 0) return std::nullopt;
        end += 3;
    }
    if (end < text.size()) {
        const text::Character next = text::characterAt(text, end);
        if (isWordCharacter(next.codePoint)) return std::nullopt;
        if (next.codePoint == ':' && end + 1 < text.size() && isDigit(text[end + 1]))
            return std::nullopt;
    }
    end = afterHourAbbreviation(text, end);
    CaseChoice choice = caseByPreposition(text, begin, Follows::Time);
    static const NounForms& valanda = nounForms("valanda");
    static const NounForms& minute = nounForms("minutė");
    static const NounForms& sekunde = nounForms("sekundė");
    std::string words = takeWords(spare);
    if (!appendCountedWords(writtenOf(hours), valanda, choice.grammaticalCase, words))
        return std::nullopt;
    for (const auto& [value, noun] : {std::pair{minutes, &minute}, std::pair{seconds, &sekunde}}) {
        if (value <= 0) continue;
        words += ' ';
        if (!appendCountedWords(writtenOf(value), *noun, choice.grammaticalCase, words))
            return std::nullopt;
    }
    Why why = choice.why;
    why += "; time of day";
    return Said{
        begin, end, std::move(words), std::move(why),
        Form{choice.grammaticalCase, inflection::Gender::Feminine, Kind::Cardinal, false, false}};
}

} // namespace dervolis::running_text::detail
