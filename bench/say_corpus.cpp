// SPDX-License-Identifier: MIT
// dervolis-say-corpus, run by scripts/bench: the generated Lithuanian text that
// dervolis-convert text-words is measured on, beside cat.
//
//   dervolis-say-corpus LINES          sentences with a number about every twenty words
//   dervolis-say-corpus LINES plain    the same sentences without numbers
#include "say_corpus.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "plain")) {
        std::fputs("usage: dervolis-say-corpus LINES [plain]\n", stderr);
        return 2;
    }
    const std::string text = dervolis::bench::sayCorpus(std::stol(argv[1]), argc == 3);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
