// SPDX-License-Identifier: MIT
#include "convert/to_digits.h"
#include "support/same_text.h"
#include "support/text_rows.h"

#include <gtest/gtest.h>
#include <string>

using dervolis::convert::keistiiskaiciu;
using dervolis::convert::Mode;
using dervolis::test::sameText;

namespace {

using Row = dervolis::test::TextRow;
using dervolis::test::rowName;
using dervolis::test::zeros;

// Checks the reading of Lithuanian number words as digit strings. The tables feed rows of input
// and expected digits through one parameterized body per mode: this fixture reads its rows as
// whole numbers, and FractionDigits reads its rows as the digits after a decimal point.
// keistiiskaiciu answers a refused text the same way as a blank one, with an empty string, so an
// expected "" covers both and cannot tell why a text was refused. Two closing tests go beyond the
// size of a table row and check very long texts.
class IntegerDigits : public testing::TestWithParam<Row> {};

TEST_P(IntegerDigits, Match)
{
    EXPECT_TRUE(sameText(keistiiskaiciu(GetParam().input, Mode::Integer), GetParam().expected));
}

// Texts without a word give an empty string. The control-byte row passes its length, 3, because a
// std::string built from the bare literal would stop at the NUL and keep only the tab.
INSTANTIATE_TEST_SUITE_P(Blank, IntegerDigits,
                         testing::Values(Row{"Empty", "", ""}, Row{"Spaces", "   ", ""},
                                         Row{"LineBreaks", "\r\n\r\n", ""},
                                         Row{"ControlBytes", std::string("\t\0\x1F", 3), ""}),
                         rowName);

// Zero has to be the only word. A unit, a hundred or a second zero beside it makes the whole text
// unreadable instead of being added to it, while letter case and outer spaces make no difference.
INSTANTIATE_TEST_SUITE_P(Zero, IntegerDigits,
                         testing::Values(Row{"Lower", "nulis", "0"}, Row{"Capital", "Nulis", "0"},
                                         Row{"UpperBetweenSpaces", "  NULIS  ", "0"},
                                         Row{"WithUnitLeft", "vienas nulis", ""},
                                         Row{"WithUnitRight", "nulis vienas", ""},
                                         Row{"WithHundredLeft", "šimtas nulis", ""},
                                         Row{"Twice", "nulis nulis", ""}),
                         rowName);

// A hundreds word multiplies the unit before it and counts as one hundred when nothing stands
// before it, so "du šimtai trys" is 2 * 100 + 3 = 203 and "šimtas du" is 102. Grammar is not
// enforced: missing diacritics, either gender of the unit and the singular after two all pass. The
// genitive "šimtų" is an exception that refuses the text, although the genitive of a thousand is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    BelowThousand, IntegerDigits,
    testing::Values(Row{"One", "vienas", "1"}, Row{"FeminineTwo", "dvi", "2"},
                    Row{"Ten", "dešimt", "10"}, Row{"TenUnmarked", "desimt", "10"},
                    Row{"Eleven", "vienuolika", "11"}, Row{"Nineteen", "devyniolika", "19"},
                    Row{"Twenty", "dvidešimt", "20"}, Row{"TwentyOne", "dvidešimt vienas", "21"},
                    Row{"BareHundred", "šimtas", "100"}, Row{"OneHundred", "vienas šimtas", "100"},
                    Row{"HundredUpper", "ŠIMTAS", "100"}, Row{"HundredTwo", "šimtas du", "102"},
                    Row{"TwoHundredThree", "du šimtai trys", "203"},
                    Row{"TwoHundredThreeUpper", "DU ŠIMTAI TRYS", "203"},
                    Row{"TwoHundredThreeUnmarked", "du simtai trys", "203"},
                    Row{"RunsOfSpaces", "  du   šimtai  trys  ", "203"},
                    Row{"SingularAfterTwo", "du šimtas", "200"},
                    Row{"FeminineMultiplier", "keturios šimtai", "400"},
                    Row{"NoGenitiveHundred", "du šimtų", ""},
                    Row{"TeenAfterHundred", "šimtas vienuolika", "111"},
                    Row{"NineHundredNinetyNine", "devyni šimtai devyniasdešimt devyni", "999"}),
    rowName);

