// SPDX-License-Identifier: MIT
// libdervolis: numbers between digits and Lithuanian words, both ways, for
// other programs. "12,05" → "Dvylika sveikų penkios šimtosios" and back;
// "1234,56" EUR → "Vienas tūkstantis du šimtai trisdešimt keturi eurai
// penkiasdešimt šeši centai" and back. All text is UTF-8.
//
// Empty input: every function that reads text refuses text that is empty or
// holds only blanks (spaces, tabs, line ends) with NumberError, e.g. "": no
// digits, "": no words; none returns "" for it. A result is "" only for digits
// whose number has no words: fraction_words("000"). The running-text functions are the
// exception: they take any text, "" too, and refuse none.
#pragma once

#include <cstddef>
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

/// The languages that a refusal can be worded in.
enum class Language { English, Lithuanian };

/// The message of a refusal in `language`: what() in English; in Lithuanian the refusals
/// of a written number and of words that name no number ("„du kažkas“: „kažkas“
/// (stulpelis 4) nėra skaitvardis"), what() for the others.
DERVOLIS_EXPORT std::string message(const NumberError& error, Language language);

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
    /// ISO 4217 code, any letter case (see currencies()); empty for the code or sign written
    /// with the number ("12 USD", "€12"), or EUR when none is.
    std::string_view currency = {};
    bool cents_digits = false;    ///< cents as digits ("56 ct") instead of words
    bool omit_zero_cents = false; ///< no "nulis centų" when there are no cents
    bool lowercase = false;       ///< no capital initial
};

/// The seven grammatical cases.
enum class Case { Nominative, Genitive, Dative, Accusative, Instrumental, Locative, Vocative };

/// The gender of the noun a numeral counts or an ordinal describes.
enum class Gender { Masculine, Feminine };

/// The kind of numeral: du, antras, dveji (for nouns without a singular), dvejetas.
enum class Kind { Cardinal, Ordinal, PluralOnly, Collective };

/// The form numbers are written in. The default is the nominative masculine cardinal that
/// the functions without a Form write: Form{} changes nothing.
struct Form {
    Case grammatical_case = Case::Nominative; ///< the case of every word that declines
    Gender gender = Gender::Masculine;        ///< of an integer's numeral
    Kind kind = Kind::Cardinal;               ///< of an integer's numeral
    bool definite = false;                    ///< an ordinal's definite form: pirmasis
    bool plural = false;                      ///< an ordinal's plural: pirmieji
};

/// Whether two forms are the same form.
inline bool operator==(const Form& a, const Form& b) noexcept
{
    return a.grammatical_case == b.grammatical_case && a.gender == b.gender && a.kind == b.kind &&
           a.definite == b.definite && a.plural == b.plural;
}
inline bool operator!=(const Form& a, const Form& b) noexcept
{
    return !(a == b);
}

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

/// The words of a written number or a common fraction in a form: "2026" genitive →
/// "Dviejų tūkstančių dvidešimt šešių", definite ordinal → "Du tūkstančiai dvidešimt
/// šeštasis", "2000" → "Dutūkstantasis", "2/3" dative → "Dviem trečiosioms", "0,5" dative →
/// "Nuliui sveikų penkioms dešimtosioms". The numeral is feminine when the form or the
/// options say so. A number with a fraction takes only a case; a form the number does not
/// have (the collective of 12, the ordinal of 0, definite without ordinal) throws NumberError.
DERVOLIS_EXPORT std::string words(std::string_view written, const Form& form, Options options = {});

/// The words of the digits after the decimal separator alone: "05" → "Penkios šimtosios"
/// ("" when they are all zeros). Throws NumberError, also for "" as every function does.
DERVOLIS_EXPORT std::string fraction_words(std::string_view digits, FractionOptions options = {});

/// The same in the case of `form`: "05" dative → "Penkioms šimtosioms". Only a cardinal
/// form is taken (its gender does not matter: fractions are feminine). Throws NumberError.
DERVOLIS_EXPORT std::string fraction_words(std::string_view digits, const Form& form,
                                           FractionOptions options = {});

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

/// Integer or decimal words read back with the forms they can be in.
struct WordsRead {
    std::string digits;      ///< "25"
    std::vector<Form> forms; ///< every form the words can be in, each one words() takes
};

/// A form as text: kind, gender, then "definite" and "plural" for ordinals, then the case:
/// "cardinal masculine dative", "ordinal feminine definite plural genitive".
DERVOLIS_EXPORT std::string describe(const Form& form);

/// The digits of integer words in any form and every form they can be: "dviem" → {"2",
/// {cardinal masculine dative, cardinal feminine dative, cardinal masculine instrumental, …}};
/// any case, gender and kind, every mark optional; a decimal in any case as a masculine
/// cardinal ("nuliui sveikų penkioms dešimtosioms" → {"0,5", {cardinal masculine dative}}).
/// Throws NumberError naming the word that is not a number word or whose form disagrees.
DERVOLIS_EXPORT WordsRead read(std::string_view text);

