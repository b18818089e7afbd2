// SPDX-License-Identifier: MIT
#include "running_text/runs.h"

#include "inflection/paradigms.h"
#include "text/text.h"
#include "text/unicode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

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
/// other character is in no key (0). `size` is set to the character's bytes. The
/// machine (Machine) reads words as keys are made here.
unsigned char keyLetter(const char* p, std::size_t available,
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
/// that no numeral has, or is longer than kMaxKey.
std::size_t keyOf(std::string_view word, char* key)
{
    std::size_t length = 0;
    for (std::size_t at = 0; at < word.size();) {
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

/// The letters of a key, numbered 0 to 25; kLetters is one past them.
constexpr std::size_t kLetters = 26;

/// What a byte is to the machine that reads words (Machine): a letter in either case (0 to
/// 25); a blank; a byte that ends the word or must be decoded to tell (ASCII punctuation,
/// the lead of a character beyond Latin Extended-A); a byte that no key has (a digit, a
/// continuation byte that is no Lithuanian letter's, a byte that starts no character);
/// the leads C4 and C5; and the continuation bytes of ą … ž, grouped by the letter they
/// make after C4 or C5 (under the other lead they make no Lithuanian letter).
enum Column : std::uint8_t {
    kBlankByte = kLetters,
    kStopByte,
    kForeign,
    kLeadC4,
    kLeadC5,
    kTrailA, // 84 85: Ą ą after C4
    kTrailC, // 8C 8D: Č č
    kTrailE, // 96 97 98 99: Ė ė Ę ę
    kTrailI, // AE AF: Į į
    kTrailS, // A0 A1: Š š after C5
    kTrailU, // AA AB B2 B3: Ū ū Ų ų
    kTrailZ, // BD BE: Ž ž
    kAbout,  // not a byte: what the row's state accepts
    kColumns,
};

constexpr std::array<std::uint8_t, 256> kColumnOf = [] {
    std::array<std::uint8_t, 256> columns{};
    for (std::size_t b = 0; b < 256; ++b) {
        const auto c = static_cast<char>(b);
        std::uint8_t column = kStopByte;
        if (b <= 0x20) column = kBlankByte;
        else if (c >= 'a' && c <= 'z') column = static_cast<std::uint8_t>(c - 'a');
        else if (c >= 'A' && c <= 'Z') column = static_cast<std::uint8_t>(c - 'A');
        else if (c >= '0' && c <= '9') column = kForeign;
        else if (b >= 0x80 && b < 0xC0) column = kForeign;
        else if (b == 0xC0 || b == 0xC1 || b > 0xF4) column = kForeign;
        else if (b == 0xC4) column = kLeadC4;
        else if (b == 0xC5) column = kLeadC5;
        columns[b] = column;
    }
    const auto trail = [&](std::initializer_list<unsigned> bytes, Column column) {
        for (const unsigned b : bytes) columns[b] = column;
    };
    trail({0x84, 0x85}, kTrailA);
    trail({0x8C, 0x8D}, kTrailC);
    trail({0x96, 0x97, 0x98, 0x99}, kTrailE);
    trail({0xAE, 0xAF}, kTrailI);
    trail({0xA0, 0xA1}, kTrailS);
    trail({0xAA, 0xAB, 0xB2, 0xB3}, kTrailU);
    trail({0xBD, 0xBE}, kTrailZ);
    return columns;
}();

/// The trail columns after each lead, with the letter they make.
constexpr std::pair<Column, char> kAfterC4[] = {
    {kTrailA, 'a'}, {kTrailC, 'c'}, {kTrailE, 'e'}, {kTrailI, 'i'}};
constexpr std::pair<Column, char> kAfterC5[] = {{kTrailS, 's'}, {kTrailU, 'u'}, {kTrailZ, 'z'}};

/// A step of the machine that leaves it (a blank after a key, a byte that ends the word or
/// is to be decoded): the row it leaves, with this bit.
constexpr std::uint32_t kStop = 0x80000000;

/// The kAbout column: the kinds in the low 16 bits, `whole` above them, and kPending for a
/// row that has read a lead byte and waits for its trail.
constexpr std::uint32_t kPending = 1u << 24;

/// The words that may take part in a number, as a machine that reads text as written (any
/// letter case, marks optional) once, left to right: one row of the table per state, one
/// column per kind of byte (kColumnOf), and the words' kinds in the row. It is the smallest
/// machine for the keys: paradigm words, the words of kSpecials, the halves, and the joined
/// round ordinals (a combining form before a noun ordinal), which share the states of the
/// noun ordinals. A state reached by a lead byte (C4, C5) has a row of its own that takes
/// the trail byte. A blank after a word that is no key starts the next word without
/// leaving the machine, so that most words cost their bytes alone.
class Machine {
public:
    Machine();

    /// Reads from `at` over blanks and words that are no keys, and stops after a key (at
    /// the blank or the end after it), at punctuation or a symbol, or at the text's end;
    /// `at` is left there. Returns what the kAbout column holds for the word that ends
    /// there (0: no key), and sets `stop` to the bytes of the punctuation or symbol (0 for
    /// none).
    [[gnu::always_inline]] std::uint32_t scan(const char* text, std::size_t& at, std::size_t n,
                                              std::size_t& stop) const;

private:
    std::vector<std::uint32_t> table_; // row by row, each kColumns wide
    std::uint32_t root_ = 0;           // the row of the empty key
    std::uint32_t dead_ = 0;           // the row of a word that is no key, whatever follows
};

/// Whether a character beyond ASCII ends a word: punctuation, a separator or another
/// character that is not seen (a combining mark is part of its word), a symbol.
bool endsWord(std::int32_t c);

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

/// A trie of keys, for building the machine: node 0 is the root, -1 no node.
class Trie {
public:
    struct Node {
        std::array<std::int32_t, kLetters> next;
        std::uint32_t letters = 0; // bit l for each letter l that next has
        std::uint32_t about = 0;   // the kAbout column, 0 for no key
        bool joins = false;      // a combining form ends here: a noun ordinal may follow
    };

    explicit Trie(std::size_t room)
    {
        nodes_.reserve(room);
        nodes_.push_back(empty());
    }

    /// The node of `key` (its letters a to z), made with those on its way if need be.
    Node& add(std::string_view key)
    {
        std::size_t at = 0;
        for (const char c : key) {
            const auto letter = static_cast<std::size_t>(c - 'a');
            if (nodes_[at].next[letter] < 0) {
                nodes_[at].next[letter] = static_cast<std::int32_t>(nodes_.size());
                nodes_[at].letters |= 1u << letter;
                nodes_.push_back(empty());
            }
            at = static_cast<std::size_t>(nodes_[at].next[letter]);
        }
        return nodes_[at];
    }
    const Node& operator[](std::int32_t i) const { return nodes_[static_cast<std::size_t>(i)]; }

private:
    static Node empty()
    {
        Node node;
        node.next.fill(-1);
        return node;
    }
    std::vector<Node> nodes_;
};

/// Builds the smallest machine for the words of one trie and the joined round ordinals:
/// a state is a node of the words' trie (or none) with the nodes of the noun ordinals'
/// trie that the combining forms before it lead to; states with the same row are one.
class Builder {
public:
    /// The ordinals' nodes that a state stands for: a few, sorted, each once.
    struct Joined {
        std::array<std::int32_t, 6> nodes{};
        std::size_t size = 0;

        void add(std::int32_t node)
        {
            if (std::find(nodes.begin(), nodes.begin() + size, node) != nodes.begin() + size)
                return;
            if (size == nodes.size()) throw std::logic_error("too many combining forms in a row");
            nodes[size++] = node;
            std::sort(nodes.begin(), nodes.begin() + size);
        }
        std::span<const std::int32_t> all() const { return {nodes.data(), size}; }
        bool operator==(const Joined&) const = default;
    };

    Builder(const Trie& words, const Trie& ordinals) : words_(words), ordinals_(ordinals)
    {
        states_.push_back({}); // state 0: no key goes on from here
        rows_.emplace(states_.front(), 0);
    }

    /// The state of the words' node `node` (or -1) and the ordinals' nodes `joined`, at
    /// `depth` letters from the start: its number among states().
    std::uint32_t state(std::int32_t node, Joined joined, std::size_t depth)
    {
        if (node >= 0 && words_[node].joins) joined.add(0);
        // The noun ordinals' nodes alone are reached from many combining forms: once each.
        const bool shared = node < 0 && depth + kLongestOrdinal <= kMaxKey;
        if (shared)
            if (const auto found = joinedStates_.find(joined); found != joinedStates_.end())
                return found->second;
        State built{};
        built.about = node >= 0 ? words_[node].about : 0;
        if (built.about == 0 && std::any_of(joined.all().begin(), joined.all().end(),
                                            [&](std::int32_t j) { return ordinals_[j].about != 0; }))
            built.about = kNumeral; // a joined round ordinal
        std::uint32_t letters = node >= 0 ? words_[node].letters : 0;
        for (const std::int32_t j : joined.all())
            letters |= ordinals_[j].letters;
        if (depth < kMaxKey) {
            for (; letters; letters &= letters - 1) {
                const auto letter = static_cast<std::size_t>(std::countr_zero(letters));
                const std::int32_t next = node >= 0 ? words_[node].next[letter] : -1;
                Joined nextJoined;
                for (const std::int32_t j : joined.all())
                    if (ordinals_[j].next[letter] >= 0) nextJoined.add(ordinals_[j].next[letter]);
                if (next >= 0 || nextJoined.size > 0)
                    built.next[letter] = state(next, nextJoined, depth + 1);
            }
        }
        const auto [at, added] = rows_.try_emplace(built, states_.size());
        if (added) states_.push_back(built);
        if (shared) joinedStates_.try_emplace(joined, at->second);
        return at->second;
    }

    struct State {
        std::array<std::uint32_t, kLetters> next{}; // 0: no key goes on
        std::uint32_t about = 0;
        bool operator==(const State&) const = default;
    };
    const std::vector<State>& states() const { return states_; }

    /// The longest noun ordinal's key: beyond kMaxKey - this, a joined word may be too long.
    static constexpr std::size_t kLongestOrdinal = 32;

private:
    struct StateHash {
        std::size_t operator()(const State& state) const
        {
            std::uint64_t h = state.about;
            for (const std::uint32_t next : state.next)
                h = (h ^ next) * 0x9E3779B97F4A7C15ULL;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };

    const Trie& words_;
    const Trie& ordinals_;
    std::vector<State> states_;
    struct JoinedHash {
        std::size_t operator()(const Joined& joined) const
        {
            std::uint64_t h = joined.size;
            for (const std::int32_t node : joined.all())
                h = (h ^ static_cast<std::uint32_t>(node)) * 0x9E3779B97F4A7C15ULL;
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };

    std::unordered_map<State, std::uint32_t, StateHash> rows_;
    std::unordered_map<Joined, std::uint32_t, JoinedHash> joinedStates_;
};

Machine::Machine()
{
    // Every word of the paradigms. A plural šimtas or scale word is kPluralNoun though it
    // is also a simple ordinal's plural (šimtai: hundredths), which speech hardly uses.
    // Room for the nodes of the words' keys, about three for each word.
    Trie words(3 * inflection::paradigmWords().size());
    Trie ordinals(inflection::paradigmWords().size());
    char key[kMaxKey];
    for (const inflection::Word& w : inflection::paradigmWords()) {
        const std::size_t n = keyOf(w.text, key);
        if (n == 0) continue;
        std::uint32_t kinds = w.role == inflection::Role::Whole ? kWhole : kNumeral;
        if (w.role == inflection::Role::Noun && w.plural) kinds |= kPluralNoun;
        if (w.role == inflection::Role::NounOrdinal) {
            kinds |= kNounOrdinal;
            if (n > Builder::kLongestOrdinal) throw std::logic_error("a noun ordinal too long");
            ordinals.add(std::string_view(key, n)).about = kNumeral;
        }
        words.add(std::string_view(key, n)).about |= kinds;
    }
    for (const Special& s : kSpecials)
        words.add(s.word).about |= s.kinds;
    for (const Halves& h : kHalvesStems)
        for (const std::string_view ending : kHalvesEndings) {
            const std::string word = std::string(h.stem) + std::string(ending);
            Trie::Node& node = words.add(std::string_view(key, keyOf(word, key)));
            node.about = (node.about & 0xFFFFu) | kHalves | std::uint32_t{h.whole} << 16;
        }
    // A joined round ordinal (dutūkstantasis): a combining form before a noun ordinal, a
    // numeral unless the whole word is a word of its own.
    for (const inflection::Combining& c : inflection::combiningForms())
        words.add(std::string_view(key, keyOf(c.text, key))).joins = true;
    Builder builder(words, ordinals);
    const std::uint32_t root = builder.state(0, Builder::Joined(), 0);
    const std::vector<Builder::State>& states = builder.states();

    // The rows: each state's, then a lead's row for a state that a letter of that lead
    // goes on from.
    const auto goesOn = [&](const Builder::State& state, std::span<const std::pair<Column, char>> after) {
        return std::any_of(after.begin(), after.end(), [&](const auto& trail) {
            return state.next[static_cast<std::size_t>(trail.second - 'a')] != 0;
        });
    };
    // Row 0 is no key's: every byte of a word keeps it there.
    dead_ = 0;
    std::vector<std::uint32_t> rowOf(states.size(), dead_);
    std::vector<std::uint32_t> c4RowOf(states.size(), dead_);
    std::vector<std::uint32_t> c5RowOf(states.size(), dead_);
    std::uint32_t rows = 1;
    for (std::size_t i = 1; i < states.size(); ++i) {
        rowOf[i] = rows++ * kColumns;
        if (goesOn(states[i], kAfterC4)) c4RowOf[i] = rows++ * kColumns;
        if (goesOn(states[i], kAfterC5)) c5RowOf[i] = rows++ * kColumns;
    }
    root_ = rowOf[root];
    if (std::size_t{rows} * kColumns >= kStop) throw std::logic_error("too many rows");
    table_.assign(std::size_t{rows} * kColumns, dead_);
    table_[dead_ + kBlankByte] = root_;
    table_[dead_ + kStopByte] = dead_ | kStop;
    table_[dead_ + kAbout] = 0;
    const auto fillLead = [&](std::uint32_t row, const Builder::State& state,
                              std::span<const std::pair<Column, char>> after) {
        std::uint32_t* cells = table_.data() + row;
        cells[kBlankByte] = root_;
        cells[kStopByte] = row | kStop;
        cells[kAbout] = kPending;
        for (const auto& [column, letter] : after)
            cells[column] = rowOf[state.next[static_cast<std::size_t>(letter - 'a')]];
    };
    for (std::size_t i = 1; i < states.size(); ++i) {
        const Builder::State& state = states[i];
        std::uint32_t* cells = table_.data() + rowOf[i];
        for (std::size_t letter = 0; letter < kLetters; ++letter)
            cells[letter] = rowOf[state.next[letter]];
        cells[kBlankByte] = (state.about & 0xFFFFu) ? rowOf[i] | kStop : root_;
        cells[kStopByte] = rowOf[i] | kStop;
        cells[kLeadC4] = c4RowOf[i];
        cells[kLeadC5] = c5RowOf[i];
        cells[kAbout] = state.about;
        if (c4RowOf[i] != dead_) fillLead(c4RowOf[i], state, kAfterC4);
        if (c5RowOf[i] != dead_) fillLead(c5RowOf[i], state, kAfterC5);
    }
}

[[gnu::always_inline]] inline std::uint32_t Machine::scan(const char* text, std::size_t& at,
                                                          std::size_t n, std::size_t& stop) const
{
    const std::uint32_t* const table = table_.data();
    std::size_t row = root_;
    for (;;) {
        // Eight bytes at a time while eight remain, then one by one.
        bool stopped = false;
        while (n - at >= 8) {
            const char* const bytes = text + at;
            const auto step = [&](std::size_t k) {
                row = table[row + kColumnOf[static_cast<unsigned char>(bytes[k])]];
                if (row & kStop) {
                    at += k;
                    return false;
                }
                return true;
            };
            if (!step(0) || !step(1) || !step(2) || !step(3) || !step(4) || !step(5) ||
                !step(6) || !step(7)) {
                stopped = true;
                break;
            }
            at += 8;
        }
        if (!stopped)
            for (; at < n; ++at) {
                row = table[row + kColumnOf[static_cast<unsigned char>(text[at])]];
                if (row & kStop) break;
            }
        row &= ~std::size_t{kStop};
        const std::uint32_t about = table[row + kAbout] & ~kPending;
        // The text's end, a blank after a key, punctuation, or a character beyond Latin
        // Extended-A: it ends the word, or it is part of it; a combining mark (as NFD
        // writes marks) is left out of the key.
        if (at == n) return about;
        const ByteClass c = kByteClasses[static_cast<unsigned char>(text[at])];
        if (c == ByteClass::Blank) return about;
        if (c != ByteClass::Other) {
            stop = 1;
            return about;
        }
        const text::unicode::Decoded d = text::unicode::decode(text + at, n - at);
        if (endsWord(d.codePoint)) {
            stop = d.size;
            return about;
        }
        at += d.size;
        if (d.codePoint < 0x300 || d.codePoint > 0x36F || (table[row + kAbout] & kPending))
            row = dead_;
    }
}

/// Where the word that ends at `end` begins: after the last blank before it, or at `from`.
[[gnu::always_inline]] inline std::size_t wordBegin(const char* text, std::size_t from,
                                                    std::size_t end)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kEach = 0x0101010101010101ULL;
        while (end - from >= 8) {
            std::uint64_t x = 0;
            std::memcpy(&x, text + end - 8, 8);
            // Bit 7 of each byte that is a blank (0x00 to 0x20).
            const std::uint64_t blanks = ~(((x & 0x7F * kEach) + 0x5F * kEach) | x) & 0x80 * kEach;
            if (blanks) return end - static_cast<std::size_t>(std::countl_zero(blanks) >> 3);
            end -= 8;
        }
    }
    while (end > from && static_cast<unsigned char>(text[end - 1]) > 0x20)
        --end;
    return end;
}

const Machine& machine()
{
    static const Machine built;
    return built;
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
    bool empty() const { return count_ == 0; }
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
    // A blank or punctuation is in no key.
    if (std::any_of(word.begin(), word.end(), [](char c) { return text::isBlankByte(c); }))
        return 0;
    std::size_t at = 0;
    std::size_t stop = 0;
    const std::uint32_t about = machine().scan(word.data(), at, word.size(), stop);
    if (at != word.size() || about == 0) return 0;
    whole = static_cast<std::uint8_t>(about >> 16);
    return static_cast<std::uint16_t>(about);
}

void findRuns(std::string_view text, RunSink& sink)
{
    const Machine& known = machine();
    Gathered run;
    const std::size_t n = text.size();
    const auto blank = [&](std::size_t i) {
        return kByteClasses[static_cast<unsigned char>(text[i])] == ByteClass::Blank;
    };
    std::size_t last = 0; // the end of the run's last word
    std::size_t at = 0;
    while (at < n) {
        const std::size_t from = at;
        std::size_t stop = 0;
        const std::uint32_t about = known.scan(text.data(), at, n, stop);
        if (const auto kinds = static_cast<std::uint16_t>(about)) {
            // The key's word: back to the blank before it. It joins the run when blanks
            // alone part it from the run's last word.
            const std::size_t begin = wordBegin(text.data(), from, at);
            if (!run.empty()) {
                std::size_t parted = begin;
                while (parted > last && blank(parted - 1))
                    --parted;
                if (parted != last) run.hand(sink);
            }
            run.add({begin, at, kinds, static_cast<std::uint8_t>(about >> 16)});
            run.note(kinds);
            last = at;
        }
        // Words that are no keys end a run; the machine stops for none of them but at
        // punctuation, a symbol or the text's end, which end it too.
        if (stop) { // punctuation or a symbol
            run.hand(sink);
            at += stop;
        }
    }
    run.hand(sink);
}

} // namespace dervolis::running_text
