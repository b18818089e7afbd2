// SPDX-License-Identifier: MIT
// The paradigms: each kind of word in all seven cases, the list that readers
// build their lookup from, and the combining forms of joined round ordinals.
#include "inflection/paradigms.h"
#include "support/named_rows.h"
#include "support/same_text.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using namespace dervolis::inflection;
using dervolis::test::nameOfRow;
using dervolis::test::PrintTo;
using dervolis::test::sameText;

/// A word kind's paradigm: its seven cases, nominative to vocative, joined by spaces.
struct ParadigmRow {
    const char* name;
    std::function<std::string_view(Case)> word;
    std::string expected;
};

std::string allCases(const ParadigmRow& row)
{
    std::string text;
    for (const Case c : kCases) {
        if (!text.empty()) text += ' ';
        text += row.word(c);
    }
    return text;
}

Form ordinal(Case c, Gender g, bool definite, bool plural)
{
    return {c, g, Kind::Ordinal, definite, plural};
}

constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;

class Paradigm : public testing::TestWithParam<ParadigmRow> {};

TEST_P(Paradigm, AllCases)
{
    EXPECT_TRUE(sameText(allCases(GetParam()), GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cardinals, Paradigm,
    testing::Values(
        ParadigmRow{"Zero", [](Case c) { return unitWord(0, F, c); },
                    "nulis nulio nuliui nulį nuliu nulyje nulis"},
        ParadigmRow{"OneMasculine", [](Case c) { return unitWord(1, M, c); },
                    "vienas vieno vienam vieną vienu viename vienas"},
        ParadigmRow{"OneFeminine", [](Case c) { return unitWord(1, F, c); },
                    "viena vienos vienai vieną viena vienoje viena"},
        ParadigmRow{"TwoMasculine", [](Case c) { return unitWord(2, M, c); },
                    "du dviejų dviem du dviem dviejuose du"},
        ParadigmRow{"TwoFeminine", [](Case c) { return unitWord(2, F, c); },
                    "dvi dviejų dviem dvi dviem dviejose dvi"},
        ParadigmRow{"ThreeFeminine", [](Case c) { return unitWord(3, F, c); },
                    "trys trijų trims tris trimis trijose trys"},
        ParadigmRow{"SixMasculine", [](Case c) { return unitWord(6, M, c); },
                    "šeši šešių šešiems šešis šešiais šešiuose šeši"},
        ParadigmRow{"EightFeminine", [](Case c) { return unitWord(8, F, c); },
                    "aštuonios aštuonių aštuonioms aštuonias aštuoniomis aštuoniose aštuonios"},
        ParadigmRow{"Teen", [](Case c) { return teenWord(11, c); },
                    "vienuolika vienuolikos vienuolikai vienuolika vienuolika vienuolikoje "
                    "vienuolika"},
        ParadigmRow{"Ten", [](Case c) { return tensWord(10, c); },
                    "dešimt dešimties dešimčiai dešimt dešimčia dešimtyje dešimt"},
        ParadigmRow{"Tens", [](Case c) { return tensWord(40, c); },
                    "keturiasdešimt keturiasdešimties keturiasdešimčiai keturiasdešimt "
                    "keturiasdešimčia keturiasdešimtyje keturiasdešimt"},
        ParadigmRow{"Hundred", [](Case c) { return nounWord(0, false, c); },
                    "šimtas šimto šimtui šimtą šimtu šimte šimtas"},
        ParadigmRow{"Hundreds", [](Case c) { return nounWord(0, true, c); },
                    "šimtai šimtų šimtams šimtus šimtais šimtuose šimtai"},
        ParadigmRow{"Thousand", [](Case c) { return nounWord(1, false, c); },
                    "tūkstantis tūkstančio tūkstančiui tūkstantį tūkstančiu tūkstantyje "
                    "tūkstantis"},
        ParadigmRow{"Thousands", [](Case c) { return nounWord(1, true, c); },
                    "tūkstančiai tūkstančių tūkstančiams tūkstančius tūkstančiais "
                    "tūkstančiuose tūkstančiai"},
        ParadigmRow{"Million", [](Case c) { return nounWord(2, false, c); },
                    "milijonas milijono milijonui milijoną milijonu milijone milijonas"},
        ParadigmRow{"Billions", [](Case c) { return nounWord(3, true, c); },
                    "milijardai milijardų milijardams milijardus milijardais milijarduose "
                    "milijardai"},
        ParadigmRow{"LastScale", [](Case c) { return nounWord(61, false, c); },
                    "seksagintilijonas seksagintilijono seksagintilijonui seksagintilijoną "
                    "seksagintilijonu seksagintilijone seksagintilijonas"}),
    nameOfRow<ParadigmRow>);

INSTANTIATE_TEST_SUITE_P(
    Ordinals, Paradigm,
    testing::Values(
        ParadigmRow{"FirstMasculineSimple",
                    [](Case c) { return ordinalWord(1, ordinal(c, M, false, false)); },
                    "pirmas pirmo pirmam pirmą pirmu pirmame pirmas"},
        ParadigmRow{"SecondMasculineSimplePlural",
                    [](Case c) { return ordinalWord(2, ordinal(c, M, false, true)); },
                    "antri antrų antriems antrus antrais antruose antri"},
        ParadigmRow{"ThirdMasculineDefinite",
                    [](Case c) { return ordinalWord(3, ordinal(c, M, true, false)); },
                    "trečiasis trečiojo trečiajam trečiąjį trečiuoju trečiajame trečiasis"},
        ParadigmRow{"ThirdMasculineDefinitePlural",
                    [](Case c) { return ordinalWord(3, ordinal(c, M, true, true)); },
                    "tretieji trečiųjų tretiesiems trečiuosius trečiaisiais trečiuosiuose "
                    "tretieji"},
        ParadigmRow{"SixthMasculinePlural",
                    [](Case c) { return ordinalWord(6, ordinal(c, M, false, true)); },
                    "šešti šeštų šeštiems šeštus šeštais šeštuose šešti"},
        ParadigmRow{"SeventhFeminineDefinite",
                    [](Case c) { return ordinalWord(7, ordinal(c, F, true, false)); },
                    "septintoji septintosios septintajai septintąją septintąja septintojoje "
                    "septintoji"},
        ParadigmRow{"SeventhFemininePlural",
                    [](Case c) { return ordinalWord(7, ordinal(c, F, false, true)); },
                    "septintos septintų septintoms septintas septintomis septintose septintos"},
        ParadigmRow{"FourteenthMasculine",
                    [](Case c) { return ordinalWord(14, ordinal(c, M, false, false)); },
                    "keturioliktas keturiolikto keturioliktam keturioliktą keturioliktu "
                    "keturioliktame keturioliktas"},
        ParadigmRow{"TwentiethFeminineSimple",
                    [](Case c) { return ordinalWord(20, ordinal(c, F, false, false)); },
                    "dvidešimta dvidešimtos dvidešimtai dvidešimtą dvidešimta dvidešimtoje "
                    "dvidešimta"},
        ParadigmRow{"TenthFeminineDefinitePlural",
                    [](Case c) { return ordinalWord(10, ordinal(c, F, true, true)); },
                    "dešimtosios dešimtųjų dešimtosioms dešimtąsias dešimtosiomis "
                    "dešimtosiose dešimtosios"},
        ParadigmRow{"HundredthSimple",
                    [](Case c) { return nounOrdinalWord(0, ordinal(c, M, false, false)); },
                    "šimtas šimto šimtam šimtą šimtu šimtame šimtas"},
        ParadigmRow{"HundredthDefinite",
                    [](Case c) { return nounOrdinalWord(0, ordinal(c, M, true, false)); },
                    "šimtasis šimtojo šimtajam šimtąjį šimtuoju šimtajame šimtasis"},
        ParadigmRow{"ThousandthSimple",
                    [](Case c) { return nounOrdinalWord(1, ordinal(c, M, false, false)); },
                    "tūkstantas tūkstanto tūkstantam tūkstantą tūkstantu tūkstantame "
                    "tūkstantas"},
        ParadigmRow{"ThousandthFeminineDefinitePlural",
                    [](Case c) { return nounOrdinalWord(1, ordinal(c, F, true, true)); },
                    "tūkstantosios tūkstantųjų tūkstantosioms tūkstantąsias tūkstantosiomis "
                    "tūkstantosiose tūkstantosios"},
        ParadigmRow{"MillionthSimpleIsDefinite",
                    [](Case c) { return nounOrdinalWord(2, ordinal(c, M, false, false)); },
                    "milijonasis milijonojo milijonajam milijonąjį milijonuoju milijonajame "
                    "milijonasis"},
        ParadigmRow{"TrillionthFeminine",
                    [](Case c) { return nounOrdinalWord(4, ordinal(c, F, true, false)); },
                    "trilijonoji trilijonosios trilijonajai trilijonąją trilijonąja "
                    "trilijonojoje trilijonoji"}),
    nameOfRow<ParadigmRow>);

INSTANTIATE_TEST_SUITE_P(
    OtherKinds, Paradigm,
    testing::Values(
        ParadigmRow{"PluralOnlyOneMasculine", [](Case c) { return pluralOnlyWord(1, M, c); },
                    "vieneri vienerių vieneriems vienerius vieneriais vieneriuose vieneri"},
        ParadigmRow{"PluralOnlyTwoMasculine", [](Case c) { return pluralOnlyWord(2, M, c); },
                    "dveji dvejų dvejiems dvejus dvejais dvejuose dveji"},
        ParadigmRow{"PluralOnlyTwoFeminine", [](Case c) { return pluralOnlyWord(2, F, c); },
                    "dvejos dvejų dvejoms dvejas dvejomis dvejose dvejos"},
        ParadigmRow{"PluralOnlyFourFeminine", [](Case c) { return pluralOnlyWord(4, F, c); },
                    "ketverios ketverių ketverioms ketverias ketveriomis ketveriose ketverios"},
        ParadigmRow{"CollectiveFour", [](Case c) { return collectiveWord(4, c); },
                    "ketvertas ketverto ketvertui ketvertą ketvertu ketverte ketvertas"},
        ParadigmRow{"CollectiveNine", [](Case c) { return collectiveWord(9, c); },
                    "devynetas devyneto devynetui devynetą devynetu devynete devynetas"},
        ParadigmRow{"WholeSingular", [](Case c) { return wholeWord(false, c); },
                    "sveikas sveiko sveikam sveiką sveiku sveikame sveikas"},
        ParadigmRow{"WholePlural", [](Case c) { return wholeWord(true, c); },
                    "sveiki sveikų sveikiems sveikus sveikais sveikuose sveiki"}),
    nameOfRow<ParadigmRow>);

TEST(CombiningForms, JoinTheMultipliersThatAreOneWord)
{
    std::string text;
    for (const unsigned m : {1u, 2u, 3u, 4u, 9u, 10u, 11u, 30u, 100u}) {
        const auto form = combiningForm(m);
        ASSERT_TRUE(form) << m;
        text += std::string(*form) + '|';
    }
    EXPECT_TRUE(sameText(text, "|du|tri|keturia|devynia|dešimt|vienuolika|trisdešimt|šimta|"));
    for (const unsigned m : {0u, 21u, 101u, 200u})
        EXPECT_FALSE(combiningForm(m)) << m;
    EXPECT_EQ(combiningForms().size(), 1u + 8u + 1u + 9u + 8u + 1u);
}

// The list that readers build their lookup from holds each word the lookups give,
// under the role, value and form it was looked up by, and nothing else.
TEST(ParadigmWords, ListEveryLookupUnderItsForm)
{
    std::set<std::tuple<std::string_view, Role, unsigned, std::string, bool>> listed;
    for (const Word& w : paradigmWords())
        listed.emplace(w.text, w.role, w.value, describe(w.form), w.plural);
    std::size_t looked = 0;
    const auto expect = [&](std::string_view text, Role role, unsigned value, const Form& form,
                            bool plural = false) {
        ++looked;
        EXPECT_TRUE(listed.contains({text, role, value, describe(form), plural}))
            << text << ' ' << describe(form);
    };
    for (const Case c : kCases)
        for (const Gender g : {M, F}) {
            const Form cardinal{c, g, Kind::Cardinal, false, false};
            for (unsigned v = 0; v <= 9; ++v)
                expect(unitWord(v, g, c), Role::Unit, v, cardinal);
            for (unsigned v = 11; v <= 19; ++v)
                expect(teenWord(v, c), Role::Teen, v, cardinal);
            for (unsigned v = 10; v <= 90; v += 10)
                expect(tensWord(v, c), Role::Tens, v, cardinal);
            for (unsigned k = 0; k <= kLastScale; ++k)
                for (const bool plural : {false, true})
                    expect(nounWord(k, plural, c), Role::Noun, k, cardinal, plural);
            for (unsigned v = 1; v <= 9; ++v) {
                expect(pluralOnlyWord(v, g, c), Role::PluralOnly, v,
                       {c, g, Kind::PluralOnly, false, false});
                // A collective numeral has no gender: listed under the masculine alone.
                if (g == M)
                    expect(collectiveWord(v, c), Role::Collective, v,
                           {c, M, Kind::Collective, false, false});
            }
            for (const bool definite : {false, true})
                for (const bool plural : {false, true}) {
                    const Form form = ordinal(c, g, definite, plural);
                    for (unsigned v = 1; v <= 19; ++v)
                        expect(ordinalWord(v, form), Role::Ordinal, v, form);
                    for (unsigned v = 20; v <= 90; v += 10)
                        expect(ordinalWord(v, form), Role::Ordinal, v, form);
                    for (unsigned k = 0; k <= kLastScale; ++k)
                        expect(nounOrdinalWord(k, form), Role::NounOrdinal, k, form);
                }
        }
    for (const Case c : kCases)
        for (const bool plural : {false, true})
            expect(wholeWord(plural, c), Role::Whole, 0, {c, M, Kind::Cardinal, false, false},
                   plural);
    EXPECT_EQ(listed.size(), looked);
    EXPECT_EQ(paradigmWords().size(), looked);
}

TEST(ParadigmWords, AreLowerCaseWithoutSpaces)
{
    for (const Word& w : paradigmWords()) {
        ASSERT_FALSE(w.text.empty());
        EXPECT_EQ(w.text.find_first_of(" ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string_view::npos)
            << w.text;
    }
}

} // namespace
