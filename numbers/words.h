// SPDX-License-Identifier: MIT
// Whole decimal numbers in words and back: "12,05" is "Dvylika sveikų penkios
// šimtosios". Built on the conversions of convert/, with the options a sentence
// needs: feminine numerals and a lower-case initial.
#pragma once

#include "inflection/form.h"
#include "numbers/written_number.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dervolis::numbers {

/// The gender of the noun that a numeral counts or describes.
using Gender = inflection::Gender;
/// The grammatical case that numbers are written in.
using Case = inflection::Case;
/// Cardinal, ordinal, plural-only or collective numeral.
using Kind = inflection::Kind;
using Form = inflection::Form;

/// How words are written. The default is today's nominative masculine cardinal.
struct WordOptions {
    Gender gender = Gender::Masculine;       ///< of the integer part's numeral
    bool lowercase = false;                  ///< no capital initial
    Case grammaticalCase = Case::Nominative; ///< the case of every word that declines
    Kind kind = Kind::Cardinal;              ///< an integer's kind of numeral
    bool definite = false;                   ///< an ordinal's definite form (pirmasis)
    bool plural = false;                     ///< an ordinal's plural (pirmieji)

    /// The form these options ask for.
    Form form() const { return {grammaticalCase, gender, kind, definite, plural}; }
};

/// The form of a noun after a cardinal: vienas euras, du eurai, dešimt eurų.
enum class Agreement { Singular, NominativePlural, GenitivePlural };

/// The noun form after the cardinal of a digit string (as tūkstantis/tūkstančiai/tūkstančių):
/// last two digits 11..19 or last digit 0 → genitive plural, last digit 1 → singular,
/// otherwise nominative plural.
Agreement agreementOf(std::string_view digits);

/// The words of an integer digit string (no sign, up to 186 digits, leading zeros allowed) in
/// the options' form; throws NumberError for anything else, and for a form the number does
/// not have (the collective of 12, the ordinal of 0, definite without ordinal).
std::string integerWords(std::string_view digits, WordOptions options = {});

/// The fraction words of the digits after the separator (up to 185 digits without trailing
/// zeros) in a case, "" when they are all zeros: "05" → "Penkios šimtosios", "00001" →
/// "Viena šimtatūkstantoji". Throws NumberError for anything else.
std::string fractionWords(std::string_view digits, bool lowercase = false,
                          Case grammaticalCase = Case::Nominative);

/// The words of a written number: "12,05" → "Dvylika sveikų penkios šimtosios",
/// "-3,50" → "Minus trys sveiki penkios dešimtosios", or of a common fraction: "2/3" →
/// "Dvi trečiosios", in the options' form. A number with a fraction is a cardinal in a case
/// (its integer part counts sveiki, masculine); other kinds are refused. Throws NumberError.
std::string decimalWords(std::string_view written, WordOptions options = {});
/// The same for a number already read.
std::string decimalWords(const WrittenNumber& number, WordOptions options = {});

/// The words of a common fraction as written, "2/3" or "-1/100" (blanks around it, a sign,
/// digits, '/', digits): the numerator a feminine cardinal in the options' case, the
/// denominator a feminine definite ordinal agreeing with it. Throws NumberError, also for a
/// zero denominator and for a kind other than cardinal.
std::string commonFractionWords(std::string_view written, WordOptions options = {});

/// The cases words can be in, by Case.
using CaseSet = std::bitset<inflection::kCaseCount>;

/// The cases as a message names them: "dative or instrumental"; the vocative only apart
/// from the nominative, whose words it shares.
std::string caseNames(CaseSet cases);

/// The cases in which `forms` include the plain cardinal of `gender`.
CaseSet cardinalCases(const std::vector<Form>& forms, Gender gender);

/// The decimal separator that digits are written with.
enum class Separator { Comma, Point };

/// The digits of integer words ("du šimtai trys" → "203"); any case, marks optional. Throws
/// NumberError naming the word that cannot be read or is out of place ("šimtas šimtas"), or
/// for more than 186 digits.
std::string readIntegerWords(std::string_view words);

/// The digits of fraction words ("trys tūkstantosios" → "003"); throws NumberError, also when
/// the numerator is not below the denominator or the result has more than 185 digits.
std::string readFractionWords(std::string_view words);

/// Integer words in any form read back: their digits and every form they can be in.
struct FormsRead {
    std::string digits;
    std::vector<Form> forms;
};

/// The digits and forms of integer words in any form ("dviem" → 2, dative or instrumental,
/// either gender). Throws NumberError naming the word that is wrong.
FormsRead readIntegerForms(std::string_view words);

/// The digits and forms of integer or decimal words in any form: integers as
/// readIntegerForms, a decimal ("nuliui sveikų penkioms dešimtosioms" → "0,5") as a
/// masculine cardinal in each case its words agree in. Throws NumberError.
FormsRead readNumberForms(std::string_view words);

/// An ordinal in words written with digits and its ending, as the norms write it:
/// "dviejų tūkstančių dvidešimt šeštųjų" → "2026-ųjų". Throws NumberError.
std::string readOrdinalWithDigits(std::string_view words);

/// The digits of integer or fraction words as the window reads them (see
/// convert::Strictness::Lenient): any length, the numerator not compared with the
/// denominator. Throws NumberError naming the first word from the right that cannot be placed.
std::string readWordsLeniently(std::string_view words, bool fraction);

/// A common fraction read from words: "dvi trečiosios" is 2 over 3.
struct CommonFraction {
    std::string numerator;
    std::string denominator;
    CaseSet cases; ///< the cases in which numerator and denominator agree
};

/// Words read as a common fraction: a feminine cardinal numerator and a feminine definite
/// ordinal denominator (2 or more) agreeing with it in a case ("dvi trečiosios", "trims
/// dvidešimt penktosioms"); the split with the longest numerator that agrees. Nothing when
/// the words are no such fraction. Never throws for text.
std::optional<CommonFraction> readCommonFraction(std::string_view words);

/// The digits of a whole decimal in words: "minus dvylika sveikų penkios šimtosios" → "-12,05";
/// words without sveikas/sveiki/sveikų read as an integer, or as a common fraction where
/// they can only be one ("dvi trečiosios" → "2/3"); words that can be both are the integer
/// ("dvidešimt trečiųjų" is 23; readCommonFraction() tells the fraction). Throws NumberError.
std::string readDecimalWords(std::string_view words, Separator separator = Separator::Comma);

} // namespace dervolis::numbers
