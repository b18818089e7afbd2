// SPDX-License-Identifier: MIT
// Amounts of money in words and back: the nouns' agreement with the numbers,
// feminine currencies, cents in words and in digits, every currency, the
// refusals with their messages, and the round trip words → amount.
#include "numbers/amount.h"
#include "numbers/currencies.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace {

using dervolis::numbers::Amount;
using dervolis::numbers::AmountDigits;
using dervolis::numbers::AmountOptions;
using dervolis::numbers::amountWords;
using dervolis::numbers::currencies;
using dervolis::numbers::Currency;
using dervolis::numbers::findCurrency;
using dervolis::numbers::NumberError;
using dervolis::numbers::readAmount;
using dervolis::numbers::readAmountWords;
using dervolis::numbers::Separator;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

/// The message of the NumberError that `action` throws, or "(no error)".
template <typename Action> std::string errorOf(Action action)
{
    // Only NumberError is caught. An exception of another type leaves the helper and fails the
    // running test, so it cannot pass for a refusal with an odd message.
    try {
        // The result of the action is dropped. The lambdas call a reader or a writer only to see
        // whether it throws.
        action();
    } catch (const NumberError& e) {
        // The text is copied into the returned string before the exception object dies at the end
        // of the handler, so the caller does not depend on the pointer that what() gives.
        return e.what();
    }
    // Reached only when the action returned normally. None of the expected messages reads like
    // this, so an input that is accepted by mistake shows up as a plain mismatch.
    // NotAWrittenNumberIsRefusedByTheNumberReader compares against this same literal, so the two
    // must change together.
    return "(no error)";
}

// ---------------------------------------------------------------------------
// Amounts to words

struct WordsRow {
    // Label of the row in the test's name. GoogleTest takes only letters, digits and underscores
    // there and wants the names unique within one instantiation; two instantiations may repeat a
    // label, as ZeroLeftOut does.
    const char* name;
    // The amount as a person types it: comma or point, blanks between groups, a sign, and a
    // currency mark such as "12 USD" in the rows that ask for no code.
    std::string written;
    // The currency asked for. When it is empty, the mark in the written text decides ("GBP 1"
    // gives pounds), and with neither a code nor a mark the amount is in euros ("7" gives "Septyni
    // eurai").
    std::string code;
    // How the cents and the first letter are written. Most rows take one of the constants below; a
    // row that needs two options at once spells them out in braces.
    AmountOptions options;
    // Compared byte for byte, so the capital, the blanks and the marks over the letters count. The
    // last number word picks the noun's form: 21 ends in "vienas" and takes "euras", 22 ends in
    // "du" and takes "eurai", while 10, 11, 100 and 1000 take the genitive "eurų".
    std::string expected;
};

// The rows run under prefixed suite names such as InvoiceRows/AmountWords. The plain
// TEST(AmountWords, ...) cases further down derive from testing::Test and not from this fixture,
// which is why they can share its name and must not call GetParam.
class AmountWords : public testing::TestWithParam<WordsRow> {};

// The one body behind the tables of expected words, run as a separate test for each row, so a
// failing row does not hide the next. In feminine rows only the numeral next to the noun turns
// feminine: 21001 SEK is "Dvidešimt vienas tūkstantis viena Švedijos krona", where "vienas" stays
// masculine because it counts the thousands.
TEST_P(AmountWords, AreExact)
{
    // GoogleTest keeps the parameter alive while the test runs, so a reference is enough and the
    // strings are not copied.
    const WordsRow& row = GetParam();
    // Goes through the overload that takes written text, so a row covers both the reading of the
    // digits and their wording. A refusal thrown here is not caught and fails the row.
    EXPECT_TRUE(sameText(amountWords(row.written, row.code, row.options), row.expected));
}

// The defaults, as the rows show them: cents in words, zero cents said aloud ("nulis centų") and a
// capital first letter.
constexpr AmountOptions kPlain{};
// Cents as two digits, padded on either side: "12,5" ends in "50 ct" and "0,05" in "05 ct". Where
// a currency has no short sign, the noun after the digits still agrees with their value, as in "01
// pensas" and "10 pensų".
constexpr AmountOptions kCentsDigits{.centsAsDigits = true};
// Leaves the cents out only when they are zero: "7,00" becomes "Septyni eurai", but "7,05" keeps
// "penki centai". The agreement rows use it so that their expected text holds nothing but the
// number and its noun.
constexpr AmountOptions kNoZeroCents{.omitZeroCents = true};
// Lowers the first letter of the text and nothing else. A country's name inside the currency keeps
// its capital: "viena Norvegijos krona nulis erių".
constexpr AmountOptions kLower{.lowercase = true};

// Amounts as an invoice writes them, byte for byte.
INSTANTIATE_TEST_SUITE_P(
    InvoiceRows, AmountWords,
    testing::Values(
        WordsRow{"Thousands", "1234,56", "EUR", kPlain,
                 "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai"},
        WordsRow{"OneNoCents", "1", "EUR", kPlain, "Vienas euras nulis centų"},
        WordsRow{"TwentyOne", "21,01", "EUR", kPlain, "Dvidešimt vienas euras vienas centas"},
        WordsRow{"Elevens", "11,11", "EUR", kPlain, "Vienuolika eurų vienuolika centų"},
        WordsRow{"MillionGenitive", "1000000,10", "EUR", kPlain,
                 "Vienas milijonas eurų dešimt centų"},
        WordsRow{"ZeroUnits", "0,99", "EUR", kPlain, "Nulis eurų devyniasdešimt devyni centai"},
        WordsRow{"CentsDigits", "1234,56", "EUR", kCentsDigits,
                 "Vienas tūkstantis du šimtai trisdešimt keturi eurai 56 ct"},
        WordsRow{"CentsDigitsHalf", "12,5", "EUR", kCentsDigits, "Dvylika eurų 50 ct"}),
    nameOfRow<WordsRow>);

