// SPDX-License-Identifier: MIT
#include "inflection/reading.h"

#include "convert/word_parser.h"
#include "inflection/paradigms.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace dervolis::inflection {
namespace detail {
namespace {

// Every form a number can be in, as an index: case, gender, kind, definite, plural.
constexpr std::size_t kForms = kCaseCount * 2 * 4 * 2 * 2;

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

// The forms that exist at all: definite and plural only for ordinals.
constexpr bool exists(const Form& f)
{
    return f.kind == Kind::Ordinal || (!f.definite && !f.plural);
}

// The forms that exist, numbered in the order of their index: 98 of them, so that a set
// of forms is two words.
struct FormNumbers {
    std::array<Form, 128> form{};
    std::array<std::uint8_t, kForms> number{}; // 0xFF for a form that does not exist
    std::size_t count = 0;
};

constexpr FormNumbers kFormNumbers = [] {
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

const Masks& masks()
{
    static const Masks m = [] {
        Masks built;
        for (std::size_t i = 0; i < kFormNumbers.count; ++i) {
            const Form f = kFormNumbers.form[i];
            built.all.add(f);
            if (f.kind != Kind::Collective) built.notCollective.add(f);
            if (f.kind == Kind::Cardinal) built.cardinal.add(f);
            if (f.kind == Kind::Ordinal) {
                built.ordinal.add(f);
                built.ordinalInCase[static_cast<std::size_t>(f.grammaticalCase)].add(f);
            }
            for (const Case c : kCases) {
                // Earlier words take the number's case; an ordinal's may stay nominative.
                const bool nominative = c == Case::Nominative || c == Case::Vocative;
                if (f.grammaticalCase == c || (f.kind == Kind::Ordinal && nominative))
                    built.beforeInCase[static_cast<std::size_t>(c)].add(f);
            }
        }
        return built;
    }();
    return m;
}

// The key a word is looked up by: lower case, and every Lithuanian mark dropped.
std::string keyOf(std::string_view word)
{
    return lexicon::looseKey(word);
}

// The longest key folded in place; a longer word takes the general road.
constexpr std::size_t kKeyRoom = 128;

// The ASCII letter each two-byte Lithuanian letter of either case folds to, by its
// bytes C4 xx and C5 xx: Ą ą Č č Ė ė Ę ę Į į, and Š š Ū ū Ų ų Ž ž; 0 for any other.
constexpr auto kFoldedPairs = [] {
    std::array<std::array<char, 64>, 2> table{};
    const auto put = [&](std::size_t lead, unsigned capital, char letter) {
        table[lead][capital - 0x80] = letter; // the small letter follows its capital
        table[lead][capital + 1 - 0x80] = letter;
    };
    put(0, 0x84, 'a');
    put(0, 0x8C, 'c');
    put(0, 0x96, 'e');
    put(0, 0x98, 'e');
    put(0, 0xAE, 'i');
    put(1, 0xA0, 's');
    put(1, 0xAA, 'u');
    put(1, 0xB2, 'u');
    put(1, 0xBD, 'z');
    return table;
}();

char foldedPair(unsigned char lead, unsigned char next)
{
    if ((lead != 0xC4 && lead != 0xC5) || next < 0x80 || next > 0xBF) return 0;
    return kFoldedPairs[lead - 0xC4][next - 0x80];
}

// keyOf(word) without allocating, for words of ASCII and Lithuanian letters that fit
// `room`: the key's length, or nothing when the word needs the general road.
std::optional<std::size_t> foldInPlace(std::string_view word, char* room)
{
    if (word.size() > kKeyRoom) return std::nullopt;
    constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
    std::size_t w = 0;
    for (std::size_t i = 0; i < word.size();) {
        std::uint64_t chunk;
        if (i + 8 <= word.size() &&
            (std::memcpy(&chunk, word.data() + i, 8), !(chunk & (0x80 * kEachByte)))) {
            // Eight ASCII bytes at once: A..Z take bit 5.
            const std::uint64_t fromA = chunk + (0x80 - 'A') * kEachByte;     // bit 7: >= 'A'
            const std::uint64_t pastZ = chunk + (0x80 - 'Z' - 1) * kEachByte; // bit 7: > 'Z'
            chunk |= (fromA & ~pastZ & (0x80 * kEachByte)) >> 2;
            std::memcpy(room + w, &chunk, 8);
            i += 8;
            w += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(word[i]);
        if (b < 0x80) {
            room[w++] =
                b >= 'A' && b <= 'Z' ? static_cast<char>(b + ('a' - 'A')) : static_cast<char>(b);
            ++i;
            continue;
        }
        if (i + 1 == word.size()) return std::nullopt;
        const char folded = foldedPair(b, static_cast<unsigned char>(word[i + 1]));
        if (!folded) return std::nullopt;
        room[w++] = folded;
        i += 2;
    }
    return w;
}

// Whether a word typed with some of its marks spells `entry` (lower case, with its
// marks): each marked letter typed is that letter in either case, each plain letter the
// same letter or a marked one that folds to it (šimtų spells only šimtų; simtu spells
// šimtų and šimtu). Letters outside ASCII and Lithuanian spell anything.
bool spellsWord(std::string_view typed, std::string_view entry)
{
    std::size_t e = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (e >= entry.size()) return false;
        auto b = static_cast<unsigned char>(typed[i]);
        const auto want = static_cast<unsigned char>(entry[e]);
        if (b < 0x80) {
            if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b + ('a' - 'A'));
            if (want < 0x80) {
                if (want != b) return false;
                ++e;
                continue;
            }
            if (e + 1 >= entry.size() ||
                foldedPair(want, static_cast<unsigned char>(entry[e + 1])) != static_cast<char>(b))
                return false;
            e += 2;
            continue;
        }
        if (i + 1 >= typed.size() || !foldedPair(b, static_cast<unsigned char>(typed[i + 1])))
            return true;
        auto next = static_cast<unsigned char>(typed[++i]);
        // The capitals: Ą Č Ė Ę Į (C4 84, 8C, 96, 98, AE) and Š Ū Ų Ž (C5 A0, AA, B2, BD);
        // each small letter follows its capital.
        static constexpr std::array<std::uint16_t, 9> kCapitals = {
            0xC484, 0xC48C, 0xC496, 0xC498, 0xC4AE, 0xC5A0, 0xC5AA, 0xC5B2, 0xC5BD};
        if (std::find(kCapitals.begin(), kCapitals.end(), (b << 8) | next) != kCapitals.end())
            ++next;
        if (e + 1 >= entry.size() || want != b || static_cast<unsigned char>(entry[e + 1]) != next)
            return false;
        e += 2;
    }
    return e == entry.size();
}

// A word as the table finds it: lexicon::lowerSpelling of its bytes, in chunks counted
// from its end as lexicon::SpellingKey counts them, bytes before its start zero. The
// table holds every key and every spelling of the paradigms under it, so that a word
// written as the paradigms write it, in any letter case, is found without folding.
constexpr std::size_t kKeyChunks = 4;
struct Key {
    std::array<std::uint64_t, kKeyChunks> chunk{};
    std::size_t length = 0;

