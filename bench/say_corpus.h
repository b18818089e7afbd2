// SPDX-License-Identifier: MIT
// A generated corpus of Lithuanian sentences for the text-words benchmarks: about
// twelve words a sentence, a number about every twenty words (a count before a noun,
// a date, an amount, a measure, a time, a digit ordinal, a Roman century), and the
// same sentences without their numbers. Seeded, so every run measures the same text.
#pragma once

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace dervolis::bench {

inline constexpr std::array<std::string_view, 48> kWords = {
    "vakar",
    "miesto",
    "taryba",
    "nusprendė",
    "atnaujinti",
    "senąjį",
    "tiltą",
    "per",
    "upę",
    "kuris",
    "jungia",
    "abu",
    "krantus",
    "gyventojai",
    "ilgai",
    "laukė",
    "šio",
    "sprendimo",
    "nes",
    "eismas",
    "čia",
    "buvo",
    "labai",
    "lėtas",
    "o",
    "darbai",
    "truks",
    "visą",
    "vasarą",
    "ir",
    "kainuos",
    "nemažai",
    "lėšų",
    "iš",
    "valstybės",
    "biudžeto",
    "savivaldybė",
    "žada",
    "kad",
    "naujasis",
    "kelias",
    "bus",
    "platesnis",
    "saugesnis",
    "vaikams",
    "pėstiesiems",
    "dviratininkams",
    "Vilniuje",
};

inline constexpr std::array<std::string_view, 16> kNumbers = {
    "su 3 mokiniais",
    "2 knygas",
    "32 metai",
    "Be 15 minučių",
    "3 km",
    "12,99 €",
    "2026 m. gruodžio 18 d.",
    "XX a. pradžioje",
    "14:30",
    "5 %",
    "3-iąją",
    "iki 2030-06-01",
    "2 800 000",
    "5 tūkst. eurų",
    "21 °C",
    "nuo 100 iki 200",
};

/// `lines` lines of sentences, a number about every twenty words unless `plain`.
inline std::string sayCorpus(long lines, bool plain)
{
    std::mt19937 random(20261218);
    std::uniform_int_distribution<std::size_t> word(0, kWords.size() - 1);
    std::uniform_int_distribution<std::size_t> number(0, kNumbers.size() - 1);
    std::uniform_int_distribution<int> sentenceLength(8, 16), sentences(1, 3), chance(0, 19);
    std::string out;
    for (long line = 0; line < lines; ++line) {
        const int count = sentences(random);
        for (int s = 0; s < count; ++s) {
            if (s > 0) out += ' ';
            const int length = sentenceLength(random);
            for (int w = 0; w < length; ++w) {
                if (w > 0) out += ' ';
                std::string_view next = kWords[word(random)];
                if (chance(random) == 0 && !plain) next = kNumbers[number(random)];
                if (w == 0 && next[0] >= 'a' && next[0] <= 'z') {
                    out += static_cast<char>(next[0] - 32);
                    out += next.substr(1);
                } else {
                    out += next;
                }
            }
            out += '.';
        }
        out += '\n';
    }
    return out;
}

} // namespace dervolis::bench