// The noun agrees with the last number word; a feminine currency takes feminine numerals.
INSTANTIATE_TEST_SUITE_P(
    Agreement, AmountWords,
    testing::Values(
        WordsRow{"M1", "1", "EUR", kNoZeroCents, "Vienas euras"},
        WordsRow{"M2", "2", "EUR", kNoZeroCents, "Du eurai"},
        WordsRow{"M10", "10", "EUR", kNoZeroCents, "Dešimt eurų"},
        WordsRow{"M11", "11", "EUR", kNoZeroCents, "Vienuolika eurų"},
        WordsRow{"M21", "21", "EUR", kNoZeroCents, "Dvidešimt vienas euras"},
        WordsRow{"M22", "22", "EUR", kNoZeroCents, "Dvidešimt du eurai"},
        WordsRow{"M100", "100", "EUR", kNoZeroCents, "Vienas šimtas eurų"},
        WordsRow{"M1000", "1000", "EUR", kNoZeroCents, "Vienas tūkstantis eurų"},
        WordsRow{"M1000000", "1000000", "EUR", kNoZeroCents, "Vienas milijonas eurų"},
        WordsRow{"M2000", "2000", "EUR", kNoZeroCents, "Du tūkstančiai eurų"},
        WordsRow{"M1001", "1001", "EUR", kNoZeroCents, "Vienas tūkstantis vienas euras"},
        WordsRow{"F1", "1", "SEK", kNoZeroCents, "Viena Švedijos krona"},
        WordsRow{"F2", "2", "SEK", kNoZeroCents, "Dvi Švedijos kronos"},
        WordsRow{"F10", "10", "SEK", kNoZeroCents, "Dešimt Švedijos kronų"},
        WordsRow{"F11", "11", "SEK", kNoZeroCents, "Vienuolika Švedijos kronų"},
        WordsRow{"F21", "21", "SEK", kNoZeroCents, "Dvidešimt viena Švedijos krona"},
        WordsRow{"F22", "22", "SEK", kNoZeroCents, "Dvidešimt dvi Švedijos kronos"},
        WordsRow{"F100", "100", "SEK", kNoZeroCents, "Vienas šimtas Švedijos kronų"},
        WordsRow{"F1000", "1000", "SEK", kNoZeroCents, "Vienas tūkstantis Švedijos kronų"},
        WordsRow{"F1000000", "1000000", "SEK", kNoZeroCents, "Vienas milijonas Švedijos kronų"},
        WordsRow{"F2000", "2000", "SEK", kNoZeroCents, "Du tūkstančiai Švedijos kronų"},
        WordsRow{"F1002", "1002", "SEK", kNoZeroCents, "Vienas tūkstantis dvi Švedijos kronos"},
        WordsRow{"F21001", "21001", "SEK", kNoZeroCents,
                 "Dvidešimt vienas tūkstantis viena Švedijos krona"}),
    nameOfRow<WordsRow>);

// Cents in words agree with their noun; feminine subunits take feminine numerals.
INSTANTIATE_TEST_SUITE_P(
    CentsInWords, AmountWords,
    testing::Values(
        WordsRow{"M01", "0,01", "EUR", kPlain, "Nulis eurų vienas centas"},
        WordsRow{"M02", "0,02", "EUR", kPlain, "Nulis eurų du centai"},
        WordsRow{"M10", "0,1", "EUR", kPlain, "Nulis eurų dešimt centų"},
        WordsRow{"M11", "0,11", "EUR", kPlain, "Nulis eurų vienuolika centų"},
        WordsRow{"M21", "0,21", "EUR", kPlain, "Nulis eurų dvidešimt vienas centas"},
        WordsRow{"M22", "0,22", "EUR", kPlain, "Nulis eurų dvidešimt du centai"},
        WordsRow{"M50", "12,50", "EUR", kPlain, "Dvylika eurų penkiasdešimt centų"},
        WordsRow{"F01", "0,01", "SEK", kPlain, "Nulis Švedijos kronų viena erė"},
        WordsRow{"F02", "0,02", "SEK", kPlain, "Nulis Švedijos kronų dvi erės"},
        WordsRow{"F10", "0,10", "SEK", kPlain, "Nulis Švedijos kronų dešimt erių"},
        WordsRow{"F11", "0,11", "SEK", kPlain, "Nulis Švedijos kronų vienuolika erių"},
        WordsRow{"F21", "0,21", "SEK", kPlain, "Nulis Švedijos kronų dvidešimt viena erė"},
        WordsRow{"F22", "0,22", "SEK", kPlain, "Nulis Švedijos kronų dvidešimt dvi erės"},
        WordsRow{"ZeroSaid", "7,00", "EUR", kPlain, "Septyni eurai nulis centų"},
        WordsRow{"ZeroLeftOut", "7,00", "EUR", kNoZeroCents, "Septyni eurai"},
        WordsRow{"NonZeroKept", "7,05", "EUR", kNoZeroCents, "Septyni eurai penki centai"}),
    nameOfRow<WordsRow>);

