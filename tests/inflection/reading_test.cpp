// SPDX-License-Identifier: MIT
// Integer words in any form read back: every form the writer has, for random numbers
// of every length, reads to its number with its form among the readings; the forms
// that one text can be; and the texts whose words disagree, refused naming the word.
#include "inflection/form.h"
#include "inflection/integer.h"
#include "inflection/reading.h"
#include "numbers/catalogue.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace dervolis::inflection;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

// Every form there is: seven cases, two genders, each kind, an ordinal definite or not,
// singular or plural.
std::vector<Form> everyForm()
{
    std::vector<Form> forms;
    for (const Case c : kCases)
        for (const Gender g : {Gender::Masculine, Gender::Feminine}) {
            for (const Kind k : {Kind::Cardinal, Kind::PluralOnly, Kind::Collective})
                forms.push_back({c, g, k, false, false});
            for (const bool definite : {false, true})
                for (const bool plural : {false, true})
                    forms.push_back({c, g, Kind::Ordinal, definite, plural});
        }
    return forms;
}

// The digits, or the refusal: "not a number word [su]", "disagree: ...".
std::string outcome(const std::string& text)
{
    const FormsReading r = readIntegerForms(text);
    if (!r.reading.digits.empty()) return r.reading.digits + "\t" + describeForms(r.forms);
    if (!r.disagreement.empty()) {
        // Worded as the catalogue words it, without the text quoted before it.
        dervolis::numbers::Message message = dervolis::numbers::messageOf(r.disagreement, text);
        message.showsText = false;
        return "disagree: " + worded(message, dervolis::numbers::Language::English);
    }
    const auto& s = r.reading.word;
    return "refused " + std::to_string(static_cast<int>(r.reading.refusal)) + " [" +
           text.substr(s.begin, s.end - s.begin) + "]";
}

// Write, then read: the number comes back, and the form it was written in is one of
// those the reading gives.
TEST(FormsRoundTrip, EveryFormOfRandomNumbersReadsBack)
{
    const std::vector<Form> forms = everyForm();
    std::mt19937 random(22023);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<std::size_t> size(1, 186);
    int read = 0;
    for (int i = 0; i < 400; ++i) {
        std::string digits(i < 40 ? 1 + i % 3 : size(random) % (i % 2 ? 7 : 187), '0');
        if (digits.empty()) digits = "7";
        for (char& c : digits)
            c = static_cast<char>('0' + digit(random));
        digits = digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
        for (const Form& form : forms) {
            if (!hasForm(digits, form)) continue;
            const std::string words = integerWords(digits, form, i % 2 == 0);
            const FormsReading r = readIntegerForms(words);
            ASSERT_EQ(r.reading.digits, digits)
                << describe(form) << ": " << words << " → " << outcome(words);
            ASSERT_NE(std::find(r.forms.begin(), r.forms.end(), form), r.forms.end())
                << describe(form) << ": " << words << " → " << describeForms(r.forms);
            ++read;
        }
    }
    EXPECT_GT(read, 10000);
}

struct Row {
    const char* name;
    std::string text;
    std::string expected; // digits, a tab and the forms; or the refusal
};

class ReadForms : public testing::TestWithParam<Row> {};

TEST_P(ReadForms, GiveDigitsAndEveryForm)
{
    EXPECT_TRUE(sameText(outcome(GetParam().text), GetParam().expected));
    // The road that says only where it refuses (running text's) gives the same digits and
    // forms, and on a refusal names the same word.
    const std::string& text = GetParam().text;
    const FormsReading full = readIntegerForms(text);
    FormBits forms{{~0ULL, ~0ULL}}; // what an earlier call left: replaced
    const dervolis::convert::Reading quick = readIntegerForms(text, forms);
    EXPECT_EQ(quick.digits, full.reading.digits);
    EXPECT_EQ(describeForms(forms.list()), describeForms(full.forms));
    if (full.reading.digits.empty()) {
        EXPECT_EQ(quick.word.begin, full.reading.word.begin);
        EXPECT_EQ(quick.word.end, full.reading.word.end);
    }
}