// A scale word closes the three-digit group said before it, and counts as one when no group was
// said. "penki tūkstančiai dvidešimt" is 5 and then 020, giving 5020. Order decides the value:
// "šimtas tūkstantis" is 100 thousands, 100000, while "tūkstantis šimtas" is one thousand and a
// hundred, 1100. The largest scale word stands for 183 zeros, which is 61 full groups, so with 999
// before it the number has 186 digits.
INSTANTIATE_TEST_SUITE_P(
    ScaleWords, IntegerDigits,
    testing::Values(Row{"Thousand", "tūkstantis", "1000"},
                    Row{"ThousandGenitive", "tūkstančių", "1000"},
                    Row{"ThousandUpper", "TŪKSTANTIS", "1000"},
                    Row{"ThousandTwo", "tūkstantis du", "1002"},
                    Row{"TwoThousand", "du tūkstančiai", "2000"},
                    Row{"TwoThousandSingular", "du tūkstantis", "2000"},
                    Row{"TwoThousandFeminine", "dvi tūkstančiai", "2000"},
                    Row{"TwoThousandUnmarked", "du tukstanciai", "2000"},
                    Row{"FiveThousandTwenty", "penki tūkstančiai dvidešimt", "5020"},
                    Row{"TenThousand", "dešimt tūkstančių", "10000"},
                    Row{"TwentyThousand", "dvidešimt tūkstančių", "20000"},
                    Row{"HundredThousand", "šimtas tūkstančių", "100000"},
                    Row{"OneHundredThousand", "vienas šimtas tūkstančių", "100000"},
                    Row{"HundredThousandSingular", "šimtas tūkstantis", "100000"},
                    Row{"HundredOneThousand", "šimtas vienas tūkstantis", "101000"},
                    Row{"ThousandHundred", "tūkstantis šimtas", "1100"},
                    Row{"ThousandHundredPlural", "tūkstantis šimtai", "1100"},
                    Row{"OneThousandOneHundred", "vienas tūkstantis vienas šimtas", "1100"},
                    Row{"ThousandThreeHundred", "tūkstantis trys šimtai", "1300"},
                    Row{"TwoThousandThreeHundred", "du tūkstančiai trys šimtai", "2300"},
                    Row{"OneMillion", "vienas milijonas", "1000000"},
                    Row{"BarePluralMillion", "milijonai", "1000000"},
                    Row{"MillionOne", "vienas milijonas vienas", "1000001"},
                    Row{"MillionTwo", "milijonas du", "1000002"},
                    Row{"MillionHundred", "milijonas šimtas", "1000100"},
                    Row{"MillionThousand", "milijonas tūkstantis", "1001000"},
                    Row{"MillionThousandFive", "milijonas tūkstantis penki", "1001005"},
                    Row{"TwoMillionThousand", "du milijonai tūkstantis", "2001000"},
                    Row{"HundredMillionThousand", "šimtas milijonų tūkstantis", "100001000"},
                    Row{"Milliard", "milijardas", "1000000000"},
                    Row{"EveryScaleBare", "milijardas milijonas tūkstantis šimtas", "1001001100"},
                    Row{"TrillionOne", "trilijonas vienas", "1000000000001"},
                    Row{"Largest", "seksagintilijonas", "1" + zeros(183)},
                    Row{"LargestTimes999", "devyni šimtai devyniasdešimt devyni seksagintilijonų",
                        "999" + zeros(183)}),
    rowName);

// Scale words must get smaller from left to right, so repeating one or following it with a larger
// one refuses the text. One word that does not fit discards the whole result: "du kažkas" gives
// nothing rather than 2. In the malformed row the space after \xC5 matters twice, since it ends
// the hex escape and also leaves a UTF-8 lead byte without its continuation byte. The NUL row
// needs its explicit length of 3, or the text would be just "d".
INSTANTIATE_TEST_SUITE_P(
    Refused, IntegerDigits,
    testing::Values(Row{"ThousandThousand", "tūkstantis tūkstantis", ""},
                    Row{"ThousandMillion", "tūkstantis milijonas", ""},
                    Row{"MillionMillion", "milijonas milijonas", ""},
                    Row{"ThousandMillionGenitive", "tūkstantis milijonų", ""},
                    Row{"TwoMillionTwice", "du milijonai du milijonai", ""},
                    Row{"TwoOne", "du vienas", ""}, Row{"OneOne", "vienas vienas", ""},
                    Row{"OneTwenty", "vienas dvidešimt", ""}, Row{"TenOne", "dešimt vienas", ""},
                    Row{"TwentyEleven", "dvidešimt vienuolika", ""},
                    Row{"TeenHundreds", "trylika šimtai", ""},
                    Row{"ElevenHundredsGenitive", "vienuolika šimtų", ""},
                    Row{"UnknownAfterNumber", "du kažkas", ""}, Row{"Unknown", "kažkas", ""},
                    Row{"OrdinalInIntegerMode", "viena dešimtoji", ""},
                    Row{"LetterWithOgonek", "dvidešimt vieną", ""},
                    Row{"WordsRunTogether", "dušimtai", ""},
                    Row{"MalformedUtf8", "du \xC5 šimtai", ""},
                    Row{"NulInsideWord", std::string("d\0u", 3), ""}),
    rowName);