// Cents in digits: always two; currencies without a short sign keep the agreeing noun.
INSTANTIATE_TEST_SUITE_P(
    CentsInDigits, AmountWords,
    testing::Values(
        WordsRow{"Leading", "0,05", "EUR", kCentsDigits, "Nulis eurų 05 ct"},
        WordsRow{"Zero", "7", "EUR", kCentsDigits, "Septyni eurai 00 ct"},
        WordsRow{"ZeroLeftOut",
                 "7",
                 "EUR",
                 {.centsAsDigits = true, .omitZeroCents = true},
                 "Septyni eurai"},
        WordsRow{"Dollar", "3,99", "USD", kCentsDigits, "Trys JAV doleriai 99 ct"},
        WordsRow{"PenceSingular", "1,01", "GBP", kCentsDigits, "Vienas svaras sterlingų 01 pensas"},
        WordsRow{"PenceGenitive", "1,10", "GBP", kCentsDigits, "Vienas svaras sterlingų 10 pensų"},
        WordsRow{"Ore", "2,02", "SEK", kCentsDigits, "Dvi Švedijos kronos 02 erės"},
        WordsRow{"Grosze", "5,12", "PLN", kCentsDigits, "Penki zlotai 12 grašių"}),
    nameOfRow<WordsRow>);

// Zero, signs and the lower-case option.
INSTANTIATE_TEST_SUITE_P(
    ZeroAndNegative, AmountWords,
    testing::Values(
        WordsRow{"Zero", "0", "EUR", kPlain, "Nulis eurų nulis centų"},
        WordsRow{"ZeroNoCents", "0,00", "EUR", kNoZeroCents, "Nulis eurų"},
        WordsRow{"MinusZero", "-0,00", "EUR", kPlain, "Nulis eurų nulis centų"},
        WordsRow{"Negative", "-5,10", "EUR", kPlain, "Minus penki eurai dešimt centų"},
        WordsRow{"NegativeCentsOnly", "-0,01", "EUR", kPlain, "Minus nulis eurų vienas centas"},
        WordsRow{"MinusSign", "−21", "SEK", kNoZeroCents, "Minus dvidešimt viena Švedijos krona"},
        WordsRow{"NegativeLower", "-5,10", "EUR", kLower, "minus penki eurai dešimt centų"},
        WordsRow{"Lower", "21,01", "EUR", kLower, "dvidešimt vienas euras vienas centas"},
        WordsRow{"LowerFeminine", "1", "NOK", kLower, "viena Norvegijos krona nulis erių"},
        WordsRow{"Plus", "+3", "EUR", kNoZeroCents, "Trys eurai"},
        WordsRow{"Grouped", "1 000 000,5", "EUR", kPlain,
                 "Vienas milijonas eurų penkiasdešimt centų"},
        WordsRow{"Point", "12.05", "EUR", kPlain, "Dvylika eurų penki centai"},
        WordsRow{"LeadingZeros", "007", "EUR", kNoZeroCents, "Septyni eurai"},
        WordsRow{"CodeCase", "1", "eur", kNoZeroCents, "Vienas euras"}),
    nameOfRow<WordsRow>);

// An amount as people write it: the currency's code or sign before or after the digits,
// with or without a blank, when no code is asked for; zeros past the cents.
INSTANTIATE_TEST_SUITE_P(
    WrittenWithTheNumber, AmountWords,
    testing::Values(
        WordsRow{"CodeAfter", "12 USD", "", kNoZeroCents, "Dvylika JAV dolerių"},
        WordsRow{"CodeBefore", "GBP 1", "", kNoZeroCents, "Vienas svaras sterlingų"},
        WordsRow{"CodeJoinedLowercase", "3eur", "", kNoZeroCents, "Trys eurai"},
        WordsRow{"SignBefore", "€12", "", kNoZeroCents, "Dvylika eurų"},
        WordsRow{"SignAfterCents", "12,50 €", "", kPlain, "Dvylika eurų penkiasdešimt centų"},
        WordsRow{"SignAfterNoBreakSpace", "1 234,56\u00A0€", "", kCentsDigits,
                 "Vienas tūkstantis du šimtai trisdešimt keturi eurai 56 ct"},
        WordsRow{"MinusThenSignAfter", "-5 $", "", kNoZeroCents, "Minus penki JAV doleriai"},
        WordsRow{"SignThenMinus", "£ -1", "", kNoZeroCents, "Minus vienas svaras sterlingų"},
        WordsRow{"ZlotySign", "10 zł", "", kNoZeroCents, "Dešimt zlotų"},
        WordsRow{"SameAsAsked", "7 SEK", "SEK", kNoZeroCents, "Septynios Švedijos kronos"},
        WordsRow{"NoCodeIsEuro", "7", "", kNoZeroCents, "Septyni eurai"},
        WordsRow{"ZerosPastCents", "12,300", "EUR", kPlain, "Dvylika eurų trisdešimt centų"},
        WordsRow{"ZerosPastNoCents", "12.0000", "EUR", kPlain, "Dvylika eurų nulis centų"}),
    nameOfRow<WordsRow>);

