// SPDX-License-Identifier: MIT
// Written numbers in any form through the numbers layer: integers of every kind,
// decimals and common fractions in each case, amounts in each case, the forms
// that do not exist with their messages, and the joined denominators read back.
#include "numbers/amount.h"
#include "numbers/currencies.h"
#include "numbers/words.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace dervolis::numbers;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

// One-letter names keep the option lists in the rows below short. They are used both in braces,
// such as {M, false, Case::Dative, ...}, and as the default gender of the two helpers that follow.
constexpr Gender M = Gender::Masculine;
// Inside the outcome template below, the template parameter of the same name hides this constant,
// so a gender cannot be written there by its short name.
constexpr Gender F = Gender::Feminine;

// Options for a row that sets the case and, if need be, the gender. The kind, definite and plural
// members are not given here and keep the defaults of WordOptions, which the rows using this
// helper expect to mean a cardinal.
WordOptions inCase(Case c, Gender g = M)
{
    // The braces fill WordOptions by position: gender, the lowercase flag, then case. False gives
    // a capital first letter; the FeminineLowercase row passes true and expects "dvidešimt viena".
    // A member added or moved in WordOptions would shift these values.
    return {g, false, c};
}
// Options for an ordinal, with all six members given. The two flags stand side by side and both
// are bool, so the compiler does not notice a swap: definite comes first, then plural. (Genitive,
// true, true) on 2026 ends in "šeštųjų", while (Nominative, false, false) on 101 ends in "pirmas".
WordOptions ordinal(Case c, bool definite, bool plural, Gender g = M)
{
    return {g, false, c, Kind::Ordinal, definite, plural};
}

/// The words, or "error: MESSAGE".
template <typename F> std::string outcome(F&& f)
{
    // Turning the refusal into text lets one table column hold either the words or the message.
    // Only NumberError is caught; another exception leaves the function and fails the test that
    // called it.
    try {
        return f();
    } catch (const NumberError& e) {
        return std::string("error: ") + e.what();
    }
}

// One case for decimalWords, shared by the five suites instantiated from WrittenInForm: the text
// as a user writes it, the form asked for, and the result as outcome gives it.
struct Row {
    // Passed through nameOfRow to become the test's name. GoogleTest takes only letters, digits
    // and underscores there, and a name may occur once within an instantiation.
    const char* name;
    std::string written;
    WordOptions options;
    // Either the words, with a capital unless the row asks for lower case, or "error: " followed
    // by the full message of the NumberError.
    std::string expected;
};

// The fixture has no state of its own. Each INSTANTIATE block below adds a table that runs through
// the same test body, so a new kind of number needs rows and no new code.
class WrittenInForm : public testing::TestWithParam<Row> {};

TEST_P(WrittenInForm, Words)
{
    const Row& row = GetParam();
    // The call is wrapped in a lambda so that it runs inside outcome's try block. Called directly
    // as an argument, it would throw before outcome was entered and a Refused row could not
    // compare its message.
    EXPECT_TRUE(
        sameText(outcome([&] { return decimalWords(row.written, row.options); }), row.expected));
}

// A cardinal declines its thousands and its last word, an ordinal its last word alone: 2026 in the
// genitive is "Dviejų tūkstančių dvidešimt šešių", but as an ordinal "Du tūkstančiai dvidešimt
// šeštųjų". A round ordinal joins its multiplier to the final word, so 2000 gives
// "Dutūkstantasis". "12,00" has a fraction of zeros only and counts as the integer 12, so it may
// have an ordinal, which "1,5" in the Refused rows may not.
INSTANTIATE_TEST_SUITE_P(
    Integers, WrittenInForm,
    testing::Values(
        Row{"Genitive", "2026", inCase(Case::Genitive), "Dviejų tūkstančių dvidešimt šešių"},
        Row{"OrdinalDefinitePluralGenitive", "2026", ordinal(Case::Genitive, true, true),
            "Du tūkstančiai dvidešimt šeštųjų"},
        Row{"JoinedRoundOrdinal", "2000", ordinal(Case::Nominative, true, false), "Dutūkstantasis"},
        Row{"PluralOnlyAccusative",
            "22",
            {M, false, Case::Accusative, Kind::PluralOnly, false, false},
            "Dvidešimt dvejus"},
        Row{"CollectiveDative",
            "4",
            {M, false, Case::Dative, Kind::Collective, false, false},
            "Ketvertui"},
        Row{"FeminineLowercase", "21", {F, true, Case::Instrumental}, "dvidešimt viena"},
        Row{"GroupedAndSigned", "-1 000 000", inCase(Case::Dative), "Minus vienam milijonui"},
        Row{"NegativeOrdinal", "-1", ordinal(Case::Nominative, false, false), "Minus pirmas"},
        Row{"VocativeIsNominative", "1002", inCase(Case::Vocative, F), "Vienas tūkstantis dvi"},
        Row{"ZeroFractionIsAnInteger", "12,00", ordinal(Case::Locative, true, false),
            "Dvyliktajame"}),
    nameOfRow<Row>);

