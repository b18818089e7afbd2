// SPDX-License-Identifier: MIT
// One word reader, two strictnesses: the lenient reading is the window's, the strict
// one also asks that the words say their number as it is written, in the same pass.
// A refusal names the first word from the right that cannot be placed, and why.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "lexicon/lexicon.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using dervolis::convert::keistiiskaiciu;
using dervolis::convert::keistiiteksta;
using dervolis::convert::Mode;
using dervolis::convert::Reading;
using dervolis::convert::readWords;
using dervolis::convert::Refusal;
using dervolis::convert::Strictness;
using dervolis::test::sameText;

// Checks readWords by turning each reading into one line of text: the digits, or the reason for
// the refusal with the words it names. The name comes from here, and outcome adds the words quoted
// from the input, so a table row fixes the place of a refusal as well as its kind. Random tests
// then tie the readings to each other and to keistiiteksta: on table words the strict reading may
// accept just what the lenient one reads alike, and words written from digits must read back
// strictly to the same digits.
std::string_view refusalName(Refusal refusal)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when Refusal grows. At run time such a value would come out as "?".
    switch (refusal) {
    case Refusal::None:
        return "none";
    case Refusal::Blank:
        return "blank";
    case Refusal::NotANumberWord:
        return "not a number word";
    case Refusal::FractionWord:
        return "fraction word";
    case Refusal::DenominatorInside:
        return "denominator inside";
    case Refusal::ZeroNotAlone:
        return "zero not alone";
    case Refusal::CannotEndNumerator:
        return "cannot end numerator";
    case Refusal::CannotStandBefore:
        return "cannot stand before";
    case Refusal::NoNumerator:
        return "no numerator";
    case Refusal::WrongForm:
        return "wrong form";
    }
    return "?";
}

// The digits, or the refusal with the words it names: "cannot stand before [du] [vienas]".
std::string outcome(const std::string& text, Mode mode, Strictness strictness)
{
    const Reading r = readWords(text, mode, strictness);
    // Empty digits mark a refusal. Zero does not collide with this, since it reads as "0".
    if (!r.digits.empty()) return r.digits;
    std::string shown(refusalName(r.refusal));
    // A span is a half-open range of byte offsets into the original text, so the quote keeps the
    // letter case and diacritics of the input, as in [ŠIMTAI].
    const auto piece = [&](dervolis::convert::Span s) {
        return " [" + text.substr(s.begin, s.end - s.begin) + "]";
    };
    // A blank text has no word to quote, so its line is the reason alone.
    if (r.refusal != Refusal::Blank) shown += piece(r.word);
    // The neighbour to the right is the word that the refused one cannot precede. Blanks between
    // the two belong to neither span, so "du  \r\n vienas" still shows [du] [vienas].
    if (r.refusal == Refusal::CannotStandBefore) shown += piece(r.next);
    // The span of the word before is empty when the wrong form opens the text, which shows as
    // "after []". The form wanted there is the singular, because a bare hundreds or scale word
    // counts as one.
    if (r.refusal == Refusal::WrongForm)
        shown += " after" + piece(r.before) + " wants " + std::string(r.expected);
    return shown;
}

// The last two fields hold the line that outcome makes for each strictness, so a row with equal
// fields states that strictness makes no difference to that text.
struct ReadingRow {
    const char* name;
    std::string text;
    Mode mode;
    std::string lenient;
    std::string strict;
};

using dervolis::test::PrintTo;

class BothReadings : public testing::TestWithParam<ReadingRow> {};

TEST_P(BothReadings, GiveDigitsOrTheWordAndWhy)
{
    const ReadingRow& row = GetParam();
    EXPECT_TRUE(sameText(outcome(row.text, row.mode, Strictness::Lenient), row.lenient));
    EXPECT_TRUE(sameText(outcome(row.text, row.mode, Strictness::Strict), row.strict));
}

constexpr Mode I = Mode::Integer;
constexpr Mode F = Mode::Fraction;

