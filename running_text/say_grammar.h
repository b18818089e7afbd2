// SPDX-License-Identifier: MIT
// The grammar that chooses the form of a number said in running text, as tables
// a linguist can read and extend (say_grammar.cpp): the prepositions and the case
// each one governs, the endings of nouns and what case, number and gender each
// says, the nouns that have only plural forms, the months' genitives, and the
// words after a date that make it a genitive ("2026 m. pradžioje").
#pragma once

#include "inflection/form.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace dervolis::running_text::detail {

using inflection::Case;
using inflection::Gender;

/// A hash for the short words the tables are looked up by (FNV-1a): cheaper than the
/// standard library's for words of a few bytes.
struct WordHash {
    std::size_t operator()(std::string_view word) const noexcept
    {
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : word)
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

/// What follows a number, where a preposition's case depends on it (po, už).
enum class Follows {
    Other, ///< a noun, a unit of measure, nothing
    Time,  ///< a date, a time of day, a unit of time (val., min., s, d.)
    Money, ///< an amount or a percentage
};

/// A preposition and its case: "be" → genitive; po and už by what follows. Nothing for
/// a word that is none (the word as written, any letter case).
std::optional<Case> prepositionCase(std::string_view word, Follows follows);

/// One reading of a noun's ending: the case, number and gender it says.
struct NounReading {
    Case grammaticalCase;
    bool plural;
    Gender gender;
    bool anyGender = false; ///< the ending is either gender's (knygą, draugą): the numeral's
                            ///< words are the same for both
};

/// What a word written in full right after a number says about its form.
struct NounSaid {
    std::span<const NounReading> readings; ///< in the order of preference; empty: says nothing
    bool pluralOnly = false;               ///< a noun with plural forms alone (metai)
    std::string_view ending;               ///< the ending read, for the explanation
};

/// What `word` says by its ending (or as a plural-only noun); nothing for a word that is no
/// noun by its ending, is too short, or is one of the words that are never nouns (ir, yra …).
NounSaid readNoun(std::string_view word);

/// The month (1..12) whose genitive `word` is ("gruodžio" → 12), or 0.
int monthOfGenitive(std::string_view word);

/// The genitive of a month 1..12: "sausio".
std::string_view monthGenitive(int month);

/// Whether a word after a date, a year or a century makes it a genitive that the word
/// depends on: "pradžioje", "rudenį", "viduryje".
bool takesDateGenitive(std::string_view word);

/// Whether `word` (before a full stop) names what the number after it labels: "Nr. 5",
/// "psl. 12"; such a number is said in the nominative, whatever noun follows it.
bool isLabel(std::string_view word);

/// Whether `word` (before a full stop) is an abbreviation that never ends a sentence:
/// "Nr", "pvz", "psl", or a single letter (an initial).
bool isAbbreviationBeforeNumber(std::string_view word);

} // namespace dervolis::running_text::detail