    /// The key of the `length` bytes before `end`, of which 8 * kKeyChunks may be read.
    /// The key of a word; nothing when it is too long for one.
    static std::optional<Key> of(std::string_view word)
    {
        if (word.empty() || word.size() > 8 * kKeyChunks) return std::nullopt;
        std::array<char, 16 * kKeyChunks> padded{};
        std::memcpy(padded.data() + 8 * kKeyChunks, word.data(), word.size());
        const char* const end = padded.data() + 8 * kKeyChunks + word.size();
        Key key;
        key.length = word.size();
        for (std::size_t i = 0; 8 * i < word.size(); ++i) {
            const std::size_t n = std::min<std::size_t>(8, word.size() - 8 * i);
            const std::uint64_t mask = ~std::uint64_t{0} << (64 - 8 * n);
            key.chunk[i] = lexicon::lowerSpelling(lexicon::loadLittle(end - 8 * (i + 1))) & mask;
        }
        return key;
    }
};

// Whether a spelling may be found by its Key alone: only a..z and the small marked
// letters whose capitals lowerSpelling() folds onto them (ą č ė ę į š ū ų; not ž, whose
// capital it does not, and whose small letter it turns into ſ). A word whose Key equals
// such a spelling's is that spelling with some letters in capitals.
bool foundByKey(std::string_view spelling)
{
    static constexpr std::array<std::string_view, 8> kMarked = {"ą", "č", "ė", "ę",
                                                                "į", "š", "ū", "ų"};
    for (std::size_t i = 0; i < spelling.size();) {
        if (spelling[i] >= 'a' && spelling[i] <= 'z') {
            ++i;
            continue;
        }
        const std::string_view pair = spelling.substr(i, 2);
        if (std::find(kMarked.begin(), kMarked.end(), pair) == kMarked.end()) return false;
        i += 2;
    }
    return true;
}

// A key's hash, of its chunks and length; a table takes its cell from the top bits, which
// the multiplications mix. A key of one chunk hashes as that chunk alone would.
constexpr std::uint64_t kChunkMix[kKeyChunks] = {0x9E3779B97F4A7C15ULL, 0xFF51AFD7ED558CCDULL,
                                                 0xC4CEB9FE1A85EC53ULL, 0xD6E8FEB86659FD93ULL};

std::uint64_t hashOf(std::uint64_t chunk, std::size_t length)
{
    return (chunk * kChunkMix[0]) ^ length;
}

std::uint64_t hashOf(const Key& key)
{
    return hashOf(key.chunk[0], key.length) ^ (key.chunk[1] * kChunkMix[1]) ^
           (key.chunk[2] * kChunkMix[2]) ^ (key.chunk[3] * kChunkMix[3]);
}

// The nominative word of convert/'s tables that a paradigm word stands for in the digits.
std::string_view nominativeOf(Role role, unsigned value)
{
    const lexicon::Tables& t = lexicon::lowered();
    switch (role) {
    case Role::Noun:
    case Role::NounOrdinal:
        return t.T[value];
    case Role::Tens:
    case Role::Ordinal:
        if (value >= 20) return t.T3[value / 10];
        return t.T2[value];
    default:
        return t.T2[value];
    }
}

bool isNoun(const Word* w)
{
    return w->role == Role::Noun;
}

// A unit-like word: it puts a digit in the units place.
bool isUnitLike(const Word* w)
{
    return w->value >= 1 && w->value <= 9 &&
           (w->role == Role::Unit || w->role == Role::Ordinal || w->role == Role::PluralOnly ||
            w->role == Role::Collective);
}

// Whether a word may be read as `w` before the last word, where no word is ordinal,
// plural-only or collective.
bool countsBeforeLast(const Word* w)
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
constexpr CaseBits kNominativeCases = caseBit(Case::Nominative) | caseBit(Case::Vocative);
constexpr CaseBits kAllCases = (1u << kCaseCount) - 1;

// The forms a noun (šimtas, a scale word) may agree with, after a word that counts it by
// `agreement` (Singular when there is none or it is a larger scale word: the noun counts
// one). Its ordinal readings (šimta, šimtą) count only when it is the `last` word, and
// then each for its own form alone. `cases` gets the cases in which the noun agrees, by bit.
FormSet nounAgreement(Entries noun, Agreement agreement, bool last, CaseBits& cases)
{
    const Masks& m = masks();
    FormSet allowed;
    for (const Word* w : noun) {
        if (w->role == Role::NounOrdinal) {
            if (last) allowed.add(w->form);
            continue;
        }
        const Case c = w->form.grammaticalCase;
        const bool nominative = c == Case::Nominative || c == Case::Vocative;
        bool fits = false;
        switch (agreement) {
        case Agreement::Singular:
            fits = !w->plural;
            break;
        case Agreement::Plural:
            fits = w->plural;
            break;
        case Agreement::GenitivePlural:
            if (w->plural && c == Case::Genitive) {
                allowed |= m.all;
                cases = kAllCases;
            }
            break;
        }
        // In the nominative a scale word was always read in any of its three nominative
        // forms (du tūkstantis, du tūkstančių), whatever the multiplier.
        if (nominative || (w->plural && c == Case::Genitive)) {
            allowed |= m.beforeInCase[static_cast<std::size_t>(Case::Nominative)] |
                       m.beforeInCase[static_cast<std::size_t>(Case::Vocative)];
            cases |= kNominativeCases;
        }
        if (fits) {
            allowed |= m.beforeInCase[static_cast<std::size_t>(c)];
            cases |= caseBit(c);
        }
    }
    return allowed;
}

// How a word counts a noun on its right, read as `left`.
Agreement countingBy(const Word* left)
{
    if (left->role == Role::Teen || left->role == Role::Tens ||
        (left->role == Role::Noun && left->value == 0))
        return Agreement::GenitivePlural;
    if (isUnitLike(left) && left->value >= 2) return Agreement::Plural;
    return Agreement::Singular;
}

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
            sets_.push_back(set);
            cases_.push_back(cases);
        }
        return static_cast<std::uint8_t>(at->second);
    }
    const FormSet* sets() const { return sets_.data(); }
    const CaseBits* cases() const { return cases_.data(); }

