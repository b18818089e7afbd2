// SPDX-License-Identifier: MIT
// Input that no keyboard types but a paste or a pipe can bring: malformed UTF-8,
// NUL and other control bytes inside words, and texts far longer than any number.
// Words to digits reads such text as no number; digits to words raises its
// conversion error and writes nothing.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "support/same_text.h"
#include "support/text_rows.h"

#include <gtest/gtest.h>
#include <string>

using dervolis::convert::ConversionError;
using dervolis::convert::keistiiskaiciu;
using dervolis::convert::keistiiteksta;
using dervolis::convert::Mode;
using dervolis::test::sameText;
using namespace std::string_literals;

namespace {

using Row = dervolis::test::TextRow;
using dervolis::test::rowName;

// Each text breaks a word that would otherwise be read; in both modes it gives "".
class BrokenWords : public testing::TestWithParam<Row> {};

TEST_P(BrokenWords, GiveNoDigitsInEitherMode)
{
    EXPECT_TRUE(sameText(keistiiskaiciu(GetParam().input, Mode::Integer), GetParam().expected));
    EXPECT_TRUE(sameText(keistiiskaiciu(GetParam().input, Mode::Fraction), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(MalformedUtf8, BrokenWords,
                         testing::Values(
                             // "š" is C5 A1: each half alone, or the halves swapped, is no letter.
                             Row{"LeadByteAloneForMarkedLetter", "dvi \xC5imtosios", ""},
                             Row{"ContinuationByteAlone", "dvi \xA1imtosios", ""},
                             Row{"HalvesSwapped", "dvi \xA1\xC5imtosios", ""},
                             Row{"TruncatedAtTheEnd", "dvi šimtosios\xC5", ""},
                             Row{"OverlongLetter", "vien\xC1\xA1s", ""}, // 'a' in two bytes
                             Row{"OverlongSpaceBetweenWords", "du\xC0\xA0šimtai", ""},
                             Row{"EncodedSurrogate", "du \xED\xA0\x80 šimtai", ""},
                             Row{"BeyondUnicode", "du \xF4\x90\x80\x80", ""},
                             Row{"ByteFF", "\xFF", ""},
                             Row{"OnlyContinuationBytes", "\x80\x80\x80", ""}),
                         rowName);

INSTANTIATE_TEST_SUITE_P(
    ControlBytes, BrokenWords,
    testing::Values(
        // Only the space separates words: a control byte between two words joins them.
        Row{"NulBetweenWords", "dvi\0šimtosios"s, ""}, Row{"NulInsideWord", "dv\0i šimtosios"s, ""},
        Row{"NulAfterNumberWordAndBeforeWord", "du \0kažkas"s, ""},
        Row{"EscapeInWord", "d\x1Bvi šimtosios", ""},
        Row{"DeleteByteInWord", "dvi\x7F šimtosios", ""}),
    rowName);

// Control bytes at either end of a word are blank, like spaces, tabs and line
// ends: they neither add nor spoil a number.
TEST(ControlBytesAtTheEnds, AreSkippedLikeSpaces)
{
    EXPECT_TRUE(sameText(keistiiskaiciu("\0\x01 du šimtai\0\x1F"s, Mode::Integer), "200"));
    EXPECT_TRUE(sameText(keistiiskaiciu("\0dvi šimtosios\0"s, Mode::Fraction), "02"));
    EXPECT_TRUE(sameText(keistiiskaiciu("dvi\x1B šimtosios", Mode::Fraction), "02"));
    EXPECT_TRUE(sameText(keistiiskaiciu("\0\0\0"s, Mode::Integer), ""));
}

// Texts far longer than any number of the window: they end in a result, never in a
// crash, a hang or a cut. Hundreds words begin new groups without bound, so the
// digits of such a text are returned whole.
TEST(LongTexts, WordsOfAnyLengthAreReadWhole)
{
    std::string words;
    for (int i = 0; i < 40000; ++i)
        words += "du šimtai ";
    std::string digits;
    for (int i = 0; i < 40000; ++i)
        digits += "200";
    EXPECT_TRUE(sameText(keistiiskaiciu(words, Mode::Integer), digits));
}

// A megabyte of words, as a paste into the window or a line of the converter can
// bring: each word is read once from its end back to its space, so the sanitizer
// build reads it in linear time too.
TEST(LongTexts, AMegabyteOfWordsInBothModes)
{
    std::string words;
    std::string digits;
    while (words.size() < (1u << 20)) {
        words += "du šimtai ";
        digits += "200";
    }
    EXPECT_TRUE(sameText(keistiiskaiciu(words, Mode::Integer), digits));
    // In the fraction mode the numerator ends in a unit: the digits read as a numerator.
    EXPECT_TRUE(sameText(keistiiskaiciu(words + "trys tūkstantosios", Mode::Fraction),
                         digits.substr(0, digits.size() - 1) + "3"));
    // An unknown word at the far left is the last one read.
    EXPECT_EQ(keistiiskaiciu("kažkas " + words, Mode::Integer), "");
    // One megabyte-long word, and a megabyte of spaces between two words.
    EXPECT_EQ(keistiiskaiciu(std::string(1u << 20, 'x') + " du", Mode::Integer), "");
    EXPECT_EQ(keistiiskaiciu("du" + std::string(1u << 20, ' ') + "šimtai", Mode::Integer), "200");
}

TEST(LongTexts, UnreadableLongTextGivesNoDigits)
{
    std::string words;
    for (int i = 0; i < 100000; ++i)
        words += "vienas ";
    EXPECT_EQ(keistiiskaiciu(words, Mode::Integer), "");
    EXPECT_EQ(keistiiskaiciu(std::string(100 * 1024, '\xC5'), Mode::Fraction), "");
    EXPECT_EQ(keistiiskaiciu(std::string(100 * 1024, 'a'), Mode::Integer), "");
}

// Digits to words: too many digits, or bytes that are no digits where a digit's
// value is read, raise the conversion error, also for long and binary input.
TEST(LongDigits, BeyondTheLimitRaiseTheConversionError)
{
    EXPECT_THROW(keistiiteksta(std::string(187, '9'), Mode::Integer), ConversionError);
    EXPECT_THROW(keistiiteksta(std::string(186, '9'), Mode::Fraction), ConversionError);
    EXPECT_THROW(keistiiteksta(std::string(100 * 1024, '7'), Mode::Integer), ConversionError);
    EXPECT_THROW(keistiiteksta(std::string(100 * 1024, '\xC5'), Mode::Integer), ConversionError);
    EXPECT_THROW(keistiiteksta("1\0"s, Mode::Fraction), ConversionError);
    EXPECT_THROW(keistiiteksta("\xFF\xFE"s, Mode::Integer), ConversionError);
}

TEST(LongDigits, ErrorMessageShowsBadBytesAsEscapes)
{
    try {
        keistiiteksta("9\xC5\xA1", Mode::Integer);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        const std::string message = error.what();
        for (const char c : message)
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "byte " << int(static_cast<unsigned char>(c));
    }
}

} // namespace
