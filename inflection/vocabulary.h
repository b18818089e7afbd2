// SPDX-License-Identifier: MIT
// What the forms reader knows of every word, worked out once: each word of the paradigms
// found by the bytes it is typed in (any letter case, with its marks or without), with
// its nominative word for convert/'s parser and the sets of forms it allows beside its
// neighbours; and the sets of forms (FormSet) that reading narrows. Internal to
// inflection/: reading.cpp walks the text with it.
#pragma once

#include "inflection/form.h"
#include "inflection/paradigms.h"
#include "lexicon/spelling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace dervolis::inflection::detail {

// Every form a number can be in, as an index: case, gender, kind, definite, plural.
inline constexpr std::size_t kForms = kCaseCount * 2 * 4 * 2 * 2;

constexpr std::size_t indexOf(const Form& f)
{
    return (((static_cast<std::size_t>(f.grammaticalCase) * 2 +
              static_cast<std::size_t>(f.gender)) *
                 4 +
             static_cast<std::size_t>(f.kind)) *
                2 +
            (f.definite ? 1 : 0)) *
               2 +
           (f.plural ? 1 : 0);
}

constexpr Form formAt(std::size_t index)
{
    Form f;
    f.plural = index % 2;
    index /= 2;
    f.definite = index % 2;
    index /= 2;
    f.kind = static_cast<Kind>(index % 4);
    index /= 4;
    f.gender = static_cast<Gender>(index % 2);
    f.grammaticalCase = static_cast<Case>(index / 2);
    return f;
}

// The forms that exist at all: definite and plural only for ordinals; a collective
// numeral has no gender, and is masculine only.
constexpr bool exists(const Form& f)
{
    if (f.kind == Kind::Collective && f.gender == Gender::Feminine) return false;
    return f.kind == Kind::Ordinal || (!f.definite && !f.plural);
}

// The forms that exist, numbered in the order of their index: 91 of them, so that a set
// of forms is two words.
struct FormNumbers {
    std::array<Form, 128> form{};
    std::array<std::uint8_t, kForms> number{}; // 0xFF for a form that does not exist
    std::size_t count = 0;
};

inline constexpr FormNumbers kFormNumbers = [] {
    FormNumbers numbers;
    for (std::size_t i = 0; i < kForms; ++i) {
        numbers.number[i] = 0xFF;
        if (!exists(formAt(i))) continue;
        numbers.form[numbers.count] = formAt(i);
        numbers.number[i] = static_cast<std::uint8_t>(numbers.count++);
    }
    return numbers;
}();
static_assert(kFormNumbers.count <= 128);

// A set of the forms that exist, by their numbers.
struct FormSet {
    std::array<std::uint64_t, 2> bits{};

    bool none() const { return (bits[0] | bits[1]) == 0; }
    FormSet& add(const Form& f)
    {
        const std::size_t n = kFormNumbers.number[indexOf(f)];
        bits[n / 64] |= std::uint64_t{1} << (n % 64);
        return *this;
    }
    FormSet& operator&=(const FormSet& o)
    {
        bits[0] &= o.bits[0];
        bits[1] &= o.bits[1];
        return *this;
    }
    FormSet& operator|=(const FormSet& o)
    {
        bits[0] |= o.bits[0];
        bits[1] |= o.bits[1];
        return *this;
    }
    FormSet operator~() const { return {{~bits[0], ~bits[1]}}; }
    friend FormSet operator&(FormSet a, const FormSet& b) { return a &= b; }
    friend FormSet operator|(FormSet a, const FormSet& b) { return a |= b; }

    // Calls f(form) for each form of the set, in the order of their index.
    template <typename F> void forEach(F&& f) const
    {
        for (std::size_t half = 0; half < 2; ++half)
            for (std::uint64_t b = bits[half]; b; b &= b - 1)
                f(kFormNumbers.form[64 * half + static_cast<std::size_t>(std::countr_zero(b))]);
    }
};

