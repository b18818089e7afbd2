// SPDX-License-Identifier: MIT
// Digits to Lithuanian words.
#pragma once

#include "convert/conversion_error.h"
#include "convert/mode.h"

#include <string>
#include <string_view>

namespace dervolis::convert {

/// The words of a digit string: "" for "", one line of words with a capital initial
/// otherwise; throws ConversionError where a digit's value is read from a non-digit
/// or the number is too long (kMaxIntegerDigits / kMaxFractionDigits).
std::string keistiiteksta(std::string_view digits, Mode mode);

namespace detail {
/// keistiiteksta by its position-by-position walk alone, which every input takes that is
/// not all digits; strings of digits take a faster road that must give the same words.
std::string keistiiteksta_walk(std::string_view digits, Mode mode);
} // namespace detail

} // namespace dervolis::convert
