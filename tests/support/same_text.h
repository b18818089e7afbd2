// SPDX-License-Identifier: MIT
// Text comparison for tests: on a mismatch both texts are shown with their
// code points, so that "š" and "s", or a CR and a space, differ visibly.
#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace dervolis::test {

/// The text's code points as U+XXXX; malformed bytes as <XX>.
inline std::string codePoints(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t len = b < 0x80           ? 1
                          : (b >> 5) == 0x6  ? 2
                          : (b >> 4) == 0xE  ? 3
                          : (b >> 3) == 0x1E ? 4
                                             : 0;
        char buf[16];
        if (len == 0 || i + len > text.size()) {
            std::snprintf(buf, sizeof buf, "<%02X> ", b);
            out += buf;
            ++i;
            continue;
        }
        unsigned cp = len == 1 ? b : b & (0xFF >> (len + 1));
        for (std::size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        std::snprintf(buf, sizeof buf, "U+%04X ", cp);
        out += buf;
        i += len;
    }
    return out;
}

/// Passes when the texts are equal byte for byte.
inline ::testing::AssertionResult sameText(std::string_view actual, std::string_view expected)
{
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "\n  actual:   \"" << actual << "\"\n            " << codePoints(actual)
           << "\n  expected: \"" << expected << "\"\n            " << codePoints(expected);
}

} // namespace dervolis::test
