// SPDX-License-Identifier: MIT
// Decimals, fractions and amounts written in any case read back: the round trip for
// random numbers in every case, a table of texts with what they read as, and the
// texts whose words disagree in case, refused naming the word.
#include "inflection/reading.h"
#include "numbers/amount.h"
#include "numbers/currencies.h"
#include "numbers/words.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using namespace dervolis::numbers;
using dervolis::inflection::kCases;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

/// The result, or "error: MESSAGE".
template <typename F> std::string outcome(F&& f)
{
    // Only a NumberError becomes text, so a row can expect a value or a refusal with the same
    // string comparison. An exception of another type passes through and fails the running test.
    try {
        return f();
    } catch (const NumberError& e) {
        return std::string("error: ") + e.what();
    }
}

// Draws a length from 1 to most, then a value for each place, so leading zeros and strings of
// zeros alone do occur. most must be at least 1, because the length distribution needs its lower
// bound not to exceed its upper one.
std::string randomDigits(std::mt19937& random, std::size_t most)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<std::size_t> size(1, most);
    std::string digits(size(random), '0');
    for (char& c : digits)
        c = static_cast<char>('0' + digit(random));
    return digits;
}

// Write in a case, then read: the same digits, whatever the case.
TEST(ReadBackInCase, RandomDecimalsInEveryCaseReadBack)
{
    // The fixed seed repeats the same numbers on each run with one standard library. The engine's
    // sequence is standardised but the distributions are not, so another library may draw other
    // numbers.
    std::mt19937 random(23022);
    for (int i = 0; i < 300; ++i) {
        // Short numbers meet every agreement (0, 1, 2..9, teens, tens); long ones the scales.
        const std::size_t most = i % 3 == 0 ? 186 : 3;
        std::string integer = randomDigits(random, most);
        // Words carry no leading zeros in the whole part, so they are cut before the comparison:
        // "007" becomes "7". For "000" the search gives npos, and the minimum with size - 1 keeps
        // the last zero, so the whole part is not left empty.
        integer = integer.substr(std::min(integer.find_first_not_of('0'), integer.size() - 1));
        std::string fraction = randomDigits(random, i % 3 == 0 ? 185 : 7);
        // A fraction ending in 0 gets a final 1, as "70" becomes "71". The fraction is therefore
        // never zero, and a written "-0,…" always has a value below zero for its minus to belong
        // to. Leading zeros stay, because the denominator word tells how many places there are.
        if (fraction.back() == '0') fraction.back() = '1';
        const std::string written = (i % 5 == 0 ? "-" : "") + integer + "," + fraction;
        // The case goes only to the writer. The reader is handed the words alone and must work out
        // from their endings which case they agree in.
        for (const Case c : kCases) {
            const std::string words = decimalWords(written, {Gender::Masculine, i % 2 == 0, c});
            // ASSERT ends the test at the first mismatch, so one broken form does not repeat its
            // failure across the remaining numbers and cases. The streamed text names the case and
            // the words that failed.
            ASSERT_EQ(outcome([&] { return readDecimalWords(words); }), written)
                << dervolis::inflection::caseName(c) << ": " << words;
            // " sveik" is the beginning that the forms of the whole word share in any case
            // (sveikiems, sveikais, sveikų), so one search finds it.
            const std::size_t whole = words.find(" sveik");
            // The search for the next space starts at whole + 1, past the space that was just
            // matched; from whole it would find that same space again. In "dviem sveikiems dviem
            // šimtosioms" whole is 5, the next space follows "sveikiems", and "dviem šimtosioms"
            // remains.
            const std::string fractionText = words.substr(words.find(' ', whole + 1) + 1);
            ASSERT_EQ(outcome([&] { return readFractionWords(fractionText); }), fraction)
                << dervolis::inflection::caseName(c) << ": " << fractionText;
        }
    }
}

