// SPDX-License-Identifier: MIT
// Running text said in words, in process: the generated corpus line by line through
// running_text::sayNumbers into a reused string (as the converter does), the same
// sentences without numbers, and the floor of copying those bytes alike.
#include "running_text/say.h"
#include "say_corpus.h"

#include <benchmark/benchmark.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> linesOf(const std::string& text)
{
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return lines;
}

template <bool Plain, bool Say> void sayLines(benchmark::State& state)
{
    static const std::string text = dervolis::bench::sayCorpus(20000, Plain);
    static const std::vector<std::string_view> lines = linesOf(text);
    std::string out;
    for (auto _ : state) {
        for (const std::string_view line : lines) {
            out.clear();
            if (Say)
                dervolis::running_text::sayNumbers(line, out);
            else
                out.append(line);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(sayLines<false, true>)->Name("text_words/numbers_every_20_words");
BENCHMARK(sayLines<true, true>)->Name("text_words/no_numbers");
BENCHMARK(sayLines<true, false>)->Name("text_words/copy_floor");

} // namespace
