// SPDX-License-Identifier: MIT
// text-digits over a generated corpus of recognised speech (bench/speech_corpus.h),
// line by line into a reused buffer, beside the copy of the same lines that `cat`
// makes, in the same run: bytes per second of each.
#include "fastest.h"
#include "running_text/write.h"
#include "speech_corpus.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

const std::vector<std::string>& speechLines()
{
    static const std::vector<std::string> lines = [] {
        const std::string corpus = dervolis::bench::speechCorpus(20000);
        std::vector<std::string> out;
        for (std::size_t at = 0; at < corpus.size();) {
            const std::size_t end = corpus.find('\n', at);
            out.push_back(corpus.substr(at, end - at));
            at = end + 1;
        }
        return out;
    }();
    return lines;
}

std::size_t bytesOf(const std::vector<std::string>& lines)
{
    std::size_t bytes = 0;
    for (const std::string& line : lines)
        bytes += line.size() + 1;
    return bytes;
}

void BM_TextDigits(benchmark::State& state)
{
    const auto& lines = speechLines();
    std::string out;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            out.clear();
            dervolis::running_text::writeDigits(line, {}, out);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesOf(lines)));
}

// The floor: each line copied into the buffer, as cat copies what it reads.
void BM_TextDigitsCat(benchmark::State& state)
{
    const auto& lines = speechLines();
    std::string out;
    for (auto _ : state) {
        for (const std::string& line : lines) {
            out.assign(line);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesOf(lines)));
}

BENCHMARK(BM_TextDigits)->Name("text_digits/speech")->Unit(benchmark::kMillisecond)->Apply(withFastest);
BENCHMARK(BM_TextDigitsCat)->Name("text_digits/cat")->Unit(benchmark::kMillisecond)->Apply(withFastest);

} // namespace