// The number of digits after the comma picks the denominator and their value the numerator: "05"
// is five hundredths, "5" five tenths. Sveikas agrees with the integer part: singular after 21
// ("viename sveikame"), plural after 22 ("du sveikus"), and genitive plural after 0 or 12 whatever
// the case asked for ("Dvylikai sveikų"). The integer part stays masculine to match sveikas even
// when the options say feminine.
INSTANTIATE_TEST_SUITE_P(
    Decimals, WrittenInForm,
    testing::Values(
        Row{"Nominative", "12,05", inCase(Case::Nominative), "Dvylika sveikų penkios šimtosios"},
        Row{"Genitive", "1,5", inCase(Case::Genitive), "Vieno sveiko penkių dešimtųjų"},
        Row{"Dative", "0,5", inCase(Case::Dative), "Nuliui sveikų penkioms dešimtosioms"},
        Row{"DativeTwelve", "12,05", inCase(Case::Dative), "Dvylikai sveikų penkioms šimtosioms"},
        Row{"Accusative", "22,01", inCase(Case::Accusative), "Dvidešimt du sveikus vieną šimtąją"},
        Row{"Instrumental", "3,25", inCase(Case::Instrumental),
            "Trimis sveikais dvidešimt penkiomis šimtosiomis"},
        Row{"Locative", "21,3", inCase(Case::Locative),
            "Dvidešimt viename sveikame trijose dešimtosiose"},
        Row{"Vocative", "2,2", inCase(Case::Vocative), "Du sveiki dvi dešimtosios"},
        Row{"OneWordDenominator", "0,00001", {}, "Nulis sveikų viena šimtatūkstantoji"},
        Row{"TenThousandths", "0,0002", inCase(Case::Genitive),
            "Nulio sveikų dviejų dešimttūkstantųjų"},
        Row{"Negative", "-3,5", inCase(Case::Dative),
            "Minus trims sveikiems penkioms dešimtosioms"},
        Row{"FeminineDoesNotReachSveiki", "1,5", inCase(Case::Nominative, F),
            "Vienas sveikas penkios dešimtosios"}),
    nameOfRow<Row>);

// The numerator takes the case asked for and decides the denominator's form: singular after 1 and
// 21, plural in the same case after 2, genitive plural after 0 and 10. So 2/3 in the dative is
// "Dviem trečiosioms" but 10/3 is "Dešimčiai trečiųjų". In a compound denominator only the last
// word declines: 5/2026 keeps "du tūkstančiai dvidešimt" in the genitive. Blanks around the
// numbers and the slash are ignored.
INSTANTIATE_TEST_SUITE_P(
    CommonFractions, WrittenInForm,
    testing::Values(Row{"TwoThirds", "2/3", {}, "Dvi trečiosios"},
                    Row{"TwoThirdsDative", "2/3", inCase(Case::Dative), "Dviem trečiosioms"},
                    Row{"OneThird", "1/3", {}, "Viena trečioji"},
                    Row{"OneThirdGenitive", "1/3", inCase(Case::Genitive), "Vienos trečiosios"},
                    Row{"TenThirds", "10/3", inCase(Case::Dative), "Dešimčiai trečiųjų"},
                    Row{"TwentyOneHundredths", "21/100", inCase(Case::Accusative),
                        "Dvidešimt vieną šimtąją"},
                    Row{"CompoundDenominator", "5/2026", inCase(Case::Genitive),
                        "Penkių du tūkstančiai dvidešimt šeštųjų"},
                    Row{"JoinedDenominator", "3/2000", {}, "Trys dutūkstantosios"},
                    Row{"Negative", "-1/2", {}, "Minus viena antroji"},
                    Row{"Blanks", " 2 / 3 ", {}, "Dvi trečiosios"},
                    Row{"ZeroNumerator", "0/7", inCase(Case::Instrumental), "Nuliu septintųjų"}),
    nameOfRow<Row>);