// Since words are placed from the right, a refusal shows the fault nearest the end. In "du
// tūkstančiai trys šimtai tūkstančių" the last word has already opened the thousands, so the
// earlier "tūkstančiai" cannot be placed before "trys". The lenient reading joins groups that lack
// a scale word, taking "trys du šimtai" as 3 and 200, "3200"; the strict one refuses there. A
// joined denominator multiplies its parts: "dešimttūkstantoji" is 10 * 1000, four places, so one
// of them is "0001". A missing numerator is reported with the whole denominator, even when that is
// two words.
INSTANTIATE_TEST_SUITE_P(
    Rows, BothReadings,
    testing::Values(
        ReadingRow{"Plain", "du šimtai trys", I, "203", "203"},
        ReadingRow{"Blank", " \r\n ", I, "blank", "blank"},
        ReadingRow{"Unknown", "du kažkas", I, "not a number word [kažkas]",
                   "not a number word [kažkas]"},
        ReadingRow{"TabInsideWord", "du\tšimtai trys", I, "not a number word [du\tšimtai]",
                   "not a number word [du\tšimtai]"},
        ReadingRow{"HundredsTwice", "šimtas šimtas", I, "100",
                   "cannot stand before [šimtas] [šimtas]"},
        ReadingRow{"GroupsWithoutScale", "du šimtai du šimtai", I, "200200",
                   "cannot stand before [šimtai] [du]"},
        ReadingRow{"UnitBeforeFullGroup", "trys du šimtai", I, "3200",
                   "cannot stand before [trys] [du]"},
        ReadingRow{"BothRefuse", "du vienas", I, "cannot stand before [du] [vienas]",
                   "cannot stand before [du] [vienas]"},
        ReadingRow{"NeighbourAfterBlanks", "du  \r\n vienas", I,
                   "cannot stand before [du] [vienas]", "cannot stand before [du] [vienas]"},
        ReadingRow{"ScaleTwice", "tūkstantis tūkstantis", I,
                   "cannot stand before [tūkstantis] [tūkstantis]",
                   "cannot stand before [tūkstantis] [tūkstantis]"},
        ReadingRow{"ScaleAfterSmallerGroup", "du tūkstančiai trys šimtai tūkstančių", I,
                   "cannot stand before [tūkstančiai] [trys]",
                   "cannot stand before [tūkstančiai] [trys]"},
        ReadingRow{"BareScaleWords", "milijonas tūkstantis", I, "1001000", "1001000"},
        ReadingRow{"OneSaid", "vienas tūkstantis vienas šimtas", I, "1100", "1100"},
        ReadingRow{"HundredThousand", "šimtas tūkstančių", I, "100000", "100000"},
        // The strict reading asks for the form of a hundreds or scale word that the word
        // before it calls for; the window takes any.
        ReadingRow{"SingularAfterFive", "penki tūkstantis", I, "5000",
                   "wrong form [tūkstantis] after [penki] wants tūkstančiai"},
        ReadingRow{"PluralAfterOne", "vienas tūkstančiai", I, "1000",
                   "wrong form [tūkstančiai] after [vienas] wants tūkstantis"},
        ReadingRow{"SingularAfterTens", "dvidešimt tūkstantis", I, "20000",
                   "wrong form [tūkstantis] after [dvidešimt] wants tūkstančių"},
        ReadingRow{"PluralAfterTeen", "vienuolika tūkstančiai", I, "11000",
                   "wrong form [tūkstančiai] after [vienuolika] wants tūkstančių"},
        ReadingRow{"GenitiveAfterHundreds", "šimtas tūkstantis", I, "100000",
                   "wrong form [tūkstantis] after [šimtas] wants tūkstančių"},
        ReadingRow{"HundredsPluralAfterOne", "viena šimtai", I, "100",
                   "wrong form [šimtai] after [viena] wants šimtas"},
        ReadingRow{"HundredsSingularAfterThree", "trys šimtas", I, "300",
                   "wrong form [šimtas] after [trys] wants šimtai"},
        ReadingRow{"PluralAfterLargerScale", "milijonas tūkstančiai du", I, "1001002",
                   "wrong form [tūkstančiai] after [milijonas] wants tūkstantis"},
        ReadingRow{"PluralFirst", "tūkstančių du", I, "1002",
                   "wrong form [tūkstančių] after [] wants tūkstantis"},
        ReadingRow{"PluralAlone", "ŠIMTAI", I, "100", "wrong form [ŠIMTAI] after [] wants šimtas"},
        ReadingRow{"AgreeingEverywhere",
                   "dvidešimt vienas milijonas du šimtai tūkstančių trys šimtai vienuolika", I,
                   "21200311", "21200311"},
        ReadingRow{"NumeratorAgrees", "penki tūkstantis trys milijonųjų", F, "005003",
                   "wrong form [tūkstantis] after [penki] wants tūkstančiai"},
        ReadingRow{"ZeroLeft", "vienas nulis", I, "zero not alone [nulis]",
                   "zero not alone [nulis]"},
        ReadingRow{"ZeroRight", "nulis vienas", I, "zero not alone [nulis]",
                   "zero not alone [nulis]"},
        ReadingRow{"OrdinalInInteger", "trys tūkstantosios", I, "fraction word [tūkstantosios]",
                   "fraction word [tūkstantosios]"},
        ReadingRow{"Thousandths", "trys tūkstantosios", F, "003", "003"},
        ReadingRow{"ZeroHundredths", "nulis šimtųjų", F, "0", "0"},
        ReadingRow{"DenominatorAlone", "šimtas tūkstantųjų", F, "no numerator [šimtas tūkstantųjų]",
                   "no numerator [šimtas tūkstantųjų]"},
        ReadingRow{"DenominatorInside", "viena dešimtoji viena", F,
                   "denominator inside [dešimtoji]", "denominator inside [dešimtoji]"},
        ReadingRow{"TensEndNumerator", "dvidešimt šimtųjų", F, "cannot end numerator [dvidešimt]",
                   "cannot end numerator [dvidešimt]"},
        ReadingRow{"NumeratorGroupsWithoutScale", "du šimtai du šimtai trys milijonųjų", F,
                   "200203", "cannot stand before [šimtai] [du]"},
        // The norms write a power of ten below a scale word's as one word; only the strict
        // reading takes it, the window's word tables have it in two.
        ReadingRow{"JoinedTenThousandths", "viena dešimttūkstantoji", F,
                   "not a number word [dešimttūkstantoji]", "0001"},
        ReadingRow{"JoinedHundredThousandths", "TRYS SIMTATUKSTANTOSIOS", F,
                   "not a number word [SIMTATUKSTANTOSIOS]", "00003"},
        ReadingRow{"JoinedTenMillionths", "dvi dešimtmilijonųjų", F,
                   "not a number word [dešimtmilijonųjų]", "0000002"},
        ReadingRow{"JoinedAlone", "dešimttūkstantoji", F, "not a number word [dešimttūkstantoji]",
                   "no numerator [dešimttūkstantoji]"},
        ReadingRow{"JoinedTenths", "viena dešimtdešimtoji", F,
                   "not a number word [dešimtdešimtoji]", "not a number word [dešimtdešimtoji]"},
        ReadingRow{"JoinedInInteger", "viena dešimttūkstantoji", I,
                   "not a number word [dešimttūkstantoji]",
                   "not a number word [dešimttūkstantoji]"}),
    dervolis::test::nameOfRow<ReadingRow>);

