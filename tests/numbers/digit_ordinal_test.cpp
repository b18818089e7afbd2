// SPDX-License-Identifier: MIT
// Ordinals written with digits and an ending ("2026-ųjų", "3-iasis"), both ways: ordinal
// words give the digits and the ending, and every ending of every form gives words that
// read back to it. (Endings to words: the DigitOrdinals rows of number_words_test.)
#include "inflection/digit_ordinal.h"
#include "inflection/integer.h"
#include "numbers/words.h"
#include "outcome.h"
#include "support/same_text.h"
#include "support/text_rows.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace dervolis::numbers;
using dervolis::test::rowName;
using dervolis::test::sameText;
using Row = dervolis::test::TextRow;

using dervolis::test::outcome;

class OrdinalWithDigits : public testing::TestWithParam<Row> {};

TEST_P(OrdinalWithDigits, GiveDigitsAndEnding)
{
    EXPECT_TRUE(sameText(outcome([] { return readOrdinalWithDigits(GetParam().input); }),
                         GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Words, OrdinalWithDigits,
    testing::Values(Row{"AsTheNormWrites", "du tūkstančiai dvidešimt šeštųjų", "2026-ųjų"},
                    Row{"Declined", "dviejų tūkstančių dvidešimt šeštųjų", "2026-ųjų"},
                    Row{"SoftStem", "trečiasis", "3-iasis"}, Row{"Simple", "penkto", "5-o"},
                    // The plural's t before i is the stem's, not the ending's.
                    Row{"SoftStemPluralDefinite", "tretieji", "3-ieji"},
                    Row{"SoftStemPluralSimple", "treti", "3-i"},
                    Row{"SoftStemPluralDative", "tretiems", "3-iems"},
                    Row{"SoftStemPluralDefiniteDative", "tretiesiems", "3-iesiems"},
                    Row{"SoftStemPluralAfterTens", "dvidešimt tretieji", "23-ieji"},
                    Row{"SoftStemPluralGenitive", "devyniasdešimt trečiųjų", "93-iųjų"},
                    Row{"SoftStemInLargeNumber", "milijonas tretiesiems", "1000003-iesiems"},
                    Row{"TeenIsNoSoftStem", "tryliktieji", "13-ieji"},
                    Row{"Cardinal", "penki",
                        "error: \"penki\": the words are no ordinal (such as \"dvidešimt "
                        "šeštųjų\")"}),
    rowName);

// Every ending of every ordinal form, for numbers whose last word is each kind of word:
// written with digits it gives words that read back to the same digits and ending. The
// ordinal of a number ending in 3 (not 13) has a soft stem, treč- or tret-: each of its
// endings begins with the stem's i.
TEST(DigitOrdinalRoundTrip, EveryEndingBothWays)
{
    using namespace dervolis::inflection;
    for (const std::string digits : {"1", "3", "8", "11", "20", "23", "26", "93", "100", "103",
                                     "300", "2026", "1000", "3000000", "40000", "1000003"}) {
        for (const Case c : kCases)
            for (const Gender g : {Gender::Masculine, Gender::Feminine})
                for (const bool definite : {true, false})
                    for (const bool plural : {false, true}) {
                        const Form form{c, g, Kind::Ordinal, definite, plural};
                        if (!hasForm(digits, form)) continue;
                        const std::string ending = ordinalEnding(digits, form);
                        if (digits.back() == '3') {
                            EXPECT_EQ(ending.front(), 'i') << describe(form) << ": " << ending;
                        }
                        const std::string written = digits + "-" + ending;
                        const std::string words = outcome([&] { return decimalWords(written); });
                        ASSERT_EQ(words.rfind("error", 0), std::string::npos) << words;
                        EXPECT_TRUE(sameText(outcome([&] { return readOrdinalWithDigits(words); }),
                                             written))
                            << describe(form) << ": " << words;
                    }
    }
}

} // namespace
