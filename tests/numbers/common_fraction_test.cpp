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

// digits reads a fraction where the words can be nothing else, and names both readings
// where they can be an ordinal too.
TEST(DecimalWords, ReadACommonFractionOrNameBothReadings)
{
    EXPECT_EQ(readDecimalWords("dvi trečiosios"), "2/3");
    EXPECT_EQ(readDecimalWords("minus dvi trečiosios"), "-2/3");
    EXPECT_EQ(readDecimalWords("dvidešimt trečiasis"), "23");
    try {
        readDecimalWords("dvidešimt trečiųjų");
        ADD_FAILURE() << "no refusal";
    } catch (const NumberError& e) {
        EXPECT_STREQ(e.what(), "\"dvidešimt trečiųjų\": the words can be the number 23 or the "
                               "fraction 20/3");
    }
}

} // namespace
