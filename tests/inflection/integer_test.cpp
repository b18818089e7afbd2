// SPDX-License-Identifier: MIT
// Integers and fractions in every form: the government of scale words, the tens
// rule, ordinals (joined round ones), plural-only and collective numerals, their
// refusals, numbers of 186 digits, and the property that the written words are
// exactly words of the paradigms.
#include "convert/to_words.h"
#include "inflection/integer.h"
#include "inflection/paradigms.h"
#include "lexicon/lexicon.h"
#include "numbers/catalogue.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace {

using namespace dervolis::inflection;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;
constexpr Case Nom = Case::Nominative;
constexpr Case Gen = Case::Genitive;
constexpr Case Dat = Case::Dative;
constexpr Case Acc = Case::Accusative;
constexpr Case Ins = Case::Instrumental;
constexpr Case Loc = Case::Locative;
constexpr Case Voc = Case::Vocative;

// The last two fields are `definite` and `plural`, in that order. Both stay false here, since
// missingForm refuses either flag on anything but an ordinal.
Form cardinal(Case c, Gender g = M)
{
    return {c, g, Kind::Cardinal, false, false};
}
// Definite and singular unless told otherwise: ordinal(Nom) of 1000 expects "Tūkstantasis",
// ordinal(Nom, false) expects "Tūkstantas".
Form ordinal(Case c, bool definite = true, bool plural = false, Gender g = M)
{
    return {c, g, Kind::Ordinal, definite, plural};
}
Form pluralOnly(Case c, Gender g = M)
{
    return {c, g, Kind::PluralOnly, false, false};
}
// Takes no gender; the masculine only fills the field.
Form collective(Case c)
{
    return {c, M, Kind::Collective, false, false};
}

// One row of the parameterised tests. The digits are text because numbers of up to 186 digits fit
// no built-in integer type. The name ends up in the test's name, so within one suite it must be
// unique and made of letters, digits and underscores, as GoogleTest requires.
struct FormRow {
    const char* name;
    std::string digits;
    Form form;
    std::string expected;
};

/// The words, or "missing: WHY" when the number has no such form (WHY as the catalogue
/// words it in English).
std::string written(const std::string& digits, const Form& form)
{
    // The form is checked first, so integerWords is called only for forms that exist, and a
    // refusal becomes text that fits the same `expected` column as the words.
    const FormProblem missing = missingForm(digits, form);
    if (missing == FormProblem::None) return integerWords(digits, form);
    using dervolis::numbers::Language;
    return "missing: " + worded(dervolis::numbers::messageOf(missing), Language::English);
}

class IntegerForms : public testing::TestWithParam<FormRow> {};

TEST_P(IntegerForms, Words)
{
    EXPECT_TRUE(sameText(written(GetParam().digits, GetParam().form), GetParam().expected));
}

// The end of the multiplier decides the form of the scale word. After a final one it is singular
// in the case asked for (21000, "tūkstančio"); after two to nine it is plural in that case (2000
// in the dative, "tūkstančiams"); after tens, teens and hundreds it is genitive plural whatever
// the case (10000 in the dative, "Dešimčiai tūkstančių"). Gender reaches only the last group: in
// 1002 with the feminine, "Vienu" still agrees with the masculine thousand.
INSTANTIATE_TEST_SUITE_P(
    Government, IntegerForms,
    testing::Values(
        FormRow{"GenitiveOf2026", "2026", cardinal(Gen), "Dviejų tūkstančių dvidešimt šešių"},
        FormRow{"AfterOneSingular", "21000", cardinal(Gen), "Dvidešimt vieno tūkstančio"},
        FormRow{"AfterElevenGenitivePlural", "11000", cardinal(Dat), "Vienuolikai tūkstančių"},
        FormRow{"AfterTwoPluralGenitive", "2000", cardinal(Gen), "Dviejų tūkstančių"},
        FormRow{"AfterTwoPluralDative", "2000", cardinal(Dat), "Dviem tūkstančiams"},
        FormRow{"AfterTwoPluralAccusative", "2000000", cardinal(Acc), "Du milijonus"},
        FormRow{"AfterTenGenitivePlural", "10000", cardinal(Dat), "Dešimčiai tūkstančių"},
        FormRow{"AfterTeenGenitivePlural", "15000", cardinal(Dat), "Penkiolikai tūkstančių"},
        FormRow{"AfterHundredGenitivePlural", "100000", cardinal(Ins), "Vienu šimtu tūkstančių"},
        FormRow{"HundredsDecline", "1234", cardinal(Gen),
                "Vieno tūkstančio dviejų šimtų trisdešimt keturių"},
        FormRow{"OneHundredKeepsVienas", "100", cardinal(Dat), "Vienam šimtui"},
        FormRow{"OneThousandOneHundred", "1100", cardinal(Loc),
                "Viename tūkstantyje viename šimte"},
        FormRow{"ZeroGroupsWriteNoScaleWord", "1000000001", cardinal(Ins), "Vienu milijardu vienu"},
        FormRow{"HighScaleDeclinesAsMilijonas", "3000000000000", cardinal(Loc),
                "Trijuose trilijonuose"},
        FormRow{"VocativeIsNominative", "2026", cardinal(Voc), "Du tūkstančiai dvidešimt šeši"},
        FormRow{"FeminineOnlyInTheLastGroup", "2002", cardinal(Gen, F), "Dviejų tūkstančių dviejų"},
        FormRow{"FeminineAccusative", "21", cardinal(Acc, F), "Dvidešimt vieną"},
        FormRow{"FeminineInstrumental", "1002", cardinal(Ins, F), "Vienu tūkstančiu dviem"},
        FormRow{"FeminineLocative", "32", cardinal(Loc, F), "Trisdešimt dviejose"}),
    nameOfRow<FormRow>);

