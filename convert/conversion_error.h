// SPDX-License-Identifier: MIT
// The one error of the digits-to-words conversion.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dervolis::convert {

/// Raised when digits cannot be put into words: a character that is not a digit
/// where a digit's value is read, or more digits than the words reach.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Quotes text for an error message: printable ASCII as is, other bytes as \xNN.
std::string quoteForMessage(std::string_view text);

} // namespace dervolis::convert
