// SPDX-License-Identifier: MIT
// Helpers shared by the fuzz targets: splitting the input into a mode and a
// text, the checks that must hold for every input, and a loud stop when one
// does not.
#pragma once

#include "convert/mode.h"
#include "convert/to_words.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace dervolis::fuzz {

/// The first byte chooses the mode, the rest is the text to convert.
struct Input {
    convert::Mode mode;
    std::string_view text;
};

inline Input splitInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return {convert::Mode::Integer, {}};
    const auto mode = (data[0] & 1) ? convert::Mode::Fraction : convert::Mode::Integer;
    return {mode, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}

inline const char* modeName(convert::Mode mode)
{
    return mode == convert::Mode::Integer ? "integer" : "fraction";
}

/// Prints the text as escaped bytes, so that it can be read back into a test.
inline void printEscaped(const char* label, std::string_view text)
{
    std::fprintf(stderr, "%s (%zu bytes): \"", label, text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\')
            std::fputc(b, stderr);
        else
            std::fprintf(stderr, "\\x%02X", b);
    }
    std::fputs("\"\n", stderr);
}

/// Stops the run with a report when a property does not hold; libFuzzer then
/// keeps the input that caused it.
inline void require(bool holds, const char* property, convert::Mode mode, std::string_view input,
                    std::string_view output)
{
    if (holds) return;
    std::fprintf(stderr, "\nproperty broken (%s mode): %s\n", modeName(mode), property);
    printEscaped("input", input);
    printEscaped("output", output);
    std::abort();
}

/// Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms,
/// no surrogates, nothing above U+10FFFF.
inline bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        if (i + len > text.size()) return false;
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

/// The most digits that the words of a number in this mode reach.
inline std::size_t maxDigits(convert::Mode mode)
{
    return mode == convert::Mode::Integer ? convert::kMaxIntegerDigits
                                          : convert::kMaxFractionDigits;
}

/// The digits that carry value: without the leading zeros of an integer or the
/// trailing zeros of a fraction; "0" when all are zeros, "" for "".
inline std::string_view significantDigits(std::string_view digits, convert::Mode mode)
{
    if (digits.empty()) return {};
    if (mode == convert::Mode::Integer) {
        const auto first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? "0" : digits.substr(first);
    }
    const auto last = digits.find_last_not_of('0');
    return last == std::string_view::npos ? "0" : digits.substr(0, last + 1);
}

/// Whether putting the digits into words raises the conversion error, as it must past
/// the limits.
inline bool wordsRefused(std::string_view digits, convert::Mode mode)
{
    try {
        convert::keistiiteksta(digits, mode);
    } catch (const convert::ConversionError&) {
        return true;
    }
    return false;
}

inline bool allAsciiDigits(std::string_view text)
{
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace dervolis::fuzz