// A tens word declines only when it closes its group: 140 in the genitive ends in
// "keturiasdešimties", but 25 keeps "Dvidešimt" and declines the unit alone. The group decides,
// not the whole number, so 20000 in the instrumental gives "Dvidešimčia" before its scale word,
// while 21000 in the dative leaves "Dvidešimt" as it is.
INSTANTIATE_TEST_SUITE_P(
    TensAndZero, IntegerForms,
    testing::Values(FormRow{"TensEndingTheNumber", "140", cardinal(Gen),
                            "Vieno šimto keturiasdešimties"},
                    FormRow{"TensEndingAGroup", "20000", cardinal(Ins), "Dvidešimčia tūkstančių"},
                    FormRow{"TensLocative", "20", cardinal(Loc), "Dvidešimtyje"},
                    FormRow{"TensBeforeAUnitStay", "25", cardinal(Gen), "Dvidešimt penkių"},
                    FormRow{"TensBeforeAUnitStayInAGroup", "21000", cardinal(Dat),
                            "Dvidešimt vienam tūkstančiui"},
                    FormRow{"TensAccusativeIsNominative", "90", cardinal(Acc), "Devyniasdešimt"},
                    FormRow{"TeenGenitive", "11", cardinal(Gen), "Vienuolikos"},
                    FormRow{"TeenDative", "11", cardinal(Dat), "Vienuolikai"},
                    FormRow{"TeenInstrumental", "11", cardinal(Ins), "Vienuolika"},
                    FormRow{"TeenLocative", "11", cardinal(Loc), "Vienuolikoje"},
                    FormRow{"TeenHasNoGender", "13", cardinal(Loc, F), "Trylikoje"},
                    FormRow{"ZeroGenitive", "0", cardinal(Gen), "Nulio"},
                    FormRow{"ZeroDative", "0", cardinal(Dat), "Nuliui"},
                    FormRow{"ZeroAccusative", "0", cardinal(Acc), "Nulį"},
                    FormRow{"ZeroInstrumental", "0", cardinal(Ins), "Nuliu"},
                    FormRow{"ZeroLocative", "0", cardinal(Loc), "Nulyje"},
                    FormRow{"ZeroVocative", "0", cardinal(Voc), "Nulis"}),
    nameOfRow<FormRow>);

