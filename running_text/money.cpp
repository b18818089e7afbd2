// SPDX-License-Identifier: MIT
// An amount in euros: "12,99 €" → "dvylika eurų devyniasdešimt devyni centai",
// "su 5 Eur" → "su penkiais eurais". The amount's writer of numbers/ says it; an
// amount of cents alone says the cents.
#include "numbers/amount.h"
#include "numbers/currencies.h"
#include "running_text/say_parts.h"
#include "text/text.h"

namespace dervolis::running_text::detail {
namespace {

// The euro as written after an amount.
constexpr std::string_view kEuroSigns[] = {"€", "Eur", "EUR", "eur"};

} // namespace

std::optional<Said> sayMoney(std::string_view text, std::size_t begin, std::size_t numberEnd,
                             const Written& number)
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
    const numbers::Currency* euro = numbers::findCurrency("EUR");
    if (!euro) return std::nullopt;
    CaseChoice choice = caseByPreposition(text, begin, Follows::Money);
    numbers::Amount amount;
    amount.units = number.integer.substr(
        std::min(number.integer.find_first_not_of('0'), number.integer.size()));
    if (amount.units.empty()) amount.units = "0";
    amount.cents = number.fraction;
    amount.cents.resize(2, '0');
    amount.negative = number.negative && (amount.units != "0" || amount.cents != "00");
    amount.currency = euro;
    std::string words;
    try {
        if (amount.units == "0" && amount.cents != "00") {
            // Cents alone: "0,99 €" → "devyniasdešimt devyni centai".
            static const NounForms& centas = nounForms("centas");
            Written cents;
            cents.negative = amount.negative;
            cents.integer = amount.cents[0] == '0' ? amount.cents.substr(1) : amount.cents;
            const std::optional<std::string> said =
                countedWords(cents, centas, choice.grammaticalCase);
            if (!said) return std::nullopt;
            words = *said;
        } else {
            words = numbers::amountWords(amount, {.centsAsDigits = false,
                                                  .omitZeroCents = true,
                                                  .lowercase = true,
                                                  .grammaticalCase = choice.grammaticalCase});
            dropLeadingOne(words);
        }
    } catch (const numbers::NumberError&) {
        return std::nullopt;
    }
    Why why = choice.why;
    why += "; amount in euros";
    return Said{begin, end, std::move(words), std::move(why),
                Form{choice.grammaticalCase, euro->unitGender, Kind::Cardinal, false, false}};
}

} // namespace dervolis::running_text::detail