struct Masks {
    FormSet all;           // every form that exists
    FormSet notCollective; // a collective numeral stands alone
    FormSet cardinal;      // the forms of a number ending in a noun
    FormSet ordinal;
    std::array<FormSet, kCaseCount> beforeInCase; // forms whose earlier words may be in case c
    std::array<FormSet, kCaseCount> ordinalInCase;
};

/// The sets every reading starts from or narrows by, built once.
const Masks& masks();

// A word as the table finds it: lexicon::lowerSpelling of its bytes, in chunks counted
// from its end as lexicon::SpellingKey counts them, bytes before its start zero. The
// table holds every key and every spelling of the paradigms under it, so that a word
// written as the paradigms write it, in any letter case, is found without folding.
using Key = lexicon::SpellingKey;
inline constexpr std::size_t kKeyChunks = std::tuple_size_v<decltype(Key::chunk)>;

/// The Key of a word; nothing when it is empty or longer than any spelling.
inline std::optional<Key> keyOfTyped(std::string_view word)
{
    std::optional<Key> key = word.empty() ? std::nullopt : lexicon::spellingKey(word);
    if (!key) return std::nullopt;
    for (std::size_t i = 0; i < kKeyChunks; ++i) {
        const std::size_t n =
            word.size() > 8 * i ? std::min<std::size_t>(8, word.size() - 8 * i) : 0;
        key->chunk[i] =
            n ? lexicon::lowerSpelling(key->chunk[i]) & (~std::uint64_t{0} << (64 - 8 * n)) : 0;
    }
    return key;
}

// A key's hash, of its chunks and length; a table takes its cell from the top bits, which
// the multiplications mix. A key of one chunk hashes as that chunk alone would.
inline constexpr std::uint64_t kChunkMix[kKeyChunks] = {
    0x9E3779B97F4A7C15ULL, 0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL, 0xD6E8FEB86659FD93ULL};

inline std::uint64_t hashOf(std::uint64_t chunk, std::size_t length)
{
    return (chunk * kChunkMix[0]) ^ length;
}

inline std::uint64_t hashOf(const Key& key)
{
    return hashOf(key.chunk[0], key.length) ^ (key.chunk[1] * kChunkMix[1]) ^
           (key.chunk[2] * kChunkMix[2]) ^ (key.chunk[3] * kChunkMix[3]);
}

inline bool isNoun(const Word* w)
{
    return w->role == Role::Noun;
}

// A unit-like word: it puts a digit in the units place.
inline bool isUnitLike(const Word* w)
{
    return w->value >= 1 && w->value <= 9 &&
           (w->role == Role::Unit || w->role == Role::Ordinal || w->role == Role::PluralOnly ||
            w->role == Role::Collective);
}

// Whether a word may be read as `w` before the last word, where no word is ordinal,
// plural-only or collective.
inline bool countsBeforeLast(const Word* w)
{
    return w->role == Role::Unit || w->role == Role::Teen || w->role == Role::Tens ||
           w->role == Role::Noun;
}

using Entries = std::span<const Word* const>;

// Cases by bit, for the case an ordinal's earlier words are in.
using CaseBits = std::uint8_t;
constexpr CaseBits caseBit(Case c)
{
    return static_cast<CaseBits>(1u << static_cast<unsigned>(c));
}
inline constexpr CaseBits kNominativeCases = caseBit(Case::Nominative) | caseBit(Case::Vocative);
inline constexpr CaseBits kAllCases = (1u << kCaseCount) - 1;

// A set of forms a word allows, with the cases by bit that go with it.
struct Allowed {
    FormSet forms;
    CaseBits cases = 0;
};

