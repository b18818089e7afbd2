// SPDX-License-Identifier: MIT
// Integers and decimal fractions in words in any form: "2026" in the genitive is
// "Dviejų tūkstančių dvidešimt šešių", as a definite plural ordinal "Du
// tūkstančiai dvidešimt šeštieji". The words are those of the nominative writer
// of convert/ ("Vienas šimtas" gives "vieno šimto"), declined by these rules:
//
// - every word that declines takes the case; a scale word (and šimtas) takes it from
//   the group before it: after a group ending in 1 (not 11) the singular in the case,
//   after 2..9 (not 12..19) the plural in the case, after 0 or 10..19 the genitive
//   plural in every case;
// - tens decline only when they end their group (dvidešimčiai, but dvidešimt penkiems);
// - an ordinal declines its last word alone, and says one hundred and one thousand
//   without vienas (tūkstantis devyni šimtai devyniasdešimtasis, šimtas pirmas; one
//   million and above keep it: vienas milijonas pirmas), a fraction's denominator too;
//   a round ordinal whose multiplier is one word joins it (dutūkstantasis,
//   trisdešimttūkstantasis, šimtatūkstantasis), one needs none (tūkstantasis), a
//   longer multiplier stays apart (dvidešimt penki tūkstantasis);
// - a plural-only numeral replaces the last word when it is a unit 1..9 (dvidešimt
//   dveji), and is the cardinal otherwise; a collective numeral exists for 1..9 alone.
//
// Everything here takes digits already checked: ASCII digits without leading zeros
// ("0" alone for zero), at most 186 (an integer) or 185 (a fraction's places).
#pragma once

#include "inflection/form.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dervolis::inflection {

/// Why `digits` have no words in `form`, or None when they have: zero has no ordinal, only
/// 1 to 9 have a collective numeral; checks the form too (formProblem).
FormProblem missingForm(std::string_view digits, const Form& form);

/// Whether `digits` have words in `form`: missingForm() is None (quicker).
bool hasForm(std::string_view digits, const Form& form);

/// The most bytes writeInteger writes for an integer of `digitCount` digits in `form`, with
/// the room it may write past its end.
std::size_t integerRoom(std::size_t digitCount, const Form& form);

/// Writes the words of `digits` in `form` at `out` and returns their end; the form must
/// exist for the number (missingForm). `capital`: the first letter in upper case.
char* writeInteger(char* out, std::string_view digits, const Form& form, bool capital);

/// The words of `digits` in `form` (as writeInteger) in a string of their own.
std::string integerWords(std::string_view digits, const Form& form, bool capital = true);

/// The most bytes writeFraction writes for `places` digits after the separator.
std::size_t fractionRoom(std::size_t places);

/// Writes the words of the digits after a decimal separator (no trailing zeros, not all
/// zeros; leading zeros count as places) in a case: the feminine cardinal and the
/// denominator agreeing with it, "penkioms šimtosioms", "dviem dešimttūkstantosioms".
char* writeFraction(char* out, std::string_view digits, Case grammaticalCase, bool capital);

/// The words of fraction digits (as for writeFraction) in a string of their own.
std::string fractionWords(std::string_view digits, Case grammaticalCase, bool capital = true);

/// The form of an ordinal denominator after the numerator `digits` in a case: feminine
/// definite, singular in the case after 1 (not 11), plural in the case after 2..9 (not
/// 12..19), genitive plural after 0 and 10..19.
Form denominatorForm(std::string_view digits, Case grammaticalCase);

/// The words of a decimal number with a fraction in a case: the integer part as a
/// masculine cardinal, sveikas agreeing with it, the fraction as writeFraction writes it:
/// "Dvylikai sveikų penkioms šimtosioms". `integer` as for writeInteger, `fraction` as for
/// writeFraction.
std::string decimalWords(std::string_view integer, std::string_view fraction, Case grammaticalCase,
                         bool capital = true);

/// The words of a common fraction in a case: the numerator a feminine cardinal, the
/// denominator (not zero) a feminine definite ordinal agreeing with it: "Dviem
/// trečiosioms", "Dešimt trečiųjų". Both as for writeInteger.
std::string commonFractionWords(std::string_view numerator, std::string_view denominator,
                                Case grammaticalCase, bool capital = true);

/// The first letter of `text` in lower case, in place: an ASCII capital or a two-byte
/// Lithuanian one (Š, Č, Ž, Ą, Ę, Ė, Į, Ų, Ū).
void lowercaseInitial(char* text);

} // namespace dervolis::inflection
