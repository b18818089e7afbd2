// SPDX-License-Identifier: MIT
// A str's characters to UTF-8 and back as CPython stores them (one, two or four bytes a
// character, the width of the widest), done in plain C++ so that the text functions can do
// it without the GIL: threads then hold the GIL only to make the result's str and copy the
// characters in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dervolis::python {

/// A str's characters as stored: `width` bytes each (1, 2 or 4), `length` of them.
struct StoredText {
    int width = 1;
    const void* data = nullptr;
    std::size_t length = 0;
};

/// Appends the UTF-8 of `text` to `out`; false, with `out` unspecified, where it holds a
/// surrogate, which only the codec's error handling can write or refuse.
bool appendUtf8(const StoredText& text, std::string& out);

/// Well-formed UTF-8 decoded as a str stores it: the widest code point, the number of
/// characters, and in `storage` the characters at the width of the widest (1 byte below
/// U+0100, 2 below U+10000, else 4); false for ill-formed UTF-8 (a surrogate, an overlong
/// or cut sequence), which only the codec's error handling can decode.
struct DecodedText {
    std::uint32_t widest = 0;
    std::size_t length = 0;
    std::string storage;
};
bool decodeUtf8(std::string_view utf8, DecodedText& out);

} // namespace dervolis::python