// The sets of forms the words give, each kept once: a word names its sets by their
// place here, in a byte, which keeps what a word holds small.
class FormSets {
public:
    /// The place of a set, with the cases by bit that go with it.
    std::uint8_t place(const FormSet& set, CaseBits cases = 0)
    {
        const auto [at, added] = places_.try_emplace({set.bits, cases}, sets_.size());
        if (added) {
            if (sets_.size() > 0xFF) throw std::logic_error("too many sets of forms for a byte");
            sets_.push_back({set, cases});
        }
        return static_cast<std::uint8_t>(at->second);
    }
    const Allowed* sets() const { return sets_.data(); }

private:
    std::vector<Allowed> sets_;
    std::map<std::pair<std::array<std::uint64_t, 2>, CaseBits>, std::size_t> places_;
};

// What a word of the text may be, and the forms that gives it beside its neighbours,
// worked out once for every key when the vocabulary is built: 26 bytes, its sets of forms
// places in FormSets, and what only a message or a refusal reads apart (About).
struct Known {
    lexicon::Meaning meaning;       // front's nominative word as convert/ reads it, when `named`
    std::uint8_t value = 0;         // front's value
    std::uint8_t countingScale = 0; // the scale of the noun it is read as, else 0
    Agreement counting = Agreement::Singular; // how it counts a noun on its right
    bool noun : 1 = false;                    // some reading is šimtas or a scale word
    bool nounOrdinal : 1 = false;             // some reading is an ordinal of one
    bool unitLike : 1 = false;                // front puts a digit in the units place
    bool named : 1 = false;                   // convert/ reads the nominative word
    bool scale : 1 = false;                   // some reading is a scale word (not šimtas)
    bool scaleFront : 1 = false;              // front is a scale word
    bool hundredOrdinal : 1 = false;          // its first noun ordinal reading is šimtasis's
    bool narrowed : 1 = false; // narrowed by its marks when read, with its sets in a Narrowed
    std::uint8_t last = 0;     // its forms as the last word
    // Its forms before the last word, with the cases of its readings there: [a unit-like
    // word on its right][a word of a round ordinal's multiplier written apart].
    std::array<std::array<std::uint8_t, 2>, 2> before{};
    // As a noun: the forms it agrees with after a word counting it by each Agreement, with
    // the cases it agrees in, [not the last word, the last word]; read when the word on its
    // left is read.
    std::array<std::array<std::uint8_t, 2>, 3> agreeing{};
    std::uint16_t about = 0; // its place among the Abouts

    const lexicon::Meaning* nominative() const { return named ? &meaning : nullptr; }
};

// What only a message or a refusal reads of a word.
struct About {
    Entries entries;                 // every reading, in the order of paradigmWords()
    const Word* front = nullptr;     // the reading whose value goes into the digits
    std::string_view nominativeText; // the text of front's nominative word
};

// The words of the paradigms by their key, each with every form it is written in, and
// apart its noun ordinals, as a joined round ordinal reads them; slots of one cache line,
// each a key and what its word may be, found through an open-addressed table of their
// numbers; built once.
class Vocabulary {
public:
    struct Found {
        const Known* all = nullptr;          // none when the key is no word of the paradigms
        const Known* nounOrdinals = nullptr; // none when no reading is a noun ordinal
    };

    Vocabulary();

    /// What the word of `key` may be.
    Found find(const Key& key) const
    {
        return findBy(hashOf(key), [&](const Slot& s) {
            return ((s.chunk[0] ^ key.chunk[0]) | (s.chunk[1] ^ key.chunk[1]) |
                    (s.chunk[2] ^ key.chunk[2]) | (s.chunk[3] ^ key.chunk[3]) |
                    (s.length ^ key.length)) == 0;
        });
    }

    /// find() of a key of one chunk.
    Found find(std::uint64_t chunk, std::size_t length) const
    {
        return findBy(hashOf(chunk, length),
                      [&](const Slot& s) { return s.chunk[0] == chunk && s.length == length; });
    }