// An ordinal and a common fraction's denominator say one hundred and one thousand
// without vienas, in every form and wherever they stand; one million and above keep it,
// and so do cardinals, a numerator among them.
INSTANTIATE_TEST_SUITE_P(
    OneHundredAndOneThousand, WrittenInForm,
    testing::Values(
        Row{"OrdinalYear", "1990", ordinal(Case::Nominative, true, false),
            "Tūkstantis devyni šimtai devyniasdešimtasis"},
        Row{"OrdinalYearGenitivePlural", "1990", ordinal(Case::Genitive, true, true, F),
            "Tūkstantis devyni šimtai devyniasdešimtųjų"},
        Row{"DigitOrdinal", "1990-ųjų", {}, "Tūkstantis devyni šimtai devyniasdešimtųjų"},
        Row{"DigitOrdinalHundredOne", "101-ajam", {}, "Šimtas pirmajam"},
        Row{"HundredFirst", "101", ordinal(Case::Nominative, false, false), "Šimtas pirmas"},
        Row{"ThousandHundredFirst", "1101", ordinal(Case::Dative, false, false),
            "Tūkstantis šimtas pirmam"},
        Row{"HundredThousandFirst", "100001", ordinal(Case::Nominative, true, false),
            "Šimtas tūkstančių pirmasis"},
        Row{"ThousandAfterMillions", "2001001", ordinal(Case::Locative, false, false),
            "Du milijonai tūkstantis pirmame"},
        Row{"MillionKeepsVienas", "1001001", ordinal(Case::Nominative, true, false),
            "Vienas milijonas tūkstantis pirmasis"},
        Row{"MillionFirstKeepsVienas", "1000001", ordinal(Case::Nominative, false, false),
            "Vienas milijonas pirmas"},
        Row{"TwentyOneThousandKeepsVienas", "21001", ordinal(Case::Nominative, false, false),
            "Dvidešimt vienas tūkstantis pirmas"},
        Row{"HundredOneThousandFirst", "101001", ordinal(Case::Nominative, false, false),
            "Šimtas vienas tūkstantis pirmas"},
        Row{"MultiplierApart", "101000", ordinal(Case::Genitive, true, false),
            "Šimtas vienas tūkstantojo"},
        Row{"RoundThousandAfterAMillion", "1001000", ordinal(Case::Nominative, true, false),
            "Vienas milijonas tūkstantasis"},
        Row{"CardinalKeepsVienas", "1990", inCase(Case::Genitive),
            "Vieno tūkstančio devynių šimtų devyniasdešimties"},
        Row{"NominativeCardinalKeepsVienas", "1101", {}, "Vienas tūkstantis vienas šimtas vienas"},
        Row{"Denominator", "5/159", {}, "Penkios šimtas penkiasdešimt devintosios"},
        Row{"DenominatorDative", "2/1001", inCase(Case::Dative), "Dviem tūkstantis pirmosioms"},
        Row{"NumeratorKeepsVienas", "101/1100", {}, "Vienas šimtas viena tūkstantis šimtoji"},
        Row{"DecimalKeepsVienas", "100,5", {}, "Vienas šimtas sveikų penkios dešimtosios"}),
    nameOfRow<Row>);

// Both readings take an ordinal with and without vienas before šimtas and tūkstantis,
// as the same number in the same forms; without it is how the writer writes it.
struct VienasRow {
    const char* name;
    // Serves in both directions: the input to the writer and the number expected from both
    // readers.
    std::string digits;
    WordOptions options;
    std::string without; // the writer's words
    // The same ordinal with vienas put in. It is only read, never compared with what the writer
    // gives.
    std::string with;
};

class OrdinalWithOrWithoutVienas : public testing::TestWithParam<VienasRow> {};