private:
    std::vector<FormSet> sets_;
    std::vector<CaseBits> cases_;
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

Known knownOf(Entries entries, bool joined, FormSets& sets, std::vector<About>& abouts)
{
    const Masks& m = masks();
    const auto nounOrdinal = [](const Word* w) { return w->role == Role::NounOrdinal; };
    Known k;
    About about{entries, entries.front(),
                nominativeOf(entries.front()->role, entries.front()->value)};
    k.about = static_cast<std::uint16_t>(abouts.size());
    abouts.push_back(about);
    k.value = about.front->value;
    if (const lexicon::Meaning* meaning = lexicon::findWord(about.nominativeText)) {
        k.meaning = *meaning;
        k.named = true;
    }
    // A joined round ordinal is read as its noun ordinal, and is no noun.
    k.noun = !joined && std::any_of(entries.begin(), entries.end(), isNoun);
    const auto ordinal = std::find_if(entries.begin(), entries.end(), nounOrdinal);
    k.nounOrdinal = ordinal != entries.end();
    k.hundredOrdinal = k.nounOrdinal && (*ordinal)->value == 0;
    k.unitLike = isUnitLike(about.front);
    k.scale = std::any_of(entries.begin(), entries.end(),
                          [](const Word* w) { return isNoun(w) && w->value != 0; });
    k.scaleFront = isNoun(about.front) && about.front->value != 0;
    // Not an ordinal reading of the word (šimtą is also the accusative of the ordinal
    // šimta): only the last word is ordinal.
    const auto cardinal = std::find_if_not(entries.begin(), entries.end(), nounOrdinal);
    const Word* left = cardinal != entries.end() ? *cardinal : entries.front();
    k.counting = countingBy(left);
    k.countingScale = isNoun(left) ? left->value : 0;
    FormSet last;
    for (const Word* w : entries)
        // A noun's form is checked against the word on its left.
        last |= isNoun(w) ? m.cardinal : FormSet().add(w->form);
    k.last = sets.place(last);
    for (const bool unitOnRight : {false, true}) {
        for (const bool apart : {false, true}) {
            FormSet allowed;
            CaseBits cases = 0;
            for (const Word* w : entries) {
                if (!countsBeforeLast(w))
                    continue; // only the last word is ordinal, plural-only or collective
                const bool insideGroup = w->role == Role::Tens && unitOnRight;
                const Case c = w->form.grammaticalCase;
                const bool nominative = c == Case::Nominative || c == Case::Vocative;
                // A tens word inside its group may stay indeclinable in any case.
                if (!isNoun(w))
                    cases |= insideGroup && nominative ? kAllCases
                             : nominative              ? kNominativeCases
                                                       : caseBit(c);
                if (isNoun(w) || (insideGroup && nominative)) {
                    allowed |= m.notCollective;
                    continue;
                }
                FormSet inCase = m.beforeInCase[static_cast<std::size_t>(c)] & m.notCollective;
                // A round ordinal's multiplier written apart (du tūkstantasis) stays nominative.
                if (apart && !nominative) inCase &= ~m.ordinal;
                allowed |= inCase;
            }
            k.before[unitOnRight][apart] = sets.place(allowed, cases);
        }
    }
    if (k.noun)
        for (const Agreement a :
             {Agreement::Singular, Agreement::Plural, Agreement::GenitivePlural})
            for (const bool isLast : {false, true}) {
                CaseBits cases = 0;
                const FormSet agreeing = nounAgreement(entries, a, isLast, cases);
                k.agreeing[static_cast<std::size_t>(a)][isLast] = sets.place(agreeing, cases);
            }
    return k;
}

