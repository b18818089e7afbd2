// SPDX-License-Identifier: MIT
// Whole decimals in words and back: the words of written numbers, agreement of
// "sveikas", feminine and lower-case forms, the words read back with a message
// that names the word which cannot be read, and the limits of the word texts.
#include "convert/to_words.h"
#include "numbers/words.h"
#include "outcome.h"
#include "support/same_text.h"
#include "support/text_rows.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using namespace dervolis::numbers;
using dervolis::test::rowName;
using dervolis::test::sameText;
using Row = dervolis::test::TextRow;

using dervolis::test::outcome;

// The fixture holds no state. The tables instantiated for it below run through its one test body,
// which takes written numbers, digit ordinals and refused texts alike.
class DecimalWords : public testing::TestWithParam<Row> {};

TEST_P(DecimalWords, Match)
{
    // GetParam() is static, so the lambda needs no capture. outcome turns a NumberError into
    // "error: MESSAGE", which lets a row expect either words or a refusal by its text alone. An
    // exception of another type is not caught there and fails the test.
    EXPECT_TRUE(
        sameText(outcome([] { return decimalWords(GetParam().input); }), GetParam().expected));
}

// Trailing zeros of the fraction are dropped before the denominator is chosen: "-3,50" is 5
// tenths, not 50 hundredths, and "12,00" has no fraction words left. Leading zeros of the fraction
// count, so "12,05" is 5 hundredths. Comma and point are both read, and blanks may group the
// digits.
INSTANTIATE_TEST_SUITE_P(
    Examples, DecimalWords,
    testing::Values(Row{"TwelveHundredthsFive", "12,05", "Dvylika sveikų penkios šimtosios"},
                    Row{"OnePointFive", "1.5", "Vienas sveikas penkios dešimtosios"},
                    Row{"TwentyTwoFive", "22,5", "Dvidešimt du sveiki penkios dešimtosios"},
                    Row{"ZeroTwentyFive", "0,25", "Nulis sveikų dvidešimt penkios šimtosios"},
                    Row{"MinusThreeFifty", "-3,50", "Minus trys sveiki penkios dešimtosios"},
                    Row{"GroupedMillion", "1 000 000", "Vienas milijonas"},
                    Row{"ZeroFraction", "12,00", "Dvylika"}, Row{"MinusZero", "-0", "Nulis"}),
    rowName);

// Ordinals written with digits: the ending names the form; an ending that is none of the
// number's is refused saying what was expected.
INSTANTIATE_TEST_SUITE_P(
    DigitOrdinals, DecimalWords,
    testing::Values(
        Row{"PluralGenitive", "2026-ųjų", "Du tūkstančiai dvidešimt šeštųjų"},
        Row{"PluralNominative", "2026-ieji", "Du tūkstančiai dvidešimt šeštieji"},
        Row{"First", "1-asis", "Pirmasis"}, Row{"SoftStem", "3-iasis", "Trečiasis"},
        Row{"SoftStemFeminine", "3-ioji", "Trečioji"},
        Row{"FemininePlural", "60-osios", "Šešiasdešimtosios"},
        Row{"SimpleGenitive", "5-o", "Penkto"}, Row{"Blanks", " 7-ajam ", "Septintajam"},
        Row{"NoMarks", "2026-uju", "Du tūkstančiai dvidešimt šeštųjų"},
        Row{"JoinedRound", "30-tūkstantasis", "Trisdešimttūkstantasis"},
        Row{"HundredOne", "101-asis", "Šimtas pirmasis"},
        Row{"Thousandth", "1000-asis", "Tūkstantasis"},
        Row{"WithoutSoftI", "3-asis",
            "error: \"3-asis\": \"asis\" is no ending of the ordinal of 3; its endings are such "
            "as -iasis, -ioji, -iųjų"},
        Row{"NoEnding", "5-xyz",
            "error: \"5-xyz\": \"xyz\" is no ending of the ordinal of 5; its endings are such "
            "as -asis, -oji, -ųjų"},
        Row{"Adjective", "100-milijoninė",
            "error: \"100-milijoninė\": \"milijoninė\" is no ending of the ordinal of 100; its "
            "endings are such as -asis, -oji, -ųjų"},
        Row{"Zero", "0-asis", "error: \"0-asis\": zero has no ordinal"}),
    rowName);

