// SPDX-License-Identifier: MIT
// The running-text layer from inside: text without a number to say comes out
// byte for byte (bytes that are not UTF-8 too), the spans it reports, the words
// said as people say them (no vienas before šimtas and tūkstantis), Roman numerals
// read only when written canonically, and long or repetitive lines said in one
// pass without deep recursion; many lines said at once as each alone.
#include "running_text/say.h"
#include "running_text/say_parts.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using dervolis::running_text::sayNumbers;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;
namespace detail = dervolis::running_text::detail;

struct TextRow {
    const char* name;
    std::string text;
    std::string said;
};

class SaidText : public testing::TestWithParam<TextRow> {};

TEST_P(SaidText, IsSaidSo)
{
    const TextRow& row = GetParam();
    EXPECT_TRUE(sameText(sayNumbers(row.text), row.said));
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, SaidText,
    testing::Values(
        TextRow{"Empty", "", ""},
        TextRow{"InvalidBytesKept", "\xFF\xFE Vilnius \xC4", "\xFF\xFE Vilnius \xC4"},
        TextRow{"InvalidBytesAroundANumber", "\xFF 5 \xFE", "\xFF penki \xFE"},
        TextRow{"TruncatedCharacterBeforeANumber", "\xC5 5", "\xC5 penki"},
        TextRow{"ControlBytesKept", std::string("a\0b\x01 c", 6), std::string("a\0b\x01 c", 6)},
        TextRow{"CarriageReturnKept", "Labas\r\n", "Labas\r\n"},
        TextRow{"DigitAfterLithuanianLetter", "šv5 ž3", "šv5 ž3"},
        TextRow{"NumberBetweenQuotes", "„5 vaikai“", "„penki vaikai“"},
        TextRow{"OnlyDigitsOfNoNumber", "1/0 ir 0/00", "1/0 ir 0/00"},
        TextRow{"PathOfDigits", "1/2/3", "1/2/3"},
        TextRow{"TooManyDigits", std::string(200, '7'), std::string(200, '7')},
        TextRow{"ZeroHasNoOrdinal", "0-asis", "0-asis"},
        TextRow{"NotATime", "25:00 ir 12:75",
                "dvidešimt penki:nulis ir dvylika:septyniasdešimt penki"},
        TextRow{"NotADate", "2026-13-40", "du tūkstančiai dvidešimt šeši-trylika-keturiasdešimt"}),
    nameOfRow<TextRow>);

// The words of small numbers are remembered per thread by number and form: the same number
// said in other forms, one after another in either order, keeps each its own form.
INSTANTIATE_TEST_SUITE_P(
    Remembered, SaidText,
    testing::Values(
        TextRow{"OneNumberInFiveForms",
                "Jai 32 metai, su 32 metais, 32 knygos, 32-ąją dieną, 32 metų.",
                "Jai trisdešimt dveji metai, su trisdešimt dvejais metais, trisdešimt dvi knygos, "
                "trisdešimt antrąją dieną, trisdešimt dvejų metų."},
        TextRow{"TheFormsInTheOtherOrder",
                "32 metų, 32-ąją dieną, 32 knygos, su 32 metais, 32 metai.",
                "Trisdešimt dvejų metų, trisdešimt antrąją dieną, trisdešimt dvi knygos, su "
                "trisdešimt dvejais metais, trisdešimt dveji metai."},
        TextRow{"CardinalAndOrdinalOfOneDigit",
                "Su 3 vaikais, 3 vaikai, iki 3 vaikų, 3-iąją, 3-iasis.",
                "Su trimis vaikais, trys vaikai, iki trijų vaikų, trečiąją, trečiasis."},
        TextRow{"YearInThreeCasesAndASign",
                "2026 m. pradėjo, iki 2026 m., 2026 m. sausio 5 d. ir -5 ir 5.",
                "Du tūkstančiai dvidešimt šeštaisiais metais pradėjo, iki du tūkstančiai "
                "dvidešimt šeštųjų metų, du tūkstančiai dvidešimt šeštųjų metų sausio penktąją "
                "dieną ir minus penki ir penki."}),
    nameOfRow<TextRow>);