// With no scale word between them, a hundreds word that has its own multiplier starts a new group,
// and the digits of the groups are joined, not added: 100 and 200 give "100200", not 300. Two bare
// hundreds give a single "100". The strict reading of readWords refuses "šimtas šimtas", so these
// rows mark a point where the two readings differ on purpose.
INSTANTIATE_TEST_SUITE_P(HundredsBeginNewGroups, IntegerDigits,
                         testing::Values(Row{"HundredHundred", "šimtas šimtas", "100"},
                                         Row{"HundredTwoHundred", "šimtas du šimtai", "100200"},
                                         Row{"TwoHundredTwoHundred", "du šimtai du šimtai",
                                             "200200"}),
                         rowName);

// Words are separated by spaces. A line break beside a space or at an end of the text is ignored,
// but one standing directly between two words, like a tab there, leaves a single run-together word
// that is refused. Tabs ahead of the first word do no harm.
INSTANTIATE_TEST_SUITE_P(Whitespace, IntegerDigits,
                         testing::Values(Row{"TrailingCrLf", "du šimtai trys\r\n", "203"},
                                         Row{"CrLfThenSpace", "du\r\n šimtai", "200"},
                                         Row{"CrLfWithoutSpace", "du\r\nšimtai", ""},
                                         Row{"Tab", "du\tšimtai", ""},
                                         Row{"LeadingLinesAndTabs", "\r\n\t du šimtai", "200"},
                                         Row{"TrailingNul", std::string("du šimtai\0", 10), "200"}),
                         rowName);

// Takes the same rows as IntegerDigits, but here leading zeros carry value: "02" is two
// hundredths, while "2" would be two tenths.
class FractionDigits : public testing::TestWithParam<Row> {};

TEST_P(FractionDigits, Match)
{
    EXPECT_TRUE(sameText(keistiiskaiciu(GetParam().input, Mode::Fraction), GetParam().expected));
}

// The denominator's power of ten sets the number of places, and the numerator is padded with zeros
// on the left to that width: 20001 millionths become "020001". Ten or hundred before a scale
// ordinal multiplies it, so "dešimt šimtas tūkstantųjų" is 10 * 100 * 1000, six places. For the
// same reason "trys šimtai tūkstantųjų" is three hundred-thousandths, "00003", and not 300
// thousandths. A numerator wider than its denominator is neither cut nor carried over: eleven
// tenths stay "11".
INSTANTIATE_TEST_SUITE_P(
    Denominators, FractionDigits,
    testing::Values(
        Row{"Tenth", "viena dešimtoji", "1"}, Row{"TenthUpper", "VIENA DEŠIMTOJI", "1"},
        Row{"TenthUnmarked", "viena desimtoji", "1"}, Row{"TenthAnyForm", "viena dešimtųjų", "1"},
        Row{"Hundredths", "dvi šimtosios", "02"}, Row{"HundredthsUnmarked", "dvi simtosios", "02"},
        Row{"MasculineUnit", "penki šimtosios", "05"},
        Row{"TwentyFiveHundredths", "dvidešimt penkios šimtosios", "25"},
        Row{"ElevenHundredths", "vienuolika šimtųjų", "11"},
        Row{"Thousandths", "trys tūkstantosios", "003"},
        Row{"Thousandth", "viena tūkstantoji", "001"},
        Row{"ThousandthUnmarked", "viena tukstantoji", "001"},
        Row{"HundredOneThousandth", "šimtas viena tūkstantoji", "101"},
        Row{"ThreeHundredTwentyOne", "trys šimtai dvidešimt viena tūkstantoji", "321"},
        Row{"NineHundredNinetyNine", "devyni šimtai devyniasdešimt devynios tūkstantosios", "999"},
        Row{"TenThousandth", "viena dešimt tūkstantųjų", "0001"},
        Row{"HundredThousandth", "viena šimtas tūkstantųjų", "00001"},
        Row{"HundredThousandthPlural", "viena šimtai tūkstantųjų", "00001"},
        Row{"ThreeHundredThousandths", "trys šimtai tūkstantųjų", "00003"},
        Row{"TenHundredThousandth", "viena dešimt šimtas tūkstantųjų", "000001"},
        Row{"Millionth", "viena milijonoji", "000001"},
        Row{"Millionths", "dvi milijonosios", "000002"},
        Row{"MillionthsGenitive", "penkios milijonųjų", "000005"},
        Row{"ThousandsInNumerator", "dvidešimt tūkstančių viena milijonoji", "020001"},
        Row{"TenMillionth", "viena dešimt milijonųjų", "0000001"},
        Row{"Milliardths", "trys milijardųjų", "000000003"},
        Row{"LargestOrdinal", "viena seksagintilijonoji", zeros(182) + "1"},
        Row{"LargestDenominator", "viena dešimt šimtas seksagintilijonųjų", zeros(185) + "1"},
        Row{"NumeratorLongerThanDenominator", "vienuolika dešimtųjų", "11"},
        Row{"TwentyOneTenths", "dvidešimt viena dešimtoji", "21"},
        Row{"TwoThousandOneTenths", "du tūkstančiai viena dešimtoji", "2001"}),
    rowName);