INSTANTIATE_TEST_SUITE_P(
    SignsAndZeros, DecimalWords,
    testing::Values(Row{"MinusZeroFraction", "-0,000", "Nulis"},
                    Row{"MinusSignZero", "\u22120", "Nulis"},
                    Row{"MinusHalf", "-0,5", "Minus nulis sveikų penkios dešimtosios"},
                    Row{"MinusOne", "-1", "Minus vienas"},
                    Row{"MinusMillion", "\u22121 000 000", "Minus vienas milijonas"},
                    Row{"MinusTeen", "-12", "Minus dvylika"}, Row{"PlusFive", "+5", "Penki"},
                    Row{"Zero", "0", "Nulis"}, Row{"Zeros", "000,000", "Nulis"},
                    Row{"FractionOnly", ",5", "Nulis sveikų penkios dešimtosios"},
                    Row{"SeparatorLast", "12,", "Dvylika"},
                    Row{"LeadingZeros", "007,010", "Septyni sveiki viena šimtoji"},
                    Row{"FractionTeen", "1,11", "Vienas sveikas vienuolika šimtųjų"},
                    Row{"LongFraction", "3,0001", "Trys sveiki viena dešimttūkstantoji"},
                    Row{"CrAtEnd", "21\r", "Dvidešimt vienas"}),
    rowName);

// The rows stand on both sides of the limits. A 1 with 186 zeros has 187 integer digits and is
// refused; 184 zeros and a 1 make 185 fraction digits and still pass. The integer limit counts
// digits after the leading zeros, so 300 zeros before a 5 do no harm. A long input is quoted by
// its first 60 characters, hence "1" with 59 zeros and "0," with 58, followed by the full length.
// Columns count from 1.
INSTANTIATE_TEST_SUITE_P(
    Refused, DecimalWords,
    testing::Values(
        Row{"NotANumber", "12a", "error: \"12a\": 'a' at column 3 is not a digit"},
        Row{"IntegerTooLong", "1" + std::string(186, '0'),
            "error: \"1" + std::string(59, '0') +
                "...\" (187 characters): the integer part has 187 digits; at most 186 can be "
                "put into words"},
        Row{"FractionTooLong", "0," + std::string(185, '0') + "1",
            "error: \"0," + std::string(58, '0') +
                "...\" (188 characters): the fraction part has 186 digits; at most 185 can be "
                "put into words"},
        Row{"LongestFraction", "0," + std::string(184, '0') + "1",
            "Nulis sveikų viena šimtaseksagintilijonoji"},
        Row{"LeadingZerosDoNotCount", std::string(300, '0') + "5", "Penki"}),
    rowName);

/// "sveikas" agrees with the integer part as the scale words do.
struct AgreementRow {
    // Digits of the integer part, without sign or separator, because agreementOf refuses anything
    // else. They also form the test's name, so two rows must not share them.
    const char* digits;
    Agreement agreement;
    const char* words; // of DIGITS,5
};

// GoogleTest requires the names within one instantiation to be unique and made of letters, digits
// and underscores. The row "21" becomes "N21", which cannot be mistaken for the index that
// GoogleTest uses as a default name.
std::string agreementName(const testing::TestParamInfo<AgreementRow>& row)
{
    return std::string("N") + row.param.digits;
}

class WholeAgreement : public testing::TestWithParam<AgreementRow> {};

TEST_P(WholeAgreement, FollowsTheScaleWordRule)
{
    // The row is checked twice: first the form that agreementOf picks, then the words in which
    // decimalWords uses that form. A failure of the second check alone points at the wording, not
    // at the rule.
    const AgreementRow& row = GetParam();
    EXPECT_EQ(agreementOf(row.digits), row.agreement);
    EXPECT_TRUE(sameText(decimalWords(std::string(row.digits) + ",5"), row.words));
}

