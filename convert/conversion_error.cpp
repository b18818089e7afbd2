// SPDX-License-Identifier: MIT
#include "convert/conversion_error.h"

#include <cstdio>
#include <utility>

namespace dervolis::convert {

ConversionError::ConversionError(const std::string& message, Reason reason)
    : std::runtime_error(message), reason_(std::move(reason))
{
}

ConversionError::Reason ConversionError::tooManyDigits(std::size_t digits, Mode mode)
{
    const std::size_t limit = mode == Mode::Integer ? kMaxIntegerDigits : kMaxFractionDigits;
    return {Reason::Kind::TooManyDigits, mode, digits, limit, {}};
}

ConversionError::Reason ConversionError::notANumber(std::string_view text)
{
    return {Reason::Kind::NotANumber, Mode::Integer, 0, 0, std::string(text)};
}

std::string quoteForMessage(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
            out.push_back(c);
        } else {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", b);
            out += buf;
        }
    }
    out.push_back('"');
    return out;
}

} // namespace dervolis::convert