// Amounts too: every currency, every case, cents in words and in digits.
TEST(ReadBackInCase, RandomAmountsInEveryCaseReadBack)
{
    std::mt19937 random(23023);
    for (int i = 0; i < 200; ++i) {
        // One number in four may have up to 186 digits and so reaches the large scale words. The
        // others have at most four, where small numbers with their differing noun forms come up
        // often.
        std::string units = randomDigits(random, i % 4 == 0 ? 186 : 4);
        units = units.substr(std::min(units.find_first_not_of('0'), units.size() - 1));
        // With most at 1 each call gives exactly one digit, so there are always two digits of
        // cents, "00" and "05" among them.
        const std::string cents = randomDigits(random, 1) + randomDigits(random, 1);
        const std::string written = (i % 7 == 0 ? "-" : "") + units + "," + cents;
        for (const Currency& currency : currencies())
            for (const Case c : kCases) {
                // The remainders by 2, 4, 5 and 7 have no common factor except between 2 and 4, so
                // digit cents, letter case and minus signs meet in many combinations over the 200
                // rounds.
                AmountOptions options;
                options.grammaticalCase = c;
                options.centsAsDigits = i % 5 == 0;
                options.lowercase = i % 2 == 0;
                const std::string words = amountWords(written, currency.code, options);
                // Zero loses its minus on the way through words: "-0,00" is expected back as
                // "0,00". An amount such as "-0,05" is not zero and must keep its sign.
                const std::string expected = written == "-0,00" ? "0,00" : written;
                ASSERT_EQ(outcome([&] {
                              const AmountDigits read = readAmountWords(words);
                              // Digits and code are joined into one string, as in "21,01 EUR", so
                              // a single comparison covers the number and the currency, and a
                              // refusal fits the same place.
                              return read.digits + " " + read.code;
                          }),
                          expected + " " + std::string(currency.code))
                    << dervolis::inflection::caseName(c) << ": " << words;
            }
    }
}

// One table row: the name labels the test, the text is read by the function that the last member
// selects, and the outcome must equal expected exactly, down to the wording of a refusal.
struct Row {
    const char* name;
    std::string text;
    std::string expected; // the digits, or "error: MESSAGE"
    /// Read as the words after "sveiki" (not as a whole decimal); an amount as one.
    enum { Decimal, Fraction, Amount } as = Decimal;
};

// The four tables below share this fixture and its one test body. They differ only in their rows.
class ReadInCase : public testing::TestWithParam<Row> {};

TEST_P(ReadInCase, Digits)
{
    const Row& row = GetParam();
    // The lambda's return type is deduced, so its three returns must have the same type. That is
    // why an amount is joined into one string here instead of being returned as a structure.
    EXPECT_TRUE(sameText(outcome([&] {
                             if (row.as == Row::Fraction) return readFractionWords(row.text);
                             if (row.as == Row::Decimal) return readDecimalWords(row.text);
                             const AmountDigits read = readAmountWords(row.text);
                             return read.digits + " " + read.code;
                         }),
                         row.expected));
}

// The denominator fixes the number of places, so the numerator is padded with zeros: five
// hundredths give "05", one ten-thousandth gives "0001". "dviem" is both dative and instrumental,
// and the noun after it decides, yet both rows give 2,02. After zero and the teens "sveikų" stays
// genitive plural whatever the case of the number. In the scale row 100 septillions and 7
// sextillions make 100007 followed by 21 zeros.
INSTANTIATE_TEST_SUITE_P(
    Agreeing, ReadInCase,
    testing::Values(
        Row{"ZeroDative", "Nuliui sveikų penkioms dešimtosioms", "0,5"},
        Row{"TwelveDative", "dvylikai sveikų penkioms šimtosioms", "12,05"},
        Row{"OneGenitive", "vieno sveiko vienos dešimtosios", "1,1"},
        Row{"TwoInstrumental", "dviem sveikais dviem šimtosiomis", "2,02"},
        Row{"TwoDative", "dviem sveikiems dviem šimtosioms", "2,02"},
        Row{"TwentyOneAccusative", "dvidešimt vieną sveiką vieną dešimttūkstantąją", "21,0001"},
        Row{"ElevenLocative", "vienuolikoje sveikų vienuolikoje šimtųjų", "11,11"},
        Row{"ThousandLocative", "tūkstantyje sveikų trijose tūkstantosiose", "1000,003"},
        Row{"MinusGenitive", "minus trijų sveikų penkių dešimtųjų", "-3,5"},
        Row{"WithoutMarks", "DVIEM SVEIKIEMS PENKIOMS SIMTATUKSTANTOSIOMS", "2,00005"},
        Row{"ZeroNumeratorDative", "nuliui sveikų nuliui šimtųjų", "0,00"},
        Row{"HundredBeforeAScaleAccusative", "vieną šimtą septilijonų septynis sekstilijonus",
            "100007" + std::string(21, '0')},
        Row{"NominativeAsBefore", "dvylika sveikų penkios šimtosios", "12,05"}),
    nameOfRow<Row>);