// Each currency in all three forms of its noun and of its subunit's noun.
INSTANTIATE_TEST_SUITE_P(
    Currencies, AmountWords,
    testing::Values(
        WordsRow{"EUR1", "1,01", "EUR", kPlain, "Vienas euras vienas centas"},
        WordsRow{"EUR2", "2,02", "EUR", kPlain, "Du eurai du centai"},
        WordsRow{"EUR10", "10,10", "EUR", kPlain, "Dešimt eurų dešimt centų"},
        WordsRow{"USD1", "1,01", "USD", kPlain, "Vienas JAV doleris vienas centas"},
        WordsRow{"USD2", "2,02", "USD", kPlain, "Du JAV doleriai du centai"},
        WordsRow{"USD10", "10,10", "USD", kPlain, "Dešimt JAV dolerių dešimt centų"},
        WordsRow{"GBP1", "1,01", "GBP", kPlain, "Vienas svaras sterlingų vienas pensas"},
        WordsRow{"GBP2", "2,02", "GBP", kPlain, "Du svarai sterlingų du pensai"},
        WordsRow{"GBP10", "10,10", "GBP", kPlain, "Dešimt svarų sterlingų dešimt pensų"},
        WordsRow{"PLN1", "1,01", "PLN", kPlain, "Vienas zlotas vienas grašis"},
        WordsRow{"PLN2", "2,02", "PLN", kPlain, "Du zlotai du grašiai"},
        WordsRow{"PLN10", "10,10", "PLN", kPlain, "Dešimt zlotų dešimt grašių"},
        WordsRow{"SEK1", "1,01", "SEK", kPlain, "Viena Švedijos krona viena erė"},
        WordsRow{"SEK2", "2,02", "SEK", kPlain, "Dvi Švedijos kronos dvi erės"},
        WordsRow{"SEK10", "10,10", "SEK", kPlain, "Dešimt Švedijos kronų dešimt erių"},
        WordsRow{"NOK1", "1,01", "NOK", kPlain, "Viena Norvegijos krona viena erė"},
        WordsRow{"NOK2", "2,02", "NOK", kPlain, "Dvi Norvegijos kronos dvi erės"},
        WordsRow{"NOK10", "10,10", "NOK", kPlain, "Dešimt Norvegijos kronų dešimt erių"},
        WordsRow{"DKK1", "1,01", "DKK", kPlain, "Viena Danijos krona viena erė"},
        WordsRow{"DKK2", "2,02", "DKK", kPlain, "Dvi Danijos kronos dvi erės"},
        WordsRow{"DKK10", "10,10", "DKK", kPlain, "Dešimt Danijos kronų dešimt erių"}),
    nameOfRow<WordsRow>);

// Covers the upper end of the range, 186 integer digits. They make 62 groups of three, and the
// highest group counts units of 10^183, the last scale noun there is. One digit more is refused,
// which the TooManyUnits row checks.
TEST(AmountWords, ReachTheLargestScaleWord)
{
    // 186 nines are 62 groups of 999, so no group is skipped as zero and the words are about as
    // long as they can get.
    const std::string largest(186, '9');
    // No options are passed, so the cents come out in words and the text starts with a capital.
    const std::string words = amountWords(largest + ",99", "EUR");
    // Only the two ends are compared, since the words between them repeat the same pattern for the
    // lower groups. The blank that closes the literal makes sure the scale noun ends there and is
    // not the beginning of a longer word.
    EXPECT_TRUE(words.starts_with("Devyni šimtai devyniasdešimt devyni seksagintilijonai "));
    // The last group and the cents both end in "devyni", so both nouns stand in the plural:
    // "eurai" and "centai". The blank in front guards the start of the first word.
    EXPECT_TRUE(words.ends_with(" devyniasdešimt devyni eurai devyniasdešimt devyni centai"));
    // A one and 185 zeros are again 186 digits, worth 100 times 10^183. After the round hundred
    // the scale noun goes into the genitive, and as the lower groups are all zero and silent, the
    // currency follows the scale noun directly and is genitive too.
    EXPECT_TRUE(sameText(amountWords("1" + std::string(185, '0'), "EUR", kNoZeroCents),
                         "Vienas šimtas seksagintilijonų eurų"));
}

// ---------------------------------------------------------------------------
// Written amounts that are refused

struct RefusalRow {
    // Label in the test's name, under the same limits as in WordsRow.
    const char* name;
    // The text that must be refused. The expected message repeats it in quotes, cut after 60
    // characters when it is long.
    std::string written;
    // Empty in the rows where a mark in the text is the only thing that could name the currency;
    // otherwise the code that the text is checked against.
    std::string code;
    // The whole message and not a fragment, so any change of wording has to be made here as well.
    std::string message;
};

// Holds the refusals whose exact message matters. The plain test of the same name below only asks
// that a refusal happens.
class RefusedAmount : public testing::TestWithParam<RefusalRow> {};

// Runs the call inside errorOf, so an accepted amount is reported as "(no error)" against the
// expected message.
TEST_P(RefusedAmount, NamesTheProblem)
{
    // The lambda on the next line captures this reference, which is still valid then because
    // errorOf runs the action at once.
    const RefusalRow& row = GetParam();
    // The options are left at their defaults, because these refusals concern the text and the code
    // and not the form of the words.
    EXPECT_TRUE(sameText(errorOf([&] { amountWords(row.written, row.code); }), row.message));
}

// Columns count characters and not bytes: in "€12a" the sign takes three bytes in UTF-8 but one
// column, so the letter is at column 4. "12,3001" is refused for the digit other than zero past
// the cents, while "12,300" is accepted in the tables above. "EURO" is not read as EUR with a
// letter left over. A one and 186 zeros are 187 digits, one over the limit, and the message shows
// the first 60 characters and then the full length.
INSTANTIATE_TEST_SUITE_P(
    Written, RefusedAmount,
    testing::Values(
        RefusalRow{"ThreeFractionDigits", "12,345", "EUR",
                   "\"12,345\": an amount has at most two digits after the decimal separator"},
        RefusalRow{"DigitPastCents", "12,3001", "EUR",
                   "\"12,3001\": an amount has at most two digits after the decimal separator"},
        RefusalRow{"OtherCurrencyThanAsked", "12 USD", "EUR",
                   "\"12 USD\": \"USD\" is USD, but the currency asked for is EUR"},
        RefusalRow{"SignOfAnotherCurrency", "€5", "PLN",
                   "\"€5\": \"€\" is EUR, but the currency asked for is PLN"},
        // A refusal of the number beside a mark names the column in the whole text.
        RefusalRow{"NotADigitAfterASign", "€12a", "", "\"€12a\": 'a' at column 4 is not a digit"},
        RefusalRow{"NoCodeOfFourLetters", "12 EURO", "",
                   "\"12 EURO\": 'E' at column 4 is not a digit"},
        RefusalRow{"MarkAlone", "EUR", "", "\"EUR\": no digits"},
        RefusalRow{"TooManyUnits", "1" + std::string(186, '0'), "EUR",
                   "\"1" + std::string(59, '0') +
                       "...\" (187 characters): the integer part has 187 digits; at most 186 can "
                       "be put into words"},
        RefusalRow{"UnknownCurrency", "1", "XYZ",
                   "unknown currency \"XYZ\" (the currencies are EUR, USD, GBP, PLN, SEK, NOK, "
                   "DKK)"}),
    nameOfRow<RefusalRow>);

