// SPDX-License-Identifier: MIT
// Which column of a decimal number a conversion works on.
#pragma once

#include <cstddef>

namespace dervolis::convert {

/// The integer part (masculine cardinal) or the fraction part (feminine numerator and ordinal).
enum class Mode { Integer, Fraction };

/// The longest integer part that can be put into words (the largest scale word names 10^183).
inline constexpr std::size_t kMaxIntegerDigits = 186;
/// The longest fraction part (without trailing zeros) that can be put into words.
inline constexpr std::size_t kMaxFractionDigits = 185;

} // namespace dervolis::convert