// The last two digits decide. An ending from 10 to 19 takes the genitive plural, and so does a
// last digit of 0; otherwise a last 1 takes the singular and 2 to 9 the nominative plural. Thus
// 111 ends in 11 and gives "sveikų", while 101 and 1021 give "sveikas". The rows sit at the edges
// of these ranges: 9, 10, 11, 19, 20, 21.
INSTANTIATE_TEST_SUITE_P(
    ScaleWordRule, WholeAgreement,
    testing::Values(
        AgreementRow{"0", Agreement::GenitivePlural, "Nulis sveikų penkios dešimtosios"},
        AgreementRow{"1", Agreement::Singular, "Vienas sveikas penkios dešimtosios"},
        AgreementRow{"2", Agreement::NominativePlural, "Du sveiki penkios dešimtosios"},
        AgreementRow{"9", Agreement::NominativePlural, "Devyni sveiki penkios dešimtosios"},
        AgreementRow{"10", Agreement::GenitivePlural, "Dešimt sveikų penkios dešimtosios"},
        AgreementRow{"11", Agreement::GenitivePlural, "Vienuolika sveikų penkios dešimtosios"},
        AgreementRow{"19", Agreement::GenitivePlural, "Devyniolika sveikų penkios dešimtosios"},
        AgreementRow{"20", Agreement::GenitivePlural, "Dvidešimt sveikų penkios dešimtosios"},
        AgreementRow{"21", Agreement::Singular, "Dvidešimt vienas sveikas penkios dešimtosios"},
        AgreementRow{"22", Agreement::NominativePlural, "Dvidešimt du sveiki penkios dešimtosios"},
        AgreementRow{"101", Agreement::Singular,
                     "Vienas šimtas vienas sveikas penkios dešimtosios"},
        AgreementRow{"111", Agreement::GenitivePlural,
                     "Vienas šimtas vienuolika sveikų penkios dešimtosios"},
        AgreementRow{"1000", Agreement::GenitivePlural,
                     "Vienas tūkstantis sveikų penkios dešimtosios"},
        AgreementRow{"1011", Agreement::GenitivePlural,
                     "Vienas tūkstantis vienuolika sveikų penkios dešimtosios"},
        AgreementRow{"1021", Agreement::Singular,
                     "Vienas tūkstantis dvidešimt vienas sveikas penkios dešimtosios"}),
    agreementName);

// agreementOf returns an Agreement and not text, so outcome cannot wrap it and the exception type
// is checked directly. An empty text is refused too, as there is no last digit to agree with.
TEST(AgreementOf, RefusesWhatIsNotDigits)
{
    EXPECT_THROW(agreementOf(""), NumberError);
    EXPECT_THROW(agreementOf("1a"), NumberError);
}

class FeminineWords : public testing::TestWithParam<Row> {};

TEST_P(FeminineWords, Match)
{
    // The second member of the options asks for lower case; false keeps the capital. integerWords
    // takes bare digits, so "-5" is refused at column 1, whereas decimalWords accepts a sign.
    EXPECT_TRUE(sameText(outcome([] {
                             return integerWords(GetParam().input, {Gender::Feminine, false});
                         }),
                         GetParam().expected));
}

// The gender reaches just the units that end the number. A unit before a scale word agrees with
// that word, which is masculine: 21001 is "Dvidešimt vienas tūkstantis viena", with both forms in
// one text. Tens, teens and "Trys" read the same in either gender, and 2000 stays "Du tūkstančiai"
// because no unit follows the scale.
INSTANTIATE_TEST_SUITE_P(
    Cardinals, FeminineWords,
    testing::Values(Row{"One", "1", "Viena"}, Row{"Two", "2", "Dvi"}, Row{"Three", "3", "Trys"},
                    Row{"Four", "4", "Keturios"}, Row{"Nine", "9", "Devynios"},
                    Row{"Ten", "10", "Dešimt"}, Row{"Twelve", "12", "Dvylika"},
                    Row{"Twenty", "20", "Dvidešimt"}, Row{"TwentyOne", "21", "Dvidešimt viena"},
                    Row{"Hundred", "100", "Vienas šimtas"},
                    Row{"HundredOne", "101", "Vienas šimtas viena"},
                    Row{"TwoHundredTwo", "202", "Du šimtai dvi"},
                    Row{"Thousand", "1000", "Vienas tūkstantis"},
                    Row{"ThousandTwo", "1002", "Vienas tūkstantis dvi"},
                    Row{"TwoThousand", "2000", "Du tūkstančiai"},
                    Row{"TwentyOneThousandOne", "21001", "Dvidešimt vienas tūkstantis viena"},
                    Row{"Zero", "0", "Nulis"}, Row{"LeadingZeros", "0005", "Penkios"},
                    Row{"NotDigits", "5a", "error: \"5a\": 'a' at column 2 is not a digit"},
                    Row{"Empty", "", "error: \"\": no digits"},
                    Row{"Sign", "-5", "error: \"-5\": '-' at column 1 is not a digit"}),
    rowName);

// A plain TEST may share the name of the parameterized suite, since that one is registered with
// its prefix, as "Cardinals/FeminineWords". This test does not use the fixture and has no
// parameter to read.
TEST(FeminineWords, OnlyWholeNumbersTakeTheGender)
{
    // With a fraction the integer part counts "sveiki", which is masculine.
    EXPECT_TRUE(sameText(decimalWords("21", {Gender::Feminine, false}), "Dvidešimt viena"));
    EXPECT_TRUE(sameText(decimalWords("-2", {Gender::Feminine, false}), "Minus dvi"));
    // The same 21 that gave "viena" above gives "vienas" here, so the requested gender must be set
    // aside as soon as a fraction is spoken. The fraction's own words are feminine whatever the
    // options say.
    EXPECT_TRUE(sameText(decimalWords("21,5", {Gender::Feminine, false}),
                         "Dvidešimt vienas sveikas penkios dešimtosios"));
}

