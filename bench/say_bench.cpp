// SPDX-License-Identifier: MIT
// Running text said in words, in process: the generated corpus line by line through
// running_text::sayNumbers into a reused string (as the converter says operands), in
// blocks of lines through running_text::sayLines (as the converter says its standard
// input), the same sentences without numbers, and the floor of copying those bytes alike.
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

// Blocks of whole lines of about 128 KB, as the converter gathers them.
std::vector<std::string_view> blocksOf(const std::string& text)
{
    constexpr std::size_t kBlock = 1 << 17;
    std::vector<std::string_view> blocks;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t end = rest.size();
        if (end > kBlock) {
            const std::size_t lf = rest.rfind('\n', kBlock);
            end = lf == std::string_view::npos ? rest.size() : lf + 1;
        }
        blocks.push_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
    return blocks;
}

template <bool Plain> void sayBlocks(benchmark::State& state)
{
    static const std::string text = dervolis::bench::sayCorpus(20000, Plain);
    static const std::vector<std::string_view> blocks = blocksOf(text);
    std::string out;
    for (auto _ : state) {
        for (const std::string_view block : blocks) {
            out.clear();
            dervolis::running_text::sayLines(block, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(sayLines<false, true>)->Name("text_words/numbers_every_20_words");
BENCHMARK(sayBlocks<false>)->Name("text_words/numbers_every_20_words_in_blocks");
BENCHMARK(sayBlocks<true>)->Name("text_words/no_numbers_in_blocks");
BENCHMARK(sayLines<true, true>)->Name("text_words/no_numbers");
BENCHMARK(sayLines<true, false>)->Name("text_words/copy_floor");

} // namespace
