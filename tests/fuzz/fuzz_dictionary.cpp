// SPDX-License-Identifier: MIT
// Prints every number word, as written and without its marks, as a libFuzzer
// dictionary, so that the words-to-digits fuzzer splices whole words; with the
// argument "forms", every word of the paradigms (every case and kind) instead.
#include "inflection/paradigms.h"
#include "lexicon/lexicon.h"

#include <cstdio>
#include <set>
#include <string>
#include <string_view>

namespace {

void printEntry(std::string_view word)
{
    std::fputc('"', stdout);
    for (const char c : word) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\')
            std::fputc(b, stdout);
        else
            std::printf("\\x%02X", b);
    }
    std::fputs("\"\n", stdout);
}

template <typename Table> void collect(std::set<std::string>& words, const Table& table)
{
    for (const std::string& entry : table) {
        if (entry.empty()) continue;
        words.insert(entry);
        words.insert(dervolis::lexicon::comparisonKey(entry));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const auto& t = dervolis::lexicon::lowered();
    std::set<std::string> words;
    if (argc == 2 && std::string_view(argv[1]) == "forms") {
        for (const auto& word : dervolis::inflection::paradigmWords()) {
            words.insert(std::string(word.text));
            words.insert(dervolis::lexicon::looseKey(word.text));
        }
        for (const auto& combining : dervolis::inflection::combiningForms())
            words.insert(std::string(combining.text));
        for (const std::string& word : words)
            if (!word.empty()) printEntry(word);
        printEntry(" ");
        return 0;
    }
    collect(words, t.T2);
    collect(words, t.T3);
    collect(words, t.T4);
    collect(words, t.T10);
    collect(words, t.T);
    collect(words, t.T5);
    collect(words, t.T6);
    collect(words, t.T7);
    collect(words, t.T8);
    collect(words, t.T9);
    for (const std::string& word : words)
        printEntry(word);
    // Separators and the letters whose marks are optional, in both cases.
    for (const char* extra : {" ", "\r\n", "\t", "š", "Š", "č", "Č", "ų", "Ų", "ū", "Ū"})
        printEntry(extra);
    return 0;
}
