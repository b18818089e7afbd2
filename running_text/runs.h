// SPDX-License-Identifier: MIT
// Running text, words → digits (the text-digits road, first step): where number words
// may stand in a sentence. The text is walked once, byte by byte, by a machine made from
// the numerals' words at start-up, which tells whether a word may take part in a number
// as it reads it, so that a sentence without numbers costs one pass over its bytes and no
// allocation. Words that may take part in a number (numerals in any form, and minus,
// sveiki, su puse, pusantro …) standing with blanks alone between them make a run, which
// running_text/write.cpp reads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dervolis::running_text {

/// What a word of running text may be, as bits.
enum WordKind : std::uint16_t {
    kNumeral = 1u << 0,    ///< a word of the numerals' paradigms in any form: du, trečiąją
    kPluralNoun = 1u << 1, ///< a plural šimtas or scale word: šimtai, tūkstančių
    kWhole = 1u << 2,      ///< sveikas in any form, between a decimal's parts
    kMinus = 1u << 3,      ///< minus, a sign before a number
    kWith = 1u << 4,       ///< su, of "du su puse"
    kHalf = 1u << 5,       ///< puse, of "du su puse"
    kAnd = 1u << 6,        ///< ir, which may follow sveiki
    kHalves = 1u << 7,     ///< pusantro, pustrečio …: a number and a half in one word
    kNounOrdinal = 1u << 8, ///< some reading is the ordinal of šimtas or a scale word
};

/// A word of running text that may take part in a number: its bytes [begin, end). No
/// member has a default, so that a run's words need no setting before they are found.
struct RunWord {
    std::size_t begin;
    std::size_t end;
    std::uint16_t kinds;
    std::uint8_t whole; ///< kHalves: the whole number below the half (1 for pusantro)
};

/// What a word may be: the WordKind bits of `word` (any letter case, marks optional), 0 for
/// a word that takes no part in numbers; `whole` is set for kHalves.
std::uint16_t kindsOf(std::string_view word, std::uint8_t& whole);

/// Receives the runs of a text.
class RunSink {
public:
    /// A run: words, left to right, with blanks alone between them, one of them at least a
    /// numeral or a kHalves word. The span lives for the call.
    virtual void run(std::span<const RunWord> words) = 0;

protected:
    ~RunSink() = default;
};

/// Finds the runs of `text` (any bytes; ill-formed UTF-8 is part of no numeral) and hands
/// each to `sink`, left to right. A word ends at a blank, at punctuation or at a symbol.
/// Nothing is allocated unless a run holds more than kInlineWords words.
void findRuns(std::string_view text, RunSink& sink);

/// The words a run holds without allocating.
inline constexpr std::size_t kInlineWords = 48;

} // namespace dervolis::running_text
