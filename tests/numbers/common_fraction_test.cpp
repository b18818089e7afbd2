// SPDX-License-Identifier: MIT
// Common fractions read from words: a feminine cardinal numerator and a feminine definite
// ordinal denominator agreeing with it in a case, and words that are no such fraction.
#include "numbers/words.h"
#include "support/named_rows.h"

#include <gtest/gtest.h>

namespace {

using dervolis::test::PrintTo;
using namespace dervolis::numbers;

struct Row {
    const char* name;
    const char* words;
    const char* fraction; // "" when the words are no common fraction
};

class CommonFractions : public testing::TestWithParam<Row> {};

TEST_P(CommonFractions, AreReadWhereNumeratorAndDenominatorAgree)
{
    const Row& row = GetParam();
    const auto read = readCommonFraction(row.words);
    EXPECT_EQ(read ? read->numerator + "/" + read->denominator : std::string(), row.fraction)
        << row.words;
}

INSTANTIATE_TEST_SUITE_P(
    Words, CommonFractions,
    testing::Values(Row{"two_thirds", "dvi trečiosios", "2/3"},
                    Row{"one_third", "viena trečioji", "1/3"},
                    Row{"dative", "trims dvidešimt penktosioms", "3/25"},
                    Row{"longest_numerator", "dvidešimt trys šimtosios", "23/100"},
                    Row{"genitive_plural_after_twenty", "dvidešimt trečiųjų", "20/3"},
                    Row{"without_marks", "dvi treciosios", "2/3"},
                    Row{"masculine_denominator", "dvi tretieji", ""},
                    Row{"masculine_numerator", "du trečiosios", ""},
                    Row{"disagreeing_case", "dviem trečiosios", ""},
                    Row{"over_one", "dvi pirmosios", ""}, Row{"one_word", "trečiosios", ""},
                    Row{"not_numerals", "dvi katės", ""}),
    dervolis::test::nameOfRow<Row>);

// digits reads a fraction where the words can be nothing else; words that can be an
// ordinal as well are the ordinal's number.
TEST(DecimalWords, ReadACommonFractionWhereTheWordsAreNoNumber)
{
    EXPECT_EQ(readDecimalWords("dvi trečiosios"), "2/3");
    EXPECT_EQ(readDecimalWords("minus dvi trečiosios"), "-2/3");
    EXPECT_EQ(readDecimalWords("dvidešimt trečiųjų"), "23");
    EXPECT_EQ(readDecimalWords("dviejų tūkstančių dvidešimt šeštųjų"), "2026");
}

} // namespace