// Words whose forms agree but whose digits the strict reading refuses, named by the word it
// cannot place.
INSTANTIATE_TEST_SUITE_P(
    RefusedByTheDigits, ReadForms,
    testing::Values(Row{"UnitTwiceBeforeScale", "devyniasdešimt du du milijonai", "refused 7 [du]"},
                    Row{"SmallerScaleFirst", "tūkstantis milijonas", "refused 7 [tūkstantis]"},
                    Row{"HundredsTwice", "du šimtai trys šimtai", "refused 7 [šimtai]"},
                    Row{"TensAfterUnit", "penki dvidešimt", "refused 7 [penki]"},
                    Row{"ZeroNotAlone", "nulis du", "refused 5 [nulis]"},
                    Row{"DeclinedUnitTwice", "dviem trims tūkstančiams", "refused 7 [dviem]"}),
    nameOfRow<Row>);

// Texts that more than one form writes, and what they are read as.
INSTANTIATE_TEST_SUITE_P(
    Ambiguous, ReadForms,
    testing::Values(
        Row{"DativeOrInstrumental", "dviem",
            "2\tcardinal masculine dative|cardinal feminine dative|"
            "cardinal masculine instrumental|cardinal feminine instrumental"},
        Row{"GenderlessGenitive", "dvidešimt penkių",
            "25\tcardinal masculine genitive|cardinal feminine genitive"},
        Row{"MasculineOnly", "dvidešimt penkiais", "25\tcardinal masculine instrumental"},
        Row{"NominativeAccusativeVocative", "du",
            "2\tcardinal masculine nominative|cardinal masculine accusative|"
            "cardinal masculine vocative"},
        Row{"TenPluralOnlyIsCardinal", "dešimt",
            "10\tcardinal masculine nominative|plural-only masculine nominative|"
            "cardinal feminine nominative|plural-only feminine nominative|"
            "cardinal masculine accusative|plural-only masculine accusative|"
            "cardinal feminine accusative|plural-only feminine accusative|"
            "cardinal masculine vocative|plural-only masculine vocative|"
            "cardinal feminine vocative|plural-only feminine vocative"},
        Row{"OrdinalDeclinedEarlierWords", "dviejų tūkstančių dvidešimt šeštųjų",
            "2026\tordinal masculine definite plural genitive|"
            "ordinal feminine definite plural genitive"},
        // After a tens word or šimtas a noun stays in the genitive plural in every case.
        Row{"OrdinalDeclinedEarlierGenitivePlural", "dviem šimtams tūkstančių trečiajam",
            "200003\tordinal masculine definite dative"},
        Row{"OrdinalAsTheNormWritesIt", "du tūkstančiai dvidešimt šeštųjų",
            "2026\tordinal masculine definite plural genitive|"
            "ordinal feminine definite plural genitive"},
        Row{"JoinedRoundOrdinal", "Dutūkstantasis",
            "2000\tordinal masculine definite nominative|ordinal masculine definite vocative"},
        Row{"SeparateRoundOrdinal", "du tūkstantasis",
            "2000\tordinal masculine definite nominative|ordinal masculine definite vocative"},
        // A word typed with its marks is only the forms it spells; without them, every form
        // it folds to (simta is also the ordinal šimta), none of them cardinal here.
        Row{"SeparateRoundOrdinalDeclined", "trys šimtą",
            "300\tordinal masculine accusative|ordinal feminine accusative"},
        Row{"SeparateRoundOrdinalNoMarks", "trys simta",
            "300\tordinal feminine nominative|ordinal masculine accusative|"
            "ordinal feminine accusative|ordinal feminine instrumental|ordinal feminine vocative"},
        // Šimtu may be šimtų, but the genitive plural of šimtas alone counts no hundreds:
        // only the ordinal's šimtų is left of it.
        Row{"SomeMarksTyped", "Šimtu",
            "100\tordinal masculine plural genitive|ordinal feminine plural genitive|"
            "cardinal masculine instrumental|ordinal masculine instrumental|"
            "plural-only masculine instrumental|cardinal feminine instrumental|"
            "plural-only feminine instrumental"},
        Row{"JoinedTensMultiplier", "trisdešimttūkstantasis",
            "30000\tordinal masculine definite nominative|ordinal masculine definite vocative"},
        Row{"NoMarksAnyCase", "DVIDESIMT PENKIEMS", "25\tcardinal masculine dative"},
        Row{"MarksOfEveryLetter", "vienam tukstanciui",
            "1000\tcardinal masculine dative|plural-only masculine dative|"
            "cardinal feminine dative|plural-only feminine dative"},
        // A collective numeral has no gender: its form is the masculine, which stands for none.
        Row{"Collective", "ketvertui", "4\tcollective masculine dative"},
        Row{"PluralOnly", "dvidešimt dvejus", "22\tplural-only masculine accusative"},
        // The ordinal of šimtas is spelled as the cardinal: du šimtas is the 200th.
        Row{"RoundOrdinalOfHundred", "du šimtas",
            "200\tordinal masculine nominative|ordinal feminine plural accusative|"
            "ordinal masculine vocative"}),
    nameOfRow<Row>);

