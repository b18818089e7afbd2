// SPDX-License-Identifier: MIT
// Lithuanian words back to digits.
#pragma once

#include "convert/mode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dervolis::convert {

/// How strictly words are read. Lenient is the window's reading: any form of a hundreds or
/// scale word after any multiplier, and words that build digits from the right even where
/// they say no number ("šimtas šimtas" is 100). Strict also asks that the words say their
/// number in the order it is written: each group's hundreds, tens and units once, the
/// scale words falling from left to right, and each hundreds or scale word in the form
/// that the word before it calls for (penki tūkstančiai, dvidešimt tūkstančių).
enum class Strictness : std::uint8_t { Lenient, Strict };

/// Why words give no digits.
enum class Refusal : std::uint8_t {
    None,               ///< they were read
    Blank,              ///< no words at all
    NotANumberWord,     ///< `word` names nothing
    FractionWord,       ///< `word` is a denominator, in integer words
    DenominatorInside,  ///< `word` is a denominator word that is not at the end
    ZeroNotAlone,       ///< `word` is nulis among other words
    CannotEndNumerator, ///< `word` ends a fraction's numerator with a zero digit
    CannotStandBefore,  ///< `word` cannot stand before `next`
    NoNumerator,        ///< the denominator (from `word` to the end) has no number before it
    WrongForm,          ///< `word`, a hundreds or scale word, should be `expected` after `before`
};

/// A piece of the text, [begin, end) in bytes.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// What a reading of words gives: the digits, or the first word from the right that cannot
/// be placed and why.
struct Reading {
    std::string digits;     ///< "" when refused
    std::size_t places = 0; ///< fraction mode: the places its denominator names, 0 without one
    Span denominator;       ///< fraction mode: the denominator's words, empty without one
    Refusal refusal = Refusal::None;
    Span word; ///< the word that cannot be placed
    Span next; ///< the word on its right, for CannotStandBefore
    /// WrongForm: the word before `word`, empty when none stands there.
    Span before;
    /// WrongForm: the nominative form of `word` that the words before it call for.
    std::string_view expected;
};

/// Reads a UTF-8 word text from the right, in any letter case, the marks on š, č, ų, ū
/// optional; one pass, whatever the strictness. Never throws a conversion error.
Reading readWords(std::string_view words, Mode mode, Strictness strictness);

/// The digit string that a UTF-8 word text names, or "" when the text is blank or
/// cannot be read as a whole: the lenient reading. Never throws a conversion error.
std::string keistiiskaiciu(std::string_view words, Mode mode);

} // namespace dervolis::convert
