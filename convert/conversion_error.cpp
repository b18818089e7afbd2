// SPDX-License-Identifier: MIT
#include "convert/conversion_error.h"

#include <cstdio>

namespace dervolis::convert {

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