// The readings of a word that a word typed with marks spells, when they are some of them
// and not all: nothing otherwise.
std::optional<std::vector<const Word*>> spelledBy(std::string_view typed, Entries entries)
{
    std::vector<const Word*> spelled;
    for (const Word* w : entries)
        if (spellsWord(typed, w->text)) spelled.push_back(w);
    if (spelled.empty() || spelled.size() == entries.size()) return std::nullopt;
    return spelled;
}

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

    Vocabulary()
    {
        std::unordered_map<std::string, std::vector<const Word*>> byKey;
        std::vector<std::string> order;
        for (const Word& word : paradigmWords()) {
            if (word.role == Role::Whole) continue;
            std::string key = keyOf(word.text);
            auto& list = byKey[key];
            if (list.empty()) order.push_back(std::move(key));
            list.push_back(&word);
        }
        std::size_t total = 0;
        for (const auto& [key, list] : byKey)
            total += 2 * list.size();
        entries_.reserve(total); // no reallocation: the spans below point into it
        struct Placed {
            Key key;
            Known all;
            std::uint16_t nounOrdinals;
            unsigned rarity; // placed in this order, so that common words find their own cell
        };
        // Words as written come before keys typed without their marks, and smaller scales
        // before larger ones.
        const auto rarity = [](Entries words, bool spelled) {
            unsigned scale = 0xFF;
            for (const Word* w : words)
                scale = std::min<unsigned>(
                    scale, w->role == Role::Noun || w->role == Role::NounOrdinal ? w->value : 0);
            return (spelled ? 0 : 0x100) + scale;
        };
        std::vector<Placed> placed;
        std::unordered_set<std::string_view> spelled;
        for (const std::string& key : order) {
            const auto& list = byKey[key];
            const std::size_t begin = entries_.size();
            entries_.insert(entries_.end(), list.begin(), list.end());
            const std::size_t ordinals = entries_.size();
            for (const Word* w : list)
                if (w->role == Role::NounOrdinal) entries_.push_back(w);
            const Entries entries(entries_.data() + begin, list.size());
            const Known all = knownOf(entries, false, sets_, abouts_);
            std::uint16_t nounOrdinals = kNone;
            if (entries_.size() > ordinals) {
                nounOrdinals = static_cast<std::uint16_t>(ordinals_.size());
                ordinals_.push_back(
                    knownOf(Entries(entries_.data() + ordinals, entries_.size() - ordinals), true,
                            sets_, abouts_));
            }
            // The key itself, and the spellings that fold to it: typed with marks, a word is
            // only the readings it spells.
            const bool keySpelled = std::any_of(list.begin(), list.end(),
                                                [&](const Word* w) { return w->text == key; });
            if (const std::optional<Key> k = Key::of(key))
                placed.push_back({*k, all, nounOrdinals, rarity(entries, keySpelled)});
            for (const Word* w : list) {
                if (w->text == key || !foundByKey(w->text) || !spelled.insert(w->text).second)
                    continue;
                const std::optional<Key> k = Key::of(w->text);
                if (!k) continue;
                if (auto subset = spelledBy(w->text, entries)) {
                    const std::vector<const Word*>& kept =
                        spellings_.emplace_back(std::move(*subset));
                    placed.push_back(
                        {*k, knownOf(Entries(kept.data(), kept.size()), false, sets_, abouts_),
                         nounOrdinals, rarity(Entries(kept.data(), kept.size()), true)});
                } else {
                    placed.push_back({*k, all, nounOrdinals, rarity(entries, true)});
                }
            }
        }
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& a, const Placed& b) { return a.rarity < b.rarity; });
        // The slots side by side in that order, so that the common words' slots share a
        // few pages; the cells that point at them at most a third full (a word found one
        // cell from its own costs a mispredicted branch).
        if (placed.size() >= kEmpty) throw std::logic_error("too many words for the cells");
        slots_.resize(placed.size());
        std::size_t size = 16;
        shift_ = 60;
        while (size < 3 * placed.size()) {
            size *= 2;
            --shift_;
        }
        cells_.assign(size, kEmpty);
        mask_ = size - 1;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& p = placed[i];
            std::size_t at = hashOf(p.key) >> shift_;
            while (cells_[at] != kEmpty)
                at = (at + 1) & mask_;
            cells_[at] = static_cast<std::uint16_t>(i);
            Slot& slot = slots_[i];
            slot.chunk = p.key.chunk;
            slot.length = static_cast<std::uint8_t>(p.key.length);
            slot.all = p.all;
            slot.nounOrdinals = p.nounOrdinals;
        }
    }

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
        const std::optional<Key> k = Key::of(key);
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
        for (std::size_t at = h >> shift_;; at = (at + 1) & mask_) {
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

const Vocabulary& vocabulary()
{
    static const Vocabulary built;
    return built;
}

// A combining form by its key, with the nominative words of its multiplier.
struct JoinedPrefix {
    std::string key;
    std::string_view multiplier;
    const lexicon::Meaning* looked; // the multiplier as convert/ reads it
};

const std::vector<JoinedPrefix>& joinedPrefixes()
{
    static const auto prefixes = [] {
        std::vector<JoinedPrefix> built;
        const lexicon::Tables& t = lexicon::lowered();
        for (const Combining& c : combiningForms()) {
            const unsigned m = c.multiplier;
            std::string_view multiplier;
            if (m == 100)
                multiplier = t.T[0];
            else if (m >= 20 && m % 10 == 0)
                multiplier = t.T3[m / 10];
            else
                multiplier = t.T2[m];
            built.push_back({keyOf(c.text), multiplier, lexicon::findWord(multiplier)});
        }
        return built;
    }();
    return prefixes;
}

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
    const FormSet* sets = nullptr;
    const CaseBits* cases = nullptr;
    const Narrowed* room = nullptr;
};