// A refusal quotes the whole text first and then the words at fault. Where "dviem" leaves two
// cases open, the message lists both. In the row whose halves differ, each half agrees within
// itself and only the comparison between them fails. Columns count characters, not bytes:
// "dešimtosiomx" starts at 24, although the two-byte "ų" before it puts its first byte at 25.
INSTANTIATE_TEST_SUITE_P(
    Disagreeing, ReadInCase,
    testing::Values(
        Row{"WholeAfterDative", "dviem sveikų penkioms dešimtosioms",
            "error: \"dviem sveikų penkioms dešimtosioms\": \"sveikų\" does not agree with "
            "\"dviem\" before it (dative or instrumental), which is followed by \"sveikiems\""},
        Row{"WholeSingularAfterTwo", "dviem sveikam penkioms dešimtosioms",
            "error: \"dviem sveikam penkioms dešimtosioms\": \"sveikam\" does not agree with "
            "\"dviem\" before it (dative or instrumental), which is followed by \"sveikiems\""},
        Row{"FractionInAnotherCase", "dviem sveikiems penkios dešimtosios",
            "error: \"dviem sveikiems penkios dešimtosios\": \"penkios dešimtosios\" is "
            "nominative, but \"dviem sveikiems\" before it is dative"},
        Row{"DenominatorInAnotherCase", "nuliui sveikų penkioms dešimtųjų",
            "error: \"nuliui sveikų penkioms dešimtųjų\": \"dešimtųjų\" does not agree with "
            "\"penkioms\" before it (dative), which is followed by \"dešimtosioms\""},
        Row{"MasculineNumerator", "nuliui sveikų penkiems dešimtosioms",
            "error: \"nuliui sveikų penkiems dešimtosioms\": \"penkiems\" is not the feminine "
            "cardinal that counts a fraction (viena, dvi)"},
        Row{"NumeratorNotBelow", "nuliui sveikų vienuolikai dešimtųjų",
            "error: \"nuliui sveikų vienuolikai dešimtųjų\": the numerator 11 is not below the "
            "denominator 10"},
        Row{"NoNumberWord", "nuliui sveikų penkioms dešimtosiomx",
            "error: \"nuliui sveikų penkioms dešimtosiomx\": \"dešimtosiomx\" at column 24 is not "
            "a number "
            "word"},
        Row{"NoDenominator", "nuliui sveikų penkioms",
            "error: \"nuliui sveikų penkioms\": a fraction ends with a denominator word such "
            "as \"dešimtosios\""},
        Row{"IntegerWordsDisagree", "dviem šimtų sveikų penkioms dešimtosioms",
            "error: \"dviem šimtų sveikų penkioms dešimtosioms\": \"šimtų\" after \"dviem\" "
            "should be \"šimtams\" or \"šimtais\""},
        Row{"IntegerScaleWordDisagrees", "penki tūkstantis sveikų dvi dešimtosios",
            "error: \"penki tūkstantis sveikų dvi dešimtosios\": \"tūkstantis\" after "
            "\"penki\" should be \"tūkstančiai\""},
        Row{"NumeratorScaleWordDisagrees", "penkioms tūkstančių trims milijonosioms",
            "error: \"penkioms tūkstančių trims milijonosioms\": \"tūkstančių\" after "
            "\"penkioms\" should be \"tūkstančiams\"",
            Row::Fraction}),
    nameOfRow<Row>);

// Read alone, a fraction gives only its digits, with no comma and no "0" before them. Three
// ten-millionths fill seven places, "0000003". Thirds are refused because the denominator has to
// be a power of ten for the digits to exist.
INSTANTIATE_TEST_SUITE_P(
    Fractions, ReadInCase,
    testing::Values(
        Row{"OneDative", "vienai dešimtajai", "1", Row::Fraction},
        Row{"TwentyOneInstrumental", "dvidešimt viena šimtąja", "21", Row::Fraction},
        Row{"TeenAnyCase", "penkiolikai šimtųjų", "15", Row::Fraction},
        Row{"JoinedLocative", "trijose dešimtmilijonosiose", "0000003", Row::Fraction},
        Row{"SingularAfterTwo", "dviem šimtajai",
            "error: \"dviem šimtajai\": \"šimtajai\" does not agree with \"dviem\" before it "
            "(dative or instrumental), which is followed by \"šimtosioms\"",
            Row::Fraction},
        Row{"NoNumerator", "dešimtosioms",
            "error: \"dešimtosioms\": no number before \"dešimtosioms\"", Row::Fraction},
        Row{"CommonFractionWords", "dviem trečiosioms",
            "error: \"dviem trečiosioms\": \"dviem\" at column 1 cannot stand before "
            "\"trečiosioms\"",
            Row::Fraction}),
    nameOfRow<Row>);