const std::string kTwoThousandGenitive =
    "2000\tcardinal masculine genitive|plural-only masculine genitive|"
    "cardinal feminine genitive|plural-only feminine genitive";

// One number in the spellings people type: any letter case, marks left out or not, blanks
// beside the words, words at the text's start, words of one to three reads of eight bytes.
INSTANTIATE_TEST_SUITE_P(
    Spelled, ReadForms,
    testing::Values(
        Row{"Capitals", "DVIEJŲ TŪKSTANČIŲ", kTwoThousandGenitive},
        Row{"SomeMarksLeftOut", "dviejų tukstančiu", kTwoThousandGenitive},
        Row{"CapitalsSomeMarksLeftOut", "DvIeJu TūKSTANČIU", kTwoThousandGenitive},
        Row{"SomeMarksLeftOutSideBySide", "sešiems tūkstanciams penkiasdešimt septyniems",
            "6057\tcardinal masculine dative"},
        Row{"BlanksBesideWords", "\t dviejų \t  tūkstančių\t\n", kTwoThousandGenitive},
        Row{"LongWordFirst", "Devyniasdešimtosioms", "90\tordinal feminine definite plural dative"},
        Row{"WordsOfThreeReads", "septyniasdešimties aštuonių",
            "78\tcardinal masculine genitive|cardinal feminine genitive"},
        Row{"WordsOfThreeReadsDisagree", "septyniasdešimties aštuoniasdešimčiai",
            "disagree: \"septyniasdešimties\" is genitive, but \"aštuoniasdešimčiai\" after it "
            "is dative"},
        Row{"LongerThanAnyWord", "dviejų tūkstančiųųųųųųųųųųųųųųųųų",
            "refused 2 [tūkstančiųųųųųųųųųųųųųųųųų]"}),
    nameOfRow<Row>);

