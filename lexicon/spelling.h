// SPDX-License-Identifier: MIT
// The number words by their spelling, for readers that look words up straight
// from the typed text: every table word in lower case, with each š, č, ų, ū
// written with its mark or without it, found by a perfect hash built for this
// vocabulary.
#pragma once

#include "lexicon/lexicon.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace dervolis::lexicon {

/// The longest spelling of a table word, in bytes.
inline constexpr std::size_t kLongestSpelling = 32;

/// What a spelling names: its cardinal entry (as findCardinal) and its ordinal entry
/// (as findOrdinal), where it has one.
struct Meaning {
    std::optional<Entry> cardinal;
    std::optional<Entry> ordinal;
};

/// A word of at most kLongestSpelling bytes as 64-bit chunks counted from its end:
/// chunk[0] holds its last eight bytes, the last byte most significant, chunk[1]
/// the eight before, and so on; bytes before the word's start are zero. Only the
/// first (length + 7) / 8 chunks are read.
struct SpellingKey {
    std::array<std::uint64_t, 4> chunk{};
    std::size_t length = 0;
};

/// The eight bytes at `bytes` as a little-endian number, whatever the machine's order.
inline std::uint64_t loadLittle(const char* bytes)
{
    std::uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    if constexpr (std::endian::native == std::endian::big) value = __builtin_bswap64(value);
    return value;
}

/// The key of `word`, byte for byte; nothing when it is longer than kLongestSpelling.
std::optional<SpellingKey> spellingKey(std::string_view word);

/// Eight bytes of a word as its spelling is looked up: ASCII letters in lower case,
/// and the capitals Š, Č, Ų, Ū (C5 A0, C4 8C, C5 B2, C5 AA) as their lower-case
/// letters, which differ in the second byte's lowest bit. It sets bit 5 of every
/// ASCII byte and bit 0 of every UTF-8 continuation byte, byte by byte: other bytes
/// may change too, but only into bytes that no spelling holds in that place, so a
/// word matches a spelling exactly when its lowercase does.
inline std::uint64_t lowerSpelling(std::uint64_t x)
{
    constexpr std::uint64_t kEachByte = 0x0101010101010101u;
    const std::uint64_t ascii = (~x >> 2) & (0x20 * kEachByte);
    const std::uint64_t continuation = ((x & ~(x << 1)) >> 7) & kEachByte;
    return x | ascii | continuation;
}

/// Every spelling of every table word, found by a perfect hash: a mix of the key's
/// chunks chooses a bucket, and the bucket's displacement moves its keys onto slots
/// that no other key uses.
struct SpellingIndex {
    /// A spelling and what it names, in the dense array that the hash points into.
    struct Spelling {
        SpellingKey key;
        Meaning meaning;
    };

    static constexpr unsigned kBucketBits = 9;
    static constexpr std::size_t kSlots = 2048; // a power of two
    std::array<std::uint64_t, 4> seed{};
    std::vector<Spelling> spellings;
    std::array<std::uint16_t, std::size_t{1} << kBucketBits> displacement{};
    // Index into spellings; 0, for an empty slot, is a guard of length 0 that no
    // word matches.
    std::array<std::uint16_t, kSlots> slot{};
    /// A spelling of up to 8 bytes in its slot itself, so that a short word is
    /// found with one read fewer; the length of an empty slot, and of a longer
    /// spelling's slot, is 0, which no short word has.
    struct Short {
        std::uint64_t chunk = 0;
        std::uint8_t length = 0;
        Meaning meaning;
    };
    std::array<Short, kSlots> shortSlot{};

    std::uint64_t mix(const SpellingKey& key) const
    {
        std::uint64_t h = key.chunk[0] * seed[0];
        if (key.length > 8) h ^= key.chunk[1] * seed[1];
        if (key.length > 16) h ^= key.chunk[2] * seed[2];
        if (key.length > 24) h ^= key.chunk[3] * seed[3];
        return h;
    }
    static std::size_t bucketOf(std::uint64_t h) { return h >> (64 - kBucketBits); }
    static std::size_t slotOf(std::uint64_t h, std::uint16_t d)
    {
        return (static_cast<std::size_t>(h >> 32) + d) & (kSlots - 1);
    }

    /// The meaning of a word spelled in lower case, each š, č, ų, ū with or without
    /// its mark ("šimtai", "simtai"); nullptr for every other byte string.
    const Meaning* find(const SpellingKey& key) const
    {
        if (key.length == 0 || key.length > kLongestSpelling) return nullptr;
        if (key.length <= 8) return findShort(key.chunk[0], key.length);
        const std::uint64_t h = mix(key);
        const Spelling& s = spellings[slot[slotOf(h, displacement[bucketOf(h)])]];
        if (s.key.length != key.length || s.key.chunk[0] != key.chunk[0]) return nullptr;
        for (std::size_t i = 1; i * 8 < key.length; ++i)
            if (s.key.chunk[i] != key.chunk[i]) return nullptr;
        return &s.meaning;
    }

    /// find() for a word of 1 to 8 bytes, whose key is the one chunk `chunk`.
    const Meaning* findShort(std::uint64_t chunk, std::size_t length) const
    {
        const std::uint64_t h = chunk * seed[0];
        const Short& s = shortSlot[slotOf(h, displacement[bucketOf(h)])];
        return s.chunk == chunk && s.length == length ? &s.meaning : nullptr;
    }
};

/// The index of the complete tables, built on the first call.
const SpellingIndex& spellingIndex();

/// spellingIndex().find(key).
inline const Meaning* findSpelling(const SpellingKey& key)
{
    return spellingIndex().find(key);
}

/// The meaning of a word with letters beyond ASCII other than š, č, ų, ū, found by its
/// ICU lowercase; nullptr for an ASCII word and for a word that names nothing.
const Meaning* findByCaseMapping(std::string_view word);

/// The meaning of one word in any letter case, each š, č, ų, ū with or without its mark,
/// as the word conversion reads it; nullptr when it names nothing.
const Meaning* findWord(std::string_view word);

} // namespace dervolis::lexicon
