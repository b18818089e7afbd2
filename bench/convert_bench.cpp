// SPDX-License-Identifier: MIT
// Growth of both conversions. Each family runs over growing inputs; the columns
// size_x and time_x (report.cpp) give the ratio of input size and of time to the
// size before it, so a conversion that is linear in its input shows time_x close
// to size_x.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "fastest.h"
#include "inflection/integer.h"
#include "inflection/reading.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

using dervolis::convert::keistiiskaiciu;
using dervolis::convert::keistiiteksta;
using dervolis::convert::Mode;
using dervolis::convert::readWords;
using dervolis::convert::Strictness;

/// Random digits, none zero at the ends, so that every digit counts in both modes.
std::string randomDigits(std::size_t length)
{
    std::mt19937 random(static_cast<unsigned>(length));
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> nonZero(1, 9);
    std::string digits;
    for (std::size_t i = 0; i < length; ++i) {
        const bool end = i == 0 || i + 1 == length;
        digits += static_cast<char>('0' + (end ? nonZero(random) : digit(random)));
    }
    return digits;
}

/// Inputs of 1 KB, 10 KB, 100 KB and 1 MB, with the fitted order of growth.
void textSizes(benchmark::internal::Benchmark* family)
{
    for (const std::int64_t bytes : {1'000, 10'000, 100'000, 1'000'000})
        family->Arg(bytes);
    family->Complexity();
    withFastest(family);
}

/// Runs `convert` on `input`; a conversion that fails or gives no result where
/// one is expected is reported instead of timed.
template <typename Convert>
void measure(benchmark::State& state, const std::string& input, bool expectResult, Convert convert)
{
    try {
        if (convert(input).empty() == expectResult) {
            state.SkipWithError(expectResult ? "no result" : "unexpected result");
            return;
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        std::string result = convert(input);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
    state.SetComplexityN(static_cast<std::int64_t>(input.size()));
    // The reporter's size_x and time_x columns need the size in every run,
    // medians of repeated runs included.
    state.counters["size"] = static_cast<double>(input.size());
}

void keistiiteksta_digits(benchmark::State& state, Mode mode)
{
    const std::string digits = randomDigits(static_cast<std::size_t>(state.range(0)));
    measure(state, digits, true, [mode](const std::string& d) { return keistiiteksta(d, mode); });
}
BENCHMARK_CAPTURE(keistiiteksta_digits, integer, Mode::Integer)
    ->RangeMultiplier(2)
    ->Range(1, 186)
    ->Complexity()
    ->Apply(withFastest);
BENCHMARK_CAPTURE(keistiiteksta_digits, fraction, Mode::Fraction)
    ->RangeMultiplier(2)
    ->Range(1, 185)
    ->Complexity()
    ->Apply(withFastest);

// Zeros that carry no value are dropped whatever their number: leading zeros
// of an integer, trailing zeros of a fraction.
void keistiiteksta_zeros(benchmark::State& state, Mode mode)
{
    const std::string zeros(static_cast<std::size_t>(state.range(0)), '0');
    const std::string digits = mode == Mode::Integer ? zeros + "7" : "7" + zeros;
    measure(state, digits, true, [mode](const std::string& d) { return keistiiteksta(d, mode); });
}
BENCHMARK_CAPTURE(keistiiteksta_zeros, integer, Mode::Integer)->Apply(textSizes);
BENCHMARK_CAPTURE(keistiiteksta_zeros, fraction, Mode::Fraction)->Apply(textSizes);

/// "du šimtai " repeated to about `bytes` bytes: a valid integer text whose
/// digit string grows with it (200200200...).
std::string longWordText(std::size_t bytes)
{
    const std::string unit = "du šimtai ";
    std::string text;
    while (text.size() + unit.size() <= bytes)
        text += unit;
    return text;
}

enum class Text { Integer, Fraction, Unreadable };

void keistiiskaiciu_text(benchmark::State& state, Text kind)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    std::string text;
    switch (kind) {
    case Text::Integer:
        text = longWordText(bytes);
        break;
    case Text::Fraction:
        text = longWordText(bytes - 20) + "viena tūkstantoji";
        break;
    case Text::Unreadable:
        // The unknown word is the last one the reader reaches.
        text = "kažkas " + longWordText(bytes - 8);
        break;
    }
    const Mode mode = kind == Text::Fraction ? Mode::Fraction : Mode::Integer;
    measure(state, text, kind != Text::Unreadable,
            [mode](const std::string& t) { return keistiiskaiciu(t, mode); });
}
BENCHMARK_CAPTURE(keistiiskaiciu_text, integer, Text::Integer)->Apply(textSizes);

// The floor of reading words: splitting the integer text into its words at the
// spaces, each word seen as a string_view (its first byte and length are summed,
// so that every word is really found), nothing looked up and nothing built.
void split_words(benchmark::State& state)
{
    const std::string text = longWordText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t words = 0, sum = 0;
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            if (!word.empty()) ++words, sum += word.size() + static_cast<unsigned char>(word[0]);
            if (space == std::string_view::npos) break;
            rest.remove_prefix(space + 1);
        }
        benchmark::DoNotOptimize(words);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.SetComplexityN(static_cast<std::int64_t>(text.size()));
    state.counters["size"] = static_cast<double>(text.size());
}
BENCHMARK(split_words)->Apply(textSizes);
BENCHMARK_CAPTURE(keistiiskaiciu_text, fraction, Text::Fraction)->Apply(textSizes);
BENCHMARK_CAPTURE(keistiiskaiciu_text, unreadable, Text::Unreadable)->Apply(textSizes);

// The strict reading beside the lenient one, on the same texts: the words written for
// 372 random numbers, two of each length from 1 to 186 digits (integer) or 185 (fraction),
// which both readings take. Strict also checks that the words say their number as it is
// written, in the same pass; the row pair shows what that costs.
void read_words(benchmark::State& state, Mode mode, Strictness strictness)
{
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    const std::size_t longest = mode == Mode::Integer ? 186 : 185;
    for (std::size_t length = 1; length <= longest; ++length) {
        for (std::size_t copy = 0; copy < 2; ++copy) {
            texts.push_back(
                keistiiteksta(randomDigits(length + 1000 * copy).substr(0, length), mode));
            bytes += texts.back().size();
        }
    }
    for (const std::string& text : texts) {
        if (readWords(text, mode, strictness).digits.empty()) {
            state.SkipWithError("a text was refused");
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            auto reading = readWords(text, mode, strictness);
            benchmark::DoNotOptimize(reading);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK_CAPTURE(read_words, integer_lenient, Mode::Integer, Strictness::Lenient)
    ->Apply(withFastest);
BENCHMARK_CAPTURE(read_words, integer_strict, Mode::Integer, Strictness::Strict)
    ->Apply(withFastest);
BENCHMARK_CAPTURE(read_words, fraction_lenient, Mode::Fraction, Strictness::Lenient)
    ->Apply(withFastest);
BENCHMARK_CAPTURE(read_words, fraction_strict, Mode::Fraction, Strictness::Strict)
    ->Apply(withFastest);

// Integer words in any form, read with their forms, beside the lenient reading of the
// same nominative words (the window reads no other form), and the same numbers' words
// in the genitive and as definite plural ordinals in the genitive.
enum class FormText { Nominative, Genitive, Ordinal };

void read_forms(benchmark::State& state, FormText kind, bool lenient)
{
    using namespace dervolis::inflection;
    Form form;
    if (kind != FormText::Nominative) form.grammaticalCase = Case::Genitive;
    if (kind == FormText::Ordinal)
        form = {Case::Genitive, Gender::Masculine, Kind::Ordinal, true, true};
    std::vector<std::string> texts;
    std::size_t bytes = 0;
    for (std::size_t length = 1; length <= 186; ++length) {
        for (std::size_t copy = 0; copy < 2; ++copy) {
            const std::string digits = randomDigits(length + 1000 * copy).substr(0, length);
            texts.push_back(integerWords(digits, form, false));
            bytes += texts.back().size();
        }
    }
    for (const std::string& text : texts) {
        const bool read = lenient ? !keistiiskaiciu(text, Mode::Integer).empty()
                                  : !readIntegerForms(text).reading.digits.empty();
        if (!read) {
            state.SkipWithError("a text was refused");
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            if (lenient) {
                auto digits = keistiiskaiciu(text, Mode::Integer);
                benchmark::DoNotOptimize(digits);
            } else {
                auto reading = readIntegerForms(text);
                benchmark::DoNotOptimize(reading);
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK_CAPTURE(read_forms, nominative_lenient, FormText::Nominative, true)->Apply(withFastest);
BENCHMARK_CAPTURE(read_forms, nominative_forms, FormText::Nominative, false)->Apply(withFastest);
BENCHMARK_CAPTURE(read_forms, genitive_forms, FormText::Genitive, false)->Apply(withFastest);
BENCHMARK_CAPTURE(read_forms, ordinal_genitive_forms, FormText::Ordinal, false)->Apply(withFastest);

} // namespace
