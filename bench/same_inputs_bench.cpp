// SPDX-License-Identifier: MIT
// The conversions of the library's words() and digits() over the numbers of
// bench/same_inputs.txt, which the web benchmark (web_bench.mjs) converts in
// Node.js too: the C++ side of the comparison, in numbers per second.
#include "fastest.h"
#include "numbers/words.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

using dervolis::numbers::decimalWords;
using dervolis::numbers::readDecimalWords;

enum class Lengths { Short, Long }; // 1 to 30 digits; 186 digits

std::vector<std::string> sameInputs(Lengths lengths)
{
    std::ifstream file(DERVOLIS_SAME_INPUTS);
    std::vector<std::string> numbers;
    std::string line;
    while (std::getline(file, line))
        if (!line.empty() && line[0] != '#' && (line.size() > 30) == (lengths == Lengths::Long))
            numbers.push_back(line);
    return numbers;
}

void same_inputs_words(benchmark::State& state, Lengths lengths)
{
    const std::vector<std::string> numbers = sameInputs(lengths);
    for (auto _ : state)
        for (const std::string& number : numbers)
            benchmark::DoNotOptimize(decimalWords(number));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(numbers.size()));
}
BENCHMARK_CAPTURE(same_inputs_words, short, Lengths::Short)->Apply(withFastest);
BENCHMARK_CAPTURE(same_inputs_words, long, Lengths::Long)->Apply(withFastest);

void same_inputs_digits(benchmark::State& state, Lengths lengths)
{
    std::vector<std::string> words;
    for (const std::string& number : sameInputs(lengths))
        words.push_back(decimalWords(number));
    for (auto _ : state)
        for (const std::string& text : words)
            benchmark::DoNotOptimize(readDecimalWords(text));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(words.size()));
}
BENCHMARK_CAPTURE(same_inputs_digits, short, Lengths::Short)->Apply(withFastest);
BENCHMARK_CAPTURE(same_inputs_digits, long, Lengths::Long)->Apply(withFastest);

} // namespace
