// SPDX-License-Identifier: MIT
#include "convert/to_words.h"
#include "support/same_text.h"
#include "support/text_rows.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using dervolis::convert::ConversionError;
using dervolis::convert::keistiiteksta;
using dervolis::convert::Mode;
using dervolis::test::sameText;

namespace {

using Row = dervolis::test::TextRow;
using dervolis::test::rowName;
using dervolis::test::zeros;

// Checks the writing of digit strings as Lithuanian words, for whole numbers and for the digits
// after a decimal point. Tables of input and expected words run through one body per mode, and a
// third table lists inputs that must raise ConversionError with an exact message. The last tests
// compare keistiiteksta with the detail walk, on random digits and on strings with one foreign
// byte. A change to either has to keep words and error messages equal in both.
class IntegerWords : public testing::TestWithParam<Row> {};

TEST_P(IntegerWords, Match)
{
    EXPECT_TRUE(sameText(keistiiteksta(GetParam().input, Mode::Integer), GetParam().expected));
}

// The end of a group chooses the form of its scale word: 1 takes the singular, 2 to 9 the plural,
// and a teen or a final zero the genitive. So 21000 ends in "tūkstantis", 22000 in "tūkstančiai"
// and 12000 in "tūkstančių". A group of 000 is passed over without a word, as in 5000000007. The
// longest number has 186 digits, three of them ahead of the 183 places under the largest scale
// word. LongestAfterLeadingZeros takes its expected text from the function itself, so it shows
// only that leading zeros change nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, IntegerWords,
    testing::Values(
        Row{"Empty", "", ""}, Row{"Zero", "0", "Nulis"}, Row{"TwoZeros", "00", "Nulis"},
        Row{"ThreeZeros", "000", "Nulis"}, Row{"LeadingZeros", "007", "Septyni"},
        Row{"One", "1", "Vienas"}, Row{"Ten", "10", "Dešimt"}, Row{"Eleven", "11", "Vienuolika"},
        Row{"Nineteen", "19", "Devyniolika"}, Row{"Twenty", "20", "Dvidešimt"},
        Row{"TwentyOne", "21", "Dvidešimt vienas"}, Row{"Hundred", "100", "Vienas šimtas"},
        Row{"HundredOne", "101", "Vienas šimtas vienas"},
        Row{"HundredTen", "110", "Vienas šimtas dešimt"}, Row{"TwoHundred", "200", "Du šimtai"},
        Row{"Thousand", "1000", "Vienas tūkstantis"},
        Row{"ThousandOne", "1001", "Vienas tūkstantis vienas"},
        Row{"TwoThousand", "2000", "Du tūkstančiai"},
        Row{"TenThousand", "10000", "Dešimt tūkstančių"},
        Row{"TwelveThousand", "12000", "Dvylika tūkstančių"},
        Row{"TwentyOneThousand", "21000", "Dvidešimt vienas tūkstantis"},
        Row{"TwentyTwoThousand", "22000", "Dvidešimt du tūkstančiai"},
        Row{"HundredThousand", "100000", "Vienas šimtas tūkstančių"},
        Row{"HundredElevenThousand", "111000", "Vienas šimtas vienuolika tūkstančių"},
        Row{"Million", "1000000", "Vienas milijonas"},
        Row{"MillionOne", "1000001", "Vienas milijonas vienas"},
        Row{"MillionTwelveThousand", "1012000", "Vienas milijonas dvylika tūkstančių"},
        Row{"Milliard", "1000000000", "Vienas milijardas"},
        Row{"Trillion", "1000000000000", "Vienas trilijonas"},
        Row{"AllPlaces", "123456789",
            "Vienas šimtas dvidešimt trys milijonai keturi šimtai penkiasdešimt šeši "
            "tūkstančiai septyni šimtai aštuoniasdešimt devyni"},
        Row{"EmptyGroupsGetNoScaleWord", "5000000007", "Penki milijardai septyni"},
        Row{"GroupEndingInElevenTakesGenitive", "311000000", "Trys šimtai vienuolika milijonų"},
        Row{"Longest", "1" + zeros(185), "Vienas šimtas seksagintilijonų"},
        Row{"LongestAfterLeadingZeros", "000" + std::string(186, '9'),
            keistiiteksta(std::string(186, '9'), Mode::Integer)},
        Row{"LargestScaleSingular", "1" + zeros(183), "Vienas seksagintilijonas"},
        Row{"LargestScalePlural", "2" + zeros(183), "Du seksagintilijonai"},
        // Non-digits where no digit's value is read add no word or take the 2..9 branch.
        Row{"NonDigitAtUnits", "5a", "Penkiasdešimt"},
        Row{"NonDigitAtUnitsAfterHundreds", "12a", "Vienas šimtas dvidešimt"},
        Row{"NonDigitAlone", "a", ""}, Row{"NonDigitAsHundredsDigit", "a00", " šimtai"},
        Row{"NonDigitAsUnitsOfAGroup", "2a000", "Dvidešimt tūkstančiai"}),
    rowName);

