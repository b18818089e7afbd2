// SPDX-License-Identifier: MIT
// Numbers as people write them: "1 234,56", "-3.5", "+12,". The reader turns
// such text into its parts, or refuses it with a message that tells the user
// what is wrong and where.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dervolis::numbers {

/// Raised when text is not a written number, or when words name no number;
/// what() is the message for the user, e.g. "12a": 'a' at column 3 is not a digit.
class NumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a refusal names a character: as itself, by its code point when it would not
/// be seen, or by its bytes when they are not valid UTF-8.
struct NamedCharacter {
    enum class Form {
        Itself,    ///< `name` is the character, e.g. "a"
        CodePoint, ///< `name` is e.g. "U+00A0"
        Bytes,     ///< `name` is the bytes, e.g. "\xE2\x82"
    };
    Form form = Form::Itself;
    std::string name;
    friend bool operator==(const NamedCharacter&, const NamedCharacter&) = default;
};

/// Why a text is not a written number, as data, for a reader that words the
/// message itself (the window, in the user's language).
struct Refusal {
    enum class Kind {
        NotADigit,                   ///< `character` at `column` where a digit belongs
        NotUtf8,                     ///< the bytes `character` at `column` are not valid UTF-8
        NoDigits,                    ///< no digit at all
        LongFirstGroup,              ///< the first group of thousands has more than three digits
        ShortGroup,                  ///< a group after a group separator has not three digits
        MixedSeparators,             ///< `character` at `column` is not the first group separator
        SecondDecimalSeparator,      ///< a second decimal separator at `column`
        DoubledSeparator,            ///< more than one separator at `column`
        BlankBetweenGroups,          ///< `character` at `column` cannot separate groups of digits
        GroupedFraction,             ///< `character` at `column` groups the fraction digits
        BlankBeforeDecimalSeparator, ///< `character` at `column` before the decimal separator
    };
    Kind kind = Kind::NoDigits;
    /// Counted in characters from 1; 0 when the kind names no place.
    std::size_t column = 0;
    /// The character at `column`, for the kinds that name one.
    NamedCharacter character;
    /// The first group separator's column (MixedSeparators).
    std::size_t separatorColumn = 0;
    /// The user's text as the message quotes it, without the quotes.
    std::string text;
    /// The text's length in characters when `text` shows only its start, else 0.
    std::size_t length = 0;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

/// The NumberError of readWrittenNumber: the message, and its reason as data.
class WrittenNumberError : public NumberError {
public:
    /// The error for `refusal`, worded in English by what().
    explicit WrittenNumberError(Refusal refusal);
    /// The reason that what() words in English.
    const Refusal& refusal() const noexcept { return refusal_; }

private:
    Refusal refusal_;
};

/// A written number taken apart: its sign and its digits on both sides of the separator.
struct WrittenNumber {
    bool negative = false; ///< a '-' or U+2212 was written
    std::string integer;   ///< ASCII digits before the separator, grouping removed ("" for ",5")
    std::string fraction;  ///< ASCII digits after the separator ("" when there is none)
    friend bool operator==(const WrittenNumber&, const WrittenNumber&) = default;
};

/// Reads a written number: blanks around it, a sign (+, -, U+2212), integer digits optionally
/// grouped by thousands with one kind of space (U+0020, U+00A0, U+202F or U+2009), then optionally
/// ',' or '.' and fraction digits. A trailing CR is dropped. Throws WrittenNumberError otherwise.
WrittenNumber readWrittenNumber(std::string_view text);

} // namespace dervolis::numbers
