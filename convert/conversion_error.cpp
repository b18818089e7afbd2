// SPDX-License-Identifier: MIT
#include "convert/conversion_error.h"

#include <utility>

namespace dervolis::convert {

ConversionError::ConversionError(const std::string& message, Reason reason)
    : std::runtime_error(message), reason_(std::move(reason))
{
}

ConversionError::Reason ConversionError::tooManyDigits(std::size_t digits, Mode mode)
{
    // The count is stored as given, not checked against the limit: 187 integer digits pair with
    // 186, 186 fraction digits with 185.
    const std::size_t limit = mode == Mode::Integer ? kMaxIntegerDigits : kMaxFractionDigits;
    return {Reason::Kind::TooManyDigits, mode, digits, limit, {}};
}

ConversionError::Reason ConversionError::notANumber(std::string_view text)
{
    // Copied, since the exception may outlive the buffer that the view points into; mode and both
    // counts carry no meaning for this kind.
    return {Reason::Kind::NotANumber, Mode::Integer, 0, 0, std::string(text)};
}

} // namespace dervolis::convert
