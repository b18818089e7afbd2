// SPDX-License-Identifier: MIT
// dervolis-convert-floor, run by scripts/bench: the input of the converter's
// benchmark, and the floor it is measured against, the same conversions made in
// process without any input or output.
//
//   dervolis-convert-floor numbers COUNT   COUNT lines of 1 to 30 random digits
//   dervolis-convert-floor words FILE      seconds to put each line of FILE into words
//   dervolis-convert-floor digits FILE     seconds to read each line of FILE as words
//   dervolis-convert-floor lenient FILE    the same, read as the window reads integer words
//   dervolis-convert-floor speech COUNT    COUNT lines of recognised speech (speech_corpus.h)
//
// The seconds are CPU time, the fewest of three passes over the lines held in
// memory, each line converted as dervolis-convert converts it (numbers::decimalWords,
// numbers::readDecimalWords, numbers::readWordsLeniently), its result a new string.
#include "numbers/words.h"
#include "speech_corpus.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

int printNumbers(long count)
{
    std::mt19937_64 random(1000000);
    std::uniform_int_distribution<int> length(1, 30), digit(0, 9), leading(1, 9);
    std::string out;
    for (long i = 0; i < count; ++i) {
        const int n = length(random);
        for (int d = 0; d < n; ++d)
            out += static_cast<char>('0' + (d == 0 && n > 1 ? leading(random) : digit(random)));
        out += '\n';
        if (out.size() > (1 << 16)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Convert> int timeLines(const char* path, Convert convert)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "dervolis-convert-floor: cannot read %s\n", path);
        return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(std::move(line));
    double best = 1e9;
    std::size_t bytes = 0;
    for (int pass = 0; pass < 3; ++pass) {
        const double start = cpuSeconds();
        bytes = 0;
        for (const std::string& line : lines) {
            const std::string result = convert(line);
            bytes += result.size() + 1;
        }
        best = std::min(best, cpuSeconds() - start);
    }
    std::printf("%.6f %zu\n", best, bytes);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view what = argc == 3 ? argv[1] : "";
    try {
        if (what == "numbers") return printNumbers(std::stol(argv[2]));
        if (what == "speech") {
            const std::string corpus = dervolis::bench::speechCorpus(std::stoul(argv[2]));
            std::fwrite(corpus.data(), 1, corpus.size(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (what == "words")
            return timeLines(argv[2],
                             [](std::string_view l) { return dervolis::numbers::decimalWords(l); });
        if (what == "digits")
            return timeLines(
                argv[2], [](std::string_view l) { return dervolis::numbers::readDecimalWords(l); });
        if (what == "lenient")
            return timeLines(argv[2], [](std::string_view l) {
                return dervolis::numbers::readWordsLeniently(l, false);
            });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dervolis-convert-floor: %s\n", e.what());
        return 1;
    }
    std::fputs(
        "usage: dervolis-convert-floor numbers COUNT | words FILE | digits FILE | lenient FILE |\n"
        "       speech COUNT\n",
        stderr);
    return 2;
}