// Checks the writer first, then reads its words to get a reference list of forms, and last holds
// both spellings to that list.
TEST_P(OrdinalWithOrWithoutVienas, ReadsAlike)
{
    const VienasRow& row = GetParam();
    EXPECT_TRUE(
        sameText(outcome([&] { return decimalWords(row.digits, row.options); }), row.without));
    const FormsRead written = readNumberForms(row.without);
    EXPECT_EQ(written.digits, row.digits);
    // Membership is checked, not equality, because one wording can stand for several forms.
    // "Devyniasdešimtųjų" is the genitive plural of both genders, as the masculine and feminine
    // rows for 1990 show, so the form that was written is one among those read.
    EXPECT_NE(std::find(written.forms.begin(), written.forms.end(), row.options.form()),
              written.forms.end());
    // The writer's spelling goes through the loop too, since readDecimalWords has not seen it yet.
    // The two spellings also differ in their capital letter, which must not matter to the readers.
    for (const std::string& text : {row.without, row.with}) {
        // Through outcome, a refusal becomes text that differs from the digits, so the failure
        // shows the message and the loop goes on to the next spelling.
        EXPECT_EQ(outcome([&] { return readDecimalWords(text); }), row.digits) << text;
        const FormsRead read = readNumberForms(text);
        EXPECT_EQ(read.digits, row.digits) << text;
        // Compares the whole lists, so vienas may neither add a possible form nor take one away.
        EXPECT_EQ(read.forms, written.forms) << text;
    }
}

// Vienas is added only where a hundred or a thousand stands without a multiplier. In 1101 that
// happens twice, "vienas tūkstantis vienas šimtas pirmajai". In 101000 it goes before šimtas only:
// the second vienas is the 1 of 101 and belongs to both spellings.
INSTANTIATE_TEST_SUITE_P(
    Ordinals, OrdinalWithOrWithoutVienas,
    testing::Values(
        VienasRow{"Year", "1990", ordinal(Case::Nominative, true, false),
                  "Tūkstantis devyni šimtai devyniasdešimtasis",
                  "vienas tūkstantis devyni šimtai devyniasdešimtasis"},
        VienasRow{"YearGenitivePlural", "1990", ordinal(Case::Genitive, true, true),
                  "Tūkstantis devyni šimtai devyniasdešimtųjų",
                  "vienas tūkstantis devyni šimtai devyniasdešimtųjų"},
        VienasRow{"HundredFirst", "101", ordinal(Case::Nominative, false, false), "Šimtas pirmas",
                  "vienas šimtas pirmas"},
        VienasRow{"ThousandHundredFirst", "1101", ordinal(Case::Dative, true, false, F),
                  "Tūkstantis šimtas pirmajai", "vienas tūkstantis vienas šimtas pirmajai"},
        VienasRow{"ThousandAfterMillions", "2001001", ordinal(Case::Locative, false, false),
                  "Du milijonai tūkstantis pirmame", "du milijonai vienas tūkstantis pirmame"},
        VienasRow{"HundredThousandFirst", "100001", ordinal(Case::Nominative, true, false),
                  "Šimtas tūkstančių pirmasis", "vienas šimtas tūkstančių pirmasis"},
        VienasRow{"MultiplierApart", "101000", ordinal(Case::Genitive, true, false),
                  "Šimtas vienas tūkstantojo", "vienas šimtas vienas tūkstantojo"}),
    nameOfRow<VienasRow>);

