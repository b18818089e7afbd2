// SPDX-License-Identifier: MIT
#include "stored_text.h"

#include <cstring>

namespace dervolis::python {

namespace {

// Writes through a raw pointer into space reserved for the worst case, then trims to what was
// used. One-byte units stop at U+00FF, which takes two bytes, so they reserve two each; wider
// units reserve four. Existing content of `out` is kept, since writing starts at its old size.
template <class Unit> bool appendUnits(const Unit* units, std::size_t length, std::string& out)
{
    std::size_t at = out.size();
    out.resize(at + length * (sizeof(Unit) == 1 ? 2 : 4));
    char* to = out.data();
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint32_t c = units[i];
        if (c < 0x80) {
            to[at++] = static_cast<char>(c);
        } else if (c < 0x800) {
            to[at++] = static_cast<char>(0xC0 | (c >> 6));
            to[at++] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return false;
        } else if (c < 0x10000) {
            to[at++] = static_cast<char>(0xE0 | (c >> 12));
            to[at++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            to[at++] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            to[at++] = static_cast<char>(0xF0 | (c >> 18));
            to[at++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            to[at++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            to[at++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.resize(at);
    return true;
}

bool continuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

/// The code point of the well-formed sequence at `at` and its length; 0 for ill-formed bytes,
/// by the same rules as CPython's decoder (no surrogates, no overlongs, none past U+10FFFF).
inline std::size_t sequenceAt(const unsigned char* s, std::size_t size, std::size_t at,
                              std::uint32_t& c)
{
    const unsigned char b = s[at];
    if (b < 0x80) {
        c = b;
        return 1;
    }
    const std::size_t left = size - at;
    // C0 and C1 are left out because they could only spell values below 0x80, which one byte
    // already covers.
    if (b >= 0xC2 && b <= 0xDF) {
        // The length test comes first, so short-circuiting keeps a cut sequence from being read
        // past its end.
        if (left < 2 || !continuation(s[at + 1])) return 0;
        c = (b & 0x1Fu) << 6 | (s[at + 1] & 0x3Fu);
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (left < 3 || !continuation(s[at + 1]) || !continuation(s[at + 2])) return 0;
        // After E0, a second byte below A0 would give a value under U+0800, an overlong; after ED,
        // one above 9F would give a surrogate.
        if ((b == 0xE0 && s[at + 1] < 0xA0) || (b == 0xED && s[at + 1] > 0x9F)) return 0;
        // E2 82 AC, for example, gives 0x2000 | 0x80 | 0x2C = U+20AC.
        c = (b & 0x0Fu) << 12 | (s[at + 1] & 0x3Fu) << 6 | (s[at + 2] & 0x3Fu);
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (left < 4 || !continuation(s[at + 1]) || !continuation(s[at + 2]) ||
            !continuation(s[at + 3]))
            return 0;
        // The same narrowing of the second byte: F0 needs at least 90 to reach U+10000, and F4 at
        // most 8F to stay within U+10FFFF.
        if ((b == 0xF0 && s[at + 1] < 0x90) || (b == 0xF4 && s[at + 1] > 0x8F)) return 0;
        c = (b & 0x07u) << 18 | (s[at + 1] & 0x3Fu) << 12 | (s[at + 2] & 0x3Fu) << 6 |
            (s[at + 3] & 0x3Fu);
        return 4;
    }
    return 0;
}

/// Whether all the bytes are ASCII, read eight at a time.
bool allAscii(const unsigned char* s, std::size_t size)
{
    std::size_t at = 0;
    for (std::uint64_t block = 0; at + 8 <= size; at += 8) {
        // Copying avoids an unaligned read, and the mask tests the top bit of each byte, so byte
        // order does not matter.
        std::memcpy(&block, s + at, 8);
        if (block & 0x8080808080808080u) return false;
    }
    for (; at < size; ++at)
        if (s[at] >= 0x80) return false;
    return true;
}

/// Decodes into units of `Unit` at `to` (room for one a byte); the number of characters and the
/// widest, or 0 characters and `widest` past the unit's range where a character does not fit
/// or the bytes are ill-formed (`wellFormed` false).
template <class Unit>
std::size_t decodeInto(const unsigned char* s, std::size_t size, char* to, std::uint32_t& widest,
                       bool& wellFormed)
{
    constexpr std::uint32_t kLimit = sizeof(Unit) == 2 ? 0xFFFF : 0x10FFFF;
    std::size_t length = 0;
    std::uint32_t c = 0;
    for (std::size_t at = 0; at < size; ++length, to += sizeof(Unit)) {
        const unsigned char b = s[at];
        if (b < 0x80) {
            c = b;
            ++at;
        } else if (b >= 0xC2 && b <= 0xDF && at + 1 < size && continuation(s[at + 1])) {
            c = (b & 0x1Fu) << 6 | (s[at + 1] & 0x3Fu);
            at += 2;
        } else {
            const std::size_t step = sequenceAt(s, size, at, c);
            if (step == 0) {
                wellFormed = false;
                return 0;
            }
            // Stops at the first character too wide for the unit, leaving `wellFormed` true so
            // that the caller can tell this from bad input. The bytes after it are still
            // unchecked.
            if (c > kLimit) {
                widest = c;
                return 0;
            }
            at += step;
        }
        widest = c > widest ? c : widest;
        const auto unit = static_cast<Unit>(c);
        std::memcpy(to, &unit, sizeof unit);
    }
    return length;
}

} // namespace

bool appendUtf8(const StoredText& text, std::string& out)
{
    switch (text.width) {
    case 1:
        return appendUnits(static_cast<const std::uint8_t*>(text.data), text.length, out);
    case 2:
        return appendUnits(static_cast<const std::uint16_t*>(text.data), text.length, out);
    default:
        return appendUnits(static_cast<const std::uint32_t*>(text.data), text.length, out);
    }
}

bool decodeUtf8(std::string_view utf8, DecodedText& out)
{
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    if (allAscii(s, size)) {
        // 0x7F is an upper bound here, not the exact maximum: "abc" reports it too.
        out.widest = size == 0 ? 0 : 0x7F;
        out.length = size;
        out.storage.assign(utf8);
        return true;
    }
    // Most text fits two bytes a character: decode so, and again at four where it does not.
    bool wellFormed = true;
    std::uint32_t widest = 0;
    // A character takes at least one byte, so `size` units always suffice.
    out.storage.resize(size * 2);
    std::size_t length = decodeInto<std::uint16_t>(s, size, out.storage.data(), widest, wellFormed);
    // `widest` and `length` in `out` are set only on success, but `storage` has already been
    // overwritten by now.
    if (!wellFormed) return false;
    if (widest > 0xFFFF) {
        out.storage.resize(size * 4);
        widest = 0;
        length = decodeInto<std::uint32_t>(s, size, out.storage.data(), widest, wellFormed);
        // Needed again because the first pass stopped early: an ill-formed byte after the first
        // wide character shows up only here.
        if (!wellFormed) return false;
        out.storage.resize(length * 4);
    } else if (widest < 0x100) { // Latin-1: a byte a character
        // Narrows in place, front to back: byte i is written after unit i is read from 2 * i, and
        // later reads lie beyond it. C3 A9 decodes to the unit 0x00E9 and ends as the single byte
        // E9.
        for (std::size_t i = 0; i < length; ++i) {
            std::uint16_t unit = 0;
            std::memcpy(&unit, out.storage.data() + 2 * i, 2);
            out.storage[i] = static_cast<char>(unit);
        }
        out.storage.resize(length);
    } else {
        out.storage.resize(length * 2);
    }
    out.widest = widest;
    out.length = length;
    return true;
}

} // namespace dervolis::python