// The noun ordinal that follows a combining form in `key`, if it is a joined round ordinal.
LookedUp lookUpJoined(std::string_view key)
{
    const Vocabulary& words = vocabulary();
    for (const JoinedPrefix& prefix : joinedPrefixes()) {
        if (!key.starts_with(prefix.key) || key.size() == prefix.key.size()) continue;
        const Vocabulary::Found rest = words.find(key.substr(prefix.key.size()));
        if (rest.nounOrdinals) return {rest.nounOrdinals, &prefix};
    }
    return {};
}

// A word that is not found by its Key: folded to its key, and narrowed to the readings
// its marks spell (in `room`), or a joined round ordinal.
[[gnu::noinline]] LookedUp lookUpFolded(std::string_view written, Narrowed& room)
{
    const Vocabulary& words = vocabulary();
    char bytes[kKeyRoom];
    if (const std::optional<std::size_t> length = foldInPlace(written, bytes)) {
        const std::string_view key(bytes, *length);
        const Vocabulary::Found found = words.find(key);
        if (!found.all) return lookUpJoined(key);
        if (*length == written.size()) return {found.all};
        auto subset = spelledBy(written, words.about(*found.all).entries);
        if (!subset) return {found.all};
        room.entries = std::move(*subset);
        room.sets = FormSets();
        room.abouts.clear();
        room.known = knownOf(Entries(room.entries.data(), room.entries.size()), false, room.sets,
                             room.abouts);
        room.known.narrowed = true;
        return {&room.known};
    }
    const std::string key = keyOf(written);
    if (const Vocabulary::Found found = words.find(key); found.all) return {found.all};
    return lookUpJoined(key);
}

LookedUp lookUp(std::string_view written, Narrowed& room)
{
    if (const std::optional<Key> key = Key::of(written))
        if (const Vocabulary::Found found = vocabulary().find(*key); found.all) return {found.all};
    return lookUpFolded(written, room);
}

// What only a message or a refusal reads of a word looked up, narrowed in `room` or not.
const About& aboutOf(const Known& word, const Narrowed* room)
{
    return word.narrowed ? room->abouts.front() : vocabulary().about(word);
}

// The cases a word is written in, for a message; before the last word, only those it
// may have there, if it has any.
std::array<bool, kCaseCount> casesSeen(Entries entries, bool last)
{
    std::array<bool, kCaseCount> seen{};
    for (const Word* w : entries)
        if (last || countsBeforeLast(w))
            seen[static_cast<std::size_t>(w->form.grammaticalCase)] = true;
    if (std::none_of(seen.begin(), seen.end(), [](bool s) { return s; }))
        for (const Word* w : entries)
            seen[static_cast<std::size_t>(w->form.grammaticalCase)] = true;
    seen[static_cast<std::size_t>(Case::Vocative)] = false; // it is the nominative anyway
    return seen;
}

// The names of the cases seen: "dative or instrumental".
std::string caseNames(const std::array<bool, kCaseCount>& seen)
{
    std::string names;
    for (std::size_t c = 0; c < kCaseCount; ++c) {
        if (!seen[c]) continue;
        if (!names.empty()) names += " or ";
        names += caseName(static_cast<Case>(c));
    }
    return names;
}

// The words of the text from the right, each looked up and its forms checked against the
// word on its right, given to convert/'s strict reader as the nominative words they stand
// for: the digits are built in the same pass. A word that names nothing or whose forms
// disagree ends the walk, and the reader is given no word for it.
class FormsWalk {
public:
    explicit FormsWalk(std::string_view text)
        : text_(text), forms_(masks().all), vocabulary_(vocabulary()),
          sets_(vocabulary_.sets().sets()), cases_(vocabulary_.sets().cases())
    {
        while (begin_ < text.size() && text::isBlankByte(text[begin_]))
            ++begin_;
        end_ = text.size();
        if (!text.empty())
            std::memcpy(head_.data() + kHead, text.data(), std::min(text.size(), kHead));
    }

    // The reader's side.
    bool wordsRemain() const { return end_ > begin_ || joined_; }
    [[gnu::always_inline]] const lexicon::Meaning* next()
    {
        if (joined_) { // the multiplier of a joined round ordinal, after its noun ordinal
            joined_ = false;
            return multiplier_;
        }
        text::WordSpan span;
        const LookedUp found = takeWord(span);
        if (!found.known) {
            failed_ = true;
            reading_.refusal = convert::Refusal::NotANumberWord;
            reading_.word = {span.begin, span.end};
            return nullptr;
        }
        if (!agrees(found, span)) {
            failed_ = true;
            return nullptr;
        }
        if (found.prefix) {
            joined_ = true;
            multiplier_ = found.prefix->looked;
        }
        right_ = found;
        rightSpan_ = span;
        ++count_;
        return found.known->nominative();
    }
    // A refusal of the digits is read again from the nominative words, which have places.
    std::string_view text(convert::Span) const { return {}; }
    convert::Span lastWord() const { return {}; }
    convert::Span wordAfter(convert::Span) const { return {}; }
    convert::Span toEnd(std::size_t) const { return {}; }