// Only the last word is an ordinal; those before it stay nominative cardinals. In a round number a
// multiplier of one word fuses with the scale word (2000, "Dutūkstantasis"; 100000,
// "Šimtatūkstantasis"), one of several words stays apart (25000, "Dvidešimt penki tūkstantasis"),
// and a multiplier of one disappears (1000, "Tūkstantasis"). Higher groups do not stop the
// joining: 1100000 ends in "šimtatūkstantasis". Asking for the simple form of the million still
// gives the definite one.
INSTANTIATE_TEST_SUITE_P(
    Ordinals, IntegerForms,
    testing::Values(
        FormRow{"OnlyTheLastWord", "2026", ordinal(Gen, true, true),
                "Du tūkstančiai dvidešimt šeštųjų"},
        FormRow{"DefinitePluralNominative", "2026", ordinal(Nom, true, true),
                "Du tūkstančiai dvidešimt šeštieji"},
        FormRow{"SimpleSingular", "2026", ordinal(Nom, false), "Du tūkstančiai dvidešimt šeštas"},
        FormRow{"Feminine", "3", ordinal(Dat, true, false, F), "Trečiajai"},
        FormRow{"Teen", "1012", ordinal(Acc, false), "Tūkstantis dvyliktą"},
        FormRow{"Tens", "40", ordinal(Loc, true, true), "Keturiasdešimtuosiuose"},
        FormRow{"HundredsStayBeforeTheOrdinal", "245", ordinal(Nom),
                "Du šimtai keturiasdešimt penktasis"},
        FormRow{"RoundHundred", "100", ordinal(Nom), "Šimtasis"},
        FormRow{"RoundHundredSimple", "100", ordinal(Gen, false), "Šimto"},
        FormRow{"JoinedHundreds", "200", ordinal(Nom), "Dušimtasis"},
        FormRow{"JoinedHundredsFeminine", "300", ordinal(Nom, true, false, F), "Trišimtoji"},
        FormRow{"JoinedHundredsInside", "1400", ordinal(Nom), "Tūkstantis keturiašimtasis"},
        FormRow{"RoundThousand", "1000", ordinal(Nom), "Tūkstantasis"},
        FormRow{"RoundThousandSimple", "1000", ordinal(Nom, false), "Tūkstantas"},
        FormRow{"JoinedThousands", "2000", ordinal(Nom), "Dutūkstantasis"},
        FormRow{"JoinedTens", "30000", ordinal(Nom), "Trisdešimttūkstantasis"},
        FormRow{"JoinedTen", "10000", ordinal(Gen), "Dešimttūkstantojo"},
        FormRow{"JoinedTeen", "11000", ordinal(Nom, true, false, F), "Vienuolikatūkstantoji"},
        FormRow{"JoinedHundredMultiplier", "100000", ordinal(Nom), "Šimtatūkstantasis"},
        FormRow{"JoinedMillions", "2000000", ordinal(Nom), "Dumilijonasis"},
        FormRow{"JoinedSeven", "7000", ordinal(Nom), "Septyniatūkstantasis"},
        FormRow{"RoundMillion", "1000000", ordinal(Nom), "Milijonasis"},
        FormRow{"MillionSimpleIsDefinite", "1000000", ordinal(Nom, false), "Milijonasis"},
        FormRow{"ManyWordMultiplierApart", "25000", ordinal(Nom), "Dvidešimt penki tūkstantasis"},
        FormRow{"HundredsMultiplierApart", "300000", ordinal(Nom), "Trys šimtai tūkstantasis"},
        FormRow{"RoundAfterHigherGroups", "2001000", ordinal(Loc, false),
                "Du milijonai tūkstantame"},
        FormRow{"JoinedAfterHigherGroups", "1100000", ordinal(Nom),
                "Vienas milijonas šimtatūkstantasis"},
        FormRow{"ZeroHasNone", "0", ordinal(Nom), "missing: zero has no ordinal"}),
    nameOfRow<FormRow>);

