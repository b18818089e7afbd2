// SPDX-License-Identifier: MIT
// The Unicode facts that reading typed text needs beyond ASCII: decoding and
// encoding UTF-8, lower-casing, and which characters cannot be seen. The
// desktop build takes them from ICU, inline where they are on the path of every
// character; a build without ICU (the WebAssembly one, DERVOLIS_HOST_UNICODE)
// decodes UTF-8 itself and asks the host it runs in for the rest. The choice is
// made when the library is built, so the desktop pays nothing for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#if !DERVOLIS_HOST_UNICODE
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#endif

namespace dervolis::text::unicode {

/// The most bytes that one code point takes in UTF-8.
inline constexpr std::size_t kMaxUtf8 = 4;

/// A code point read from UTF-8, or -1 for ill-formed bytes, and the bytes it took.
struct Decoded {
    std::int32_t codePoint = -1;
    std::size_t size = 0;
};

/// The code point whose UTF-8 starts at `bytes`, reading at most `available` (> 0) bytes.
/// Ill-formed bytes give -1 and the size of their maximal subpart, at least 1, as
/// Unicode recommends and ICU's U8_NEXT does.
inline Decoded decodeUtf8(const char* bytes, std::size_t available)
{
    const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {static_cast<std::int32_t>(lead), 1};
    std::size_t trail = 0;
    unsigned low = 0x80, high = 0xBF; // the range of the first trail byte
    std::int32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2, c = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3, c = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {-1, 1};
    }
    for (std::size_t i = 1; i <= trail; ++i) {
        if (i >= available) return {-1, i};
        const unsigned b = byte(i);
        if (b < low || b > high) return {-1, i};
        c = (c << 6) | static_cast<std::int32_t>(b & 0x3F);
        low = 0x80, high = 0xBF;
    }
    return {c, trail + 1};
}

/// Writes the UTF-8 of code point `c` (0..0x10FFFF, no surrogate) at `out`, which has room
/// for kMaxUtf8 bytes; returns the bytes written.
inline std::size_t encodeUtf8(std::int32_t c, char* out)
{
    const auto put = [out](std::size_t i, std::int32_t value) {
        out[i] = static_cast<char>(static_cast<unsigned char>(value));
    };
    if (c < 0x80) return put(0, c), 1;
    if (c < 0x800) return put(0, 0xC0 | (c >> 6)), put(1, 0x80 | (c & 0x3F)), 2;
    if (c < 0x10000)
        return put(0, 0xE0 | (c >> 12)), put(1, 0x80 | ((c >> 6) & 0x3F)),
               put(2, 0x80 | (c & 0x3F)), 3;
    return put(0, 0xF0 | (c >> 18)), put(1, 0x80 | ((c >> 12) & 0x3F)),
           put(2, 0x80 | ((c >> 6) & 0x3F)), put(3, 0x80 | (c & 0x3F)), 4;
}

#if DERVOLIS_HOST_UNICODE

/// The code point at `bytes` (see decodeUtf8).
inline Decoded decode(const char* bytes, std::size_t available)
{
    return decodeUtf8(bytes, available);
}

/// Writes the UTF-8 of `c` at `out` (see encodeUtf8).
inline std::size_t encode(std::int32_t c, char* out)
{
    return encodeUtf8(c, out);
}

/// The simple lowercase mapping of a code point (root locale).
std::int32_t toLower(std::int32_t c);

#else

inline Decoded decode(const char* bytes, std::size_t available)
{
    std::int32_t length = 0;
    UChar32 c = 0;
    const auto window = static_cast<std::int32_t>(available < kMaxUtf8 ? available : kMaxUtf8);
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(bytes), length, window, c);
    return {c, static_cast<std::size_t>(length)};
}

inline std::size_t encode(std::int32_t c, char* out)
{
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(out, length, c);
    return static_cast<std::size_t>(length);
}

inline std::int32_t toLower(std::int32_t c)
{
    return u_tolower(c);
}

#endif

/// The full lowercase mapping of UTF-8 text (root locale), which looks at the letters
/// around Σ and writes İ as two code points; ill-formed bytes pass unchanged. Nothing
/// when it cannot be had (allocation failure).
std::optional<std::string> fullLowercase(std::string_view text);

/// Whether a code point would not be seen as itself: controls, format characters,
/// separators and other white space, combining marks, default ignorables, private use,
/// surrogates and unassigned code points.
bool isInvisible(std::int32_t c);

/// Whether a code point is punctuation (general category P: . , ; " « » – …).
bool isPunctuation(std::int32_t c);

} // namespace dervolis::text::unicode