    /// find() of a key of two chunks.
    Found find(std::uint64_t first, std::uint64_t second, std::size_t length) const
    {
        return findBy(hashOf(first, length) ^ (second * kChunkMix[1]), [&](const Slot& s) {
            return s.chunk[0] == first && s.chunk[1] == second && s.length == length;
        });
    }

    Found find(std::string_view key) const
    {
        const std::optional<Key> k = keyOfTyped(key);
        return k ? find(*k) : Found{};
    }

    /// The sets of forms that the words found name, by place.
    const FormSets& sets() const { return sets_; }

    /// What only a message or a refusal reads of a word found.
    const About& about(const Known& word) const { return abouts_[word.about]; }

private:
    // A key with what its word may be: reading a word reads this one cache line.
    struct alignas(64) Slot {
        std::array<std::uint64_t, kKeyChunks> chunk{};
        std::uint8_t length = 0;
        Known all;
        std::uint16_t nounOrdinals = kNone; // its place among ordinals_
    };
    static_assert(sizeof(Slot) == 64);
    static constexpr std::uint16_t kNone = 0xFFFF;

    static constexpr std::uint16_t kEmpty = 0xFFFF;

    template <typename Same> Found findBy(std::uint64_t h, Same same) const
    {
        for (auto at = static_cast<std::size_t>(h >> shift_);; at = (at + 1) & mask_) {
            const std::uint16_t cell = cells_[at];
            if (cell == kEmpty) return {};
            const Slot& slot = slots_[cell];
            if (same(slot))
                return {&slot.all,
                        slot.nounOrdinals == kNone ? nullptr : &ordinals_[slot.nounOrdinals]};
        }
    }

    std::vector<const Word*> entries_;
    std::deque<std::vector<const Word*>> spellings_; // the readings a spelling with marks spells
    std::vector<About> abouts_;
    std::vector<Known> ordinals_; // the noun ordinals of keys, read alone
    FormSets sets_;
    std::vector<Slot> slots_;          // common words first
    std::vector<std::uint16_t> cells_; // open-addressed by the key's hash: a slot, or kEmpty
    std::size_t mask_ = 0;
    unsigned shift_ = 0; // 64 - log2 of the number of cells
};

/// The vocabulary, built on first use (about 30 M instructions).
const Vocabulary& vocabulary();

// A combining form by its key, with the nominative words of its multiplier.
struct JoinedPrefix {
    std::string key;
    std::string_view multiplier;
    const lexicon::Meaning* looked; // the multiplier as convert/ reads it
};

// A word's readings narrowed when it is read, to those its marks spell, where its
// spelling is not one the table holds: with sets of forms of its own.
struct Narrowed {
    std::vector<const Word*> entries;
    FormSets sets;
    std::vector<About> abouts;
    Known known;
};

// A word of the text as looked up: what it may be, and for a joined round ordinal
// (dutūkstantasis) the combining form before its noun ordinal.
struct LookedUp {
    const Known* known = nullptr; // nothing: the word names nothing
    const JoinedPrefix* prefix = nullptr;
    // Where the walk takes it: the sets of forms its places name, and the cases beside them,
    // and the room it was narrowed in, if it was.
    const Allowed* sets = nullptr;
    const Narrowed* room = nullptr;
};

/// A word that is not found by its Key: folded to its key, and narrowed to the readings
/// its marks spell (in `room`), or a joined round ordinal; nothing when it names nothing.
LookedUp lookUpFolded(std::string_view written, Narrowed& room);

/// What a word of the text is, found as typed or folded.
LookedUp lookUp(std::string_view written, Narrowed& room);

/// What only a message or a refusal reads of a word looked up, narrowed in `room` or not.
const About& aboutOf(const Known& word, const Narrowed* room);

/// Whether a word typed with some of its marks spells `entry` (lower case, with its marks).
bool spellsWord(std::string_view typed, std::string_view entry);

} // namespace dervolis::inflection::detail