// Words that are no number, or whose forms disagree: refused, naming the word.
INSTANTIATE_TEST_SUITE_P(
    Refused, ReadForms,
    testing::Values(
        Row{"Preposition", "su dvidešimt penkiais", "refused 2 [su]"},
        // A mark that none of the word's readings has: the word names nothing, as in the
        // window.
        Row{"MarkOnNoReading", "du tūkstąnčiai", "refused 2 [tūkstąnčiai]"},
        Row{"MarkOnNoReadingAlone", "vigintilijonąs", "refused 2 [vigintilijonąs]"},
        // A hundreds or scale word in a form other than the one its multiplier calls for,
        // in the multiplier's case: the message names it and that form.
        Row{"GenitiveBeforeNominative", "dviejų tūkstančiai",
            "disagree: \"tūkstančiai\" after \"dviejų\" should be \"tūkstančių\""},
        Row{"SingularAfterGenitiveTwo", "dviejų tūkstantis",
            "disagree: \"tūkstantis\" after \"dviejų\" should be \"tūkstančių\""},
        Row{"GenitivePluralAfterDativeFive", "penkiems tūkstančių",
            "disagree: \"tūkstančių\" after \"penkiems\" should be \"tūkstančiams\""},
        Row{"SingularAfterFive", "penki tūkstantis",
            "disagree: \"tūkstantis\" after \"penki\" should be \"tūkstančiai\""},
        Row{"SingularAfterTwoEitherCase", "du tūkstantis",
            "disagree: \"tūkstantis\" after \"du\" should be \"tūkstančiai\" or "
            "\"tūkstančius\""},
        Row{"PluralAfterOne", "vienas tūkstančiai",
            "disagree: \"tūkstančiai\" after \"vienas\" should be \"tūkstantis\""},
        Row{"SingularAfterTens", "dvidešimt tūkstantis",
            "disagree: \"tūkstantis\" after \"dvidešimt\" should be \"tūkstančių\""},
        Row{"DativeSingularAfterTeen", "vienuolikai tūkstančiui",
            "disagree: \"tūkstančiui\" after \"vienuolikai\" should be \"tūkstančių\""},
        Row{"PluralAfterHundreds", "šimtui milijonams",
            "disagree: \"milijonams\" after \"šimtui\" should be \"milijonų\""},
        Row{"PluralAfterLargerScale", "milijono tūkstančių",
            "disagree: \"tūkstančių\" after \"milijono\" should be \"tūkstančio\""},
        Row{"NominativeAfterDative", "penkiems tūkstančiai",
            "disagree: \"tūkstančiai\" after \"penkiems\" should be \"tūkstančiams\""},
        Row{"HundredsSingularAfterThree", "trims šimtui",
            "disagree: \"šimtui\" after \"trims\" should be \"šimtams\""},
        // With no number before it a hundreds or scale word counts one, in the words' case.
        Row{"GenitivePluralFirst", "šimtų šeši",
            "disagree: \"šimtų\" with no number before it should be \"šimtas\""},
        Row{"GenitivePluralFirstGenitive", "šimtų šešių",
            "disagree: \"šimtų\" with no number before it should be \"šimto\""},
        Row{"PluralAlone", "tūkstančiai",
            "disagree: \"tūkstančiai\" with no number before it should be \"tūkstantis\""},
        Row{"DativePluralAlone", "milijonams",
            "disagree: \"milijonams\" with no number before it should be \"milijonui\""},
        Row{"SingularFirstInAnotherCase", "tūkstantis penkiems",
            "disagree: \"tūkstantis\" with no number before it should be \"tūkstančiui\""},
        // šimtų is typed with its mark, so it is no instrumental šimtu; šimtu may be either
        // (and the instrumental ordinal šimtu needs a nominative multiplier apart).
        Row{"DativeBeforeGenitive", "dviem šimtų",
            "disagree: \"šimtų\" after \"dviem\" should be \"šimtams\" or \"šimtais\""},
        Row{"DeclinedRoundOrdinalMultiplier", "dviem šimtu",
            "disagree: \"šimtu\" after \"dviem\" should be \"šimtams\" or \"šimtais\""},
        Row{"CasesApart", "penkiems dvidešimt",
            "disagree: \"penkiems\" is dative, but \"dvidešimt\" after it is nominative or "
            "accusative"},
        Row{"CollectiveNotAlone", "dvidešimt ketvertas",
            "disagree: \"dvidešimt\" is nominative or accusative, but \"ketvertas\" after it "
            "is nominative"},
        Row{"OrdinalNotLast", "šeštasis du",
            "disagree: \"šeštasis\" is nominative, but \"du\" "
            "after it is nominative or accusative"},
        Row{"OrdinalNounNotLast", "trys šimtą dvidešimt viena",
            "disagree: \"šimtą\" after \"trys\" should be \"šimtai\""},
        // An ordinal's earlier words are all in the nominative or all in its case.
        Row{"OrdinalEarlierWordsInTwoCases", "dviem milijonams du tūkstančiai trečiajam",
            "disagree: \"trečiajam\" is an ordinal, and the words before it are not all in the "
            "nominative nor all in its case"},
        // A round ordinal's multiplier written apart stays nominative, all its words.
        Row{"DeclinedMultiplierWordsApart", "keturiasdešimčia šeši tūkstantąja",
            "disagree: \"keturiasdešimčia\" is instrumental, but \"šeši\" after it is "
            "nominative"},
        Row{"DeclinedMultiplierApart", "šimtą kvinkvagintilijonąsias",
            "disagree: \"šimtą\" is the multiplier of \"kvinkvagintilijonąsias\" written apart, "
            "which stays nominative"},
        Row{"WordBeforeJoinedMultiplier", "šimtas šešiasdešimttūkstantasis",
            "disagree: \"šimtas\" cannot stand before \"šešiasdešimttūkstantasis\", which "
            "holds its whole multiplier"},
        // dviejų agrees with milijonų; the ordinal after them is in another case.
        Row{"AgreesWithNextNotWithTheRest", "dviejų milijonų trečiąjį",
            "disagree: \"dviejų\" is genitive, but the words after it are accusative"},
        // Two words narrowed by the marks typed, side by side: each message names its own.
        Row{"TwoWordsWithSomeMarks", "sešiems tūkstanciu",
            "disagree: \"tūkstanciu\" after \"sešiems\" should be \"tūkstančiams\""},
        Row{"WordWithSomeMarksAfterOne", "dviem tūkstanciu",
            "disagree: \"tūkstanciu\" after \"dviem\" should be \"tūkstančiams\" or "
            "\"tūkstančiais\""},
        Row{"OutOfPlace", "dviem penkiems", "refused 7 [dviem]"}),
    nameOfRow<Row>);

} // namespace
