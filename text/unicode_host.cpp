// SPDX-License-Identifier: MIT
// The Unicode facts of a build without ICU, from the JavaScript host it runs in
// (a browser or Node.js): its lower-casing, which is Unicode's full mapping of the
// root locale as ICU's is, and its regular expressions' character properties.
// The letters of the number words are mapped here without asking the host.
#include "text/unicode.h"

#include <cstdlib>
#include <emscripten.h>

namespace {

// clang-format off
// The simple lowercase of a code point: the first of its full lowercase, which has
// more than one only for İ (an i and a combining dot; its simple mapping is the i).
EM_JS(int, hostToLower, (int c), {
    var lower = String.fromCodePoint(c).toLowerCase();
    return lower.codePointAt(0);
});

// The full lowercase of UTF-8 text that is well formed, in memory that the caller frees.
EM_JS(char*, hostFullLowercase, (const char* text, int size), {
    var lower = UTF8ToString(text, size).toLowerCase();
    var bytes = lengthBytesUTF8(lower) + 1;
    var out = _malloc(bytes);
    if (out) stringToUTF8(lower, out, bytes);
    return out;
});

// The property classes are written as \p{...} with the backslash made by code,
// since EM_JS drops the backslashes of its text.
EM_JS(int, hostIsInvisible, (int c), {
    if (!Module.invisibleCharacter) {
        var classes = ["Cc", "Cf", "Zs", "Zl", "Zp", "Cn", "Cs", "Co", "Mn", "Me", "Mc",
                       "Default_Ignorable_Code_Point", "White_Space"];
        var backslash = String.fromCharCode(92);
        Module.invisibleCharacter = new RegExp("^[" + classes.map(function(name) {
            return backslash + "p{" + name + "}";
        }).join("") + "]$", "u");
    }
    return Module.invisibleCharacter.test(String.fromCodePoint(c)) ? 1 : 0;
});

EM_JS(int, hostIsPunctuation, (int c), {
    if (!Module.punctuationCharacter)
        Module.punctuationCharacter = new RegExp("^" + String.fromCharCode(92) + "p{P}$", "u");
    return Module.punctuationCharacter.test(String.fromCodePoint(c)) ? 1 : 0;
});
// clang-format on

} // namespace

namespace dervolis::text::unicode {

std::int32_t toLower(std::int32_t c)
{
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    switch (c) {
    case 0x104: // Ą
    case 0x10C: // Č
    case 0x116: // Ė
    case 0x118: // Ę
    case 0x12E: // Į
    case 0x160: // Š
    case 0x16A: // Ū
    case 0x172: // Ų
    case 0x17D: // Ž
        return c + 1;
    case 0x105:
    case 0x10D:
    case 0x117:
    case 0x119:
    case 0x12F:
    case 0x161:
    case 0x16B:
    case 0x173:
    case 0x17E:
        return c;
    default:
        return hostToLower(c);
    }
}

std::optional<std::string> fullLowercase(std::string_view text)
{
    // The host reads well-formed text only: ill-formed bytes are kept between the
    // runs of well-formed text around them.
    std::string out;
    out.reserve(text.size());
    std::size_t run = 0;
    const auto flush = [&](std::size_t end) {
        if (end == run) return true;
        char* lower = hostFullLowercase(text.data() + run, static_cast<int>(end - run));
        if (!lower) return false;
        out += lower;
        std::free(lower);
        return true;
    };
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decode(text.data() + at, text.size() - at);
        if (d.codePoint < 0 || d.codePoint == 0) {
            if (!flush(at)) return std::nullopt;
            out.append(text.substr(at, d.size));
            run = at + d.size;
        }
        at += d.size;
    }
    if (!flush(text.size())) return std::nullopt;
    return out;
}

bool isInvisible(std::int32_t c)
{
    return hostIsInvisible(c) != 0;
}

bool isPunctuation(std::int32_t c)
{
    return hostIsPunctuation(c) != 0;
}

} // namespace dervolis::text::unicode
