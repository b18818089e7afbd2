// SPDX-License-Identifier: MIT
#include "lexicon/spelling.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace dervolis::lexicon {
namespace detail {

// Every spelling of a lowercased entry: each marked letter written with its mark
// or as the plain letter it folds to.
std::vector<std::string> spellingsOf(const std::string& word)
{
    // Both bytes of a letter must match, and C4 and C5 only ever begin a letter in UTF-8, so a
    // match cannot start in the middle of another letter.
    std::vector<std::size_t> marks; // byte positions of š, č, ų, ū
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        const std::string_view pair(word.data() + i, 2);
        if (pair == "š" || pair == "č" || pair == "ų" || pair == "ū") marks.push_back(i);
    }
    std::vector<std::string> out;
    // Each bit of mask decides one marked letter, so n marks give 2^n spellings: for "šimtai",
    // mask 0 gives "simtai" and mask 1 gives "šimtai". A word without marks comes out once,
    // unchanged.
    for (std::size_t mask = 0; mask < (std::size_t{1} << marks.size()); ++mask) {
        std::string s;
        std::size_t from = 0;
        for (std::size_t m = 0; m < marks.size(); ++m) {
            s.append(word, from, marks[m] - from);
            if (mask >> m & 1) {
                s += word.substr(marks[m], 2);
            } else {
                // The second byte alone tells the letters apart here: A1 is š, 8D is č, and what
                // remains, B3 or AB, is ų or ū, which both fold to u.
                const char second = word[marks[m] + 1];
                s += second == '\xA1' ? 's' : second == '\x8D' ? 'c' : 'u';
            }
            from = marks[m] + 2;
        }
        s.append(word, from);
        out.push_back(std::move(s));
    }
    return out;
}

// Gathers the spellings with their meanings, then searches for seeds and displacements that give
// each spelling a slot of its own. A bucket that fits nowhere discards the whole attempt, and
// std::logic_error is thrown rather than an incomplete index returned.
std::unique_ptr<SpellingIndex> buildIndex()
{
    // In the order of the lookups: the first table that holds a spelling names it
    // (T2 before T4, so "trys" is T2[3]).
    const Tables& t = lowered();
    // The map's sorted order fixes the spelling indexes, so the same tables lead to the same
    // search and the same result on every run.
    std::map<std::string, Meaning> meanings;
    const auto add = [&](Table which, const auto& table, bool cardinal) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].empty()) continue;
            const Entry entry{which, static_cast<std::uint8_t>(i)};
            for (std::string& s : spellingsOf(table[i])) {
                // The two meanings fill independently, so a spelling can name both a cardinal and
                // an ordinal; precedence applies only within each kind.
                std::optional<Entry>& slot =
                    cardinal ? meanings[std::move(s)].cardinal : meanings[std::move(s)].ordinal;
                if (!slot) slot = entry;
            }
        }
    };
    // The comma operator runs these calls from left to right, so their written order is the
    // precedence.
    add(Table::T2, t.T2, true), add(Table::T4, t.T4, true), add(Table::T3, t.T3, true);
    add(Table::T, t.T, true), add(Table::T7, t.T7, true), add(Table::T6, t.T6, true);
    add(Table::T8, t.T8, false), add(Table::T9, t.T9, false), add(Table::T5, t.T5, false);
    add(Table::T10, t.T10, false);

    auto index = std::make_unique<SpellingIndex>();
    index->spellings.reserve(meanings.size() + 1);
    index->spellings.emplace_back(); // the guard, at index 0
    for (auto& [text, meaning] : meanings) {
        const std::optional<SpellingKey> key = spellingKey(text);
        if (!key) throw std::logic_error("a number word is longer than kLongestSpelling");
        index->spellings.push_back({*key, meaning});
    }
    const std::size_t n = index->spellings.size();
    // The limit keeps more than half of the slots free for the search, and also keeps every index
    // within 16 bits.
    if (n >= SpellingIndex::kSlots / 2) throw std::logic_error("too many spellings for the slots");

    // Fixed seeds, tried in turn until every bucket finds its displacement; the
    // first ones have always done so, the rest are a guard.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] { // splitmix64
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        // An odd multiplier is invertible modulo 2^64, so two different one-chunk keys never get
        // the same hash.
        return (z ^ (z >> 31)) | 1u;
    };
    constexpr std::size_t kBuckets = std::size_t{1} << SpellingIndex::kBucketBits;
    std::vector<std::uint64_t> hashes(n);
    std::vector<std::uint16_t> byBucket(n); // spelling indexes, ordered by bucket
    std::vector<std::size_t> bucketStart(kBuckets + 1);
    std::vector<std::size_t> order(kBuckets);
    for (int attempt = 0; attempt < 64; ++attempt) {
        for (std::uint64_t& s : index->seed)
            s = next();
        std::fill(bucketStart.begin(), bucketStart.end(), 0);
        // A counting sort by bucket that leaves out the guard. Counts are stored one place up, so
        // the running sum turns them into starts: buckets of 2, 0 and 3 keys start at 0, 2 and 2,
        // and end at 5.
        for (std::size_t i = 1; i < n; ++i) {
            hashes[i] = index->mix(index->spellings[i].key);
            ++bucketStart[SpellingIndex::bucketOf(hashes[i]) + 1];
        }
        for (std::size_t b = 0; b < kBuckets; ++b)
            bucketStart[b + 1] += bucketStart[b];
        // The cursors are a copy because bucketStart is still needed for the bucket bounds below.
        std::vector<std::size_t> fill(bucketStart.begin(), bucketStart.end() - 1);
        for (std::size_t i = 1; i < n; ++i)
            byBucket[fill[SpellingIndex::bucketOf(hashes[i])]++] = static_cast<std::uint16_t>(i);
        for (std::size_t b = 0; b < kBuckets; ++b)
            order[b] = b;
        const auto size = [&](std::size_t b) { return bucketStart[b + 1] - bucketStart[b]; };
        // Large buckets go first, while many slots are free, since all their keys must fit under
        // one displacement. Empty buckets end up last, which lets the loop below stop at the first
        // one.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return size(a) > size(b); });
        // Slots taken by a failed attempt must be freed. Displacements may stay: an empty bucket
        // can lead to any slot, because find() compares the key there.
        index->slot.fill(0);
        bool placed = true;
        for (const std::size_t b : order) {
            if (size(b) == 0) break;
            bool found = false;
            for (std::uint32_t d = 0; d < SpellingIndex::kSlots && !found; ++d) {
                const auto disp = static_cast<std::uint16_t>(d);
                found = true;
                for (std::size_t k = bucketStart[b]; k < bucketStart[b + 1] && found; ++k) {
                    const std::size_t s = SpellingIndex::slotOf(hashes[byBucket[k]], disp);
                    found = index->slot[s] == 0;
                    // Keys of this bucket are not in slot yet, so they are also checked against
                    // each other. Two with equal slot bits move together under every displacement,
                    // and only new seeds can part them.
                    for (std::size_t j = bucketStart[b]; j < k && found; ++j)
                        found = SpellingIndex::slotOf(hashes[byBucket[j]], disp) != s;
                }
                if (!found) continue;
                index->displacement[b] = disp;
                for (std::size_t k = bucketStart[b]; k < bucketStart[b + 1]; ++k)
                    index->slot[SpellingIndex::slotOf(hashes[byBucket[k]], disp)] = byBucket[k];
            }
            if (!found) {
                placed = false;
                break;
            }
        }
        if (!placed) continue;
        // Filled only once the placement is final, so no entry of a failed attempt can remain.
        for (std::size_t slot = 0; slot < SpellingIndex::kSlots; ++slot) {
            const SpellingIndex::Spelling& spelling = index->spellings[index->slot[slot]];
            if (spelling.key.length == 0 || spelling.key.length > 8) continue;
            index->shortSlot[slot] = {spelling.key.chunk[0],
                                      static_cast<std::uint8_t>(spelling.key.length),
                                      spelling.meaning};
        }
        return index;
    }
    throw std::logic_error("no perfect hash found for the number words");
}

} // namespace detail

