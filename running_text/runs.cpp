// SPDX-License-Identifier: MIT
#include "running_text/runs.h"

#include "inflection/paradigms.h"
#include "text/text.h"
#include "text/unicode.h"

#include <bit>
#include <bitset>
#include <cstring>
#include <memory>
#include <string>

namespace dervolis::running_text {
namespace detail {
namespace {

/// The words besides the numerals that a number in running text may hold, as they are
/// written (marks optional when read), with what each is.
struct Special {
    std::string_view word;
    std::uint16_t kinds;
    std::uint8_t whole = 0;
};

constexpr Special kSpecials[] = {
    {"minus", kMinus},
    {"su", kWith},
    {"puse", kHalf}, // instrumental of pusė: du su puse
    {"ir", kAnd},    // trys sveiki ir penkios dešimtosios
};

/// A number and a half in one word: pus- and the ordinal of the number above it, in the
/// genitive as speech has it (pusantro kilogramo, pustrečios valandos) and in the cases
/// in which it declines (pusantro, pusantram, pusantrą, pusantru, pusantrame).
struct Halves {
    std::string_view stem; ///< pus- with the ordinal's stem (the soft one with its i)
    std::uint8_t whole;    ///< the whole number below the half
};

constexpr Halves kHalvesStems[] = {
    {"pusantr", 1},  {"pustreči", 2}, {"pusketvirt", 3}, {"puspenkt", 4},  {"pusšešt", 5},
    {"pusseptint", 6}, {"pusaštunt", 7}, {"pusdevint", 8}, {"pusdešimt", 9},
};

/// The endings of the halves: the masculine and feminine genitive (pusantro, pusantros),
/// then dative, accusative, instrumental and locative of both genders.
constexpr std::string_view kHalvesEndings[] = {"o", "os", "am", "ai", "ą", "u", "a", "ame", "oje"};

/// The longest word looked up; longer words are no numerals.
constexpr std::size_t kMaxKey = 64;

/// The letters of Latin Extended-A (U+0100 to U+017F) in keys, by the low bit of the lead
/// byte and the low six bits of the next: those of Lithuanian without their marks, 0 for
/// the others.
constexpr std::array<unsigned char, 128> kExtendedA = [] {
    std::array<unsigned char, 128> letters{};
    const auto set = [&](unsigned code, char letter) {
        letters[code - 0x100] = static_cast<unsigned char>(letter);
    };
    for (const unsigned code : {0x104u, 0x105u}) set(code, 'a'); // Ą ą
    for (const unsigned code : {0x10Cu, 0x10Du}) set(code, 'c'); // Č č
    for (const unsigned code : {0x116u, 0x117u, 0x118u, 0x119u}) set(code, 'e'); // Ė ė Ę ę
    for (const unsigned code : {0x12Eu, 0x12Fu}) set(code, 'i'); // Į į
    for (const unsigned code : {0x160u, 0x161u}) set(code, 's'); // Š š
    for (const unsigned code : {0x16Au, 0x16Bu, 0x172u, 0x173u}) set(code, 'u'); // Ū ū Ų ų
    for (const unsigned code : {0x17Du, 0x17Eu}) set(code, 'z'); // Ž ž
    return letters;
}();

/// The letter a character stands for in a key: ASCII letters in lower case, the letters
/// of Lithuanian without their marks; combining marks are left out (0xFF), and any
/// other character is in no key (0). `size` is set to the character's bytes.
[[gnu::always_inline]] inline unsigned char keyLetter(const char* p, std::size_t available,
                                                     std::size_t& size)
{
    const auto b = static_cast<unsigned char>(p[0]);
    size = 1;
    if (b < 0x80) {
        const unsigned char lower = b | 0x20;
        return lower >= 'a' && lower <= 'z' ? lower : 0;
    }
    if (available < 2) return 0;
    const auto c = static_cast<unsigned char>(p[1]);
    if ((c & 0xC0) != 0x80) return 0;
    size = 2;
    if (b == 0xC4 || b == 0xC5) return kExtendedA[((b & 1u) << 6) | (c & 0x3Fu)];
    if (b == 0xCC || (b == 0xCD && c <= 0xAF)) return 0xFF; // a combining mark, as NFD writes
    return 0;
}

/// The key of a word: its letters as keyLetter() gives them; 0 when it has a character
/// that no numeral has, or is longer than kMaxKey. The first `from` bytes of the word
/// are ASCII letters whose key is in `key` already.
[[gnu::always_inline]] inline std::size_t keyOf(std::string_view word, char* key,
                                                std::size_t from = 0)
{
    std::size_t length = from;
    for (std::size_t at = from; at < word.size();) {
        std::size_t size = 0;
        const unsigned char letter = keyLetter(word.data() + at, word.size() - at, size);
        at += size;
        if (letter == 0) return 0;
        if (letter == 0xFF) continue;
        if (length == kMaxKey) return 0;
        key[length++] = static_cast<char>(letter);
    }
    return length;
}

/// A key's hash, eight letters at a time; `key` has room for the zeros after its end.
inline std::uint64_t hashOf(char* key, std::size_t length)
{
    std::memset(key + length, 0, 8);
    std::uint64_t h = length * 0x9E3779B97F4A7C15ULL;
    for (std::size_t i = 0; i < length; i += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, key + i, 8);
        h = (h ^ chunk) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    return h;
}

inline std::uint64_t hashOf(std::string_view key)
{
    char copy[kMaxKey + 8];
    std::memcpy(copy, key.data(), key.size());
    return hashOf(copy, key.size());
}

/// The first letters of a key: up to four, as the bytes of a number (zeros after a
/// shorter key), the first in the lowest byte.
std::uint32_t prefixOf(const char* key, std::size_t length)
{
    std::uint32_t prefix = 0;
    const std::size_t n = length < 4 ? length : 4;
    for (std::size_t i = 0; i < n; ++i)
        prefix |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) << (8 * i);
    return prefix;
}

/// The words that may take part in a number, by key; and the first letters of every key,
/// for the check that turns most words away before their key is made.
class Words {
public:
    Words()
    {
        // Every word of the paradigms. A plural šimtas or scale word is kPluralNoun though
        // it is also a simple ordinal's plural (šimtai: hundredths), which speech hardly uses.
        std::vector<std::pair<std::string, std::uint16_t>> entries;
        std::vector<std::string> nounOrdinals;
        char key[kMaxKey];
        for (const inflection::Word& w : inflection::paradigmWords()) {
            const std::size_t n = keyOf(w.text, key);
            if (n == 0) continue;
            std::uint16_t kinds = w.role == inflection::Role::Whole ? kWhole : kNumeral;
            if (w.role == inflection::Role::Noun && w.plural) kinds |= kPluralNoun;
            if (w.role == inflection::Role::NounOrdinal) {
                kinds |= kNounOrdinal;
                nounOrdinals.emplace_back(key, n);
            }
            entries.emplace_back(std::string(key, n), kinds);
        }
        for (const Special& s : kSpecials)
            entries.emplace_back(std::string(s.word), s.kinds);
        std::vector<std::pair<std::string, std::uint8_t>> halves;
        for (const Halves& h : kHalvesStems)
            for (const std::string_view ending : kHalvesEndings) {
                const std::string word = std::string(h.stem) + std::string(ending);
                const std::size_t n = keyOf(word, key);
                halves.emplace_back(std::string(key, n), h.whole);
            }
        std::vector<std::string> combining;
        for (const inflection::Combining& c : inflection::combiningForms())
            combining.emplace_back(key, keyOf(c.text, key));
        const std::size_t count =
            entries.size() + halves.size() + combining.size() * nounOrdinals.size();
        std::size_t size = 1;
        while (size < 2 * count)
            size *= 2;
        cells_.resize(size);
        mask_ = cells_.size() - 1;
        for (const auto& [word, kinds] : entries)
            add(word, kinds, 0);
        for (const auto& [word, whole] : halves)
            add(word, kHalves, whole);
        // A joined round ordinal (dutūkstantasis): a combining form before a noun ordinal,
        // a numeral unless the whole word is a word of its own.
        char joined[2 * kMaxKey + 8];
        for (const std::string& form : combining) {
            std::memcpy(joined, form.data(), form.size());
            for (const std::string& ordinal : nounOrdinals) {
                const std::size_t n = form.size() + ordinal.size();
                if (n > kMaxKey) continue;
                std::memcpy(joined + form.size(), ordinal.data(), ordinal.size());
                const std::uint64_t h = hashOf(joined, n);
                if (lookUp(h)) continue;
                prefixes_.set(slotOf(prefixOf(joined, n)));
                add(h, kNumeral, 0);
            }
        }
    }