// The two kinds treat numbers outside their range differently. The plural-only form changes a
// final unit from 1 to 9 (22, "Dvidešimt dvejus") and falls back to the cardinal after a ten, a
// teen, a round number or zero, so 12 gives "Dvylikoje". The collective exists only when the whole
// number is 1 to 9, and 12 is refused. The last two rows check that the definite and plural flags
// are refused outside ordinals.
INSTANTIATE_TEST_SUITE_P(
    PluralOnlyAndCollective, IntegerForms,
    testing::Values(
        FormRow{"PluralOnlyLastWord", "22", pluralOnly(Acc), "Dvidešimt dvejus"},
        FormRow{"PluralOnlyFeminine", "2", pluralOnly(Ins, F), "Dvejomis"},
        FormRow{"PluralOnlyOne", "1", pluralOnly(Nom, F), "Vienerios"},
        FormRow{"PluralOnlyInACompound", "1005", pluralOnly(Dat), "Vienam tūkstančiui penkeriems"},
        FormRow{"PluralOnlyTensAreCardinal", "10", pluralOnly(Gen), "Dešimties"},
        FormRow{"PluralOnlyTeensAreCardinal", "12", pluralOnly(Loc), "Dvylikoje"},
        FormRow{"PluralOnlyRoundIsCardinal", "2000", pluralOnly(Gen), "Dviejų tūkstančių"},
        FormRow{"PluralOnlyZeroIsCardinal", "0", pluralOnly(Dat), "Nuliui"},
        FormRow{"Collective", "4", collective(Dat), "Ketvertui"},
        FormRow{"CollectiveOne", "1", collective(Nom), "Vienetas"},
        FormRow{"CollectiveSix", "6", collective(Loc), "Šešete"},
        FormRow{"CollectiveOfTwelveMissing", "12", collective(Nom),
                "missing: only 1 to 9 have a collective numeral"},
        FormRow{"CollectiveOfZeroMissing", "0", collective(Nom),
                "missing: only 1 to 9 have a collective numeral"},
        FormRow{"DefiniteCardinalMissing", "5", Form{Nom, M, Kind::Cardinal, true, false},
                "missing: only an ordinal is definite"},
        FormRow{"PluralCollectiveMissing", "5", Form{Nom, M, Kind::Collective, false, true},
                "missing: only an ordinal is asked for in the plural"}),
    nameOfRow<FormRow>);

/// The scale words above tūkstantis, from the nominative writer's own tables, turned
/// into a case by their ending: milijonas → milijon + `ending`.
std::string scaleIn(unsigned k, std::string_view ending)
{
    std::string word = dervolis::lexicon::lowered().T[k];
    // The ending -as is two bytes, so milijonas leaves milijon. This does not suit tūkstantis,
    // whose t turns into č in several cases; the tests below write the thousand's words out by
    // hand.
    word.resize(word.size() - 2);
    return word + std::string(ending);
}

TEST(LongestNumbers, NinesInTheGenitive)
{
    // 186 nines make 62 groups of three. The loop writes the groups that have a scale word,
    // highest first, and the line after it adds the units group, which has none.
    std::string expected;
    for (unsigned k = kLastScale; k >= 1; --k)
        expected +=
            "devynių šimtų devyniasdešimt devynių " + dervolis::lexicon::lowered().T7[k] + ' ';
    expected += "devynių šimtų devyniasdešimt devynių";
    // Replacing a single char is enough because the initial "d" is one byte in UTF-8.
    expected[0] = 'D';
    EXPECT_TRUE(sameText(integerWords(std::string(186, '9'), cardinal(Gen)), expected));
}

TEST(LongestNumbers, OnesInTheInstrumental)
{
    std::string digits = "1";
    // The number is a one and 185 zeros, that is, a hundred of the largest scale. After a hundred
    // the scale word is genitive plural, hence the ending -ų although the hundred itself is
    // instrumental.
    std::string expected = "Vienu šimtu " + scaleIn(kLastScale, "ų");
    digits += std::string(185, '0');
    EXPECT_TRUE(sameText(integerWords(digits, cardinal(Ins)), expected));

    std::string ones;
    expected.clear();
    // Each scale above the thousand gets the group 001, and so a singular scale word in the
    // instrumental. The thousand and the units follow as "001001" after the loop.
    for (unsigned k = kLastScale; k >= 2; --k) {
        ones += "001";
        expected += " vienu " + scaleIn(k, "u");
    }
    ones += "001001";
    expected += " vienu tūkstančiu vienu";
    // `expected` starts with " vienu"; this swaps that space and word for the capitalised one.
    expected = "Vienu" + expected.substr(std::string(" vienu").size());
    // substr(2) drops the two zeros of the first group, so the number begins with its one and has
    // no leading zeros.
    EXPECT_TRUE(sameText(integerWords(ones.substr(2), cardinal(Ins)), expected));
}

TEST(LongestNumbers, OrdinalOfTheLargestScale)
{
    // Two and 183 zeros is two of the largest scale, so the multiplier joins the scale word as in
    // "Dumilijonasis", here in the definite genitive plural.
    EXPECT_TRUE(sameText(integerWords("2" + std::string(183, '0'), ordinal(Gen, true, true)),
                         "Du" + scaleIn(kLastScale, "ųjų")));
    // The words before the last are the nominative cardinal's.
    std::string nominative = integerWords(std::string(186, '9'), cardinal(Nom));
    // Cuts the last word, the nominative nine, together with its space; the ordinal "devinta"
    // takes its place.
    nominative.resize(nominative.rfind(' '));
    EXPECT_TRUE(sameText(integerWords(std::string(186, '9'), ordinal(Ins, false, false, F)),
                         nominative + " devinta"));
}

