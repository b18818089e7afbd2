// SPDX-License-Identifier: MIT
// Numbers in every form beside the nominative cardinal of the same numbers, in the
// same run: one row per kind of form, each converting the whole set per iteration
// through the numbers layer, as the library and the converter call it (a new
// std::string per number). The reporter prints each row's time as a multiple of
// its nominative row ("Against the nominative").
#include "fastest.h"
#include "numbers/amount.h"
#include "numbers/words.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace dervolis::numbers;

/// 64 integers of each length from 1 to 18 digits, none starting with 0; seeded.
const std::vector<std::string>& numberSet()
{
    static const std::vector<std::string> set = [] {
        std::mt19937_64 random(22);
        std::vector<std::string> numbers;
        for (int round = 0; round < 64; ++round)
            for (std::size_t length = 1; length <= 18; ++length) {
                std::string digits;
                for (std::size_t d = 0; d < length; ++d)
                    digits += static_cast<char>('0' + (d == 0 ? 1 + random() % 9 : random() % 10));
                numbers.push_back(digits);
            }
        return numbers;
    }();
    return set;
}

/// The digits 1 to 9, the numbers that have collective numerals, 128 times each.
const std::vector<std::string>& unitSet()
{
    static const std::vector<std::string> set = [] {
        std::vector<std::string> numbers;
        for (int round = 0; round < 128; ++round)
            for (char d = '1'; d <= '9'; ++d)
                numbers.emplace_back(1, d);
        return numbers;
    }();
    return set;
}

/// Amounts of 1 to 18 digits of units and two of cents, from the number set.
const std::vector<std::string>& amountSet()
{
    static const std::vector<std::string> set = [] {
        std::vector<std::string> amounts;
        for (const std::string& digits : numberSet())
            amounts.push_back(digits + ',' + digits.substr(0, 2));
        return amounts;
    }();
    return set;
}

template <typename Convert>
void convertAll(benchmark::State& state, const std::vector<std::string>& set, Convert convert)
{
    try {
        for (const std::string& input : set)
            if (convert(input).empty()) throw std::runtime_error("no words for " + input);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state)
        for (const std::string& input : set) {
            std::string words = convert(input);
            benchmark::DoNotOptimize(words);
        }
    state.counters["conversions"] = static_cast<double>(set.size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(set.size()));
}

void integerIn(benchmark::State& state, WordOptions options)
{
    convertAll(state, numberSet(), [&](const std::string& d) { return integerWords(d, options); });
}

constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;

BENCHMARK_CAPTURE(integerIn, nominative, WordOptions{})
    ->Name("forms/nominative")
    ->Apply(withFastest);
BENCHMARK_CAPTURE(integerIn, genitive, WordOptions{M, false, Case::Genitive})
    ->Name("forms/genitive")
    ->Apply(withFastest);
BENCHMARK_CAPTURE(integerIn, instrumental, WordOptions{F, false, Case::Instrumental})
    ->Name("forms/instrumental_feminine")
    ->Apply(withFastest);
BENCHMARK_CAPTURE(integerIn, ordinal, WordOptions{M, false, Case::Nominative, Kind::Ordinal})
    ->Name("forms/ordinal")
    ->Apply(withFastest);
BENCHMARK_CAPTURE(integerIn, ordinalDefinite,
                  WordOptions{F, false, Case::Genitive, Kind::Ordinal, true, true})
    ->Name("forms/ordinal_definite_plural_genitive")
    ->Apply(withFastest);
BENCHMARK_CAPTURE(integerIn, pluralOnly, WordOptions{M, false, Case::Accusative, Kind::PluralOnly})
    ->Name("forms/plural_only_accusative")
    ->Apply(withFastest);

void unitIn(benchmark::State& state, WordOptions options)
{
    convertAll(state, unitSet(), [&](const std::string& d) { return integerWords(d, options); });
}
BENCHMARK_CAPTURE(unitIn, nominative, WordOptions{})
    ->Name("forms/nominative_1_9")
    ->Apply(withFastest);
BENCHMARK_CAPTURE(unitIn, collective, WordOptions{M, false, Case::Dative, Kind::Collective})
    ->Name("forms/collective_dative_1_9")
    ->Apply(withFastest);

void amountIn(benchmark::State& state, Case grammaticalCase)
{
    AmountOptions options;
    options.grammaticalCase = grammaticalCase;
    convertAll(state, amountSet(),
               [&](const std::string& a) { return amountWords(a, "EUR", options); });
}
BENCHMARK_CAPTURE(amountIn, nominative, Case::Nominative)
    ->Name("forms/amount_nominative")
    ->Apply(withFastest);
BENCHMARK_CAPTURE(amountIn, genitive, Case::Genitive)
    ->Name("forms/amount_genitive")
    ->Apply(withFastest);

} // namespace
