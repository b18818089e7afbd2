// SPDX-License-Identifier: MIT
// Numbers as people write them: "1 234,56", "-3.5", "+12,". The reader turns
// such text into its parts, or refuses it with a message that tells the user
// what is wrong and where.
#pragma once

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

/// A written number taken apart: its sign and its digits on both sides of the separator.
struct WrittenNumber {
    bool negative = false;  ///< a '-' or U+2212 was written
    std::string integer;    ///< ASCII digits before the separator, grouping removed ("" for ",5")
    std::string fraction;   ///< ASCII digits after the separator ("" when there is none)
    friend bool operator==(const WrittenNumber&, const WrittenNumber&) = default;
};

/// Reads a written number: blanks around it, a sign (+, -, U+2212), integer digits optionally
/// grouped by thousands with one kind of space (U+0020, U+00A0 or U+202F), then optionally ','
/// or '.' and fraction digits. A trailing CR is dropped. Throws NumberError otherwise.
WrittenNumber readWrittenNumber(std::string_view text);

/// Drops a UTF-8 byte-order mark from the start of `text` (the first line of a stream).
std::string_view dropByteOrderMark(std::string_view text);

} // namespace dervolis::numbers