// Every table word, lowercased, and a few that are none: the words of random texts.
std::vector<std::string> vocabulary()
{
    const dervolis::lexicon::Tables& t = dervolis::lexicon::lowered();
    std::vector<std::string> words = {"kažkas", "nulis"};
    // The generic parameter lets one lambda take each table whatever its type. Empty entries are
    // left out because, joined with spaces, they would add blanks to a text and not a word.
    const auto add = [&words](const auto& table) {
        for (const std::string& entry : table)
            if (!entry.empty()) words.push_back(entry);
    };
    add(t.T2), add(t.T3), add(t.T4), add(t.T10), add(t.T5), add(t.T8), add(t.T9);
    for (int k = 0; k < 8; ++k) // the small scale words more often: they meet more
        words.push_back(t.T[k]), words.push_back(t.T6[k]), words.push_back(t.T7[k]);
    return words;
}

// The lenient reading is the window's conversion, and what the strict reading takes it
// reads to the same digits; on texts of random words, mostly malformed.
TEST(Readings, StrictTakesOnlyWhatLenientReadsTheSame)
{
    const std::vector<std::string> words = vocabulary();
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::size_t> pick(0, words.size() - 1);
    std::uniform_int_distribution<int> length(1, 6);
    int strictTook = 0;
    // Each text is read in both modes, which makes 400000 comparisons with the window's
    // conversion.
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += words[pick(random)] + (n > 1 ? " " : "");
        for (const Mode mode : {Mode::Integer, Mode::Fraction}) {
            const Reading lenient = readWords(text, mode, Strictness::Lenient);
            // Refusals are compared as well: where one side gives an empty string, the other must
            // do so too.
            ASSERT_EQ(lenient.digits, keistiiskaiciu(text, mode)) << text;
            const Reading strict = readWords(text, mode, Strictness::Strict);
            // A strict refusal says nothing about the lenient reading, which may take more. The
            // reverse holds for the words of vocabulary but not for joined ones: "viena
            // dešimttūkstantoji" is read by the strict reading alone, so adding such a word to the
            // list would break the assertion that follows.
            if (strict.digits.empty()) continue;
            ++strictTook;
            ASSERT_EQ(strict.digits, lenient.digits) << text;
            // Equal digits can come from different denominators, as eleven tenths and eleven
            // hundredths both read "11", so the digits alone would not show that the readings
            // agree.
            ASSERT_EQ(strict.places, lenient.places) << text;
        }
    }
    // A strict refusal skips the two assertions above, so without this floor the test would also
    // pass if the strict reading refused everything. The count covers both modes.
    EXPECT_GT(strictTook, 1000);
}

