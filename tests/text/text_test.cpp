// SPDX-License-Identifier: MIT
// The text helpers that every layer shares: where words end, the byte-order mark,
// and how a message shows the user's text.
#include "support/named_rows.h"
#include "support/same_text.h"
#include "text/text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;
using dervolis::text::WordEnd;

/// The words of a text, joined by '|' so that a mismatch shows where they were cut.
std::string words(std::string_view text, WordEnd wordEnd)
{
    std::string joined;
    dervolis::text::forEachWord(text, wordEnd, [&](dervolis::text::WordSpan w) {
        joined += (joined.empty() ? "" : "|") + std::string(dervolis::text::wordText(text, w));
    });
    return joined;
}

struct SplitRow {
    const char* name;
    std::string text;
    std::string atSpaces; ///< the words when only a space ends a word
    std::string atBlanks; ///< the words when any blank does
};

class WordSplit : public testing::TestWithParam<SplitRow> {};

TEST_P(WordSplit, EndsWordsWhereItsKindOfBlankStands)
{
    const SplitRow& row = GetParam();
    EXPECT_TRUE(sameText(words(row.text, WordEnd::Space), row.atSpaces));
    EXPECT_TRUE(sameText(words(row.text, WordEnd::Blank), row.atBlanks));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WordSplit,
    testing::Values(SplitRow{"Empty", "", "", ""}, SplitRow{"OnlyBlanks", " \t\r\n ", "", ""},
                    SplitRow{"RunsOfSpaces", "  du   šimtai ", "du|šimtai", "du|šimtai"},
                    // A tab inside stays in the word read at spaces; at its end it is dropped.
                    SplitRow{"TabInside", "du\tšimtai", "du\tšimtai", "du|šimtai"},
                    SplitRow{"TabAfterSpace", "du \ttrys", "du|\ttrys", "du|trys"},
                    SplitRow{"CrAtEnd", "penki eurai\r", "penki|eurai", "penki|eurai"},
                    SplitRow{"ControlByteEndsWord", "a\x01 b", "a|b", "a|b"},
                    // Bytes above the space are never blanks, invalid UTF-8 included.
                    SplitRow{"NoBreakSpaceIsNoBlank", "du\u00A0trys \xFF", "du\u00A0trys|\xFF",
                             "du\u00A0trys|\xFF"}),
    nameOfRow<SplitRow>);

TEST(Blank, IsAnyByteUpToTheSpace)
{
    EXPECT_TRUE(dervolis::text::isBlank(""));
    EXPECT_TRUE(dervolis::text::isBlank(std::string(" \t\r\n\0\x1F", 6)));
    EXPECT_FALSE(dervolis::text::isBlank(" \u00A0"));
    EXPECT_FALSE(dervolis::text::isBlank(" \x7F"));
}

TEST(ByteOrderMark, DroppedOnlyAtTheStart)
{
    using dervolis::text::dropByteOrderMark;
    EXPECT_TRUE(sameText(dropByteOrderMark("\uFEFF12"), "12"));
    EXPECT_TRUE(sameText(dropByteOrderMark("12\uFEFF"), "12\uFEFF"));
    EXPECT_TRUE(sameText(dropByteOrderMark("\xEF\xBB"), "\xEF\xBB"));
    EXPECT_TRUE(sameText(dropByteOrderMark(""), ""));
}

struct QuoteRow {
    const char* name;
    std::string text;
    std::string quoted;
};

class Quote : public testing::TestWithParam<QuoteRow> {};

TEST_P(Quote, ShowsEveryCharacterVisiblyOnOneLine)
{
    EXPECT_TRUE(sameText(dervolis::text::quote(GetParam().text), GetParam().quoted));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Quote,
    testing::Values(QuoteRow{"Plain", "du šimtai", "\"du šimtai\""},
                    QuoteRow{"QuoteAndBackslash", "a\"b\\", "\"a\\\"b\\\\\""},
                    QuoteRow{"ControlsAsCodePoints", std::string("1\0\x1B[2J\t", 7),
                             "\"1\\u0000\\u001B[2J\\u0009\""},
                    QuoteRow{"InvisibleAsCodePoints", "1\u00A02\u200B", "\"1\\u00A02\\u200B\""},
                    QuoteRow{"BeyondTheBasicPlane", "\U000E0001", "\"\\U000E0001\""},
                    QuoteRow{"MalformedBytes", "5\xE2\x82 \xFF", "\"5\\xE2\\x82 \\xFF\""},
                    QuoteRow{"SurrogateIsMalformed", "\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
                    QuoteRow{"LongCutAtSixtyCharacters", std::string(59, '7') + "šš",
                             "\"" + std::string(59, '7') + "š...\" (61 characters)"}),
    nameOfRow<QuoteRow>);

} // namespace
