// SPDX-License-Identifier: MIT
// The Lithuanian number words: the word tables, their completion and the
// operations with which typed words are matched against them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dervolis::lexicon {

/// The last scale index: scale word k names 10^(3k), k = 1..TARR.
inline constexpr int TARR = 61;

/// The word tables. Each array is indexed by its table's own indexes; the
/// indexes below a table's first one (T3[0..1], T4[0], T10[0], T7[0]) hold "".
/// Entries are stored with a capital initial and the rest in lower case.
struct Tables {
    std::array<std::string, 20> T2;       ///< 0..19 cardinals, masculine nominative
    std::array<std::string, 10> T3;       ///< 2..9 the tens, d names d*10
    std::array<std::string, 10> T4;       ///< 1..9 feminine cardinals
    std::array<std::string, 7> T10;       ///< 1..6 ordinals of tenths and hundredths
    std::array<std::string, TARR + 1> T;  ///< 0 hundred, k scale word, nominative singular
    std::array<std::string, TARR + 1> T6; ///< the same, nominative plural
    std::array<std::string, TARR + 1> T7; ///< 1..61 scale words, genitive plural
    std::array<std::string, TARR + 1> T5; ///< 1..61 feminine ordinal, nominative singular
    std::array<std::string, TARR + 1> T8; ///< 1..61 feminine ordinal, nominative plural
    std::array<std::string, TARR + 1> T9; ///< 1..61 feminine ordinal, genitive plural
};

/// The table that a matched word belongs to.
enum class Table : std::uint8_t { T2, T3, T4, T10, T, T5, T6, T7, T8, T9 };

/// A table entry: its table and index.
struct Entry {
    Table table;
    std::uint8_t index;
    friend bool operator==(const Entry&, const Entry&) = default;
};

/// Builds the tables ahead of their first use (tables() builds them itself when they are not
/// built yet); the window calls it as it opens, so that no keystroke waits for them.
void reiksmes();

/// The complete tables, completing them first if that has not happened yet.
const Tables& tables();

/// The complete tables with every entry lowercased, as words inside a phrase are written.
const Tables& lowered();

/// Unicode lowercase of UTF-8 text (root locale); malformed bytes pass unchanged.
std::string lowercase(std::string_view text);

/// Replaces every "š", "č", "ų", "ū" by "s", "c", "u", "u", byte for byte; capitals are untouched.
std::string foldMarks(std::string_view text);

/// The form in which words are matched: lowercase(), then foldMarks().
std::string comparisonKey(std::string_view text);

/// comparisonKey() with the marks of ą, ę, ė, į and ž dropped too, for words beyond the
/// number words of the tables (currency nouns, numerals in every form).
std::string looseKey(std::string_view text);

/// The cardinal entry whose comparison key is `key`: T2[0..19], T3, T4, T[0..61],
/// T6[0..61] or T7[1..61]; "trys" gives T2[3], which comes before T4[3].
std::optional<Entry> findCardinal(std::string_view key);

/// The ordinal entry whose comparison key is `key`: T5, T8 or T9 [1..61], or T10[1..6].
std::optional<Entry> findOrdinal(std::string_view key);

} // namespace dervolis::lexicon