// A decimal's forms are the cases its words agree in, as a masculine cardinal (its
// integer part counts sveiki); its words must agree in the nominative too.
TEST(ReadForms, DecimalsGiveTheirCases)
{
    // Puts the digits and the described forms on one line with a tab between them, so a row checks
    // the value and the set of possible cases together. A refusal comes back as the error text.
    const auto forms = [](const std::string& text) {
        return outcome([&] {
            const FormsRead read = readNumberForms(text);
            return read.digits + "\t" + dervolis::inflection::describeForms(read.forms);
        });
    };
    // "nuliui" and "penkioms dešimtosioms" can both only be dative, so a single form remains.
    EXPECT_TRUE(
        sameText(forms("nuliui sveikų penkioms dešimtosioms"), "0,5\tcardinal masculine dative"));
    // Nominative and vocative look alike in these words, so both are kept and joined with "|".
    EXPECT_TRUE(sameText(forms("dvylika sveikų penkios šimtosios"),
                         "12,05\tcardinal masculine nominative|cardinal masculine vocative"));
    // A whole number has no "sveikiems" after it to settle the matter, so "dviem" keeps both
    // genders and both cases: four forms.
    EXPECT_TRUE(sameText(forms("minus dviem"),
                         "-2\tcardinal masculine dative|cardinal feminine dative|"
                         "cardinal masculine instrumental|cardinal feminine instrumental"));
    EXPECT_TRUE(sameText(forms("vienas sveiki penkios dešimtosios"),
                         "error: \"vienas sveiki penkios dešimtosios\": \"sveiki\" does not "
                         "agree with \"vienas\" before it (nominative), which is followed by "
                         "\"sveikas\""));
}

constexpr auto A = Row::Amount;

// An amount without cents gets ",00", and a single ere becomes "01". The country word separates
// crowns that share a noun, Danijos from Norvegijos. A nominative noun passes even when its number
// is wrong, as "du euras" does, while "dviem eurų" is refused. For the Swedish crown "dviem" suits
// both genders, so the masculine number only shows at "vienam" before the feminine ere.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ReadInCase,
    testing::Values(
        Row{"Genitive",
            "vieno tūkstančio dviejų šimtų trisdešimt keturių eurų penkiasdešimt šešių centų",
            "1234,56 EUR", A},
        Row{"Dative", "Dvidešimt vienam eurui vienam centui", "21,01 EUR", A},
        Row{"FeminineInstrumental", "dviem Danijos kronomis viena ere", "2,01 DKK", A},
        Row{"TwoWordNounLocative", "trijuose svaruose sterlingų", "3,00 GBP", A},
        Row{"CentsInDigits", "penkioms Norvegijos kronoms 07 erėms", "5,07 NOK", A},
        Row{"ShortSignAfterAnyCase", "penkių eurų 07 ct", "5,07 EUR", A},
        Row{"WithoutMarks", "DVIEM EURAMS", "2,00 EUR", A},
        Row{"NominativeAsBefore", "du euras", "2,00 EUR", A},
        Row{"NounInAnotherCase", "dviem eurų",
            "error: \"dviem eurų\": \"eurų\" does not agree with \"dviem\" before it (dative or "
            "instrumental), which is followed by \"eurams\"",
            A},
        Row{"MasculineNumberForACrown", "dviem Švedijos kronoms vienam erei",
            "error: \"dviem Švedijos kronoms vienam erei\": \"erei\" does not agree with "
            "\"vienam\" before it (feminine wanted), which is followed by \"erė\"",
            A},
        Row{"CentsInAnotherCase", "dviem eurams trijų centų",
            "error: \"dviem eurams trijų centų\": \"trijų centų\" is genitive, but \"dviem "
            "eurams\" before it is dative",
            A},
        Row{"CentsNounInAnotherCase", "dviem eurams trims centų",
            "error: \"dviem eurams trims centų\": \"centų\" does not agree with \"trims\" "
            "before it (dative), which is followed by \"centams\"",
            A}),
    nameOfRow<Row>);

} // namespace
