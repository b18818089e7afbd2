// SPDX-License-Identifier: MIT
// Both conversions side by side with the libraries that also write Lithuanian
// number words: ICU's rule-based spell-out and libnumbertext. Each peer is built
// in only when CMake found it (DERVOLIS_BENCH_ICU, DERVOLIS_BENCH_NUMBERTEXT).
//
// Every benchmark here converts a whole set per iteration and says how many
// conversions that is in its "conversions" counter; the reporter turns that into
// nanoseconds per conversion and the ratio of each peer to Dervolis.
//
// Each side gets its best case: the formatter or parser object is built once and
// reused, and output buffers are reused. What each side's time includes:
// - Dervolis to words: digit string in, UTF-8 words out (a new std::string).
// - ICU to words: int64 in (already parsed), UnicodeString out, converted to
//   UTF-8 into a reused std::string.
// - libnumbertext to words: the digit string copied into a reused std::string,
//   which the library rewrites in place into UTF-8 words.
// - Dervolis to digits: Dervolis's own UTF-8 words in, digit string out.
// - ICU to digits: ICU's own words in, prebuilt as UnicodeString (ICU's native
//   encoding), a Formattable out; no digit string is made from it.
#include "convert/to_digits.h"
#include "convert/to_words.h"
#include "fastest.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifdef DERVOLIS_BENCH_ICU
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif
#ifdef DERVOLIS_BENCH_NUMBERTEXT
#include <Numbertext.hxx>
#endif

namespace {

using dervolis::convert::keistiiskaiciu;
using dervolis::convert::keistiiteksta;
using dervolis::convert::Mode;

// ICU's Lithuanian rules stop at 18 digits.
constexpr std::size_t kLongest = 18;
// Integers in the set. Their lengths run 1, 2, ..., 18, 1, 2, ... so that every
// length is equally common, and the first kLongest hold each length once.
constexpr std::size_t kSetSize = 64 * kLongest;
// ICU's parse takes milliseconds for a long number (strict) and up to a
// second (lenient): the parse comparison runs on the first 18 integers only,
// one of each length, for every side alike.
constexpr std::size_t kParseSetSize = kLongest;

struct Integer {
    std::string digits;
    std::int64_t value = 0;
};

const std::vector<Integer>& integers()
{
    static const std::vector<Integer> set = [] {
        std::mt19937_64 random(20261215);
        std::uniform_int_distribution<int> digit(0, 9);
        std::uniform_int_distribution<int> leading(1, 9);
        std::vector<Integer> s(kSetSize);
        for (std::size_t i = 0; i < kSetSize; ++i) {
            const std::size_t length = 1 + i % kLongest;
            Integer& n = s[i];
            for (std::size_t d = 0; d < length; ++d) {
                const int value = d == 0 && length > 1 ? leading(random) : digit(random);
                n.digits += static_cast<char>('0' + value);
                n.value = n.value * 10 + value;
            }
        }
        return s;
    }();
    return set;
}

void countConversions(benchmark::State& state, std::size_t perIteration)
{
    state.counters["conversions"] = static_cast<double>(perIteration);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(perIteration));
}

void toWordsDervolis(benchmark::State& state)
{
    const auto& set = integers();
    for (auto _ : state) {
        for (const Integer& n : set) {
            std::string words = keistiiteksta(n.digits, Mode::Integer);
            benchmark::DoNotOptimize(words);
        }
    }
    countConversions(state, set.size());
}
BENCHMARK(toWordsDervolis)->Name("to_words/dervolis")->Apply(withFastest);

// The floor of writing words: copying each number's answer, made beforehand, into
// a new std::string, as the conversion must hand over its result.
void toWordsCopy(benchmark::State& state)
{
    std::vector<std::string> answers;
    for (const Integer& n : integers())
        answers.push_back(keistiiteksta(n.digits, Mode::Integer));
    for (auto _ : state) {
        for (const std::string& answer : answers) {
            std::string words = answer;
            benchmark::DoNotOptimize(words);
        }
    }
    countConversions(state, answers.size());
}
BENCHMARK(toWordsCopy)->Name("to_words/copy_floor")->Apply(withFastest);

// Random integers of 1 to 15 digits, 16 of each length, for the comparison of
// parsing with ICU: its strict parse is exact on them, and fast enough to run
// them all.
constexpr std::size_t kShortLongest = 15;
constexpr std::size_t kShortSetSize = 16 * kShortLongest;

const std::vector<Integer>& shortIntegers()
{
    static const std::vector<Integer> set = [] {
        std::mt19937_64 random(151215);
        std::uniform_int_distribution<int> digit(0, 9);
        std::uniform_int_distribution<int> leading(1, 9);
        std::vector<Integer> s(kShortSetSize);
        for (std::size_t i = 0; i < kShortSetSize; ++i) {
            const std::size_t length = 1 + i % kShortLongest;
            for (std::size_t d = 0; d < length; ++d) {
                const int value = d == 0 && length > 1 ? leading(random) : digit(random);
                s[i].digits += static_cast<char>('0' + value);
                s[i].value = s[i].value * 10 + value;
            }
        }
        return s;
    }();
    return set;
}

void toDigitsShortDervolis(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (const Integer& n : shortIntegers())
        texts.push_back(keistiiteksta(n.digits, Mode::Integer));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (keistiiskaiciu(texts[i], Mode::Integer) != shortIntegers()[i].digits) {
            state.SkipWithError(("no round trip for " + shortIntegers()[i].digits).c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::string digits = keistiiskaiciu(text, Mode::Integer);
            benchmark::DoNotOptimize(digits);
        }
    }
    countConversions(state, texts.size());
}
BENCHMARK(toDigitsShortDervolis)->Name("to_digits_15/dervolis")->Apply(withFastest);