// The scan passes capitals that begin no Roman numeral, and runs of Roman capitals in words.
INSTANTIATE_TEST_SUITE_P(
    Capitals, SaidText,
    testing::Values(
        TextRow{"AlphabetBeforeANumber", "ABCDEFGHIJKLMNOPQRSTUVWXYZ 1",
                "ABCDEFGHIJKLMNOPQRSTUVWXYZ vienas"},
        TextRow{"RomanCapitalsInWordsAndACentury",
                "Mes, Dabar ir Vilniuje 5 DVD, CD 7 ir XX a. pradžia.",
                "Mes, Dabar ir Vilniuje penki DVD, CD septyni ir dvidešimtojo amžiaus pradžia."},
        TextRow{"CenturyInTheLastBytesOfALongLine",
                "Tai buvo labai labai seniai, gal net XIX a.",
                "Tai buvo labai labai seniai, gal net devynioliktajame amžiuje."}),
    nameOfRow<TextRow>);

TEST(SaidText, LongTextWithoutNumbersComesOutByteForByte)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "Vilniuje, Lietuvos sostinėje, gyvena daug žmonių; ČIA — XL ir CD. ";
    std::string out = "kept:";
    sayNumbers(text, out);
    EXPECT_EQ(out, "kept:" + text);
}

// Lines said many at once: each line as sayNumbers says it alone, without the CR before its
// LF (which comes back), and a last line without an LF left without one.
std::string eachLineSaid(const std::string& text)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t lf = std::min(text.find('\n', at), text.size());
        std::string_view line(text.data() + at, lf - at);
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr) line.remove_suffix(1);
        sayNumbers(line, out);
        if (cr) out += '\r';
        if (lf < text.size()) out += '\n';
        at = lf + 1;
    }
    return out;
}

struct LinesRow {
    const char* name;
    std::string text;
    std::string said;
};

class SaidLines : public testing::TestWithParam<LinesRow> {};

TEST_P(SaidLines, AreSaidLineByLine)
{
    const LinesRow& row = GetParam();
    std::string out = "kept:";
    dervolis::running_text::sayLines(row.text, out);
    EXPECT_TRUE(sameText(out, "kept:" + row.said));
    EXPECT_TRUE(sameText(eachLineSaid(row.text), row.said));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SaidLines,
    testing::Values(
        LinesRow{"Empty", "", ""},
        LinesRow{"EmptyLines", "\n\n\r\n", "\n\n\r\n"},
        LinesRow{"LastLineWithoutEnd", "Labas\n5", "Labas\npenki"},
        LinesRow{"CarriageReturnBeforeTheEnd", "Jai 32 metai.\r\nAčiū\r\n",
                 "Jai trisdešimt dveji metai.\r\nAčiū\r\n"},
        // Without its CR the line ends a sentence, so the number first in it begins one.
        LinesRow{"SentenceEndsBeforeTheCarriageReturn", "5 vaikai.\r\n",
                 "Penki vaikai.\r\n"},
        LinesRow{"CarriageReturnInsideALine", "5\r5\n", "penki\rpenki\n"},
        LinesRow{"NumberOnTheLineAfterLongLinesWithout",
                 std::string(300, 'a') + "\n" + std::string(70, 'b') + "\nXX a.\n",
                 std::string(300, 'a') + "\n" + std::string(70, 'b') +
                     "\nDvidešimtasis amžius.\n"},
        LinesRow{"InvalidBytesKept", "\xFF\n\xC4 5\n", "\xFF\n\xC4 penki\n"}),
    nameOfRow<LinesRow>);

// Lines drawn from pieces by a fixed sequence (the same on every run): words with and
// without numbers, Roman capitals before small letters or not, letters beyond ASCII,
// invalid bytes, CRs, and lines of every length around the scanner's blocks of 16 and 64
// bytes, each text also cut short at every length.
TEST(SaidLines, AreSaidAsEachLineAlone)
{
    const char* const pieces[] = {"Vilniuje", "Mes",  "XX", "a.",   "5",
                                  "km",       "CD",   "TV", "XIV",  "12,50 €",
                                  "ūkis",     "Ūkis", "Č",  "\xC5", "2026 m.",
                                  "gruodžio", "18",   "d.", ",",    "–",
                                  "-3",       "I",    "X",  "Mūsų", "aaaaaaaaaaaaaaaaaaaa",
                                  "Z"};
    std::uint32_t state = 12345;
    const auto next = [&](std::uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % n;
    };
    std::string text;
    for (int line = 0; line < 400; ++line) {
        const std::uint32_t words = next(30);
        for (std::uint32_t w = 0; w < words; ++w) {
            if (w > 0) text += next(8) == 0 ? "" : " ";
            text += pieces[next(std::size(pieces))];
        }
        text += next(5) == 0 ? "\r\n" : "\n";
    }
    for (std::size_t length = 0; length < 300; ++length) {
        const std::string cut = text.substr(0, length);
        std::string out;
        dervolis::running_text::sayLines(cut, out);
        ASSERT_TRUE(sameText(out, eachLineSaid(cut))) << "cut at " << length;
    }
    std::string out;
    dervolis::running_text::sayLines(text, out);
    EXPECT_TRUE(sameText(out, eachLineSaid(text)));
}