    /// What a word may be (see kindsOf()).
    [[gnu::always_inline]] std::uint16_t find(std::string_view word, std::uint8_t& whole) const
    {
        char key[kMaxKey + 8];
        std::size_t size = 0;
        // The first letters alone turn most words away: up to four ASCII letters read at
        // once, other first letters one by one.
        std::size_t length = 0;
        std::uint32_t prefix = 0;
        std::size_t from = 0;
        if constexpr (std::endian::native == std::endian::little) {
            const std::size_t head = word.size() < 4 ? word.size() : 4;
            std::uint32_t bytes = 0;
            if (head == 4) {
                std::memcpy(&bytes, word.data(), 4);
            } else {
                for (std::size_t i = 0; i < head; ++i)
                    bytes |= std::uint32_t{static_cast<unsigned char>(word[i])} << (8 * i);
            }
            const std::uint32_t fill = head == 4 ? ~0u : (1u << (8 * head)) - 1;
            // Each byte in lower case; bit 7 set where it is a letter a to z.
            const std::uint32_t lower = (bytes | 0x20202020u) & fill;
            const std::uint32_t low = lower & 0x7F7F7F7Fu;
            const std::uint32_t letters =
                (low + 0x1F1F1F1Fu) & ~(low + 0x05050505u) & ~bytes & 0x80808080u;
            if (letters == (0x80808080u & fill)) {
                std::memcpy(key, &lower, 4);
                prefix = lower; // the first letter in the lowest byte, as prefixOf() makes it
                from = head;
            }
        }
        if (from == 0) {
            for (std::size_t at = 0; at < word.size() && length < 4;) {
                const unsigned char letter = keyLetter(word.data() + at, word.size() - at, size);
                at += size;
                if (letter == 0) return 0;
                if (letter != 0xFF) key[length++] = static_cast<char>(letter);
            }
            prefix = prefixOf(key, length);
        }
        const std::size_t slot = slotOf(prefix);
        if (!prefixes_.test(slot)) return 0;
        length = keyOf(word, key, from);
        if (length == 0) return 0;
        if (const Cell* cell = lookUp(hashOf(key, length))) {
            whole = cell->whole;
            return cell->kinds;
        }
        return 0;
    }

private:
    struct Cell {
        std::uint64_t hash = 0; // 0: empty
        std::uint16_t kinds = 0;
        std::uint8_t whole = 0;
    };