TEST(LowercaseWords, NoCapitalAnywhere)
{
    // Lower case must hold at whichever word comes first: the number itself, "minus", or the
    // numerator when a fraction is worded alone.
    const WordOptions lower{Gender::Masculine, true};
    EXPECT_TRUE(sameText(integerWords("6", lower), "šeši"));
    EXPECT_TRUE(sameText(integerWords("100", lower), "vienas šimtas"));
    EXPECT_TRUE(sameText(integerWords("2", {Gender::Feminine, true}), "dvi"));
    // fractionWords takes the lower-case flag by itself and no gender. Left out, the flag means a
    // capital, as the next check shows.
    EXPECT_TRUE(sameText(fractionWords("05", true), "penkios šimtosios"));
    EXPECT_TRUE(sameText(fractionWords("05"), "Penkios šimtosios"));
    EXPECT_TRUE(sameText(decimalWords("12,05", lower), "dvylika sveikų penkios šimtosios"));
    EXPECT_TRUE(sameText(decimalWords("-3,5", lower), "minus trys sveiki penkios dešimtosios"));
    // With the sign dropped for zero, "nulis" becomes the first word and must be lower case as
    // well.
    EXPECT_TRUE(sameText(decimalWords("-0", lower), "nulis"));
}

TEST(FractionWords, ZerosAndLimits)
{
    EXPECT_TRUE(sameText(fractionWords(""), ""));
    // A fraction of zeros gives an empty text, not "Nulis". This agrees with decimalWords, which
    // says "Dvylika" for "12,00" and mentions no fraction.
    EXPECT_TRUE(sameText(fractionWords("000"), ""));
    EXPECT_TRUE(sameText(fractionWords("50"), "Penkios dešimtosios"));
    // The limit applies after the trailing zeros are cut. These 184 + 1 + 50 = 235 digits shrink
    // to 185, the longest fraction that has words.
    EXPECT_TRUE(sameText(fractionWords(std::string(184, '0') + "1" + std::string(50, '0')),
                         "Viena šimtaseksagintilijonoji"));
    // One more leading zero makes 186 digits that cannot be cut, because the last one is not a
    // zero. The message says "the fraction" here, while decimalWords says "the fraction part".
    EXPECT_TRUE(sameText(outcome([] { return fractionWords(std::string(185, '0') + "1"); }),
                         "error: \"" + std::string(60, '0') +
                             "...\" (186 characters): the fraction has 186 digits; at most 185 "
                             "can be put into words"));
    EXPECT_TRUE(sameText(outcome([] { return fractionWords("5\r"); }),
                         "error: \"5\\u000D\": U+000D at column 2 is not a digit"));
}

// ---- Words back to digits ----------------------------------------------------

class ReadDecimal : public testing::TestWithParam<Row> {};

TEST_P(ReadDecimal, Match)
{
    // No separator is passed, so the expected digits have the default comma.
    EXPECT_TRUE(
        sameText(outcome([] { return readDecimalWords(GetParam().input); }), GetParam().expected));
}

// The denominator fixes how many digits follow the comma: 5 hundredths is "05", and 1
// ten-thousandth is "0001". Zeros that were spoken are kept, so "nulis šimtųjų" gives "12,00", not
// "12". The sign is dropped when the whole value is zero, even as "0,0", but "-0,5" keeps it.
// Reading is more lenient than writing: letter case, missing diacritics, an extra "ir" and a wrong
// form of "sveikas" are all accepted.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ReadDecimal,
    testing::Values(Row{"TwelveHundredths", "Dvylika sveikų penkios šimtosios", "12,05"},
                    Row{"Singular", "vienas sveikas penkios dešimtosios", "1,5"},
                    Row{"Plural", "dvidešimt du sveiki penkios dešimtosios", "22,5"},
                    Row{"ZeroWhole", "nulis sveikų dvidešimt penkios šimtosios", "0,25"},
                    Row{"Minus", "Minus trys sveiki penkios dešimtosios", "-3,5"},
                    Row{"MinusInteger", "minus dvylika", "-12"},
                    Row{"MinusZero", "minus nulis", "0"}, Row{"Integer", "du šimtai trys", "203"},
                    Row{"AnyCaseNoMarks", "DVYLIKA SVEIKU PENKIOS SIMTOSIOS", "12,05"},
                    Row{"WithIr", "dvylika sveikų ir penkios šimtosios", "12,05"},
                    Row{"AgreementNotChecked", "dvylika sveikas penkios šimtosios", "12,05"},
                    Row{"RunsOfBlanks", "  dvylika   sveikų  penkios šimtosios \r", "12,05"},
                    Row{"ZeroFraction", "dvylika sveikų nulis dešimtųjų", "12,0"},
                    Row{"ZeroHundredths", "dvylika sveikų nulis šimtųjų", "12,00"},
                    Row{"MinusZeroZero", "minus nulis sveikų nulis dešimtųjų", "0,0"},
                    Row{"MinusHalf", "minus nulis sveikų penkios dešimtosios", "-0,5"},
                    Row{"LongDenominator", "trys sveiki viena dešimt tūkstantoji", "3,0001"},
                    Row{"JoinedDenominator", "du sveiki trys šimtatūkstantosios", "2,00003"},
                    // An integer's words, read in one pass without the split at sveikas.
                    Row{"IntegerInBlanks", " \t du šimtai trys \r", "203"},
                    Row{"IntegerInAForm", "dviejų tūkstančių dvidešimt šeštųjų", "2026"},
                    Row{"IntegerOrdinal", "trys tūkstantosios", "3000"}),
    rowName);