// Without a denominator, a lone unit or zero is still given as its digit. Zero is not padded to
// the width of a denominator either, so zero thousandths are "0" and not "000".
INSTANTIATE_TEST_SUITE_P(Plain, FractionDigits,
                         testing::Values(Row{"FeminineNoDenominator", "penkios", "5"},
                                         Row{"MasculineNoDenominator", "penki", "5"},
                                         Row{"Zero", "nulis", "0"},
                                         Row{"ZeroTenths", "nulis dešimtųjų", "0"},
                                         Row{"ZeroThousandths", "nulis tūkstantųjų", "0"},
                                         Row{"Empty", "", ""}, Row{"Blank", " \r\n ", ""}),
                         rowName);

// A numerator that ends in ten, tens, hundreds or a scale word is refused. Ten and hundred
// directly before a scale ordinal belong to the denominator, so "šimtas tūkstantųjų" has no
// numerator left. These two prefixes are taken in one order, ten and then hundred, and the ordinal
// must be the last word and the only one of its kind.
INSTANTIATE_TEST_SUITE_P(
    Refused, FractionDigits,
    testing::Values(Row{"ZeroWithNumberLeft", "nulis viena dešimtoji", ""},
                    Row{"ZeroInside", "viena nulis dešimtųjų", ""},
                    Row{"TenthAlone", "dešimtoji", ""}, Row{"HundredthAlone", "šimtoji", ""},
                    Row{"ThousandthAlone", "tūkstantoji", ""},
                    Row{"HundredThousandthsAlone", "šimtas tūkstantųjų", ""},
                    Row{"TenThousandthsAlone", "dešimt tūkstantųjų", ""},
                    Row{"NumeratorEndsInTen", "dešimt šimtųjų", ""},
                    Row{"NumeratorEndsInTens", "dvidešimt šimtųjų", ""},
                    Row{"NumeratorEndsInHundreds", "du šimtai dešimtųjų", ""},
                    Row{"NumeratorEndsInScaleWord", "viena tūkstantis dešimtoji", ""},
                    Row{"PrefixWordsOutOfOrder", "viena šimtas dešimt tūkstantųjų", ""},
                    Row{"TwentyNoDenominator", "dvidešimt", ""},
                    Row{"HundredsNoDenominator", "du šimtai", ""},
                    Row{"TenNoDenominator", "dešimt", ""},
                    Row{"DenominatorInMiddle", "viena dešimtoji viena", ""},
                    Row{"DenominatorFirst", "dešimtoji viena", ""},
                    Row{"TwoDenominators", "viena šimtoji dešimtoji", ""}),
    rowName);

TEST(DigitsLength, ResultsAreNotCutToTheFieldLimits)
{
    std::string text;
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        // The trailing space keeps the repetitions apart and also separates the words that the
        // fraction case appends below.
        text += "du šimtai ";
        expected += "200";
    }
    EXPECT_EQ(keistiiskaiciu(text, Mode::Integer), expected);
    // The appended three joins the last group, 200 + 3, so the first 99 groups keep their 297
    // digits and the last becomes 203. The 300-digit numerator is already wider than the three
    // places of thousandths, so no zeros are added.
    EXPECT_EQ(keistiiskaiciu(text + "trys tūkstantosios", Mode::Fraction),
              expected.substr(0, 297) + "203");
}

// Each text is 1 << 20, or 1048576, bytes long: one enormous unknown word, nothing but NULs, and a
// byte that never occurs in UTF-8. The result has to be an empty string; an exception would fail
// the test as well.
TEST(DigitsLength, HugeUnreadableTextsGiveNothing)
{
    EXPECT_EQ(keistiiskaiciu(std::string(1 << 20, 'x'), Mode::Integer), "");
    EXPECT_EQ(keistiiskaiciu(std::string(1 << 20, '\0'), Mode::Fraction), "");
    EXPECT_EQ(keistiiskaiciu(std::string(1 << 20, '\xFF'), Mode::Integer), "");
}

} // namespace