const SpellingIndex& spellingIndex()
{
    // Initialised once even when threads race for the first call. If the build throws, the next
    // call tries again. The index is never replaced, so pointers to its meanings stay valid while
    // the program runs.
    static const std::unique_ptr<const SpellingIndex> index = detail::buildIndex();
    return *index;
}

std::optional<SpellingKey> spellingKey(std::string_view word)
{
    if (word.size() > kLongestSpelling) return std::nullopt;
    // The zeros in front let all four loads stay inside the buffer, whatever the length. For
    // "trys", end is at 36, chunk[0] reads bytes 28 to 35 (four zeros, then the word) and the
    // other chunks are zero.
    std::array<char, 2 * kLongestSpelling> padded{};
    std::memcpy(padded.data() + kLongestSpelling, word.data(), word.size());
    const char* const end = padded.data() + kLongestSpelling + word.size();
    SpellingKey key;
    key.length = word.size();
    for (std::size_t i = 0; i < key.chunk.size(); ++i)
        key.chunk[i] = loadLittle(end - 8 * (i + 1));
    return key;
}

const Meaning* findByCaseMapping(std::string_view word)
{
    if (std::all_of(word.begin(), word.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return nullptr; // its lowercase is what lowerSpelling gives
    // A lowercase letter takes at most three bytes per ASCII letter it stands
    // for (K, the Kelvin sign, becomes k), so longer words match nothing.
    if (word.size() > 3 * kLongestSpelling) return nullptr;
    // comparisonKey() drops the marks, so this looks up the unmarked spelling, which spellingsOf()
    // produces for every entry.
    const std::optional<SpellingKey> key = spellingKey(comparisonKey(word));
    return key ? findSpelling(*key) : nullptr;
}

const Meaning* findWord(std::string_view word)
{
    if (word.size() <= kLongestSpelling) {
        std::array<char, kLongestSpelling> folded{};
        std::memcpy(folded.data(), word.data(), word.size());
        // The last step may run past the word into the zero padding and turn it into blanks; the
        // view taken below ends at word.size() and leaves them out.
        for (std::size_t i = 0; i < word.size(); i += 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, folded.data() + i, sizeof chunk);
            chunk = lowerSpelling(chunk); // byte by byte, so in either byte order
            std::memcpy(folded.data() + i, &chunk, sizeof chunk);
        }
        if (const std::optional<SpellingKey> key =
                spellingKey(std::string_view(folded.data(), word.size())))
            if (const Meaning* meaning = findSpelling(*key)) return meaning;
    }
    // Reached by words that are too long as typed and by those the quick lookup missed; plain
    // ASCII ones are turned away there at once.
    return findByCaseMapping(word);
}

} // namespace dervolis::lexicon