// The messages are compared in full, so a change of wording in the library needs a change here.
// Each quotes the input as written and then gives the reason. A column is counted from 1 within
// the part named: in "1/3a" the denominator is "3a", so 'a' is at column 2, not 4. Some rows sit
// just past an accepted neighbour: "1/-3" is refused while "-1/2" is read, and a collective exists
// for 4 but not for -4 or 12.
INSTANTIATE_TEST_SUITE_P(
    Refused, WrittenInForm,
    testing::Values(
        Row{"CollectiveOfTwelve",
            "12",
            {M, false, Case::Nominative, Kind::Collective, false, false},
            "error: \"12\": only 1 to 9 have a collective numeral"},
        Row{"CollectiveBelowZero",
            "-4",
            {M, false, Case::Nominative, Kind::Collective, false, false},
            "error: \"-4\": a number below zero has no collective numeral"},
        Row{"OrdinalOfZero", "0", ordinal(Case::Nominative, true, false),
            "error: \"0\": zero has no ordinal"},
        Row{"DefiniteCardinal",
            "5",
            {M, false, Case::Nominative, Kind::Cardinal, true, false},
            "error: \"5\": only an ordinal is definite"},
        Row{"OrdinalFraction", "1,5", ordinal(Case::Nominative, false, false),
            "error: \"1,5\": a fraction has no ordinal numeral"},
        Row{"PluralOnlyFraction",
            "1,5",
            {M, false, Case::Nominative, Kind::PluralOnly, false, false},
            "error: \"1,5\": a fraction has no plural-only numeral"},
        Row{"OrdinalCommonFraction", "2/3", ordinal(Case::Nominative, false, false),
            "error: \"2/3\": a fraction has no ordinal numeral"},
        Row{"ZeroDenominator", "2/0", {}, "error: \"2/0\": the denominator is zero"},
        Row{"NoDenominator", "2/", {}, "error: \"2/\": no denominator after '/'"},
        Row{"NoNumerator", "/3", {}, "error: \"/3\": no numerator before '/'"},
        Row{"TwoSlashes",
            "1/2/3",
            {},
            "error: \"1/2/3\": a common fraction is two numbers with one '/'"},
        Row{"DecimalInAFraction",
            "1,5/3",
            {},
            "error: \"1,5/3\": a common fraction is written with whole numbers"},
        Row{"SignedDenominator", "1/-3", {}, "error: \"1/-3\": the sign goes before the numerator"},
        Row{"LetterInTheDenominator",
            "1/3a",
            {},
            "error: \"1/3a\": the denominator \"3a\": 'a' at column 2 is not a digit"}),
    nameOfRow<Row>);

TEST(FractionDigits, EveryCase)
{
    // Leading zeros count towards the denominator but not the numerator: four digits make
    // ten-thousandths and their value is 2.
    EXPECT_TRUE(
        sameText(fractionWords("0002", false, Case::Instrumental), "Dviem dešimttūkstantosiomis"));
    // A trailing zero is dropped before the denominator is chosen, so "10" is one tenth and not
    // ten hundredths. The second argument is the lowercase flag, hence the small first letter.
    EXPECT_TRUE(sameText(fractionWords("10", true, Case::Locative), "vienoje dešimtojoje"));
    EXPECT_TRUE(sameText(fractionWords("000", false, Case::Dative), ""));
}

// The library writes one-word denominators and reads them back, beside the two words
// that the window writes.
TEST(JoinedDenominators, ReadBack)
{
    // The result is the digits after the comma, padded with zeros on the left to the denominator's
    // width: one hundred-thousandth needs five digits, "00001".
    EXPECT_EQ(readFractionWords("viena šimtatūkstantoji"), "00001");
    EXPECT_EQ(readFractionWords("dvi dešimttūkstantosios"), "0002");
    // Capitals and missing diacritics are accepted in joined words as well. Ten-millionths take
    // seven digits, so three of them are "0000003".
    EXPECT_EQ(readFractionWords("trys DESIMTMILIJONOSIOS"), "0000003");
    // With an integer part in front, the same padded digits follow the comma.
    EXPECT_EQ(readDecimalWords("nulis sveikų viena šimtatūkstantoji"), "0,00001");
    // The spelling in two words must give the same four digits as the joined one would.
    EXPECT_EQ(readFractionWords("viena dešimt tūkstantoji"), "0001");
}

// ---- Amounts ----------------------------------------------------------------

struct AmountRow {
    const char* name;
    std::string written;
    // The currency code, which also settles the gender of the numerals: SEK makes 21 "Dvidešimt
    // vienai", EUR makes it "Dvidešimt vienam".
    std::string code;
    Case grammaticalCase;
    // When true the subunit's number stays in digits with its leading zero, "07", and is followed
    // by the short noun, or by the full noun where the currency has none.
    bool centsAsDigits;
    std::string expected;
};

class AmountInCase : public testing::TestWithParam<AmountRow> {};