    /// Checks the words the digits did not take, that a noun at the front counts one, and
    /// that an ordinal's earlier words are all in the nominative or all in its case.
    void finish()
    {
        while (!failed_ && wordsRemain())
            next();
        if (failed_) return;
        const Known& front = *right_.known;
        if (front.noun) {
            const std::uint8_t place =
                front.agreeing[static_cast<std::size_t>(Agreement::Singular)][count_ == 1];
            FormSet agreeing = right_.sets[place];
            const CaseBits nounCases = right_.cases[place];
            if (rightApart_ && !(nounCases & caseBit(Case::Nominative)))
                agreeing &= ~masks().ordinal; // a round ordinal's multiplier apart is nominative
            else if (count_ > 1 && !rightApart_)
                earlierCases_ &= nounCases;
            if ((forms_ & agreeing).none()) {
                failed_ = true;
                disagreement_ =
                    text::quote(text::wordText(text_, rightSpan_)) +
                    (rightApart_ ? " is the multiplier of " +
                                       text::quote(text::wordText(text_, lastSpan_)) +
                                       " written apart, which stays nominative"
                                 : std::string(" counts one, and one is counted by the singular"));
                reading_.word = {rightSpan_.begin, rightSpan_.end};
                return;
            }
            forms_ &= agreeing;
        }
        if (!(earlierCases_ & caseBit(Case::Nominative))) {
            for (const Case c : kCases)
                if (!(earlierCases_ & caseBit(c)))
                    forms_ &= ~masks().ordinalInCase[static_cast<std::size_t>(c)];
            if (forms_.none()) {
                failed_ = true;
                disagreement_ = text::quote(text::wordText(text_, lastSpan_)) +
                                " is an ordinal, and the words before it are not all in the "
                                "nominative nor all in its case";
                reading_.word = {lastSpan_.begin, lastSpan_.end};
            }
        }
    }

    bool failed() const { return failed_; }
    // What a failed walk gives.
    void refuse(FormsReading& result)
    {
        result.reading = std::move(reading_);
        result.disagreement = std::move(disagreement_);
    }
    FormSet forms() const { return forms_; }
    const Word* lastFront() const { return lastFront_; }

private:
    // Bit 7 of each byte of x that is a space.
    static std::uint64_t spaceBytes(std::uint64_t x)
    {
        constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;
        const std::uint64_t y = x ^ (0x20 * kEachByte);
        return ~(((y & (0x7F * kEachByte)) + 0x7F * kEachByte) | y) & (0x80 * kEachByte);
    }

    // Takes the word before end_ and looks it up. Words are found from the right as
    // text::forEachWord finds them from the left: only a space ends a word, and blanks
    // at its end are not part of it. The same reads of eight bytes from the word's end
    // find the space before it and make its Key; near the text's start they read a copy
    // behind zeros, so that none reads before the text. begin_ is never blank.
    [[gnu::always_inline]] LookedUp takeWord(text::WordSpan& span)
    {
        std::size_t end = end_;
        while (text::isBlankByte(text_[end - 1]))
            --end;
        const char* const base = end >= kHead ? text_.data() + end : head_.data() + kHead + end;
        const std::uint64_t last = lexicon::loadLittle(base - 8);
        std::uint64_t lastSpaces = spaceBytes(last);
        if (end - begin_ < 8) lastSpaces |= std::uint64_t{0x80} << (8 * (7 - (end - begin_)));
        if (lastSpaces) { // most words: up to seven bytes, found in one read
            // The word's bytes lie above the highest flag, which is below byte 7.
            const int above = std::countl_zero(lastSpaces);
            const auto length = static_cast<std::size_t>(above >> 3);
            const std::size_t start = end - length;
            span = {start, end};
            end_ = start > begin_ ? start - 1 : begin_;
            const std::uint64_t chunk =
                lexicon::lowerSpelling(last) & (~std::uint64_t{0} << (64 - above));
            if (const Vocabulary::Found found = vocabulary_.find(chunk, length); found.all)
                return {found.all, nullptr, sets_, cases_};
            return folded(span);
        }
        const std::uint64_t first = lexicon::lowerSpelling(last);
        const std::uint64_t second = lexicon::loadLittle(base - 16);
        std::uint64_t secondSpaces = spaceBytes(second);
        if (end - begin_ < 16) secondSpaces |= std::uint64_t{0x80} << (8 * (15 - (end - begin_)));
        if (secondSpaces) { // most other words: up to fifteen bytes, found in two reads
            const int above = std::countl_zero(secondSpaces);
            const auto length = 8 + static_cast<std::size_t>(above >> 3);
            const std::size_t start = end - length;
            span = {start, end};
            end_ = start > begin_ ? start - 1 : begin_;
            const std::uint64_t chunk =
                above ? lexicon::lowerSpelling(second) & (~std::uint64_t{0} << (64 - above)) : 0;
            if (const Vocabulary::Found found = vocabulary_.find(first, chunk, length); found.all)
                return {found.all, nullptr, sets_, cases_};
            return folded(span);
        }
        Key key;
        key.chunk[0] = first;
        key.chunk[1] = lexicon::lowerSpelling(second);
        std::size_t length = 16;
        for (std::size_t i = 2;; ++i) {
            if (i == kKeyChunks) { // longer than any key: its start found byte by byte
                std::size_t start = end - length;
                while (start > begin_ && text_[start - 1] != ' ')
                    --start;
                span = {start, end};
                end_ = start > begin_ ? start - 1 : begin_;
                return folded(span);
            }
            const std::uint64_t chunk = lexicon::loadLittle(base - 8 * (i + 1));
            std::uint64_t spaces = spaceBytes(chunk);
            const std::size_t left = end - length - begin_; // the bytes from begin_ on
            if (left < 8) spaces |= std::uint64_t{0x80} << (8 * (7 - left)); // begin_ ends it
            if (!spaces) {
                key.chunk[i] = lexicon::lowerSpelling(chunk);
                length += 8;
                continue;
            }
            // The word's bytes lie above the highest flag.
            const int above = std::countl_zero(spaces);
            if (above) {
                key.chunk[i] = lexicon::lowerSpelling(chunk) & (~std::uint64_t{0} << (64 - above));
                length += static_cast<std::size_t>(above >> 3);
            }
            break;
        }
        key.length = length;
        const std::size_t start = end - length;
        span = {start, end};
        end_ = start > begin_ ? start - 1 : begin_;
        if (const Vocabulary::Found found = vocabulary_.find(key); found.all)
            return {found.all, nullptr, sets_, cases_};
        return folded(span);
    }

