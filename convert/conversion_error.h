// SPDX-License-Identifier: MIT
// The one error of the digits-to-words conversion.
#pragma once

#include "convert/mode.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dervolis::convert {

/// What went wrong in a conversion, as data, for a reader that words the message itself.
struct ConversionReason {
    enum class Kind {
        Other,         ///< nothing more is known than the message
        NotANumber,    ///< `text` was read as a number and is not digits alone
        TooManyDigits, ///< `digits` digits of `mode`'s part; at most `limit` can be put into words
    };
    Kind kind = Kind::Other;
    Mode mode = Mode::Integer;
    std::size_t digits = 0;
    std::size_t limit = 0;
    std::string text;
};

/// Raised when digits cannot be put into words: a character that is not a digit
/// where a digit's value is read, or more digits than the words reach.
class ConversionError : public std::runtime_error {
public:
    using Reason = ConversionReason;

    explicit ConversionError(const std::string& message, Reason reason = {});

    /// The reason that what() words in English.
    const Reason& reason() const noexcept { return reason_; }

    /// The reason for `digits` digits of `mode`'s part, more than can be put into words.
    static Reason tooManyDigits(std::size_t digits, Mode mode);
    /// The reason for `text`, read as a number, that is not digits alone.
    static Reason notANumber(std::string_view text);

private:
    Reason reason_;
};

} // namespace dervolis::convert
