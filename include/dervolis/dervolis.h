// SPDX-License-Identifier: MIT
// libdervolis: numbers between digits and Lithuanian words, both ways, for
// other programs. "12,05" → "Dvylika sveikų penkios šimtosios" and back;
// "1234,56" EUR → "Vienas tūkstantis du šimtai trisdešimt keturi eurai
// penkiasdešimt šeši centai" and back. All text is UTF-8.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#if defined(__GNUC__)
#define DERVOLIS_EXPORT __attribute__((visibility("default")))
#else
#define DERVOLIS_EXPORT
#endif

namespace dervolis {

/// Raised for text that is not a number (or not words of one); what() says what is wrong and
/// where, e.g. "12a": 'a' at column 3 is not a digit.
class DERVOLIS_EXPORT NumberError : public std::runtime_error {
public:
    explicit NumberError(const std::string& message);
    ~NumberError() override;
};

/// How numbers are put into words.
struct Options {
    bool feminine = false;  ///< feminine cardinals (viena, dvi...) for counting feminine nouns
    bool lowercase = false; ///< no capital initial, for words inside a sentence
};

/// How fraction digits are put into words.
struct FractionOptions {
    bool lowercase = false; ///< no capital initial
};

/// The decimal separator that digits are written with.
enum class Separator { Comma, Point };

/// How amounts of money are put into words.
struct AmountOptions {
    std::string_view currency = "EUR"; ///< ISO 4217 code, any letter case (see currencies())
    bool cents_digits = false;         ///< cents as digits ("56 ct") instead of words
    bool omit_zero_cents = false;      ///< no "nulis centų" when there are no cents
    bool lowercase = false;            ///< no capital initial
};

/// An amount read from words: its digits ("1234,56") and its currency's code ("EUR").
struct ReadAmount {
    std::string amount;
    std::string currency;
};

/// The version of the library, e.g. "0.1.0".
DERVOLIS_EXPORT const char* version() noexcept;

/// The words of a written number: "21" → "Dvidešimt vienas", "-12,05" → "Minus dvylika sveikų
/// penkios šimtosios"; blanks, a sign and thousands groups are allowed. An ordinal written
/// with digits and its ending ("2026-ųjų", "3-iasis") gives its words in the form the ending
/// names. Throws NumberError.
DERVOLIS_EXPORT std::string words(std::string_view written, Options options = {});

/// The words of the digits after the decimal separator alone: "05" → "Penkios šimtosios"
/// ("" when they are all zeros). Throws NumberError.
DERVOLIS_EXPORT std::string fraction_words(std::string_view digits, FractionOptions options = {});

/// The digits of a number in words, integer or whole decimal: "du šimtai trys" → "203",
/// "dvylika sveikų penkios šimtosios" → "12,05"; any case, marks optional. Throws NumberError,
/// also for words that do not say their number as it is written ("šimtas šimtas").
DERVOLIS_EXPORT std::string digits(std::string_view text, Separator separator = Separator::Comma);

/// The digits of integer words: "penki tūkstančiai dvidešimt" → "5020". Throws NumberError.
DERVOLIS_EXPORT std::string integer_digits(std::string_view text);

/// The digits after the separator that fraction words name: "trys tūkstantosios" → "003".
/// Throws NumberError.
DERVOLIS_EXPORT std::string fraction_digits(std::string_view text);

/// How strictly words are read back. Strict: the words must say their number as it is
/// written. Lenient: as the Dervolis window reads them, building digits from the right
/// ("šimtas šimtas" → "100", "du šimtai du šimtai" → "200200", any number of digits).
enum class Strictness { Strict, Lenient };

/// integer_digits() with a choice of strictness; lenient words are only the integer's.
/// Throws NumberError naming the first word from the right that cannot be placed.
DERVOLIS_EXPORT std::string integer_digits(std::string_view text, Strictness strictness);

/// fraction_digits() with a choice of strictness; a lenient reading does not compare the
/// numerator with the denominator. Throws NumberError naming the word.
DERVOLIS_EXPORT std::string fraction_digits(std::string_view text, Strictness strictness);

/// Integer words read back with the forms they can be in.
struct WordsRead {
    std::string digits;             ///< "25"
    std::vector<std::string> forms; ///< "cardinal masculine dative", …; kind, gender, then
                                    ///< "definite" and "plural" for ordinals, then the case
};

/// The digits of integer words in any form and every form they can be: "dviem" → {"2",
/// {"cardinal masculine dative", "cardinal feminine dative", "cardinal masculine instrumental",
/// …}}; any case, gender and kind, every mark optional. Throws NumberError naming the word
/// that is not a number word or whose form disagrees with the words after it.
DERVOLIS_EXPORT WordsRead read(std::string_view text);

/// An ordinal in words as digits with its ending: "du tūkstančiai dvidešimt šeštųjų" →
/// "2026-ųjų" (words() reads such a number back into words). Throws NumberError, also for
/// words that are no ordinal.
DERVOLIS_EXPORT std::string ordinal_digits(std::string_view text);

/// The words of an amount of money, a written number with at most two fraction digits:
/// "21,01" → "Dvidešimt vienas euras vienas centas". Throws NumberError, also for an unknown
/// currency.
DERVOLIS_EXPORT std::string amount(std::string_view written, AmountOptions options = {});

/// The amount and currency that words name: "penki eurai" → {"5,00", "EUR"}; any case, marks
/// optional, cents in words, as digits ("56 ct") or missing. Throws NumberError.
DERVOLIS_EXPORT ReadAmount read_amount(std::string_view text,
                                       Separator separator = Separator::Comma);

/// The ISO 4217 codes of the currencies that amounts can be written in, "EUR" first.
DERVOLIS_EXPORT std::vector<std::string> currencies();

} // namespace dervolis
