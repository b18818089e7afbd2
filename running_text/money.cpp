// SPDX-License-Identifier: MIT
// An amount in euros: "12,99 €" → "dvylika eurų devyniasdešimt devyni centai",
// "su 5 Eur" → "su penkiais eurais", in the case asked for, as the amounts of
// numbers/ are worded; an amount of cents alone says the cents.
#include "numbers/currencies.h"
#include "numbers/words.h"
#include "running_text/say_parts.h"
#include "text/text.h"

#include <algorithm>

namespace dervolis::running_text::detail {
namespace {

// The euro as written after an amount.
constexpr std::string_view kEuroSigns[] = {"€", "Eur", "EUR", "eur"};

} // namespace

std::optional<Said> sayMoney(std::string_view text, std::size_t begin, std::size_t numberEnd,
                             const Written& number, std::string& spare)
{
    if (!number.denominator.empty() || number.fraction.size() > 2) return std::nullopt;
    const std::size_t at = numberEnd + blanksAt(text, numberEnd);
    std::size_t end = 0;
    if (at >= text.size()) return std::nullopt;
    for (const std::string_view sign : kEuroSigns) {
        if (sign[0] != text[at] || !text.substr(at).starts_with(sign)) continue;
        const std::size_t after = at + sign.size();
        if (after < text.size() && isWordCharacter(text::characterAt(text, after).codePoint))
            continue;
        end = after;
        break;
    }
    if (end == 0) return std::nullopt;
    static const numbers::Currency* const euro = numbers::findCurrency("EUR");
    if (!euro) return std::nullopt;
    CaseChoice choice = caseByPreposition(text, begin, Follows::Money);
    const inflection::Case c = choice.grammaticalCase;
    std::string_view units = number.integer;
    units.remove_prefix(std::min(units.find_first_not_of('0'), units.size()));
    if (units.empty()) units = "0";
    std::string cents = number.fraction;
    cents.resize(2, '0');
    const bool negative = number.negative && (units != "0" || cents != "00");
    // The cents as a number of one or two digits.
    Written centsNumber;
    centsNumber.negative = negative;
    centsNumber.integer = cents[0] == '0' ? cents.substr(1) : cents;
    std::string words = takeWords(spare);
    if (units == "0" && cents != "00") {
        // Cents alone: "0,99 €" → "devyniasdešimt devyni centai".
        static const NounForms& centas = nounForms("centas");
        if (!appendCountedWords(centsNumber, centas, c, words)) return std::nullopt;
    } else {
        // The euros in the case asked for, their noun as the number governs it, then the
        // cents (none when they are zero), as the amounts of numbers/ are worded.
        Written euros;
        euros.negative = negative;
        euros.integer = units;
        if (!appendNumberWords(euros, Form{c, euro->unitGender, Kind::Cardinal, false, false},
                               words))
            return std::nullopt;
        words += ' ';
        words += euro->unitCases.form(numbers::agreementOf(units), c);
        if (cents != "00") {
            centsNumber.negative = false;
            words += ' ';
            if (!appendNumberWords(
                    centsNumber, Form{c, euro->subunitGender, Kind::Cardinal, false, false}, words))
                return std::nullopt;
            words += ' ';
            words += euro->subunitCases.form(numbers::agreementOf(cents), c);
        }
    }
    Why why = choice.why;
    why += "; amount in euros";
    return Said{begin, end, std::move(words), std::move(why),
                Form{choice.grammaticalCase, euro->unitGender, Kind::Cardinal, false, false}};
}

} // namespace dervolis::running_text::detail