void toDigitsDervolis(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < kParseSetSize; ++i)
        texts.push_back(keistiiteksta(integers()[i].digits, Mode::Integer));
    for (std::size_t i = 0; i < kParseSetSize; ++i) {
        if (keistiiskaiciu(texts[i], Mode::Integer) != integers()[i].digits) {
            state.SkipWithError(("no round trip for " + integers()[i].digits).c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::string digits = keistiiskaiciu(text, Mode::Integer);
            benchmark::DoNotOptimize(digits);
        }
    }
    countConversions(state, texts.size());
}
BENCHMARK(toDigitsDervolis)->Name("to_digits/dervolis")->Apply(withFastest);

#ifdef DERVOLIS_BENCH_ICU

// The "lt" spell-out rules; ICU falls back to the root rules when it has none,
// which would measure the wrong thing.
std::unique_ptr<icu::RuleBasedNumberFormat> lithuanianSpellOut(benchmark::State& state)
{
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                               icu::Locale("lt"), status);
    const std::string actual =
        U_SUCCESS(status) ? format->getLocale(ULOC_ACTUAL_LOCALE, status).getLanguage() : "";
    if (U_FAILURE(status) || actual != "lt") {
        state.SkipWithError("ICU has no Lithuanian spell-out rules");
        return nullptr;
    }
    return format;
}

void toWordsIcu(benchmark::State& state)
{
    const auto format = lithuanianSpellOut(state);
    if (!format) return;
    const auto& set = integers();
    icu::UnicodeString words;
    std::string utf8;
    for (auto _ : state) {
        for (const Integer& n : set) {
            words.remove();
            format->format(n.value, words);
            utf8.clear();
            words.toUTF8String(utf8);
            benchmark::DoNotOptimize(utf8);
        }
    }
    countConversions(state, set.size());
}
BENCHMARK(toWordsIcu)->Name("to_words/icu")->Apply(withFastest);

void toDigitsIcu(benchmark::State& state, bool lenient)
{
    const auto format = lithuanianSpellOut(state);
    if (!format) return;
    std::vector<icu::UnicodeString> texts(kParseSetSize);
    for (std::size_t i = 0; i < kParseSetSize; ++i)
        format->format(integers()[i].value, texts[i]);
    format->setLenient(lenient);
    for (auto _ : state) {
        for (const icu::UnicodeString& text : texts) {
            icu::Formattable number;
            UErrorCode status = U_ZERO_ERROR;
            format->parse(text, number, status);
            benchmark::DoNotOptimize(number);
            benchmark::DoNotOptimize(status);
        }
    }
    countConversions(state, texts.size());
}
// ICU's strict parse of its own words for the 1 to 15-digit set; each parse must
// give the number back.
void toDigitsShortIcu(benchmark::State& state)
{
    const auto format = lithuanianSpellOut(state);
    if (!format) return;
    const auto& set = shortIntegers();
    std::vector<icu::UnicodeString> texts(set.size());
    for (std::size_t i = 0; i < set.size(); ++i)
        format->format(set[i].value, texts[i]);
    format->setLenient(false);
    for (std::size_t i = 0; i < set.size(); ++i) {
        icu::Formattable number;
        UErrorCode status = U_ZERO_ERROR;
        format->parse(texts[i], number, status);
        if (U_FAILURE(status) || number.getInt64(status) != set[i].value) {
            state.SkipWithError(("ICU does not parse its words for " + set[i].digits).c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (const icu::UnicodeString& text : texts) {
            icu::Formattable number;
            UErrorCode status = U_ZERO_ERROR;
            format->parse(text, number, status);
            benchmark::DoNotOptimize(number);
            benchmark::DoNotOptimize(status);
        }
    }
    countConversions(state, texts.size());
}
BENCHMARK(toDigitsShortIcu)
    ->Name("to_digits_15/icu_strict")
    ->Unit(benchmark::kMillisecond)
    ->Apply(withFastest);

BENCHMARK_CAPTURE(toDigitsIcu, strict, false)
    ->Name("to_digits/icu_strict")
    ->Unit(benchmark::kMillisecond)
    ->Apply(withFastest);
BENCHMARK_CAPTURE(toDigitsIcu, lenient, true)
    ->Name("to_digits/icu_lenient")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(withFastest);

#endif // DERVOLIS_BENCH_ICU

#ifdef DERVOLIS_BENCH_NUMBERTEXT

void toWordsNumbertext(benchmark::State& state)
{
    Numbertext numbertext;
    numbertext.set_prefix(DERVOLIS_NUMBERTEXT_DATA "/");
    std::string words = "1";
    if (!numbertext.numbertext(words, "lt") || words != "vienas") {
        state.SkipWithError("libnumbertext has no Lithuanian data in " DERVOLIS_NUMBERTEXT_DATA);
        return;
    }
    const auto& set = integers();
    for (auto _ : state) {
        for (const Integer& n : set) {
            words = n.digits;
            numbertext.numbertext(words, "lt");
            benchmark::DoNotOptimize(words);
        }
    }
    countConversions(state, set.size());
}
BENCHMARK(toWordsNumbertext)->Name("to_words/numbertext")->Apply(withFastest);

#endif // DERVOLIS_BENCH_NUMBERTEXT

} // namespace