    // A word not found as typed, folded to its key and maybe narrowed by its marks.
    [[gnu::noinline]] LookedUp folded(text::WordSpan span)
    {
        // Not the room of the word on its right, which its messages may still read.
        if (!rooms_) rooms_ = std::make_unique<std::array<Narrowed, 2>>();
        Narrowed& room = (*rooms_)[right_.room == &(*rooms_)[0] ? 1 : 0];
        LookedUp found = lookUpFolded(text::wordText(text_, span), room);
        const bool narrowed = found.known && found.known->narrowed;
        found.sets = narrowed ? room.sets.sets() : sets_;
        found.cases = narrowed ? room.sets.cases() : cases_;
        found.room = narrowed ? &room : nullptr;
        return found;
    }

    // Narrows the forms by the text's last word, which has the number's form.
    [[gnu::noinline]] bool agreesAsLast(const LookedUp& found, text::WordSpan span)
    {
        const Known& word = *found.known;
        const FormSet& last = found.sets[word.last];
        if ((forms_ & last).none()) { // cannot happen: every word has a form
            reading_.refusal = convert::Refusal::NotANumberWord;
            return false;
        }
        forms_ &= last;
        // The multiplier of a round ordinal of a scale word may be words; of šimtas,
        // one word.
        inMultiplier_ = !found.prefix && word.nounOrdinal;
        hundredMultiplier_ = inMultiplier_ && word.hundredOrdinal;
        rightApart_ = false;
        lastSpan_ = span;
        lastFront_ = aboutOf(word, found.room).front;
        return true;
    }

    // Narrows the forms by a word and its agreement with the word on its right.
    [[gnu::always_inline]] bool agrees(const LookedUp& found, text::WordSpan span)
    {
        if (!right_.known) return agreesAsLast(found, span);
        const Known& word = *found.known;
        const FormSet* sets = found.sets;
        // A round ordinal's multiplier written apart (du šimtai keturi tūkstantasis) stays
        // nominative: the words after its last scale word.
        if (inMultiplier_ && word.noun && word.scaleFront) inMultiplier_ = false;
        const bool apart = inMultiplier_;
        if (hundredMultiplier_) inMultiplier_ = false;
        // A joined round ordinal holds its whole multiplier (šimtatūkstantasis): only a
        // larger scale word stands before it.
        if (right_.prefix && !word.scale) return standsBeforeJoined(span);
        const Known& right = *right_.known;
        const std::uint8_t place = word.before[right.unitLike][apart];
        FormSet allowed = sets[place];
        if (right.noun) { // and the noun on its right agrees with it
            const std::uint8_t scale = right.value;
            const bool larger = word.countingScale > scale && scale != 0;
            const std::uint8_t agreement = right.agreeing[static_cast<std::size_t>(
                larger ? Agreement::Singular : word.counting)][count_ == 1];
            FormSet agreeing = right_.sets[agreement];
            // A noun's case is checked against its multiplier; the number's last word has
            // the number's case.
            const CaseBits nounCases = right_.cases[agreement];
            if (rightApart_ && !(nounCases & caseBit(Case::Nominative)))
                agreeing &= ~masks().ordinal;
            else if (count_ > 1 && !rightApart_)
                earlierCases_ &= nounCases;
            if (count_ == 1 && right.nounOrdinal)
                agreeing |= masks().ordinal; // a round ordinal: no noun to agree with
            allowed &= agreeing;
        }
        if ((forms_ & allowed).none()) return disagree(found, span);
        forms_ &= allowed;
        // A noun's cases are those in which it agrees with its multiplier (above); a round
        // ordinal's multiplier apart is nominative anyway.
        if (!word.noun && !apart) earlierCases_ &= found.cases[place];
        rightApart_ = apart;
        return true;
    }

    [[gnu::noinline, gnu::cold]] bool standsBeforeJoined(text::WordSpan span)
    {
        disagreement_ = text::quote(text::wordText(text_, span)) + " cannot stand before " +
                        text::quote(text::wordText(text_, rightSpan_)) +
                        ", which holds its whole multiplier";
        reading_.word = {span.begin, span.end};
        return false;
    }