// The expected words include a denominator that the input never states: it follows from how many
// digits are left once trailing zeros are gone.
class FractionWords : public testing::TestWithParam<Row> {};

TEST_P(FractionWords, Match)
{
    EXPECT_TRUE(sameText(keistiiteksta(GetParam().input, Mode::Fraction), GetParam().expected));
}

// "0010" is cut to "001", three places, hence thousandths. Four or five places put ten or hundred
// in front of the same ordinal. Just the final unit turns feminine to agree with the denominator:
// "1001" keeps "Vienas tūkstantis" but goes on with "viena". The ordinal is singular after 1,
// plural after 2 to 9 and genitive after a teen. A final 0 cannot occur, because trailing zeros
// are cut, and zeros alone give "Nulis" with no denominator. The longest fraction has 185 places,
// 183 for the ordinal and two for the hundred.
INSTANTIATE_TEST_SUITE_P(
    Table, FractionWords,
    testing::Values(
        Row{"Empty", "", ""}, Row{"Zero", "0", "Nulis"}, Row{"TwoZeros", "00", "Nulis"},
        Row{"ThreeZeros", "000", "Nulis"}, Row{"One", "1", "Viena dešimtoji"},
        Row{"Two", "2", "Dvi dešimtosios"}, Row{"Five", "5", "Penkios dešimtosios"},
        Row{"FiveTrailingZero", "50", "Penkios dešimtosios"},
        Row{"FiveTrailingZeros", "500", "Penkios dešimtosios"},
        Row{"OneTrailingZero", "10", "Viena dešimtoji"},
        Row{"OneTrailingZeros", "1000", "Viena dešimtoji"},
        Row{"OneHundredth", "01", "Viena šimtoji"},
        Row{"FiveHundredths", "05", "Penkios šimtosios"}, Row{"Eleven", "11", "Vienuolika šimtųjų"},
        Row{"Twelve", "12", "Dvylika šimtųjų"}, Row{"TwentyOne", "21", "Dvidešimt viena šimtoji"},
        Row{"TwentyTwo", "22", "Dvidešimt dvi šimtosios"},
        Row{"TwentyFive", "25", "Dvidešimt penkios šimtosios"},
        Row{"OneThousandth", "001", "Viena tūkstantoji"},
        Row{"OneThousandthTrailingZero", "0010", "Viena tūkstantoji"},
        Row{"ElevenThousandths", "011", "Vienuolika tūkstantųjų"},
        Row{"HundredTwentyFive", "125", "Vienas šimtas dvidešimt penkios tūkstantosios"},
        Row{"TenThousandth", "0001", "Viena dešimt tūkstantoji"},
        Row{"ThousandsStayMasculine", "1001", "Vienas tūkstantis viena dešimt tūkstantoji"},
        Row{"HundredThousandths", "12345",
            "Dvylika tūkstančių trys šimtai keturiasdešimt penkios šimtas tūkstantosios"},
        Row{"Millionth", "000001", "Viena milijonoji"},
        Row{"TenMillionths", "0000003", "Trys dešimt milijonosios"},
        Row{"HundredMillionths", "00000011", "Vienuolika šimtas milijonųjų"},
        Row{"Milliardth", "000000009", "Devynios milijardosios"},
        Row{"Trillionth", zeros(11) + "1", "Viena trilijonoji"},
        Row{"Longest", zeros(184) + "1", "Viena šimtas seksagintilijonoji"},
        Row{"LongestWithTrailingZeros", zeros(184) + "1" + zeros(20),
            "Viena šimtas seksagintilijonoji"},
        Row{"LargestOrdinal", zeros(182) + "2", "Dvi seksagintilijonosios"},
        Row{"NonDigitAsHundredsDigit", "a05", " šimtai penkios tūkstantosios"}),
    rowName);