TEST_P(AmountInCase, Words)
{
    const AmountRow& row = GetParam();
    // Only the case and the cents flag are set; other options keep their defaults, under which the
    // expected words begin with a capital.
    AmountOptions options;
    options.grammaticalCase = row.grammaticalCase;
    options.centsAsDigits = row.centsAsDigits;
    // No outcome wrapper here: these rows all expect words, so a NumberError would fail the test
    // as an uncaught exception.
    EXPECT_TRUE(sameText(amountWords(row.written, row.code, options), row.expected));
}

// Unit and subunit are each counted on their own, so one amount can mix forms: "21,02" SEK has a
// singular noun after 21 and a plural one after 2. After 10 and 15 the noun is genitive plural
// even in the instrumental, "Dešimčia svarų sterlingų penkiolika pensų". In the vocative the
// numeral keeps its nominative and only the noun changes, "Vienas eure".
INSTANTIATE_TEST_SUITE_P(
    EveryCase, AmountInCase,
    testing::Values(
        AmountRow{"Genitive", "1234,56", "EUR", Case::Genitive, false,
                  "Vieno tūkstančio dviejų šimtų trisdešimt keturių eurų penkiasdešimt šešių "
                  "centų"},
        AmountRow{"Dative", "21,01", "EUR", Case::Dative, false,
                  "Dvidešimt vienam eurui vienam centui"},
        AmountRow{"Accusative", "2,02", "USD", Case::Accusative, false,
                  "Du JAV dolerius du centus"},
        AmountRow{"Instrumental", "10,15", "GBP", Case::Instrumental, false,
                  "Dešimčia svarų sterlingų penkiolika pensų"},
        AmountRow{"Locative", "3,03", "PLN", Case::Locative, false,
                  "Trijuose zlotuose trijuose grašiuose"},
        AmountRow{"Vocative", "1,01", "EUR", Case::Vocative, false, "Vienas eure vienas cente"},
        AmountRow{"FeminineDative", "21,02", "SEK", Case::Dative, false,
                  "Dvidešimt vienai Švedijos kronai dviem erėms"},
        AmountRow{"FeminineInstrumental", "2,01", "DKK", Case::Instrumental, false,
                  "Dviem Danijos kronomis viena ere"},
        AmountRow{"CentsAsDigits", "5,07", "EUR", Case::Genitive, true, "Penkių eurų 07 ct"},
        AmountRow{"CentsAsDigitsNoShortNoun", "5,07", "NOK", Case::Dative, true,
                  "Penkioms Norvegijos kronoms 07 erėms"}),
    nameOfRow<AmountRow>);

/// A currency's noun in every case, singular then plural, joined by spaces.
struct NounRow {
    const char* name;
    std::string code;
    // Chooses the noun: false for the main unit, true for the subunit, so EUR gives euras or
    // centas.
    bool subunit;
    // Fourteen forms separated by '|': seven cases in the singular, then the same seven in the
    // plural, in the order of kCases. Some nouns contain a space ("JAV doleris"), so a space could
    // not mark where a form ends.
    std::string expected;
};

class CurrencyNounCases : public testing::TestWithParam<NounRow> {};

TEST_P(CurrencyNounCases, AreTheNounsParadigm)
{
    const NounRow& row = GetParam();
    const Currency* currency = findCurrency(row.code);
    // ASSERT and not EXPECT: it leaves the test at once, before the pointer is dereferenced in the
    // next statement.
    ASSERT_NE(currency, nullptr);
    const NounCases& cases = row.subunit ? currency->subunitCases : currency->unitCases;
    std::string text;
    // The two loops fix the order of the expected string: the agreement outside, the case inside.
    // Agreement has a third value, GenitivePlural, which this table leaves out and the last test
    // covers.
    for (const auto agreement : {Agreement::Singular, Agreement::NominativePlural})
        for (const Case c : dervolis::inflection::kCases)
            text += std::string(text.empty() ? "" : "|") + std::string(cases.form(agreement, c));
    EXPECT_TRUE(sameText(text, row.expected));
}