// The quick check agrees with the message, for every kind, flag and kind of number.
TEST(MissingForms, QuickCheckAgreesWithTheMessage)
{
    for (const std::string digits : {"0", "1", "9", "10", "12", "100", "2026"})
        for (const Kind kind : {Kind::Cardinal, Kind::Ordinal, Kind::PluralOnly, Kind::Collective})
            for (const bool definite : {false, true})
                for (const bool plural : {false, true}) {
                    // Case and gender stay fixed while number, kind and both flags vary. The
                    // numbers include zero, which has no ordinal, and both sides of the
                    // collective's limit of 9.
                    const Form form{Nom, M, kind, definite, plural};
                    EXPECT_EQ(hasForm(digits, form), missingForm(digits, form) == FormProblem::None)
                        << digits << ' ' << describe(form);
                }
}

// ---- Fractions ---------------------------------------------------------------

struct FractionRow {
    // The digits are those after the decimal separator, so their count matters: "5" is five tenths
    // and "05" five hundredths.
    const char* name;
    std::string digits;
    Case grammaticalCase;
    std::string expected;
};

class FractionForms : public testing::TestWithParam<FractionRow> {};

TEST_P(FractionForms, Words)
{
    const FractionRow& row = GetParam();
    // writeFraction writes into a raw buffer and returns the end of what it wrote, so the string
    // must first be as long as fractionRoom says for this many digits and is then cut to the
    // length used.
    std::string words(fractionRoom(row.digits.size()), '\0');
    words.resize(static_cast<std::size_t>(
        writeFraction(words.data(), row.digits, row.grammaticalCase, true) - words.data()));
    EXPECT_TRUE(sameText(words, row.expected));
}

// The count of digits picks the denominator, and the digits without leading zeros are the
// numerator: "0002" is two ten-thousandths. Nothing is reduced, so "10" stays ten hundredths. The
// denominator is a feminine ordinal that follows the numerator as a scale word does: singular
// after 1 and 21, genitive plural after 10 and 12. In "1002" the thousand inside the numerator
// keeps its masculine "Vieno".
INSTANTIATE_TEST_SUITE_P(
    EveryCase, FractionForms,
    testing::Values(
        FractionRow{"Nominative", "05", Nom, "Penkios šimtosios"},
        FractionRow{"Genitive", "05", Gen, "Penkių šimtųjų"},
        FractionRow{"Dative", "5", Dat, "Penkioms dešimtosioms"},
        FractionRow{"Accusative", "05", Acc, "Penkias šimtąsias"},
        FractionRow{"Instrumental", "05", Ins, "Penkiomis šimtosiomis"},
        FractionRow{"Locative", "05", Loc, "Penkiose šimtosiose"},
        FractionRow{"Vocative", "05", Voc, "Penkios šimtosios"},
        FractionRow{"OneSingular", "1", Gen, "Vienos dešimtosios"},
        FractionRow{"OneSingularDative", "001", Dat, "Vienai tūkstantajai"},
        FractionRow{"TenGenitivePlural", "10", Dat, "Dešimčiai šimtųjų"},
        FractionRow{"TeenGenitivePlural", "12", Ins, "Dvylika šimtųjų"},
        FractionRow{"TwentyOneSingular", "21", Loc, "Dvidešimt vienoje šimtojoje"},
        FractionRow{"TenThousandthsJoined", "0002", Nom, "Dvi dešimttūkstantosios"},
        FractionRow{"HundredThousandthsJoined", "00001", Nom, "Viena šimtatūkstantoji"},
        FractionRow{"TenMillionthsJoined", "0000003", Dat, "Trims dešimtmilijonosioms"},
        FractionRow{"HundredMillionthsJoined", "00000001", Ins, "Viena šimtamilijonąja"},
        FractionRow{"NumeratorGroups", "1002", Gen, "Vieno tūkstančio dviejų dešimttūkstantųjų"}),
    nameOfRow<FractionRow>);

// ---- Properties over random numbers -------------------------------------------