    static std::size_t slotOf(std::uint32_t prefix)
    {
        return (prefix * 0x9E3779B1u) >> (32 - 16);
    }

    void add(const std::string& key, std::uint16_t kinds, std::uint8_t whole)
    {
        prefixes_.set(slotOf(prefixOf(key.data(), key.size())));
        add(hashOf(key), kinds, whole);
    }

    void add(std::uint64_t hash, std::uint16_t kinds, std::uint8_t whole)
    {
        const std::uint64_t h = hash | 1;
        for (std::size_t at = static_cast<std::size_t>(h) & mask_;; at = (at + 1) & mask_) {
            Cell& cell = cells_[at];
            if (cell.hash == 0 || cell.hash == h) {
                cell.hash = h;
                cell.kinds = static_cast<std::uint16_t>(cell.kinds | kinds);
                cell.whole = whole ? whole : cell.whole;
                return;
            }
        }
    }

    const Cell* lookUp(std::uint64_t hash) const
    {
        const std::uint64_t h = hash | 1;
        for (std::size_t at = static_cast<std::size_t>(h) & mask_;; at = (at + 1) & mask_) {
            const Cell& cell = cells_[at];
            if (cell.hash == h) return &cell;
            if (cell.hash == 0) return nullptr;
        }
    }

    std::bitset<std::size_t{1} << 16> prefixes_;
    std::vector<Cell> cells_;
    std::size_t mask_ = 0;
};

const Words& words()
{
    static const Words built;
    return built;
}

/// What a byte is, for the walk: a blank; ASCII that ends a word (punctuation, symbols);
/// part of a word: ASCII letters and digits, the bytes of U+0100 to U+017F (Latin
/// Extended-A, the letters ą … ž: leads C4 and C5), continuation bytes and bytes that
/// start no character (ill-formed bytes are part of the word they stand in); or the
/// lead of another character, which is decoded to tell.
enum class ByteClass : std::uint8_t { Blank, Ends, Word, Other };

constexpr std::array<ByteClass, 256> kByteClasses = [] {
    std::array<ByteClass, 256> classes{};
    for (std::size_t b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        if (b <= 0x20)
            classes[b] = ByteClass::Blank;
        else if (b < 0xC2 && b >= 0x80)
            classes[b] = ByteClass::Word;
        else if (b == 0xC4 || b == 0xC5 || b > 0xF4)
            classes[b] = ByteClass::Word;
        else if (b >= 0x80)
            classes[b] = ByteClass::Other;
        else if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            classes[b] = ByteClass::Word;
        else
            classes[b] = ByteClass::Ends;
    }
    return classes;
}();

/// The bytes from `at` on that are surely part of a word, by eight at a time: ASCII
/// letters, continuation bytes and the leads C4 and C5 of the letters ą … ž. The walk
/// goes on byte by byte from the first other byte.
[[gnu::always_inline]] inline std::size_t letterBytes(const char* text, std::size_t at,
                                                      std::size_t n)
{
    if constexpr (std::endian::native != std::endian::little) return at;
    constexpr std::uint64_t kEach = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x80 * kEach;
    while (n - at >= 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, text + at, 8);
        // Bit 7 of each byte that is an ASCII letter, in either case.
        const std::uint64_t low = (x | 0x20 * kEach) & 0x7F * kEach;
        const std::uint64_t letter = (low + 0x1F * kEach) & ~(low + 0x05 * kEach) & ~x;
        // Of each continuation byte: 10xxxxxx.
        const std::uint64_t continuation = x & ~(x << 1);
        // Of each C4 or C5.
        const std::uint64_t y = (x & 0xFE * kEach) ^ (0xC4 * kEach);
        const std::uint64_t lead = ~(((y & 0x7F * kEach) + 0x7F * kEach) | y);
        const std::uint64_t other = ~(letter | continuation | lead) & kHigh;
        if (other) return at + static_cast<std::size_t>(std::countr_zero(other) >> 3);
        at += 8;
    }
    return at;
}

/// Whether a character beyond ASCII ends a word: punctuation, a separator or another
/// character that is not seen (a combining mark is part of its word), a symbol.
bool endsWord(std::int32_t c)
{
    if (c < 0) return false; // ill-formed bytes are part of the word they stand in
    if (c >= 0x100 && c <= 0x17F) return false; // Latin Extended-A: the letters ą … ž
    if (c >= 0x300 && c <= 0x36F) return false;
    if ((c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7) return true; // Latin-1 signs
    if (c >= 0x2000 && c <= 0x2BFF) return true; // punctuation, symbols, arrows …
    return text::unicode::isPunctuation(c) || text::unicode::isInvisible(c);
}

/// The run being gathered: words inline, more on the heap.
class Gathered {
public:
    void add(const RunWord& word)
    {
        if (count_ < kInlineWords) {
            inline_[count_++] = word;
            return;
        }
        if (more_.empty()) more_.assign(inline_.begin(), inline_.end());
        more_.push_back(word);
        ++count_;
    }
    void note(std::uint16_t kinds) { numbers_ = numbers_ || (kinds & (kNumeral | kHalves)); }
    void hand(RunSink& sink)
    {
        if (numbers_ && count_ > 0)
            sink.run(more_.empty() ? std::span<const RunWord>(inline_.data(), count_)
                                   : std::span<const RunWord>(more_));
        count_ = 0;
        numbers_ = false;
        more_.clear();
    }

private:
    std::array<RunWord, kInlineWords> inline_; // the first count_ are set
    std::vector<RunWord> more_;
    std::size_t count_ = 0;
    bool numbers_ = false;
};

} // namespace
} // namespace detail