// Checks that these texts are refused but leaves the wording open, since it belongs to the reader
// of plain numbers and is pinned elsewhere.
TEST(RefusedAmount, NotAWrittenNumberIsRefusedByTheNumberReader)
{
    // A letter after digits, an empty text, repeated commas, two currency signs and an English
    // word. They share one test, so the failing text is streamed into the message to tell them
    // apart.
    for (const char* written : {"12a", "", "1,2,3", "€€5", "five"})
        EXPECT_NE(errorOf([&] { readAmount(written); }), "(no error)") << written;
}

// Uses the overload that takes a ready Amount, which does not pass through readAmount. The writer
// therefore has to recognise zero by itself, even when the sign is set and the units are several
// zeros.
TEST(AmountWords, MinusZeroIsZero)
{
    // The members in order are sign, units, cents and currency. readAmount would not produce this
    // value: it reduces the units to "0" and drops the sign from zero.
    const Amount minusZero{true, "000", "00", findCurrency("PLN")};
    // No "minus", and a single "nulis" for the three zeros. Zero takes the genitive in both nouns.
    EXPECT_TRUE(sameText(amountWords(minusZero), "Nulis zlotų nulis grašių"));
}

// Fixes the normal form that the reader gives an amount: no group blanks, no leading zeros, at
// least one digit of units, exactly two digits of cents, no sign on zero, and the euro when
// nothing names a currency.
TEST(ReadAmount, TakesAWrittenNumberApart)
{
    // findCurrency hands out the address of the entry in the currency table, so the expected
    // amounts carry the same pointer as the ones that were read.
    const Currency* const eur = findCurrency("EUR");
    // A single digit after the separator is tenths, so "5" means fifty cents and is stored as
    // "50".
    EXPECT_EQ(readAmount("1 234,5"), (Amount{false, "1234", "50", eur}));
    // The point works like the comma. The leading zeros go, but the sign stays because the value
    // is not zero.
    EXPECT_EQ(readAmount("-0012.05"), (Amount{true, "12", "05", eur}));
    // Without digits before the separator the units become "0" and are not left empty.
    EXPECT_EQ(readAmount(",5"), (Amount{false, "0", "50", eur}));
    // Zero loses its sign already here, not only when it is put into words.
    EXPECT_EQ(readAmount("-0,00"), (Amount{false, "0", "00", eur}));
    // The code is matched without regard to case, and a whole number still gets its two cents
    // digits.
    EXPECT_EQ(readAmount("3", "gbp"), (Amount{false, "3", "00", findCurrency("GBP")}));
    // Several rules at once: the sign, the blank between groups, a third fraction digit that may
    // go because it is zero, and a currency named by the sign after the number.
    EXPECT_EQ(readAmount("-1 234,500 zł"), (Amount{true, "1234", "50", findCurrency("PLN")}));
}

// ---------------------------------------------------------------------------
// Words back to amounts

struct ReadRow {
    // Label in the test's name, under the same limits as in WordsRow.
    const char* name;
    // The words as someone may type them, with or without marks over the letters, in any case,
    // with odd blanks or a final full stop.
    std::string words;
    // The digits expected back: a minus when the value is below zero, ungrouped units, the comma
    // and two digits of cents.
    std::string digits;
    // The code in capitals, however the words name the currency: by noun, by sign or by a code in
    // lower case.
    std::string code;
};

// Holds the words that are accepted; RefusedAmountWords below holds those that are not.
class ReadAmountWords : public testing::TestWithParam<ReadRow> {};

// Digits and currency are checked separately, so a row that gets both wrong reports both.
TEST_P(ReadAmountWords, GiveDigitsAndCurrency)
{
    const ReadRow& row = GetParam();
    // The separator is left at its default, the comma. A refusal is not caught and fails the row
    // with its message.
    const AmountDigits read = readAmountWords(row.words);
    EXPECT_TRUE(sameText(read.digits, row.digits));
    EXPECT_EQ(read.code, row.code);
}