// The message quotes the whole input first, with its outer blanks, and then the word at fault as
// it was typed. A tab is skipped at the ends of the text but does not separate words inside it, so
// "du\tšimtai" is refused as one unknown word. "minus" has a meaning just at the start. A
// numerator must be smaller than its denominator: 21 tenths would need a digit before the comma.
INSTANTIATE_TEST_SUITE_P(
    Refused, ReadDecimal,
    testing::Values(
        Row{"Empty", "", "error: \"\": no words"},
        Row{"Blank", " \t", "error: \" \\u0009\": no words"},
        Row{"MinusAlone", "minus", "error: \"minus\": no number after \"minus\""},
        Row{"WholeFirst", "sveikų penkios dešimtosios",
            "error: \"sveikų penkios dešimtosios\": no number before \"sveikų\""},
        Row{"NoFraction", "dvylika sveikų",
            "error: \"dvylika sveikų\": no fraction after \"sveikų\""},
        Row{"NoFractionAfterIr", "dvylika sveikų ir",
            "error: \"dvylika sveikų ir\": no fraction after \"sveikų\""},
        Row{"WholeTwice", "du sveiki trys sveiki viena dešimtoji",
            "error: \"du sveiki trys sveiki viena dešimtoji\": a second \"sveiki\""},
        Row{"UnknownWordInInteger", "du kažkas sveiki viena dešimtoji",
            "error: \"du kažkas sveiki viena dešimtoji\": \"kažkas\" is not a number word"},
        Row{"UnknownWordInFraction", "du sveiki viena kažkas dešimtoji",
            "error: \"du sveiki viena kažkas dešimtoji\": \"kažkas\" is not a number word"},
        Row{"NumeratorTooBig", "du sveiki dvidešimt viena dešimtoji",
            "error: \"du sveiki dvidešimt viena dešimtoji\": the numerator 21 is not below the "
            "denominator 10"},
        Row{"MinusInside", "du minus trys",
            "error: \"du minus trys\": \"minus\" is not a number word"},
        Row{"IntegerOutOfPlace", " du vienas ",
            "error: \" du vienas \": \"du\" cannot stand before \"vienas\""},
        Row{"IntegerTabInsideWord", "du\tšimtai",
            "error: \"du\\u0009šimtai\": \"du\\u0009šimtai\" is not a number word"}),
    rowName);

class ReadInteger : public testing::TestWithParam<Row> {};

TEST_P(ReadInteger, Match)
{
    EXPECT_TRUE(
        sameText(outcome([] { return readIntegerWords(GetParam().input); }), GetParam().expected));
}

// Joins the given number of copies with single blanks, none before the first, and gives an empty
// text for zero copies. The unit may itself hold several words. It is copied into a std::string
// because a string_view cannot be joined to a literal with +.
std::string repeatedWords(std::string_view unit, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += (i ? " " : "") + std::string(unit);
    return text;
}