TEST(SaidText, ReportsEachNumberWithItsBytes)
{
    const std::string text = "Su 3 km ir −5 °C, 2026 m. sausio 1 d.";
    std::vector<dervolis::running_text::SaidNumber> found;
    std::string out;
    sayNumbers(text, out, &found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(text.substr(found[0].begin, found[0].end - found[0].begin), "3 km");
    EXPECT_EQ(text.substr(found[1].begin, found[1].end - found[1].begin), "−5 °C");
    // The last full stop ends the sentence: it stays the sentence's.
    EXPECT_EQ(text.substr(found[2].begin, found[2].end - found[2].begin), "2026 m. sausio 1 d");
    EXPECT_TRUE(sameText(out, "Su trimis kilometrais ir minus penki laipsniai Celsijaus, du "
                              "tūkstančiai dvidešimt šeštųjų metų sausio pirmąją dieną."));
}

TEST(SaidText, LongRepetitiveLinesAreSaidInOnePass)
{
    std::string digits;
    std::string roman;
    for (int i = 0; i < 50000; ++i) {
        digits += "1-";
        roman += "I–";
    }
    digits += "1 km";
    roman += "I a.";
    // Each range looks one number ahead, no further.
    EXPECT_FALSE(sayNumbers(digits).empty());
    EXPECT_FALSE(sayNumbers(roman).empty());
    // A run of capitals is looked at once, not again from each of its letters.
    const std::string capitals(200000, 'I');
    EXPECT_EQ(sayNumbers(capitals + " a."), capitals + " a.");
    EXPECT_EQ(sayNumbers(capitals + "x"), capitals + "x");
}

struct WordsRow {
    const char* name;
    std::string written;
    std::string said;
};

class DropLeadingOne : public testing::TestWithParam<WordsRow> {};

TEST_P(DropLeadingOne, SaysTheNumberAsPeopleDo)
{
    std::string words = GetParam().written;
    detail::dropLeadingOne(words);
    EXPECT_TRUE(sameText(words, GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(
    Words, DropLeadingOne,
    testing::Values(WordsRow{"Hundred", "vienas šimtas", "šimtas"},
                    WordsRow{"ThousandGenitive", "vieno tūkstančio", "tūkstančio"},
                    WordsRow{"AfterMinus", "minus vienas šimtas", "minus šimtas"},
                    WordsRow{"AfterAScaleWord", "vienas milijonas vienas tūkstantis",
                             "vienas milijonas tūkstantis"},
                    WordsRow{"TwentyOneThousandKept", "dvidešimt vienas tūkstantis",
                             "dvidešimt vienas tūkstantis"},
                    WordsRow{"HundredAndOneThousandKept", "šimtas vienas tūkstantis",
                             "šimtas vienas tūkstantis"},
                    WordsRow{"OneThousandthKept", "viena tūkstantoji", "viena tūkstantoji"},
                    WordsRow{"MillionKept", "vienas milijonas", "vienas milijonas"}),
    nameOfRow<WordsRow>);

struct RomanRow {
    const char* name;
    const char* letters;
    unsigned value;
};

class RomanValue : public testing::TestWithParam<RomanRow> {};

TEST_P(RomanValue, IsReadOnlyWhenCanonical)
{
    EXPECT_EQ(detail::romanValue(GetParam().letters), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Numerals, RomanValue,
    testing::Values(RomanRow{"Nineteen", "XIX", 19}, RomanRow{"Year", "MCMXCIV", 1994},
                    RomanRow{"Largest", "MMMCMXCIX", 3999}, RomanRow{"FourHundred", "CD", 400},
                    RomanRow{"FourOnes", "IIII", 0}, RomanRow{"FiveBeforeTen", "VX", 0},
                    RomanRow{"FourThousands", "MMMM", 0}, RomanRow{"Empty", "", 0},
                    RomanRow{"NinetyWrong", "LXL", 0}),
    nameOfRow<RomanRow>);

} // namespace