/// An ordinal in words as digits with its ending: "du tūkstančiai dvidešimt šeštųjų" →
/// "2026-ųjų" (words() reads such a number back into words). Throws NumberError, also for
/// words that are no ordinal.
DERVOLIS_EXPORT std::string ordinal_digits(std::string_view text);

/// The words of an amount of money, a written number with at most two fraction digits other
/// than zeros ("12,300" is 12,30), and its currency's code or sign before or after it if any
/// ("12 EUR", "€12", "12,50 €"): "21,01" → "Dvidešimt vienas euras vienas centas". Throws
/// NumberError, also for an unknown currency and for a code or sign other than the options'.
DERVOLIS_EXPORT std::string amount(std::string_view written, AmountOptions options = {});

/// The words of an amount in the case of `form`: "1234,56" genitive → "Vieno tūkstančio
/// dviejų šimtų trisdešimt keturių eurų penkiasdešimt šešių centų". Only a cardinal form is
/// taken; the numerals take the currency's gender. Throws NumberError.
DERVOLIS_EXPORT std::string amount(std::string_view written, const Form& form,
                                   AmountOptions options = {});

/// The amount and currency that words name: "penki eurai" → {"5,00", "EUR"}; any case, marks
/// optional, the currency by its noun, code or sign ("penki EUR"), cents in words, as digits
/// ("56 ct", "56ct") or missing. Throws NumberError.
DERVOLIS_EXPORT ReadAmount read_amount(std::string_view text,
                                       Separator separator = Separator::Comma);

/// The case a name gives: English ("genitive", "gen"), Lithuanian ("kilmininkas", marks
/// optional) or short ("K", "Įn", "Vt"), any letter case. Throws NumberError naming them.
DERVOLIS_EXPORT Case parse_case(std::string_view name);

/// The gender a name gives: "masculine" or "feminine" (also "m", "f", "vyriškoji",
/// "moteriškoji"), any letter case. Throws NumberError.
DERVOLIS_EXPORT Gender parse_gender(std::string_view name);

/// The kind a name gives: "cardinal", "ordinal", "plural-only" or "collective" (also
/// "kiekinis", "kelintinis", "dauginis", "kuopinis"), any letter case. Throws NumberError.
DERVOLIS_EXPORT Kind parse_kind(std::string_view name);

/// The ISO 4217 codes of the currencies that amounts can be written in, "EUR" first.
DERVOLIS_EXPORT std::vector<std::string> currencies();

/// One number found in running text: where it was (bytes, begin inclusive, end exclusive),
/// what it became and why (the rule that chose its form, or the forms the reader saw).
struct TextNumber { std::size_t begin = 0; std::size_t end = 0; std::string written; std::string result; std::string why; };

/// How number words in running text are written in digits.
struct TextDigitsOptions { bool all = false; unsigned min = 0; bool group = true; };

/// Running Lithuanian text with its number words written in digits, everything else byte for
/// byte: "su dvidešimčia vaikų" → "su 20 vaikų", "trečiąją vietą" → "3-iąją vietą",
/// "trys sveiki keturiolika šimtųjų" → "3,14", "dvi trečiosios" → "2/3", "pusantro" → "1,5".
/// A plural scale word with no number before it (tūkstančiai žmonių) stays, and so does a
/// lone vienas/viena/pirmas/pirma unless `all`; numbers below `min` stay; five digits and
/// more are grouped by three with a no-break space unless `group` is false. Any bytes are
/// taken (ill-formed UTF-8 passes through); nothing is thrown for text.
DERVOLIS_EXPORT std::string text_digits(std::string_view text, TextDigitsOptions options = {});

/// text_digits() appended to `out`, for a caller that writes line after line into one
/// buffer: nothing is allocated for the text once `out` has room. Never throws for any text.
DERVOLIS_EXPORT void text_digits(std::string_view text, TextDigitsOptions options,
                                 std::string& out);

/// Every number that text_digits() finds, left to right, with what it became and the forms
/// the reader saw; numbers that stay words are listed with their words as the result and
/// the rule that kept them.
DERVOLIS_EXPORT std::vector<TextNumber> explain_text_digits(std::string_view text,
                                                            TextDigitsOptions options = {});

/// Running text with each number in it said in words, in the form the sentence calls for:
/// "Kalbėjau su 3 mokiniais." → "Kalbėjau su trimis mokiniais.", "Jai 32 metai." → "Jai
/// trisdešimt dveji metai."; dates, times, amounts, units, percentages, digit ordinals and
/// Roman centuries too. The rest comes out byte for byte. A text of many lines is said line
/// by line, as the converter says them: a line's end ends a sentence, and a CR before it
/// stays. Never throws for any text.
DERVOLIS_EXPORT std::string text_words(std::string_view text);

/// text_words() appended to `out`, for a caller that says line after line into one buffer:
/// nothing is allocated once `out` has room. Never throws for any text.
DERVOLIS_EXPORT void text_words(std::string_view text, std::string& out);

/// The numbers that text_words() says, in order: each one's bytes, words and the rule that
/// chose their form ("noun mokiniais: instrumental plural masculine", "preposition iki:
/// genitive", "default: nominative").
DERVOLIS_EXPORT std::vector<TextNumber> explain_text_words(std::string_view text);

} // namespace dervolis