// Words are added up in groups, each multiplied by its scale: "šimtas vienas tūkstantis" is 101 ×
// 1000 = 101000, and "milijonas tūkstantis" is 1001000, as a missing "vienas" is understood.
// Singular, plural and gender may disagree, but grammatical case may not: "dviejų tūkstančiai"
// mixes genitive and nominative and is refused. The longest row is a 2 with 185 zeros, which is
// 186 digits. In the last row 63 copies of 9 characters and 62 blanks make 629 characters, and 6
// copies with their blanks fill the 60 that are quoted.
INSTANTIATE_TEST_SUITE_P(
    Words, ReadInteger,
    testing::Values(
        Row{"Plain", "du šimtai trys", "203"}, Row{"Zero", "nulis", "0"},
        Row{"Empty", "", "error: \"\": no words"},
        Row{"Unknown", "du kažkas", "error: \"du kažkas\": \"kažkas\" is not a number word"},
        Row{"UnknownFirst", "kažkas du šimtai",
            "error: \"kažkas du šimtai\": \"kažkas\" is not a number word"},
        Row{"OutOfPlace", "du vienas",
            "error: \"du vienas\": \"du\" cannot stand before \"vienas\""},
        Row{"TeenBeforeHundreds", "vienuolika šimtai trys",
            "error: \"vienuolika šimtai trys\": \"vienuolika\" cannot stand before \"šimtai\""},
        Row{"ScaleTwice", "tūkstantis tūkstantis",
            "error: \"tūkstantis tūkstantis\": \"tūkstantis\" cannot stand before \"tūkstantis\""},
        Row{"TypedAsWritten", "Du VIENAS",
            "error: \"Du VIENAS\": \"Du\" cannot stand before \"VIENAS\""},
        Row{"ZeroLeft", "vienas nulis", "error: \"vienas nulis\": \"nulis\" stands only alone"},
        Row{"ZeroRight", "nulis vienas", "error: \"nulis vienas\": \"nulis\" stands only alone"},
        // Any form reads: the three-thousandth (feminine, plural), the dative.
        Row{"Ordinal", "trys tūkstantosios", "3000"}, Row{"Dative", "dvidešimt penkiais", "25"},
        Row{"OrdinalDeclined", "dviejų tūkstančių dvidešimt šeštųjų", "2026"},
        Row{"Preposition", "su dvidešimt penkiais",
            "error: \"su dvidešimt penkiais\": \"su\" is not a number word"},
        Row{"FormsDisagree", "dviejų tūkstančiai",
            "error: \"dviejų tūkstančiai\": \"dviejų\" is genitive, but \"tūkstančiai\" after "
            "it is nominative"},
        Row{"FormsOutOfPlace", "dviem penkiems",
            "error: \"dviem penkiems\": \"dviem\" cannot stand before \"penkiems\""},
        Row{"TabInsideWord", "du\tšimtai",
            "error: \"du\\u0009šimtai\": \"du\\u0009šimtai\" is not a number word"},
        Row{"InvalidUtf8", "du \xFF", "error: \"du \\xFF\": \"\\xFF\" is not a number word"},
        Row{"Longest", "du šimtai seksagintilijonų", "2" + std::string(185, '0')},
        Row{"BareHundreds", "šimtas", "100"},
        Row{"OneSaid", "vienas tūkstantis vienas šimtas", "1100"},
        Row{"SingularAfterTwo", "du šimtas", "200"},
        Row{"FeminineMultiplier", "dvi tūkstančiai", "2000"},
        Row{"SingularScaleAfterThree", "trys tūkstantis", "3000"},
        Row{"ScaleWithoutOne", "milijonas tūkstantis", "1001000"},
        Row{"OneAfterHundreds", "šimtas vienas tūkstantis", "101000"},
        Row{"NoMarksAnyCase", "SIMTAS tukstanciu", "100000"},
        Row{"HundredsTwice", "šimtas šimtas",
            "error: \"šimtas šimtas\": \"šimtas\" cannot stand before \"šimtas\""},
        Row{"GroupsWithoutScale", "du šimtai du šimtai",
            "error: \"du šimtai du šimtai\": \"šimtai\" cannot stand before \"du\""},
        Row{"UnitBeforeFullGroup", "trys du šimtai",
            "error: \"trys du šimtai\": \"trys\" cannot stand before \"du\""},
        Row{"OneBeforeFullGroup", "vienas du šimtai",
            "error: \"vienas du šimtai\": \"vienas\" cannot stand before \"du\""},
        Row{"HundredsBeforeFullGroup", "Šimtas du šimtai trys",
            "error: \"Šimtas du šimtai trys\": \"Šimtas\" cannot stand before \"du\""},
        // Too many digits for words, and not said as written: the word is what is wrong.
        Row{"TooLongAndMalformed", repeatedWords("du šimtai", 63),
            "error: \"" + repeatedWords("du šimtai", 6) + " " +
                "...\" (629 characters): \"šimtai\" cannot stand before \"du\""}),
    rowName);

class ReadFraction : public testing::TestWithParam<Row> {};