// The reader is more lenient than the writer: "du euras" is read although the noun does not agree,
// and words without their marks are accepted. Cents in digits are a count and not a fraction, so
// "penki eurai 5 ct" is 5,05, whereas the written amount "12,5" has fifty cents. Missing cents
// come back as "00", and a minus before zero is dropped.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadAmountWords,
    testing::Values(
        ReadRow{"InvoiceSum",
                "Vienas tūkstantis du šimtai trisdešimt keturi eurai penkiasdešimt šeši centai",
                "1234,56", "EUR"},
        ReadRow{"Capitals", "VIENAS TŪKSTANTIS EURŲ DEŠIMT CENTŲ", "1000,10", "EUR"},
        ReadRow{"NoMarks", "vienas tukstantis du simtai eurai sesi centai", "1200,06", "EUR"},
        ReadRow{"CentsMissing", "penki eurai", "5,00", "EUR"},
        ReadRow{"CentsDigits", "penki eurai 56 ct", "5,56", "EUR"},
        ReadRow{"CentsOneDigit", "penki eurai 5 ct", "5,05", "EUR"},
        ReadRow{"CentsDigitsNoun", "du svarai sterlingų 05 pensai", "2,05", "GBP"},
        ReadRow{"CentsDigitsShortCaps", "penki eurai 56 CT", "5,56", "EUR"},
        ReadRow{"CentsJoinedToShort", "penki eurai 5ct", "5,05", "EUR"},
        ReadRow{"CentsJoinedToShortWithStop", "penki eurai 56CT.", "5,56", "EUR"},
        ReadRow{"Code", "penki EUR", "5,00", "EUR"},
        ReadRow{"CodeInCase", "penkiems usd dešimčiai centų", "5,10", "USD"},
        ReadRow{"Sign", "dvidešimt £ trys pensai", "20,03", "GBP"},
        ReadRow{"Ir", "penki eurai ir dešimt centų", "5,10", "EUR"},
        ReadRow{"ZeroCents", "Septyni eurai nulis centų", "7,00", "EUR"},
        ReadRow{"Minus", "Minus penki zlotai vienas grašis", "-5,01", "PLN"},
        ReadRow{"MinusZero", "minus nulis eurų nulis centų", "0,00", "EUR"},
        ReadRow{"Dollars", "du JAV doleriai", "2,00", "USD"},
        ReadRow{"DollarsLower", "vienas jav doleris devyniasdešimt devyni centai", "1,99", "USD"},
        ReadRow{"Pounds", "trys svarai sterlingu dešimt pensų", "3,10", "GBP"},
        ReadRow{"PoundSingular", "Vienas svaras sterlingų", "1,00", "GBP"},
        ReadRow{"Kronor", "dvidešimt viena Švedijos krona dvi erės", "21,02", "SEK"},
        ReadRow{"KronorNoMarks", "dvidesimt dvi svedijos kronos viena ere", "22,01", "SEK"},
        ReadRow{"Norway", "dešimt Norvegijos kronų dešimt erių", "10,10", "NOK"},
        ReadRow{"Denmark", "viena danijos krona", "1,00", "DKK"},
        ReadRow{"WrongAgreementRead", "du euras", "2,00", "EUR"},
        ReadRow{"Blanks", "  penki\teurai   dešimt  centų\r", "5,10", "EUR"},
        // As invoices write them: a final full stop, "ct.", a comma before the cents.
        ReadRow{"FullStop", "Penki eurai.", "5,00", "EUR"},
        ReadRow{"FullStopAfterCents", "Penki eurai dešimt centų. ", "5,10", "EUR"},
        ReadRow{"ShortWithStop", "penki eurai 56 ct.", "5,56", "EUR"},
        ReadRow{"CommaBeforeCents", "penki eurai, 56 ct.", "5,56", "EUR"},
        ReadRow{"CommaAloneBeforeCents", "penki JAV doleriai , dešimt centų", "5,10", "USD"}),
    nameOfRow<ReadRow>);

// The counterpart of the rows above, which all rely on the comma.
TEST(ReadAmountWords, WriteAPointOnRequest)
{
    // Compares only the digits, because the separator has no bearing on the currency code. The
    // sign stays in front: "-5.10".
    EXPECT_EQ(readAmountWords("minus penki eurai dešimt centų", Separator::Point).digits, "-5.10");
}

struct ReadRefusalRow {
    // Label in the test's name, under the same limits as in WordsRow.
    const char* name;
    // Words that name no amount, or more than one.
    std::string words;
    // The whole message. It quotes the offending word as it was typed, so "KRONOS" and "EURAI"
    // keep their capitals.
    std::string message;
};

// Separate from RefusedAmount because its rows have no currency code: here the words themselves
// must name the currency.
class RefusedAmountWords : public testing::TestWithParam<ReadRefusalRow> {};

// Checks that the message points at the word that caused the refusal, not just that one was
// raised.
TEST_P(RefusedAmountWords, NameTheWord)
{
    const ReadRefusalRow& row = GetParam();
    // The result is dropped. Words that are read after all give "(no error)", which matches none
    // of the rows.
    EXPECT_TRUE(sameText(errorOf([&] { readAmountWords(row.words); }), row.message));
}

