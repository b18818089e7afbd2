// SPDX-License-Identifier: MIT
// The UTF-8 decoder and encoder of the build without ICU against ICU's, which the
// desktop build uses: every sequence of up to three bytes, and four-byte sequences
// around each boundary, decode to the same code point and the same length.
#include "text/unicode.h"

#include <array>
#include <gtest/gtest.h>
#include <unicode/utf8.h>

namespace {

using dervolis::text::unicode::decodeUtf8;
using dervolis::text::unicode::encodeUtf8;

::testing::AssertionResult decodesAsIcu(const std::array<unsigned char, 4>& bytes,
                                        std::size_t available)
{
    std::int32_t length = 0;
    UChar32 expected = 0;
    // U8_NEXT advances length past the bytes it consumes, so starting from 0 it ends as the
    // sequence's size. Malformed input gives a negative code point but still a length, so how far
    // the decoder skips after an error is compared too.
    U8_NEXT(bytes.data(), length, static_cast<std::int32_t>(available), expected);
    const auto decoded = decodeUtf8(reinterpret_cast<const char*>(bytes.data()), available);
    // Whatever negative value ICU gives, the decoder has to report exactly -1.
    if (decoded.codePoint == (expected < 0 ? -1 : expected) &&
        decoded.size == static_cast<std::size_t>(length))
        return ::testing::AssertionSuccess();
    // The unary plus promotes each byte to int, so that it prints as a hex number and not as a
    // character.
    return ::testing::AssertionFailure()
           << std::hex << "bytes " << +bytes[0] << ' ' << +bytes[1] << ' ' << +bytes[2] << ' '
           << +bytes[3] << " (" << std::dec << available << " available): ICU " << expected
           << " in " << length << ", decoded " << decoded.codePoint << " in " << decoded.size;
}

TEST(Utf8Decoder, EverySequenceOfUpToThreeBytesAsIcu)
{
    for (unsigned a = 0; a < 256; ++a)
        for (unsigned b = 0; b < 256; ++b)
            for (unsigned c = 0; c < 256; ++c) {
                // The fourth byte is a valid continuation byte beyond what is available: reading
                // F0 90 80 too far would give U+10000 in 4 instead of a truncated sequence.
                const std::array<unsigned char, 4> bytes{static_cast<unsigned char>(a),
                                                         static_cast<unsigned char>(b),
                                                         static_cast<unsigned char>(c), 0x80};
                for (std::size_t available : {std::size_t{1}, std::size_t{2}, std::size_t{3}})
                    ASSERT_TRUE(decodesAsIcu(bytes, available));
            }
}

TEST(Utf8Decoder, FourByteSequencesAsIcu)
{
    // The fourth byte's boundaries; the first three vary over every lead of four.
    const std::array<unsigned char, 6> fourth{0x00, 0x7F, 0x80, 0xBF, 0xC0, 0xFF};
    // 0x70 to 0xCF spans the continuation range 0x80 to 0xBF with 16 values on either side,
    // including the narrower second-byte limits after F0 (from 0x90) and F4 (up to 0x8F).
    for (unsigned a = 0xF0; a < 0x100; ++a)
        for (unsigned b = 0x70; b < 0xD0; ++b)
            for (unsigned c = 0x70; c < 0xD0; ++c)
                for (unsigned char d : fourth) {
                    const std::array<unsigned char, 4> bytes{static_cast<unsigned char>(a),
                                                             static_cast<unsigned char>(b),
                                                             static_cast<unsigned char>(c), d};
                    ASSERT_TRUE(decodesAsIcu(bytes, 4));
                }
}

TEST(Utf8Encoder, EveryCodePointAsIcu)
{
    for (std::int32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates have no UTF-8 encoding, yet the unchecked macro below would write three bytes
        // for them.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::array<char, 4> ours{};
        std::array<std::uint8_t, 4> icu{};
        std::int32_t length = 0;
        U8_APPEND_UNSAFE(icu.data(), length, c);
        const std::size_t size = encodeUtf8(c, ours.data());
        // Equal sizes come first, since they bound the byte loop to what ICU wrote, at most four.
        ASSERT_EQ(size, static_cast<std::size_t>(length)) << c;
        for (std::size_t i = 0; i < size; ++i)
            ASSERT_EQ(static_cast<std::uint8_t>(ours[i]), icu[i]) << c;
    }
}

} // namespace