// The vocative of a noun is its own (eure, doleri), the plural's its nominative.
INSTANTIATE_TEST_SUITE_P(
    EveryCurrency, CurrencyNounCases,
    testing::Values(
        NounRow{"Euro", "EUR", false,
                "euras|euro|eurui|eurą|euru|eure|eure|eurai|eurų|eurams|eurus|eurais|euruose|"
                "eurai"},
        NounRow{"Cent", "EUR", true,
                "centas|cento|centui|centą|centu|cente|cente|centai|centų|centams|centus|"
                "centais|centuose|centai"},
        NounRow{"Dollar", "USD", false,
                "JAV doleris|JAV dolerio|JAV doleriui|JAV dolerį|JAV doleriu|JAV doleryje|"
                "JAV doleri|JAV doleriai|JAV dolerių|JAV doleriams|JAV dolerius|"
                "JAV doleriais|JAV doleriuose|JAV doleriai"},
        NounRow{"Pound", "GBP", false,
                "svaras sterlingų|svaro sterlingų|svarui sterlingų|svarą sterlingų|"
                "svaru sterlingų|svare sterlingų|svare sterlingų|svarai sterlingų|"
                "svarų sterlingų|svarams sterlingų|svarus sterlingų|svarais sterlingų|"
                "svaruose sterlingų|svarai sterlingų"},
        NounRow{"Penny", "GBP", true,
                "pensas|penso|pensui|pensą|pensu|pense|pense|pensai|pensų|pensams|pensus|"
                "pensais|pensuose|pensai"},
        NounRow{"Zloty", "PLN", false,
                "zlotas|zloto|zlotui|zlotą|zlotu|zlote|zlote|zlotai|zlotų|zlotams|zlotus|"
                "zlotais|zlotuose|zlotai"},
        NounRow{"Grosz", "PLN", true,
                "grašis|grašio|grašiui|grašį|grašiu|grašyje|graši|grašiai|grašių|grašiams|"
                "grašius|grašiais|grašiuose|grašiai"},
        NounRow{"SwedishCrown", "SEK", false,
                "Švedijos krona|Švedijos kronos|Švedijos kronai|Švedijos kroną|"
                "Švedijos krona|Švedijos kronoje|Švedijos krona|Švedijos kronos|"
                "Švedijos kronų|Švedijos kronoms|Švedijos kronas|Švedijos kronomis|"
                "Švedijos kronose|Švedijos kronos"},
        NounRow{"NorwegianCrown", "NOK", false,
                "Norvegijos krona|Norvegijos kronos|Norvegijos kronai|Norvegijos kroną|"
                "Norvegijos krona|Norvegijos kronoje|Norvegijos krona|Norvegijos kronos|"
                "Norvegijos kronų|Norvegijos kronoms|Norvegijos kronas|Norvegijos kronomis|"
                "Norvegijos kronose|Norvegijos kronos"},
        NounRow{"DanishCrown", "DKK", false,
                "Danijos krona|Danijos kronos|Danijos kronai|Danijos kroną|Danijos krona|"
                "Danijos kronoje|Danijos krona|Danijos kronos|Danijos kronų|Danijos kronoms|"
                "Danijos kronas|Danijos kronomis|Danijos kronose|Danijos kronos"},
        NounRow{"Ore", "SEK", true,
                "erė|erės|erei|erę|ere|erėje|ere|erės|erių|erėms|eres|erėmis|erėse|erės"}),
    nameOfRow<NounRow>);

// The nouns of the nominative writer are the nominative and genitive of the cases.
TEST(CurrencyNouns, CasesAgreeWithTheFormsThatFollowACardinal)
{
    // A currency holds its nouns twice: three forms for use after a nominative cardinal, and the
    // full set of cases. This loop ties the two together for each currency in the table, so a noun
    // changed in one place only fails here, even for a currency that has no row above.
    for (const Currency& currency : currencies())
        for (const auto& [forms, cases] : {std::pair{&currency.unit, &currency.unitCases},
                                           std::pair{&currency.subunit, &currency.subunitCases}}) {
            EXPECT_EQ(forms->singular, cases->form(Agreement::Singular, Case::Nominative));
            EXPECT_EQ(forms->plural, cases->form(Agreement::NominativePlural, Case::Nominative));
            // The dative is passed on purpose: after numerals such as 10 the noun is genitive
            // plural whatever case is asked for, so the expected answer for the euro is still
            // "eurų", not "eurams".
            EXPECT_EQ(forms->genitivePlural, cases->form(Agreement::GenitivePlural, Case::Dative));
        }
}

} // namespace