// A head noun alone counts as a currency only once another has been named: "penki doleriai" is
// refused because no currency is named, but "du eurai trys doleriai" because of a second one. In
// the same way "kronos" before "eurai" is taken for a wrong number word. A foreign subunit such as
// "pensų" counts as a second currency too. Columns refer to the whole text: in "penki eurai dešimt
// obuolių centų" 19 characters stand before "obuolių", so it is at column 20.
INSTANTIATE_TEST_SUITE_P(
    Words, RefusedAmountWords,
    testing::Values(
        ReadRefusalRow{
            "TwoCurrencies", "penki eurai du JAV doleriai",
            "\"penki eurai du JAV doleriai\": a second currency \"JAV doleriai\" after \"eurai\""},
        ReadRefusalRow{"ForeignSubunit", "penki eurai dešimt pensų",
                       "\"penki eurai dešimt pensų\": a second currency \"pensų\" after \"eurai\""},
        ReadRefusalRow{"CurrencyAfterCents", "penki eurai dešimt centų du zlotai",
                       "\"penki eurai dešimt centų du zlotai\": a second currency \"zlotai\" after "
                       "\"eurai\""},
        // Another currency by its head noun alone, in any form and case, marks optional.
        ReadRefusalRow{"SecondCurrencyByItsHead", "du eurai trys doleriai",
                       "\"du eurai trys doleriai\": a second currency \"doleriai\" after "
                       "\"eurai\""},
        ReadRefusalRow{"SecondCurrencyByItsHeadUnmarked", "penki eurai dešimt svaru",
                       "\"penki eurai dešimt svaru\": a second currency \"svaru\" after "
                       "\"eurai\""},
        ReadRefusalRow{"SecondCurrencyByItsHeadInCapitals", "PENKI EURAI DVI KRONOS",
                       "\"PENKI EURAI DVI KRONOS\": a second currency \"KRONOS\" after "
                       "\"EURAI\""},
        ReadRefusalRow{"SecondCurrencyByItsHeadBeforeCents",
                       "penki eurai trys doleriai dešimt centų",
                       "\"penki eurai trys doleriai dešimt centų\": a second currency "
                       "\"doleriai\" after \"eurai\""},
        ReadRefusalRow{"SecondCurrencyByItsHeadAfterCents", "penki eurai dešimt centų du doleriai",
                       "\"penki eurai dešimt centų du doleriai\": a second currency "
                       "\"doleriai\" after \"eurai\""},
        ReadRefusalRow{"SecondCurrencyByItsHeadInPlaceOfCents", "penki eurai doleriai",
                       "\"penki eurai doleriai\": a second currency \"doleriai\" after "
                       "\"eurai\""},
        ReadRefusalRow{"SameCurrencyByItsHead", "penki JAV doleriai trys doleriai",
                       "\"penki JAV doleriai trys doleriai\": \"doleriai\" names the currency a "
                       "second time"},
        ReadRefusalRow{"CurrencyTwice", "penki eurai penki eurai",
                       "\"penki eurai penki eurai\": \"eurai\" names the currency a second time"},
        ReadRefusalRow{"HundredCents", "penki eurai vienas šimtas centų",
                       "\"penki eurai vienas šimtas centų\": \"vienas šimtas centų\" are 100 cents "
                       "or more"},
        ReadRefusalRow{
            "HundredCentsDigits", "penki eurai 100 ct",
            "\"penki eurai 100 ct\": cents in digits are one or two digits, not \"100\""},
        ReadRefusalRow{"NoCurrency", "penki doleriai",
                       "\"penki doleriai\": no currency named; the currencies are euras, JAV "
                       "doleris, svaras sterlingų, zlotas, Švedijos krona, Norvegijos krona, "
                       "Danijos krona"},
        ReadRefusalRow{"OnlyCents", "dešimt centų",
                       "\"dešimt centų\": no currency named before \"centų\""},
        ReadRefusalRow{"NoUnits", "eurai", "\"eurai\": no number before \"eurai\""},
        ReadRefusalRow{"NoCents", "penki eurai centų",
                       "\"penki eurai centų\": no number before \"centų\""},
        ReadRefusalRow{"CentsWithoutNoun", "penki eurai dešimt",
                       "\"penki eurai dešimt\": no \"centų\" after the cents \"dešimt\""},
        ReadRefusalRow{"WordAfterCents", "penki eurai dešimt centų penki",
                       "\"penki eurai dešimt centų penki\": \"penki\" cannot follow \"centų\""},
        // The words of a number are read by the number reader, whose message names the word.
        ReadRefusalRow{"NotANumberWord", "penki kronos eurai",
                       "\"penki kronos eurai\": \"kronos\" at column 7 is not a number word"},
        ReadRefusalRow{
            "NotACentsWord", "penki eurai dešimt obuolių centų",
            "\"penki eurai dešimt obuolių centų\": \"obuolių\" at column 20 is not a number word"},
        ReadRefusalRow{"Empty", " \t", "\" \\u0009\": no words"},
        ReadRefusalRow{"Exclamation", "Penki eurai!",
                       "\"Penki eurai!\": '!' at column 12 cannot stand in the words of an "
                       "amount"},
        ReadRefusalRow{"QuoteMarks", "„penki“ eurai",
                       "\"„penki“ eurai\": '„' at column 1 cannot stand in the words of an "
                       "amount"},
        ReadRefusalRow{"StopInside", "penki eurai. 56 ct",
                       "\"penki eurai. 56 ct\": '.' at column 12 cannot stand in the words of "
                       "an amount"},
        ReadRefusalRow{"TwoStops", "penki eurai..",
                       "\"penki eurai..\": '.' at column 12 cannot stand in the words of an "
                       "amount"},
        ReadRefusalRow{"CommaInUnits", "penki, eurai",
                       "\"penki, eurai\": ',' after \"penki\" can stand only between the "
                       "currency and the cents"},
        ReadRefusalRow{"CommaLast", "penki eurai,",
                       "\"penki eurai,\": ',' after \"eurai\" can stand only between the "
                       "currency and the cents"},
        ReadRefusalRow{"CommaFirst", " , penki eurai",
                       "\" , penki eurai\": ',' at column 2 cannot begin an amount"}),
    nameOfRow<ReadRefusalRow>);

// ---------------------------------------------------------------------------
// The currency table