    [[gnu::noinline, gnu::cold]] bool disagree(const LookedUp& word, text::WordSpan span)
    {
        const auto left = casesSeen(aboutOf(*word.known, word.room).entries, false);
        const auto right = casesSeen(aboutOf(*right_.known, right_.room).entries, count_ == 1);
        bool shared = false;
        for (std::size_t c = 0; c < kCaseCount; ++c)
            shared = shared || (left[c] && right[c]);
        disagreement_ =
            text::quote(text::wordText(text_, span)) + " is " + caseNames(left) + ", but ";
        if (shared && count_ > 1) {
            // The word agrees with the next one: what it disagrees with is further right.
            std::array<bool, kCaseCount> after{};
            forms_.forEach(
                [&](const Form& f) { after[static_cast<std::size_t>(f.grammaticalCase)] = true; });
            after[static_cast<std::size_t>(Case::Vocative)] = false;
            if (std::none_of(after.begin(), after.end(), [](bool a) { return a; }))
                after[static_cast<std::size_t>(Case::Nominative)] = true;
            disagreement_ += "the words after it are " + caseNames(after);
        } else {
            disagreement_ +=
                text::quote(text::wordText(text_, rightSpan_)) + " after it is " + caseNames(right);
        }
        reading_.word = {span.begin, span.end};
        return false;
    }

    static constexpr std::size_t kHead = 8 * kKeyChunks;

    std::string_view text_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    FormSet forms_;
    const Vocabulary& vocabulary_;
    const FormSet* sets_;                // the vocabulary's, by place
    const CaseBits* cases_;              // the cases beside them
    std::array<char, 2 * kHead> head_{}; // the text's first kHead bytes, at kHead
    LookedUp right_;                     // the word taken last, on the right of the next one
    text::WordSpan rightSpan_{0, 0};
    bool rightApart_ = false;       // it is a word of a round ordinal's multiplier written apart
    text::WordSpan lastSpan_{0, 0}; // the text's last word
    const Word* lastFront_ = nullptr;
    std::size_t count_ = 0;          // the words taken
    bool inMultiplier_ = false;      // the words being read are a round ordinal's multiplier apart
    bool hundredMultiplier_ = false; // the multiplier of šimtasis, one word
    // The cases that all earlier words may be in: an ordinal's are all in the nominative
    // or all in its case, not some in each.
    CaseBits earlierCases_ = kAllCases;
    std::unique_ptr<std::array<Narrowed, 2>> rooms_; // made when a word is first narrowed
    bool joined_ = false; // the multiplier of a joined word is still to give
    const lexicon::Meaning* multiplier_ = nullptr;
    bool failed_ = false;
    convert::Reading reading_;
    std::string disagreement_;
};

// The refusal of digits that the walk's words give, read again from their nominative
// words for the refusal's words, which are mapped back onto the words of the text.
convert::Reading refusalOf(std::string_view text)
{
    std::string nominative;
    std::vector<std::pair<std::size_t, text::WordSpan>> origin; // nominative word → text word
    Narrowed room;
    text::forEachWord(text, text::WordEnd::Space, [&](text::WordSpan span) {
        const LookedUp found = lookUp(text::wordText(text, span), room);
        const auto put = [&](std::string_view w) {
            if (!nominative.empty()) nominative += ' ';
            origin.emplace_back(nominative.size(), span);
            nominative += w;
        };
        if (found.prefix) put(found.prefix->multiplier);
        put(aboutOf(*found.known, &room).nominativeText);
    });
    convert::Reading reading =
        convert::readWords(nominative, convert::Mode::Integer, convert::Strictness::Strict);
    const auto back = [&](convert::Span& span) {
        if (span.begin == span.end) return;
        std::size_t i = 0;
        while (i + 1 < origin.size() && origin[i + 1].first <= span.begin)
            ++i;
        span = {origin[i].second.begin, origin[i].second.end};
    };
    back(reading.word);
    back(reading.next);
    return reading;
}

// The forms of a number read, with the plural-only forms of a number not ending in a unit.
std::vector<Form> formsOf(FormSet forms, const Word* w)
{
    // A number that does not end in a unit has no plural-only numeral of its own: it is
    // written with its cardinal (dešimt metų).
    const bool endsInUnit = w->role == Role::Unit && w->value >= 1 && w->value <= 9;
    if (!endsInUnit) {
        // A plural-only form set on the way comes later, and is no cardinal.
        FormSet pluralOnly;
        (forms & masks().cardinal).forEach([&](Form f) {
            f.kind = Kind::PluralOnly;
            pluralOnly.add(f);
        });
        forms |= pluralOnly;
    }
    std::vector<Form> list;
    list.reserve(
        static_cast<std::size_t>(std::popcount(forms.bits[0]) + std::popcount(forms.bits[1])));
    forms.forEach([&](const Form& f) { list.push_back(f); });
    return list;
}

} // namespace
} // namespace detail

using namespace detail;

FormsReading readIntegerForms(std::string_view text)
{
    FormsReading result;
    convert::detail::Parser<convert::Strictness::Strict, FormsWalk> parser(FormsWalk(text),
                                                                           convert::Mode::Integer);
    FormsWalk& walk = parser.reader();
    if (!walk.wordsRemain()) {
        result.reading.refusal = convert::Refusal::Blank;
        return result;
    }
    convert::Reading reading = parser.run();
    walk.finish();
    if (walk.failed()) {
        walk.refuse(result);
        return result;
    }
    if (reading.refusal != convert::Refusal::None) {
        result.reading = refusalOf(text);
        if (result.reading.digits.empty()) return result;
    } else {
        result.reading = std::move(reading);
    }
    result.forms = formsOf(walk.forms(), walk.lastFront());
    return result;
}

bool spells(std::string_view typed, std::string_view word)
{
    return spellsWord(typed, word);
}

std::string describeForms(const std::vector<Form>& forms)
{
    std::string text;
    for (const Form& f : forms) {
        if (!text.empty()) text += '|';
        text += describe(f);
    }
    return text;
}

} // namespace dervolis::inflection
