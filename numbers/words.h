// SPDX-License-Identifier: MIT
// Whole decimal numbers in words and back: "12,05" is "Dvylika sveikų penkios
// šimtosios". Built on the conversions of convert/, with the options a sentence
// needs: feminine numerals and a lower-case initial.
#pragma once

#include "numbers/written_number.h"

#include <string>
#include <string_view>

namespace dervolis::numbers {

/// The gender of the noun that a cardinal counts.
enum class Gender { Masculine, Feminine };

/// How words are written.
struct WordOptions {
    Gender gender = Gender::Masculine; ///< of the integer part's cardinal
    bool lowercase = false;            ///< no capital initial
};

/// The form of a noun after a cardinal: vienas euras, du eurai, dešimt eurų.
enum class Agreement { Singular, NominativePlural, GenitivePlural };

/// The noun form after the cardinal of a digit string (as tūkstantis/tūkstančiai/tūkstančių):
/// last two digits 11..19 or last digit 0 → genitive plural, last digit 1 → singular,
/// otherwise nominative plural.
Agreement agreementOf(std::string_view digits);

/// The cardinal words of an integer digit string (no sign, up to 186 digits, leading zeros
/// allowed); throws NumberError for anything else.
std::string integerWords(std::string_view digits, WordOptions options = {});

/// The fraction words of the digits after the separator (up to 185 digits without trailing
/// zeros), "" when they are all zeros; throws NumberError for anything else.
std::string fractionWords(std::string_view digits, bool lowercase = false);

/// The words of a written number: "12,05" → "Dvylika sveikų penkios šimtosios",
/// "-3,50" → "Minus trys sveiki penkios dešimtosios"; throws NumberError.
std::string decimalWords(std::string_view written, WordOptions options = {});
/// The same for a number already read.
std::string decimalWords(const WrittenNumber& number, WordOptions options = {});

/// The decimal separator that digits are written with.
enum class Separator { Comma, Point };

/// The digits of integer words ("du šimtai trys" → "203"); any case, marks optional. Throws
/// NumberError naming the word that cannot be read or is out of place ("šimtas šimtas"), or
/// for more than 186 digits.
std::string readIntegerWords(std::string_view words);

/// The digits of fraction words ("trys tūkstantosios" → "003"); throws NumberError, also when
/// the numerator is not below the denominator or the result has more than 185 digits.
std::string readFractionWords(std::string_view words);

/// The digits of integer or fraction words as the window reads them (see
/// convert::Strictness::Lenient): any length, the numerator not compared with the
/// denominator. Throws NumberError naming the first word from the right that cannot be placed.
std::string readWordsLeniently(std::string_view words, bool fraction);

/// The digits of a whole decimal in words: "minus dvylika sveikų penkios šimtosios" → "-12,05";
/// words without sveikas/sveiki/sveikų read as an integer. Throws NumberError.
std::string readDecimalWords(std::string_view words, Separator separator = Separator::Comma);

} // namespace dervolis::numbers