TEST_P(ReadFraction, Match)
{
    // The result is the digits after the separator alone, without "0," before them, so leading
    // zeros matter in the comparison.
    EXPECT_TRUE(
        sameText(outcome([] { return readFractionWords(GetParam().input); }), GetParam().expected));
}

// The numerator is padded on the left to the number of zeros in the denominator: 3 of 1000 is
// "003", 101 of 1000 is "101". The denominator may be joined or two words, so in "viena dešimt
// tūkstantųjų" the last two words are 10000 and the numerator is 1. What remains before it must be
// a valid numerator: "viena šimtas dešimt tūkstantųjų" leaves "viena šimtas" and is refused for
// its last word. A lone "nulis" is accepted without a denominator. Messages write a denominator of
// 1000000 in digits but a milliard as 10^9.
INSTANTIATE_TEST_SUITE_P(
    Words, ReadFraction,
    testing::Values(
        Row{"Thousandths", "trys tūkstantosios", "003"},
        Row{"TenThousandths", "viena dešimt tūkstantųjų", "0001"}, Row{"Zero", "nulis", "0"},
        Row{"ZeroTenths", "nulis dešimtųjų", "0"}, Row{"ZeroHundredths", "nulis šimtųjų", "00"},
        Row{"ZeroTenThousandths", "nulis dešimt tūkstantųjų", "0000"},
        Row{"JoinedTenThousandths", "viena dešimttūkstantoji", "0001"},
        Row{"JoinedHundredMillionths", "trys šimtamilijonosios", "00000003"},
        Row{"JoinedNumeratorTooBig", "dvidešimt tūkstančių viena dešimttūkstantoji",
            "error: \"dvidešimt tūkstančių viena dešimttūkstantoji\": the numerator 20001 is "
            "not below the denominator 10000"},
        Row{"Longest", "viena šimtas seksagintilijonoji", std::string(184, '0') + "1"},
        Row{"TooLong", "viena dešimt šimtas seksagintilijonųjų",
            "error: \"viena dešimt šimtas seksagintilijonųjų\": the fraction has 186 digits; "
            "at most 185 can be put into words"},
        Row{"NumeratorAboveTenths", "dvidešimt viena dešimtoji",
            "error: \"dvidešimt viena dešimtoji\": the numerator 21 is not below the "
            "denominator 10"},
        Row{"NumeratorTeenTenths", "vienuolika dešimtųjų",
            "error: \"vienuolika dešimtųjų\": the numerator 11 is not below the denominator 10"},
        Row{"NumeratorAboveMillionths", "du milijonai viena milijonoji",
            "error: \"du milijonai viena milijonoji\": the numerator 2000001 is not below the "
            "denominator 1000000"},
        Row{"NumeratorAboveBigDenominator", "du milijardai viena milijardoji",
            "error: \"du milijardai viena milijardoji\": the numerator 2000000001 is not below "
            "the denominator 10^9"},
        Row{"NumeratorGroupsWithoutScale", "du šimtai du šimtai trys milijonųjų",
            "error: \"du šimtai du šimtai trys milijonųjų\": \"šimtai\" cannot stand before "
            "\"du\""},
        Row{"NumeratorOneSaid", "vienas šimtas viena tūkstantoji", "101"},
        Row{"NoDenominator", "penkios",
            "error: \"penkios\": a fraction ends with a denominator word such as "
            "\"dešimtosios\""},
        Row{"DenominatorAlone", "dešimtoji",
            "error: \"dešimtoji\": no number before \"dešimtoji\""},
        Row{"TwoWordDenominatorAlone", "šimtas tūkstantųjų",
            "error: \"šimtas tūkstantųjų\": no number before \"šimtas tūkstantųjų\""},
        Row{"TensEndNumerator", "dvidešimt šimtųjų",
            "error: \"dvidešimt šimtųjų\": \"dvidešimt\" cannot end the numerator of a fraction"},
        Row{"DenominatorInside", "viena dešimtoji viena",
            "error: \"viena dešimtoji viena\": \"dešimtoji\" can stand only at the end of a "
            "fraction"},
        Row{"ZeroInNumerator", "viena nulis dešimtųjų",
            "error: \"viena nulis dešimtųjų\": \"nulis\" stands only alone"},
        Row{"WrongOrder", "viena šimtas dešimt tūkstantųjų",
            "error: \"viena šimtas dešimt tūkstantųjų\": \"šimtas\" cannot end the numerator "
            "of a fraction"}),
    rowName);