std::string randomDigits(std::mt19937& random)
{
    // Lengths run from 1 to 186, the longest number the tests use.
    const std::size_t length = 1 + random() % 186;
    std::string digits;
    // The first digit is 1 to 9, so there is no leading zero and the number is never zero. The
    // ordinals from randomForm depend on this, since zero has none.
    for (std::size_t i = 0; i < length; ++i) {
        // Zeros are frequent, so that groups of 000 and round numbers come up.
        const auto d = static_cast<unsigned>(i == 0 ? 1 + random() % 9 : random() % 15);
        // The draws 10 to 14 also become 0, which gives zero six chances in fifteen.
        digits += static_cast<char>('0' + (d >= 10 ? 0 : d));
    }
    return digits;
}

// Gives only forms that every number from randomDigits has, so the callers need not ask
// missingForm. That is why the flags are drawn for ordinals alone and collectives are left out.
Form randomForm(std::mt19937& random)
{
    Form form;
    form.grammaticalCase = kCases[random() % kCaseCount];
    form.gender = random() % 2 ? F : M;
    // Depends on the order of the enumerators: Collective must come after the first three values
    // of Kind. If a kind is added or moved, the 3 has to be looked at again.
    form.kind = static_cast<Kind>(random() % 3); // collectives have their rows
    if (form.kind == Kind::Ordinal) {
        form.definite = random() % 2;
        form.plural = random() % 2;
    }
    return form;
}

// A default Form{} has to mean the nominative masculine cardinal, since it is compared with the
// writer that knows only that form. The seed is fixed, and the standard defines the sequence of
// mt19937, so a failure comes back on the next run with the same numbers.
TEST(Properties, NominativeMasculineIsTheNominativeWriters)
{
    std::mt19937 random(2026);
    for (int i = 0; i < 2000; ++i) {
        const std::string digits = randomDigits(random);
        ASSERT_TRUE(
            sameText(integerWords(digits, Form{}),
                     dervolis::convert::keistiiteksta(digits, dervolis::convert::Mode::Integer)))
            << digits;
    }
}

// Every written word is a word of the paradigms, or a combining form joined to a noun
// ordinal; lower-casing the initial gives the same words.
TEST(Properties, WordsSplitIntoParadigmWords)
{
    // The transparent std::less<> lets contains look up a string_view without building a string
    // for each word.
    std::set<std::string, std::less<>> words;
    for (const Word& w : paradigmWords())
        words.emplace(w.text);
    std::set<std::string, std::less<>> nounOrdinals;
    for (const Word& w : paradigmWords())
        if (w.role == Role::NounOrdinal) nounOrdinals.emplace(w.text);
    // A word not in the table must split into a combining form and a noun ordinal, as
    // "dutūkstantasis" does into "du" and "tūkstantasis". The search goes on after a prefix whose
    // remainder is unknown, because another combining form may still fit. An empty combining form
    // is skipped, since it would split nothing off.
    const auto known = [&](std::string_view word) {
        if (words.contains(word)) return true;
        for (const Combining& c : combiningForms())
            if (!c.text.empty() && word.starts_with(c.text) &&
                nounOrdinals.contains(word.substr(c.text.size())))
                return true;
        return false;
    };
    std::mt19937 random(186);
    for (int i = 0; i < 3000; ++i) {
        const std::string digits = randomDigits(random);
        const Form form = randomForm(random);
        // Without the capital, the first word can be looked up like the others.
        const std::string text = integerWords(digits, form, false);
        ASSERT_FALSE(text.empty());
        std::size_t at = 0;
        // At the last word find gives npos, which min turns into the end of the text; `at` then
        // becomes size + 1 and the loop ends. With <= rather than <, a space at the end leaves an
        // empty word that is checked too.
        while (at <= text.size()) {
            const std::size_t space = std::min(text.find(' ', at), text.size());
            const std::string_view word = std::string_view(text).substr(at, space - at);
            ASSERT_TRUE(known(word)) << '"' << word << "\" in \"" << text << "\" (" << digits
                                     << ", " << describe(form) << ')';
            at = space + 1;
        }
        // The capital may change nothing but the initial. lowercaseInitial works in place and is
        // given no length, so it needs text that is not empty.
        std::string capital = integerWords(digits, form, true);
        lowercaseInitial(capital.data());
        ASSERT_TRUE(sameText(capital, text));
    }
}

} // namespace
