// SPDX-License-Identifier: MIT
// Amounts of money in words and back: "1234,56" is "Vienas tūkstantis du šimtai
// trisdešimt keturi eurai penkiasdešimt šeši centai". An amount is a written
// number with at most two fraction digits, in one of the currencies of
// numbers/currencies.h; the nouns agree with the numbers before them.
#pragma once

#include "numbers/currencies.h"
#include "numbers/words.h"
#include "numbers/written_number.h"

#include <string>
#include <string_view>

namespace dervolis::numbers {

/// An amount of money taken apart.
struct Amount {
    bool negative = false;              ///< below zero; never set for a zero amount
    std::string units;                  ///< whole units: digits without leading zeros, "0" for none
    std::string cents = "00";           ///< the hundredths: exactly two digits
    const Currency* currency = nullptr; ///< the currency; never null in an amount that was read
    friend bool operator==(const Amount&, const Amount&) = default;
};

/// Reads a written amount ("1 234,5", "-12.05", "12 USD", "€12") in the currency of an ISO
/// code, or when `code` is empty of the code or sign written with it, else EUR: a written
/// number with at most two fraction digits other than zeros, "12,5" meaning 12,50 and
/// "12,500" 12,50. Throws NumberError, also when the code or sign written is not `code`'s.
Amount readAmount(std::string_view written, std::string_view code = {});

/// How the words of an amount are written.
struct AmountOptions {
    bool centsAsDigits = false; ///< "… eurai 56 ct" instead of the cents in words
    bool omitZeroCents = false; ///< no "nulis centų" (nor "00 ct") when the cents are zero
    bool lowercase = false;     ///< no capital initial, for an amount inside a sentence
    Case grammaticalCase = Case::Nominative; ///< the case of the numbers and the nouns
};

/// The words of an amount: the units, the currency's noun, the cents and the subunit's
/// noun, each noun agreeing with the number before it, all in the options' case ("vieno
/// tūkstančio dviejų šimtų trisdešimt keturių eurų penkiasdešimt šešių centų"). Throws NumberError
/// when the amount has no currency or its digits are not an amount's.
std::string amountWords(const Amount& amount, AmountOptions options = {});

/// The words of a written amount in the currency of an ISO code: "21,01", "EUR" →
/// "Dvidešimt vienas euras vienas centas". Throws NumberError.
std::string amountWords(std::string_view written, std::string_view code = {},
                        AmountOptions options = {});

/// An amount read back from words: its digits and its currency's code.
struct AmountDigits {
    std::string digits; ///< sign, units, separator and two cent digits: "-1234,56"
    std::string code;   ///< ISO 4217 code: "EUR"
    friend bool operator==(const AmountDigits&, const AmountDigits&) = default;
};

/// Reads the words of an amount back: "Penki eurai dešimt centų" → {"5,10", "EUR"}; any case,
/// marks optional, the currency named by any form of its noun, cents in words, in digits
/// ("56 ct") or missing. Throws NumberError naming the word that is wrong.
AmountDigits readAmountWords(std::string_view words, Separator separator = Separator::Comma);

} // namespace dervolis::numbers