// A failure deep in a long text is found and named, and the message stays short.
TEST(ReadWordsLongText, NamesTheWordAndStaysShort)
{
    // 186 digits is the most that can be put into words, and with no zero among them no group is
    // left out of the text.
    std::string text =
        dervolis::convert::keistiiteksta(std::string(186, '7'), dervolis::convert::Mode::Integer);
    // The search begins at the middle and stops at a blank, so no multi-byte letter is split. The
    // inserted text brings its own blank and the old one follows it, which makes "kažkas" a
    // separate word and leaves its neighbours whole. Without a blank to find, insert would throw.
    text.insert(text.find(' ', text.size() / 2), " kažkas");
    const std::string message = outcome([&] { return readIntegerWords(text); });
    // size() counts bytes, and the quoted letters with diacritics take two each, so the bound
    // leaves room above the 60 quoted characters.
    EXPECT_LT(message.size(), 200u) << message;
    // The colon and quotation mark in front tie the match to the part that names the word, not to
    // the quoted beginning of the input.
    EXPECT_NE(message.find(": \"kažkas\" is not a number word"), std::string::npos) << message;

    // 20000 copies make 199999 characters, yet the fault is already at the third word, where "du"
    // follows "šimtai" with no scale between them. The named word must be that one, and the
    // message must not grow with the input.
    const std::string repeated = repeatedWords("du šimtai", 20000);
    const std::string refused = outcome([&] { return readIntegerWords(repeated); });
    EXPECT_LT(refused.size(), 200u) << refused;
    EXPECT_NE(refused.find(": \"šimtai\" cannot stand before \"du\""), std::string::npos)
        << refused;
}

// Random whole decimals of every length, through words and back.
TEST(DecimalRoundTrip, RandomNumbersReadBack)
{
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may give other numbers in another library, so no check may depend on particular values.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<std::size_t> integerLength(1, 186);
    std::uniform_int_distribution<std::size_t> fractionLength(0, 185);
    std::bernoulli_distribution coin;
    for (int i = 0; i < 3000; ++i) {
        // Each third round keeps the drawn length of 1 to 186 digits, since % 187 does not change
        // it. The other rounds take 0 to 5 digits, so that short numbers, among them zeros, come
        // up often.
        std::string integer(integerLength(random) % (i % 3 ? 6 : 187), '0');
        // This ensures one digit, not the value zero, for the loop below overwrites it. An empty
        // integer would also make integer.size() - 1 wrap round where the expected digits are cut.
        if (integer.empty()) integer = "0";
        for (char& c : integer)
            c = static_cast<char>('0' + digit(random));
        // Even rounds use the full range of 0 to 185 digits and odd rounds 0 to 3. An empty
        // fraction is allowed and is then written without a separator.
        std::string fraction(fractionLength(random) % (i % 2 ? 4 : 186), '0');
        for (char& c : fraction)
            c = static_cast<char>('0' + digit(random));
        // Both coins are tossed in statements of their own, which fixes their order. Inside one
        // expression the order of the two draws could vary between compilers.
        const bool negative = coin(random);
        const bool point = coin(random);
        const std::string written = (negative ? "-" : "") + integer +
                                    (fraction.empty() ? "" : (point ? "." : ",")) + fraction;

        // The expected digits: no leading zeros, no trailing zeros, no sign on zero.
        std::string whole =
            integer.substr(std::min(integer.find_first_not_of('0'), integer.size() - 1));
        // npos means that the fraction is empty or all zeros; both count as no fraction. Otherwise
        // "0500" has its last nonzero digit at index 1, and the first two digits, "05", are kept.
        const auto last = fraction.find_last_not_of('0');
        const std::string part = last == std::string::npos ? "" : fraction.substr(0, last + 1);
        // The comma stands here even when a point was written, because the reader is called with
        // its default separator. The integer part keeps at least its last digit: "007" becomes "7"
        // and "000" becomes "0".
        std::string expected = whole + (part.empty() ? "" : "," + part);
        // The zeros are already cut, so a zero value can only be the text "0" and this comparison
        // suffices. "0,5" differs from it and gets its sign.
        if (negative && expected != "0") expected = "-" + expected;

        const std::string words = decimalWords(written);
        // ASSERT ends the test at the first mismatch instead of reporting up to 3000 of them, and
        // prints the number and its words so that the case can be tried alone. A refusal by the
        // reader appears as a mismatch too, through outcome.
        ASSERT_TRUE(sameText(outcome([&] { return readDecimalWords(words); }), expected))
            << written << " → " << words;
    }
}

TEST(DecimalRoundTrip, PointOnRequest)
{
    // The separator argument changes just the digits that are returned; the words are the same as
    // for "12,05".
    EXPECT_TRUE(
        sameText(readDecimalWords("dvylika sveikų penkios šimtosios", Separator::Point), "12.05"));
}

} // namespace
