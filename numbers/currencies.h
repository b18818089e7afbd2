// SPDX-License-Identifier: MIT
// The currencies that amounts are written in: for each one the Lithuanian noun
// of the currency and of its hundredth part, in the forms that follow a cardinal.
#pragma once

#include "numbers/words.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace dervolis::numbers {

/// A noun in the three forms that follow a cardinal, written as inside a sentence
/// (a noun may be several words: "JAV doleris", "svarų sterlingų").
struct NounForms {
    std::string_view singular;       ///< after 1, 21, 101 …: "euras"
    std::string_view plural;         ///< nominative plural, after 2–9, 22 …: "eurai"
    std::string_view genitivePlural; ///< after 0, 10–19, 20, 100 …: "eurų"

    /// The form that follows a cardinal of this agreement.
    std::string_view form(Agreement agreement) const;
};

/// A noun in every case, singular and plural, written as inside a sentence: the forms
/// that follow a cardinal in a case other than the nominative.
struct NounCases {
    std::array<std::array<std::string_view, inflection::kCaseCount>, 2> forms; ///< [plural][case]

    /// The form after a cardinal of this agreement in `grammaticalCase`: the singular or
    /// plural in that case, or the genitive plural in every case.
    std::string_view form(Agreement agreement, inflection::Case grammaticalCase) const;
};

/// A currency and its hundredth part.
struct Currency {
    std::string_view code;         ///< ISO 4217 code: "EUR"
    NounForms unit;                ///< "euras", "eurai", "eurų"
    Gender unitGender;             ///< the gender of the numerals that count it
    NounForms subunit;             ///< "centas", "centai", "centų"
    Gender subunitGender;          ///< the gender of the numerals that count the subunit
    std::string_view subunitShort; ///< after cents in digits ("ct"); "" writes the subunit noun
    NounCases unitCases;           ///< the unit's noun in every case
    NounCases subunitCases;        ///< the subunit's noun in every case
    std::string_view sign = {};    ///< written beside digits ("€12"); "" when it names no one
};

/// Every currency amounts can be written in, EUR first.
std::span<const Currency> currencies();

/// The currency of an ISO 4217 code in any letter case, or nullptr when there is none.
const Currency* findCurrency(std::string_view code);

/// The currency that a code in any letter case or a sign ("€", "zł") names, or nullptr.
const Currency* findCurrencyMark(std::string_view mark);

/// The codes of all currencies as "EUR, USD, …", for messages and help texts.
std::string currencyCodes();

} // namespace dervolis::numbers