// Unlike Row, this carries the mode, since one table covers both. The digits are a std::string so
// that a row can hold a NUL byte.
struct ErrorRow {
    const char* name;
    Mode mode;
    std::string digits;
    std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ErrorRow. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const ErrorRow& row, std::ostream* os)
{
    *os << row.name;
}

class WordsError : public testing::TestWithParam<ErrorRow> {};

TEST_P(WordsError, RaisesWithMessage)
{
    try {
        // The result is kept so that a missing error can show which words came out instead. An
        // exception of another type is not caught here and reaches GoogleTest, which reports it as
        // a failure.
        const std::string words = keistiiteksta(GetParam().digits, GetParam().mode);
        FAIL() << "no error; words: " << words;
    } catch (const ConversionError& e) {
        EXPECT_TRUE(sameText(e.what(), GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordsError,
    testing::Values(
        ErrorRow{"IntegerTeenWithLetter", Mode::Integer, "1a", "\"1a\" is not a number"},
        ErrorRow{"IntegerLetterAtTens", Mode::Integer, "a5", "\"a\" is not a number"},
        ErrorRow{"IntegerSignIsNotADigit", Mode::Integer, "+5", "\"+\" is not a number"},
        ErrorRow{"IntegerSpaceIsNotADigit", Mode::Integer, " 5", "\" \" is not a number"},
        ErrorRow{"IntegerNonAsciiShownAsBytes", Mode::Integer, "1\xC5\xA1",
                 "\"\\xC5\" is not a number"},
        ErrorRow{"IntegerNulShownAsCodePoint", Mode::Integer, std::string("1\0", 2),
                 "\"1\\u0000\" is not a number"},
        ErrorRow{"FractionLetterAlone", Mode::Fraction, "a", "\"a\" is not a number"},
        ErrorRow{"FractionLetterLast", Mode::Fraction, "5a", "\"5a\" is not a number"},
        ErrorRow{"FractionLetterInLastTwo", Mode::Fraction, "12a", "\"2a\" is not a number"},
        ErrorRow{"IntegerTooLong", Mode::Integer, "1" + zeros(186),
                 "the integer part has 187 digits; at most 186 digits can be put into words"},
        ErrorRow{"FractionTooLong", Mode::Fraction, zeros(185) + "1",
                 "the fraction part has 186 digits without its trailing zeros; at most 185 "
                 "digits can be put into words"}),
    [](const testing::TestParamInfo<ErrorRow>& row) { return std::string(row.param.name); });

// The first input shrinks from 10001 characters to one digit before the limit of 186 applies; in a
// fraction it is the trailing zeros that go. Zeros alone must still come out as "Nulis" and not as
// an empty text.
TEST(WordsLength, LeadingOrTrailingZerosAloneNeverMakeANumberTooLong)
{
    EXPECT_TRUE(sameText(keistiiteksta(zeros(10000) + "7", Mode::Integer), "Septyni"));
    EXPECT_TRUE(sameText(keistiiteksta(zeros(10000), Mode::Integer), "Nulis"));
    EXPECT_TRUE(
        sameText(keistiiteksta("7" + zeros(10000), Mode::Fraction), "Septynios dešimtosios"));
    EXPECT_TRUE(sameText(keistiiteksta(zeros(10000), Mode::Fraction), "Nulis"));
}

} // namespace

// Strings of digits take a group-at-a-time road; it must give what the walk gives.
TEST(WordsRoads, GroupsAndWalkAgreeOnEveryLength)
{
    // The fixed seed gives the same sequence of random bits on every run, so a failure can be
    // repeated.
    std::mt19937_64 rng(42);
    std::uniform_int_distribution<int> digit(0, 9), zeroHeavy(0, 2);
    for (int round = 0; round < 8; ++round) {
        for (std::size_t length = 1; length <= 186; ++length) {
            std::string s;
            // Odd rounds are sparse: two draws in three force a 0 and the third can still draw
            // one, so about 70% of the digits are zero. This yields empty groups and runs of zeros
            // at both ends, which evenly drawn digits rarely give.
            const bool sparse = round % 2 == 1;
            for (std::size_t i = 0; i < length; ++i)
                s += static_cast<char>('0' + (sparse && zeroHeavy(rng) ? 0 : digit(rng)));
            namespace d = dervolis::convert::detail;
            ASSERT_TRUE(
                sameText(keistiiteksta(s, Mode::Integer), d::keistiiteksta_walk(s, Mode::Integer)))
                << s;
            // A fraction holds one digit fewer than an integer. A string of 186 digits that does
            // not end in zero would raise ConversionError here instead of giving words to compare.
            if (length <= 185) {
                ASSERT_TRUE(sameText(keistiiteksta(s, Mode::Fraction),
                                     d::keistiiteksta_walk(s, Mode::Fraction)))
                    << s;
            }
        }
    }
}

// A string that is digits but for one byte takes the walk wherever that byte is,
// also when it borders the digits ('/', ':') or is not ASCII: the group road reads
// several digits at once and must check every one of them.
TEST(WordsRoads, OneNonDigitAnywhereGivesTheWalksOutcome)
{
    namespace d = dervolis::convert::detail;
    // Turns an error into text, so the two conversions can be compared whether they return or
    // throw, and their messages have to match too. Both return statements must yield std::string,
    // because the lambda's return type is deduced from them.
    const auto outcome = [](auto convert, const std::string& s, Mode mode) {
        try {
            return convert(s, mode);
        } catch (const ConversionError& e) {
            return "error: " + std::string(e.what());
        }
    };
    const auto groups = [](const std::string& s, Mode mode) { return keistiiteksta(s, mode); };
    const auto walk = [](const std::string& s, Mode mode) {
        return d::keistiiteksta_walk(s, mode);
    };
    // The last two bytes are negative where char is signed, so a range check on plain char and one
    // on unsigned char see them on opposite sides of the digits. The cast through unsigned char in
    // the failure message prints them as 128 and 255.
    for (const char bad : {'/', ':', ' ', 'a', '\0', '\x80', '\xff'}) {
        for (std::size_t length = 1; length <= 10; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                // None of these digits is zero, so neither mode trims anything and the full length
                // is converted, from a single character up to ten, which is three full groups and
                // one digit more.
                std::string s = std::string("9876543219").substr(0, length);
                s[at] = bad;
                for (const Mode mode : {Mode::Integer, Mode::Fraction})
                    ASSERT_TRUE(sameText(outcome(groups, s, mode), outcome(walk, s, mode)))
                        << "byte " << static_cast<int>(static_cast<unsigned char>(bad)) << " at "
                        << at << " of " << length;
            }
        }
    }
}