TEST(Currencies, CodesAreFoundInAnyCaseAndUnknownOnesAreNot)
{
    // Compares addresses, not contents: the lookup must return the table's own entry, which other
    // tests rely on when they compare amounts through their currency pointer.
    for (const Currency& currency : currencies())
        EXPECT_EQ(findCurrency(currency.code), &currency) << currency.code;
    // Both calls must lead to one and the same entry.
    EXPECT_EQ(findCurrency("usd"), findCurrency("USD"));
    // The code has to match as a whole; a known code with a letter added finds nothing.
    EXPECT_EQ(findCurrency("EURO"), nullptr);
    // An empty code finds nothing here, although an amount without a code is read as euros. That
    // default is therefore not made by this lookup.
    EXPECT_EQ(findCurrency(""), nullptr);
    // Pins the euro as the first entry, so a new currency must not be put in front of it.
    EXPECT_EQ(currencies().front().code, "EUR");
}

// Reading back names a currency by its noun, so no two currencies may share a form.
TEST(Currencies, NoTwoCurrenciesShareAUnitNoun)
{
    // Lives outside both loops, so a form is compared with those of the currencies before it and
    // also with the other forms of its own currency.
    std::set<std::string> seen;
    // Walks the table itself, so a currency added later is checked without a change here.
    for (const Currency& currency : currencies()) {
        // The three kronas have the same head noun, so their forms can differ only by the
        // country's name in front, as in "Švedijos krona" and "Danijos krona".
        for (const std::string_view form :
             {currency.unit.singular, currency.unit.plural, currency.unit.genitivePlural}) {
            // The numeral is "du" for each form, even where it fits neither in number nor in
            // gender, as in "du Švedijos krona". This works because the reader does not insist on
            // agreement; a stricter reader would need a fitting numeral here.
            const AmountDigits read = readAmountWords("du " + std::string(form));
            // Shows that the form leads back to its own currency, and not to another one that the
            // reader happens to try first.
            EXPECT_EQ(read.code, currency.code) << form;
            // insert reports false in second when the form is already in the set, which is exactly
            // the clash that would make reading back ambiguous.
            EXPECT_TRUE(seen.insert(std::string(form)).second) << form;
        }
    }
}

// ---------------------------------------------------------------------------
// Round trip: amount → words → amount

TEST(AmountRoundTrip, RandomAmountsComeBack)
{
    // A fixed seed makes the run repeatable. The engine's output is set by the C++ standard but
    // that of uniform_int_distribution is not, so another standard library may draw other amounts
    // from the same seed.
    std::mt19937 random(20261215);
    // Both bounds are inclusive. The engine is captured by reference, so successive calls advance
    // one sequence; adding or moving a draw changes the amounts that follow.
    const auto draw = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Kept for the whole loop because the amounts take the address of one of its elements.
    const auto all = currencies();
    for (int i = 0; i < 1000; ++i) {
        // Fresh in every pass, since the digits below are appended to its units.
        Amount amount;
        // Every length is equally likely, so long numbers with many scale words are as common as
        // short ones. The limit is the 186 digits that can be put into words.
        const int length = draw(1, 186);
        // The first digit may be zero only when it is the sole one. Otherwise units such as "05"
        // would come back as "5" and fail the comparison although nothing went wrong.
        amount.units = std::to_string(length == 1 ? draw(0, 9) : draw(1, 9));
        // Adds the remaining length - 1 digits, zeros included, so groups of only zeros can occur
        // inside the number.
        for (int k = 1; k < length; ++k)
            amount.units += static_cast<char>('0' + draw(0, 9));
        // Small cents and whole amounts are where the forms change most.
        const int cents = draw(0, 3) == 0 ? draw(0, 2) : draw(0, 99);
        // Always two characters, as an amount requires: 5 becomes "05" and 42 becomes "42". One
        // draw in four was limited to 0, 1 or 2, so zero cents come up in about 9 of 100 amounts
        // instead of 1.
        amount.cents = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
        // A minus is kept only when the amount is not zero, because the reader gives zero back
        // without a sign. Comparing the units with "0" is enough, as the digits above never form a
        // longer run of zeros only.
        amount.negative = draw(0, 1) == 1 && (amount.units != "0" || cents != 0);
        // The upper bound is inclusive, hence the size less one. The casts are there because draw
        // works with int.
        amount.currency = &all[static_cast<std::size_t>(draw(0, int(all.size()) - 1))];
        // The three flags give eight combinations, and none of them may lose information: cents
        // left out as zero must come back as "00". The initialisers in braces are evaluated from
        // left to right, so the order of the draws is fixed.
        const AmountOptions options{.centsAsDigits = draw(0, 1) == 1,
                                    .omitZeroCents = draw(0, 1) == 1,
                                    .lowercase = draw(0, 1) == 1};
        // Affects only the reading back. The words do not say which separator the amount had.
        const bool point = draw(0, 1) == 1;

        // Takes the Amount as it is, so this test does not depend on the parsing of written
        // amounts.
        const std::string words = amountWords(amount, options);
        // Built from the drawn parts and not from the words. A negative amount with units "12",
        // cents "05" and a point is expected as "-12.05".
        const AmountDigits expected{(amount.negative ? "-" : "") + amount.units +
                                        (point ? "." : ",") + amount.cents,
                                    std::string(amount.currency->code)};
        // Declared before the try block because it is compared after it.
        AmountDigits read;
        // A refusal is caught only to report the words that caused it; uncaught, it would end the
        // test without showing them.
        try {
            read = readAmountWords(words, point ? Separator::Point : Separator::Comma);
        } catch (const NumberError& e) {
            // FAIL returns from the test, so the loop ends at the first refusal and the comparison
            // below never sees an unread value.
            FAIL() << words << ": " << e.what();
        }
        // ASSERT and not EXPECT, so one fault does not print up to a thousand texts of very long
        // words.
        ASSERT_EQ(read, expected) << words;
    }
}

} // namespace