// The words written for any number read back strictly.
TEST(Readings, StrictReadsWhatIsWritten)
{
    std::mt19937 random(186);
    std::uniform_int_distribution<int> digit(0, 9);
    // 186 is the most digits that keistiiteksta can put into words; a longer integer would raise
    // ConversionError.
    std::uniform_int_distribution<std::size_t> size(1, 186);
    for (int i = 0; i < 3000; ++i) {
        std::string digits(size(random), '0');
        for (char& c : digits)
            c = static_cast<char>('0' + digit(random));
        // A leading zero would be dropped from the words and could not be read back. digit(random)
        // % 9 is 0 to 8, so the first digit is 1 to 9, with 1 drawn twice as often as the others
        // because 9 % 9 is also 0.
        digits[0] = static_cast<char>('1' + digit(random) % 9);
        ASSERT_EQ(readWords(keistiiteksta(digits, Mode::Integer), Mode::Integer, Strictness::Strict)
                      .digits,
                  digits);
        // A fraction is limited to 185 digits, so at most 184 are kept before the 7. The last
        // digit must not be zero: "50" is written as five tenths and would read back as "5".
        const std::string fraction =
            digits.substr(0, std::min<std::size_t>(digits.size(), 184)) + "7";
        // The first digit is not zero, so the numerator is exactly as wide as its denominator and
        // no padding takes part in this round trip; leading zeros are left to the table rows.
        ASSERT_EQ(
            readWords(keistiiteksta(fraction, Mode::Fraction), Mode::Fraction, Strictness::Strict)
                .digits,
            fraction);
    }
}

} // namespace
