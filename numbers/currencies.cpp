// SPDX-License-Identifier: MIT
#include "numbers/currencies.h"

#include <algorithm>
#include <array>

namespace dervolis::numbers {
namespace detail {

// Looks up a currency by code or sign in a constant table and picks the Lithuanian noun form that
// agrees with a number. A lookup yields a pointer into that table, which lives as long as the
// program, so the caller does not own it. From the row, an Agreement picks one of the three
// nominative-style forms, or an Agreement and a case pick a cell of the full declension. The table
// is fixed at compile time, so calls may come in any order.
constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;

// The nouns in every case, [plural][case]; a noun's vocative is its own (eure,
// doleri), the plural's is its nominative.
constexpr NounCases kEuro = {{{
    {"euras", "euro", "eurui", "eurą", "euru", "eure", "eure"},
    {"eurai", "eurų", "eurams", "eurus", "eurais", "euruose", "eurai"},
}}};
constexpr NounCases kCent = {{{
    {"centas", "cento", "centui", "centą", "centu", "cente", "cente"},
    {"centai", "centų", "centams", "centus", "centais", "centuose", "centai"},
}}};
// Each cell holds the whole phrase, so no code has to join the unchanging "JAV" to the noun. Cells
// must stay in the order of inflection::Case, whose value is the index.
constexpr NounCases kDollar = {{{
    {"JAV doleris", "JAV dolerio", "JAV doleriui", "JAV dolerį", "JAV doleriu", "JAV doleryje",
     "JAV doleri"},
    {"JAV doleriai", "JAV dolerių", "JAV doleriams", "JAV dolerius", "JAV doleriais",
     "JAV doleriuose", "JAV doleriai"},
}}};
// Only the first word declines; "sterlingų" is a genitive that stays the same in all cells.
constexpr NounCases kPound = {{{
    {"svaras sterlingų", "svaro sterlingų", "svarui sterlingų", "svarą sterlingų",
     "svaru sterlingų", "svare sterlingų", "svare sterlingų"},
    {"svarai sterlingų", "svarų sterlingų", "svarams sterlingų", "svarus sterlingų",
     "svarais sterlingų", "svaruose sterlingų", "svarai sterlingų"},
}}};
constexpr NounCases kPenny = {{{
    {"pensas", "penso", "pensui", "pensą", "pensu", "pense", "pense"},
    {"pensai", "pensų", "pensams", "pensus", "pensais", "pensuose", "pensai"},
}}};
constexpr NounCases kZloty = {{{
    {"zlotas", "zloto", "zlotui", "zlotą", "zlotu", "zlote", "zlote"},
    {"zlotai", "zlotų", "zlotams", "zlotus", "zlotais", "zlotuose", "zlotai"},
}}};
constexpr NounCases kGrosz = {{{
    {"grašis", "grašio", "grašiui", "grašį", "grašiu", "grašyje", "graši"},
    {"grašiai", "grašių", "grašiams", "grašius", "grašiais", "grašiuose", "grašiai"},
}}};
// The crowns: the country's name in the genitive, then krona.
constexpr NounCases kSwedishCrown = {{{
    {"Švedijos krona", "Švedijos kronos", "Švedijos kronai", "Švedijos kroną", "Švedijos krona",
     "Švedijos kronoje", "Švedijos krona"},
    {"Švedijos kronos", "Švedijos kronų", "Švedijos kronoms", "Švedijos kronas",
     "Švedijos kronomis", "Švedijos kronose", "Švedijos kronos"},
}}};
constexpr NounCases kNorwegianCrown = {{{
    {"Norvegijos krona", "Norvegijos kronos", "Norvegijos kronai", "Norvegijos kroną",
     "Norvegijos krona", "Norvegijos kronoje", "Norvegijos krona"},
    {"Norvegijos kronos", "Norvegijos kronų", "Norvegijos kronoms", "Norvegijos kronas",
     "Norvegijos kronomis", "Norvegijos kronose", "Norvegijos kronos"},
}}};
constexpr NounCases kDanishCrown = {{{
    {"Danijos krona", "Danijos kronos", "Danijos kronai", "Danijos kroną", "Danijos krona",
     "Danijos kronoje", "Danijos krona"},
    {"Danijos kronos", "Danijos kronų", "Danijos kronoms", "Danijos kronas", "Danijos kronomis",
     "Danijos kronose", "Danijos kronos"},
}}};
// The dot on ė tells forms apart: "erė" is the nominative and "ere" the instrumental, "erės" the
// nominative plural and "eres" the accusative.
constexpr NounCases kOre = {{{
    {"erė", "erės", "erei", "erę", "ere", "erėje", "ere"},
    {"erės", "erių", "erėms", "eres", "erėmis", "erėse", "erės"},
}}};

// One row per currency: adding a currency is adding a row. The nouns are
// written as inside a sentence; proper names and abbreviations keep their capitals.
constexpr std::array kCurrencies = {
    Currency{"EUR",
             {"euras", "eurai", "eurų"},
             M,
             {"centas", "centai", "centų"},
             M,
             "ct",
             kEuro,
             kCent,
             "€"},
    Currency{"USD",
             {"JAV doleris", "JAV doleriai", "JAV dolerių"},
             M,
             {"centas", "centai", "centų"},
             M,
             "ct",
             kDollar,
             kCent,
             "$"},
    Currency{"GBP",
             {"svaras sterlingų", "svarai sterlingų", "svarų sterlingų"},
             M,
             {"pensas", "pensai", "pensų"},
             M,
             "",
             kPound,
             kPenny,
             "£"},
    Currency{"PLN",
             {"zlotas", "zlotai", "zlotų"},
             M,
             {"grašis", "grašiai", "grašių"},
             M,
             "",
             kZloty,
             kGrosz,
             "zł"},
    Currency{"SEK",
             {"Švedijos krona", "Švedijos kronos", "Švedijos kronų"},
             F,
             {"erė", "erės", "erių"},
             F,
             "",
             kSwedishCrown,
             kOre},
    Currency{"NOK",
             {"Norvegijos krona", "Norvegijos kronos", "Norvegijos kronų"},
             F,
             {"erė", "erės", "erių"},
             F,
             "",
             kNorwegianCrown,
             kOre},
    Currency{"DKK",
             {"Danijos krona", "Danijos kronos", "Danijos kronų"},
             F,
             {"erė", "erės", "erių"},
             F,
             "",
             kDanishCrown,
             kOre},
};

// Changes ASCII letters only, whatever the locale: 'd' (100) becomes 100 - 97 + 65 = 68, 'D'. The
// bytes of a UTF-8 letter such as ł pass unchanged.
char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace detail

// By agreementOf, 21 is Singular and gives "euras", 3 gives "eurai", and 12, a teen, gives "eurų"
// through the return after the switch.
std::string_view NounForms::form(Agreement agreement) const
{
    switch (agreement) {
    case Agreement::Singular:
        return singular;
    case Agreement::NominativePlural:
        return plural;
    case Agreement::GenitivePlural:
        break;
    }
    return genitivePlural;
}

// In the dative, 21 takes "eurui" and 3 takes "eurams", but 12 takes "eurų", because there the
// numeral governs the noun and the case asked for is ignored. The case is used as an index without
// a range check, so it must be a real enumerator.
std::string_view NounCases::form(Agreement agreement, inflection::Case grammaticalCase) const
{
    const auto c = static_cast<std::size_t>(grammaticalCase);
    switch (agreement) {
    case Agreement::Singular:
        return forms[0][c];
    case Agreement::NominativePlural:
        return forms[1][c];
    case Agreement::GenitivePlural:
        break;
    }
    return forms[1][static_cast<std::size_t>(inflection::Case::Genitive)];
}

std::span<const Currency> currencies()
{
    return detail::kCurrencies;
}

// Only the argument is raised to upper case, so a code in the table must be written in capitals or
// it would never match.
const Currency* findCurrency(std::string_view code)
{
    const auto sameCode = [code](const Currency& currency) {
        // Passing both ends makes std::equal compare lengths too, so neither "EU" nor "EURO"
        // matches "EUR".
        return std::equal(code.begin(), code.end(), currency.code.begin(), currency.code.end(),
                          [](char a, char b) { return detail::upperAscii(a) == b; });
    };
    // Iterator algorithms, not std::ranges: the WebAssembly build's libc++ has none.
    const auto found =
        std::find_if(detail::kCurrencies.begin(), detail::kCurrencies.end(), sameCode);
    // The address is that of the table's own row, not of a copy.
    return found == detail::kCurrencies.end() ? nullptr : &*found;
}

// Signs are compared first and byte for byte, so "zł" finds PLN but "ZŁ" does not; what matches no
// sign is tried as a code, where "pln" does.
const Currency* findCurrencyMark(std::string_view mark)
{
    // Rows without a sign are skipped, or an empty mark would match the first crown.
    for (const Currency& currency : detail::kCurrencies)
        if (!currency.sign.empty() && currency.sign == mark) return &currency;
    return findCurrency(mark);
}

std::string currencyCodes()
{
    std::string codes;
    for (const Currency& currency : detail::kCurrencies) {
        // The separator goes before each code but the first, so none trails.
        if (!codes.empty()) codes += ", ";
        codes += currency.code;
    }
    return codes;
}

} // namespace dervolis::numbers
