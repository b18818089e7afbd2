// SPDX-License-Identifier: MIT
#include "numbers/currencies.h"

#include <algorithm>
#include <array>

namespace dervolis::numbers {
namespace detail {

constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;

// One row per currency: adding a currency is adding a row. The nouns are
// written as inside a sentence; proper names and abbreviations keep their capitals.
constexpr std::array kCurrencies = {
    Currency{"EUR", {"euras", "eurai", "eurų"}, M, {"centas", "centai", "centų"}, M, "ct"},
    Currency{"USD",
             {"JAV doleris", "JAV doleriai", "JAV dolerių"},
             M,
             {"centas", "centai", "centų"},
             M,
             "ct"},
    Currency{"GBP",
             {"svaras sterlingų", "svarai sterlingų", "svarų sterlingų"},
             M,
             {"pensas", "pensai", "pensų"},
             M,
             ""},
    Currency{"PLN", {"zlotas", "zlotai", "zlotų"}, M, {"grašis", "grašiai", "grašių"}, M, ""},
    Currency{"SEK",
             {"Švedijos krona", "Švedijos kronos", "Švedijos kronų"},
             F,
             {"erė", "erės", "erių"},
             F,
             ""},
    Currency{"NOK",
             {"Norvegijos krona", "Norvegijos kronos", "Norvegijos kronų"},
             F,
             {"erė", "erės", "erių"},
             F,
             ""},
    Currency{"DKK",
             {"Danijos krona", "Danijos kronos", "Danijos kronų"},
             F,
             {"erė", "erės", "erių"},
             F,
             ""},
};

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace detail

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

std::span<const Currency> currencies()
{
    return detail::kCurrencies;
}

const Currency* findCurrency(std::string_view code)
{
    const auto sameCode = [code](const Currency& currency) {
        return std::equal(code.begin(), code.end(), currency.code.begin(), currency.code.end(),
                          [](char a, char b) { return detail::upperAscii(a) == b; });
    };
    // Iterator algorithms, not std::ranges: the WebAssembly build's libc++ has none.
    const auto found =
        std::find_if(detail::kCurrencies.begin(), detail::kCurrencies.end(), sameCode);
    return found == detail::kCurrencies.end() ? nullptr : &*found;
}

std::string currencyCodes()
{
    std::string codes;
    for (const Currency& currency : detail::kCurrencies) {
        if (!codes.empty()) codes += ", ";
        codes += currency.code;
    }
    return codes;
}

} // namespace dervolis::numbers