using namespace detail;

std::uint16_t kindsOf(std::string_view word, std::uint8_t& whole)
{
    return words().find(word, whole);
}

void findRuns(std::string_view text, RunSink& sink)
{
    const Words& known = words();
    Gathered run;
    const std::size_t n = text.size();
    std::size_t at = 0;
    while (at < n) {
        const ByteClass c = kByteClasses[static_cast<unsigned char>(text[at])];
        if (c == ByteClass::Blank) {
            ++at;
            continue;
        }
        if (c == ByteClass::Ends) {
            run.hand(sink);
            ++at;
            continue;
        }
        if (c == ByteClass::Other) {
            const text::unicode::Decoded d = text::unicode::decode(text.data() + at, n - at);
            if (endsWord(d.codePoint)) {
                run.hand(sink);
                at += d.size;
                continue;
            }
        }
        // A word: to the next blank, punctuation or symbol.
        const std::size_t begin = at;
        for (;;) {
            at = letterBytes(text.data(), at, n);
            while (at < n && kByteClasses[static_cast<unsigned char>(text[at])] == ByteClass::Word)
                ++at;
            if (at == n || kByteClasses[static_cast<unsigned char>(text[at])] != ByteClass::Other)
                break;
            const text::unicode::Decoded d = text::unicode::decode(text.data() + at, n - at);
            if (endsWord(d.codePoint)) break;
            at += d.size;
        }
        std::uint8_t whole = 0;
        const std::uint16_t kinds = known.find(text.substr(begin, at - begin), whole);
        if (kinds == 0) {
            run.hand(sink);
            continue;
        }
        run.add({begin, at, kinds, whole});
        run.note(kinds);
    }
    run.hand(sink);
}

} // namespace dervolis::running_text
