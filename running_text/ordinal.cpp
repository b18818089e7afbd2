// SPDX-License-Identifier: MIT
// An ordinal written with digits and its ending ("3-iąją", "2026-ieji", "10-oje"):
// the ending names the form.
#include "running_text/say_parts.h"

#include "inflection/digit_ordinal.h"
#include "text/text.h"

namespace dervolis::running_text::detail {

std::optional<Said> sayDigitOrdinal(std::string_view text, std::size_t begin, std::size_t& skip)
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
    const auto ordinal = inflection::readDigitOrdinal(text.substr(begin, end - begin), problem);
    if (!ordinal || !problem.empty()) return std::nullopt;
    Written number;
    number.integer = ordinal->digits;
    std::optional<std::string> words = numberWords(number, ordinal->form);
    if (!words) return std::nullopt;
    std::string why = "ending -";
    why += text.substr(hyphen + 1, end - hyphen - 1);
    why += ": ";
    why += inflection::describe(ordinal->form);
    return Said{begin, end, std::move(*words), std::move(why), ordinal->form};
}

} // namespace dervolis::running_text::detail
