// SPDX-License-Identifier: MIT
// A generated corpus of recognised speech, for the text-digits benchmarks: lower case,
// no punctuation, lines of about twenty words, a number every twenty words or so, said
// in any case and kind as a recogniser writes it (inflection writer, lower case).
// Seeded: the same corpus every run.
#pragma once

#include "numbers/words.h"

#include <random>
#include <string>
#include <string_view>

namespace dervolis::bench {

/// `lines` lines of recognised speech, each ending in '\n'.
inline std::string speechCorpus(std::size_t lines)
{
    // Everyday words, with some that begin as numerals do and the words a number may
    // hold besides its numerals.
    static constexpr std::string_view kWords[] = {
        "ir",          "kad",         "tai",        "yra",        "buvo",       "su",
        "jis",         "ji",          "mes",        "jie",        "bet",        "kaip",
        "dar",         "labai",       "tik",        "apie",       "į",          "iš",
        "per",         "nuo",         "po",         "prie",       "metais",     "metų",
        "žmonių",      "vaikų",       "mieste",     "šiandien",   "vakar",      "rytoj",
        "valandą",     "laiko",       "reikia",     "galima",     "norime",     "sakė",
        "pasakojo",    "vyriausybė",  "seimas",     "kaina",      "eurų",       "procentų",
        "kilometrų",   "namų",        "mokykloje",  "darbo",      "penktadienį", "pirmadienį",
        "vienintelis", "antradienį",  "pusė",       "dešimtmetį", "šimtmečio",  "prezidentas",
        "lietuvos",    "vilniuje",    "kaune",      "gerai",      "žinoma",     "taip",
        "ne",          "minus",       "sveiki",     "trečiadienį"};
    std::mt19937_64 random(32);
    std::string corpus;
    const auto number = [&] {
        const std::size_t length = 1 + random() % 7;
        std::string digits(1, static_cast<char>('1' + random() % 9));
        for (std::size_t d = 1; d < length; ++d)
            digits += static_cast<char>('0' + random() % 10);
        numbers::WordOptions options;
        options.lowercase = true;
        const unsigned pick = random() % 4;
        if (pick >= 2) options.grammaticalCase = static_cast<numbers::Case>(random() % 6);
        if (pick == 3) {
            options.kind = numbers::Kind::Ordinal;
            options.definite = random() % 2;
            options.plural = random() % 2;
            options.gender = random() % 2 ? numbers::Gender::Feminine : numbers::Gender::Masculine;
        }
        try {
            return numbers::integerWords(digits, options);
        } catch (const std::exception&) {
            return numbers::integerWords(digits, {.lowercase = true});
        }
    };
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t words = 14 + random() % 13;
        for (std::size_t w = 0; w < words; ++w) {
            if (w) corpus += ' ';
            if (random() % 20 == 0)
                corpus += number();
            else
                corpus += kWords[random() % std::size(kWords)];
        }
        corpus += '\n';
    }
    return corpus;
}

} // namespace dervolis::bench
