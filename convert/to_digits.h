// SPDX-License-Identifier: MIT
// Lithuanian words back to digits.
#pragma once

#include "convert/mode.h"

#include <string>
#include <string_view>

namespace dervolis::convert {

/// The digit string that a UTF-8 word text names, or "" when the text is blank or
/// cannot be read as a whole; any letter case, marks on š, č, ų, ū optional. Never throws
/// a conversion error.
std::string keistiiskaiciu(std::string_view words, Mode mode);

} // namespace dervolis::convert
