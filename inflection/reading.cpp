// SPDX-License-Identifier: MIT
#include "inflection/reading.h"

#include "inflection/paradigms.h"
#include "lexicon/lexicon.h"
#include "lexicon/spelling.h"
#include "text/text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <unordered_map>

namespace dervolis::inflection {
namespace detail {
namespace {

// Every form a number can be in, as an index: case, gender, kind, definite, plural.
constexpr std::size_t kForms = kCaseCount * 2 * 4 * 2 * 2;
using FormSet = std::bitset<kForms>;

std::size_t indexOf(const Form& f)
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

Form formAt(std::size_t index)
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
bool exists(const Form& f)
{
    return f.kind == Kind::Ordinal || (!f.definite && !f.plural);
}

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
        for (std::size_t i = 0; i < kForms; ++i) {
            const Form f = formAt(i);
            if (!exists(f)) continue;
            built.all.set(i);
            if (f.kind != Kind::Collective) built.notCollective.set(i);
            if (f.kind == Kind::Cardinal) built.cardinal.set(i);
            if (f.kind == Kind::Ordinal) {
                built.ordinal.set(i);
                built.ordinalInCase[static_cast<std::size_t>(f.grammaticalCase)].set(i);
            }
            for (const Case c : kCases) {
                // Earlier words take the number's case; an ordinal's may stay nominative.
                const bool nominative = c == Case::Nominative || c == Case::Vocative;
                if (f.grammaticalCase == c || (f.kind == Kind::Ordinal && nominative))
                    built.beforeInCase[static_cast<std::size_t>(c)].set(i);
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

// Eight bytes at a time: keys are short, and most differ in their first eight.
std::uint64_t hashOf(std::string_view key)
{
    std::uint64_t h = key.size() * 0x9E3779B97F4A7C15ULL;
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, key.data() + i, 8);
        h = (h ^ chunk) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, key.data() + i, key.size() - i);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ULL;
    return h ^ (h >> 29);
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

using Entries = std::span<const Word* const>;

// The words of the paradigms by their key, each with every form it is written in (in the
// order of paradigmWords()), and apart its noun ordinals; an open-addressed table built once.
class Vocabulary {
public:
    struct Found {
        Entries all;
        Entries nounOrdinals;
        bool noun; // some entry is šimtas or a scale word
    };

    Vocabulary()
    {
        std::unordered_map<std::string, std::vector<const Word*>> byKey;
        std::vector<std::string> order;
        for (const Word& word : paradigmWords()) {
            if (word.role == Role::Whole) continue;
            nominatives_[static_cast<std::size_t>(word.role)][word.value] =
                lexicon::findWord(nominativeOf(word.role, word.value));
            std::string key = keyOf(word.text);
            auto& list = byKey[key];
            if (list.empty()) order.push_back(std::move(key));
            list.push_back(&word);
        }
        std::size_t total = 0;
        for (const auto& [key, list] : byKey)
            total += 2 * list.size();
        entries_.reserve(total); // no reallocation: the spans below point into it
        for (std::string& key : order) {
            const auto& list = byKey[key];
            mostEntries_ = std::max(mostEntries_, list.size());
            Slot slot;
            slot.key = std::move(key);
            const std::size_t begin = entries_.size();
            entries_.insert(entries_.end(), list.begin(), list.end());
            const std::size_t ordinals = entries_.size();
            for (const Word* w : list)
                if (w->role == Role::NounOrdinal) entries_.push_back(w);
            slot.found = {Entries(entries_.data() + begin, list.size()),
                          Entries(entries_.data() + ordinals, entries_.size() - ordinals),
                          std::any_of(list.begin(), list.end(), isNoun)};
            slots_.push_back(std::move(slot));
        }
        std::size_t size = 16;
        while (size < 2 * slots_.size())
            size *= 2;
        table_.assign(size, 0);
        mask_ = size - 1;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            const std::uint64_t h = hashOf(slots_[i].key);
            std::size_t at = h & mask_;
            while (table_[at] != 0)
                at = (at + 1) & mask_;
            table_[at] = (h & kTag) | (i + 1);
        }
    }

    /// The most entries that one key has.
    std::size_t mostEntries() const { return mostEntries_; }

    /// What convert/ reads the nominative word that `w` stands for in the digits as.
    const lexicon::Meaning* nominative(const Word* w) const
    {
        return nominatives_[static_cast<std::size_t>(w->role)][w->value];
    }

    const Found* find(std::string_view key) const
    {
        const std::uint64_t h = hashOf(key);
        for (std::size_t at = h & mask_;; at = (at + 1) & mask_) {
            const std::uint64_t cell = table_[at];
            if (cell == 0) return nullptr;
            if ((cell & kTag) != (h & kTag)) continue; // another key, told by its hash alone
            const Slot& slot = slots_[(cell & ~kTag) - 1];
            if (slot.key == key) return &slot.found;
        }
    }

private:
    struct Slot {
        std::string key;
        Found found;
    };
    std::vector<const Word*> entries_;
    std::vector<Slot> slots_;
    // Each cell: the high half of its key's hash, and the slot's index + 1 (0: empty).
    static constexpr std::uint64_t kTag = 0xFFFFFFFF00000000ULL;
    std::vector<std::uint64_t> table_;
    std::size_t mask_ = 0;
    std::size_t mostEntries_ = 0;
    std::array<std::array<const lexicon::Meaning*, 256>, static_cast<std::size_t>(Role::Whole) + 1>
        nominatives_{};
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

// The cases a word is written in, for a message: "dative or instrumental"; before the last
// word, only those it may have there, if it has any.
std::string casesOf(Entries entries, bool last)
{
    std::array<bool, kCaseCount> seen{};
    for (const Word* w : entries)
        if (last || countsBeforeLast(w))
            seen[static_cast<std::size_t>(w->form.grammaticalCase)] = true;
    if (std::none_of(seen.begin(), seen.end(), [](bool s) { return s; }))
        for (const Word* w : entries)
            seen[static_cast<std::size_t>(w->form.grammaticalCase)] = true;
    seen[static_cast<std::size_t>(Case::Vocative)] = false; // it is the nominative anyway
    std::string names;
    for (std::size_t c = 0; c < kCaseCount; ++c) {
        if (!seen[c]) continue;
        if (!names.empty()) names += " or ";
        names += caseName(static_cast<Case>(c));
    }
    return names;
}

// A word of the text with what it may be.
struct ReadWord {
    text::WordSpan span;
    Entries entries;
    bool noun = false;           // some entry is šimtas or a scale word
    bool nounOrdinal = false;    // some entry is an ordinal of one
    std::string_view multiplier; // a joined round ordinal's multiplier, in nominative words
    const lexicon::Meaning* looked = nullptr; // the multiplier as convert/ reads it
    bool apart = false; // a word of a round ordinal's multiplier written apart
};

// The entries of a joined round ordinal (dutūkstantasis): a combining form and an ordinal
// of šimtas or a scale word; nothing when the key is not one.
bool readJoined(std::string_view key, ReadWord& word)
{
    const Vocabulary& words = vocabulary();
    for (const JoinedPrefix& prefix : joinedPrefixes()) {
        if (!key.starts_with(prefix.key) || key.size() == prefix.key.size()) continue;
        const Vocabulary::Found* rest = words.find(key.substr(prefix.key.size()));
        if (!rest || rest->nounOrdinals.empty()) continue;
        word.entries = rest->nounOrdinals;
        word.nounOrdinal = true;
        word.multiplier = prefix.multiplier;
        word.looked = prefix.looked;
        return true;
    }
    return false;
}

// Cases by bit, for the case an ordinal's earlier words are in.
using CaseBits = std::uint8_t;
constexpr CaseBits caseBit(Case c)
{
    return static_cast<CaseBits>(1u << static_cast<unsigned>(c));
}
constexpr CaseBits kNominativeCases = caseBit(Case::Nominative) | caseBit(Case::Vocative);
constexpr CaseBits kAllCases = (1u << kCaseCount) - 1;

// The forms a noun (šimtas, a scale word) may agree with, after the word on its left:
// `left` null when there is none or it is a larger scale word (the noun counts one). Its
// ordinal readings (šimta, šimtą) count only when it is the `last` word, and then each
// for its own form alone. `cases` gets the cases in which the noun agrees, by bit.
FormSet nounAgreement(Entries noun, const Word* left, bool last, CaseBits& cases)
{
    Agreement agreement = Agreement::Singular;
    if (left && (left->role == Role::Teen || left->role == Role::Tens ||
                 (left->role == Role::Noun && left->value == 0)))
        agreement = Agreement::GenitivePlural;
    else if (left && isUnitLike(left) && left->value >= 2)
        agreement = Agreement::Plural;
    const Masks& m = masks();
    FormSet allowed;
    for (const Word* w : noun) {
        if (w->role == Role::NounOrdinal) {
            if (last) allowed.set(indexOf(w->form));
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

void addForms(const std::vector<ReadWord>& words, FormSet forms, FormsReading& result);

} // namespace
} // namespace detail

using namespace detail;

FormsReading readIntegerForms(std::string_view text)
{
    FormsReading result;
    // Reused between calls on a thread: reading allocates nothing once they have grown.
    thread_local std::vector<ReadWord> words;
    words.clear();
    text::forEachWord(text, text::WordEnd::Space, [&](text::WordSpan span) {
        ReadWord& word = words.emplace_back();
        word.span = span;
    });
    if (words.empty()) {
        result.reading.refusal = convert::Refusal::Blank;
        return result;
    }
    const auto& vocabulary = detail::vocabulary();
    // The entries that words typed with marks spell, kept where no growth moves them.
    thread_local std::vector<const Word*> spelled;
    spelled.clear();
    spelled.reserve(words.size() * vocabulary.mostEntries());
    const Masks& m = masks();
    FormSet forms = m.all;
    // The cases that all earlier words may be in: an ordinal's are all in the nominative
    // or all in its case, not some in each.
    CaseBits earlierCases = kAllCases;
    // Whether the words being read are a round ordinal's multiplier written apart (du
    // šimtai keturi tūkstantasis), which stays nominative: those after its last scale word.
    bool inMultiplier = false;
    bool hundredMultiplier = false; // the multiplier of šimtasis, one word
    const auto disagree = [&](std::size_t i, std::size_t right) {
        result.disagreement = text::quote(text::wordText(text, words[i].span)) + " is " +
                              casesOf(words[i].entries, false) + ", but " +
                              text::quote(text::wordText(text, words[right].span)) +
                              " after it is " +
                              casesOf(words[right].entries, right + 1 == words.size());
        result.reading.word = {words[i].span.begin, words[i].span.end};
    };
    for (std::size_t n = words.size(); n-- > 0;) {
        ReadWord& word = words[n];
        const std::string_view written = text::wordText(text, word.span);
        char room[kKeyRoom];
        std::string general;
        std::string_view key;
        if (const std::optional<std::size_t> length = foldInPlace(written, room))
            key = std::string_view(room, *length);
        else
            key = general = keyOf(written);
        if (const Vocabulary::Found* found = vocabulary.find(key)) {
            word.entries = found->all;
            word.noun = found->noun;
            word.nounOrdinal = !found->nounOrdinals.empty();
            if (general.empty() && key.size() != written.size()) {
                // Typed with marks: only the forms it spells, if it spells any.
                const std::size_t from = spelled.size();
                for (const Word* w : word.entries)
                    if (spellsWord(written, w->text)) spelled.push_back(w);
                if (spelled.size() > from && spelled.size() - from < word.entries.size()) {
                    word.entries = Entries(spelled.data() + from, spelled.size() - from);
                    word.noun = std::any_of(word.entries.begin(), word.entries.end(), isNoun);
                    word.nounOrdinal =
                        std::any_of(word.entries.begin(), word.entries.end(),
                                    [](const Word* w) { return w->role == Role::NounOrdinal; });
                }
            }
        } else if (!readJoined(key, word)) {
            result.reading.refusal = convert::Refusal::NotANumberWord;
            result.reading.word = {word.span.begin, word.span.end};
            return result;
        }
        const bool head = n + 1 == words.size();
        if (!head && inMultiplier && word.noun && isNoun(word.entries.front()) &&
            word.entries.front()->value != 0)
            inMultiplier = false; // a scale word ends the multiplier
        word.apart = !head && inMultiplier;
        if (hundredMultiplier) inMultiplier = false;
        const bool beforeRoundOrdinal = n + 2 == words.size() && words[n + 1].nounOrdinal;
        FormSet allowed;
        CaseBits ownCases = 0;
        for (const Word* w : word.entries) {
            if (head) {
                // A noun's form is checked against the word on its left.
                allowed |= isNoun(w) ? m.cardinal : FormSet().set(indexOf(w->form));
                continue;
            }
            if (!countsBeforeLast(w))
                continue; // only the last word is ordinal, plural-only or collective
            const bool insideGroup =
                w->role == Role::Tens && isUnitLike(words[n + 1].entries.front());
            const bool nominative = w->form.grammaticalCase == Case::Nominative ||
                                    w->form.grammaticalCase == Case::Vocative;
            // A tens word inside its group may stay indeclinable in any case.
            if (!isNoun(w))
                ownCases |= insideGroup && nominative ? kAllCases
                            : nominative              ? kNominativeCases
                                                      : caseBit(w->form.grammaticalCase);
            if (isNoun(w) || (insideGroup && nominative))
                allowed |= m.notCollective;
            else {
                FormSet inCase = m.beforeInCase[static_cast<std::size_t>(w->form.grammaticalCase)] &
                                 m.notCollective;
                if (word.apart && !nominative) inCase &= ~m.ordinal;
                allowed |= inCase;
            }
        }
        // A joined round ordinal holds its whole multiplier (šimtatūkstantasis): only a
        // larger scale word stands before it.
        if (!head && !words[n + 1].multiplier.empty() &&
            std::none_of(word.entries.begin(), word.entries.end(),
                         [](const Word* w) { return isNoun(w) && w->value != 0; })) {
            result.disagreement = text::quote(text::wordText(text, word.span)) +
                                  " cannot stand before " +
                                  text::quote(text::wordText(text, words[n + 1].span)) +
                                  ", which holds its whole multiplier";
            result.reading.word = {word.span.begin, word.span.end};
            return result;
        }
        if (!head && words[n + 1].noun) {
            // Not an ordinal reading of the word (šimtą is also the accusative of the
            // ordinal šimta): only the last word is ordinal.
            const auto cardinal =
                std::find_if(word.entries.begin(), word.entries.end(),
                             [](const Word* w) { return w->role != Role::NounOrdinal; });
            const Word* left = cardinal != word.entries.end() ? *cardinal : word.entries.front();
            const bool larger = isNoun(left) && left->value > words[n + 1].entries.front()->value &&
                                words[n + 1].entries.front()->value != 0;
            CaseBits nounCases = 0;
            FormSet agreeing = nounAgreement(words[n + 1].entries, larger ? nullptr : left,
                                             n + 2 == words.size(), nounCases);
            // A noun's case is checked against its multiplier; the number's last word has
            // the number's case.
            if (words[n + 1].apart && !(nounCases & caseBit(Case::Nominative)))
                agreeing &= ~m.ordinal;
            else if (n + 2 < words.size() && !words[n + 1].apart)
                earlierCases &= nounCases;
            if (beforeRoundOrdinal) agreeing |= m.ordinal; // no noun to agree with
            if ((forms & agreeing).none()) {
                disagree(n, n + 1);
                return result;
            }
            forms &= agreeing;
        }
        if ((forms & allowed).none()) {
            if (head) { // cannot happen: every word has a form
                result.reading.refusal = convert::Refusal::NotANumberWord;
                return result;
            }
            disagree(n, n + 1);
            return result;
        }
        forms &= allowed;
        // A noun's cases are those in which it agrees with its multiplier (above); a round
        // ordinal's multiplier apart is nominative anyway.
        if (!head && !word.noun && !word.apart) earlierCases &= ownCases;
        if (head) {
            // The multiplier of a round ordinal of a scale word may be words; of šimtas,
            // one word.
            const auto ordinal =
                std::find_if(word.entries.begin(), word.entries.end(),
                             [](const Word* w) { return w->role == Role::NounOrdinal; });
            inMultiplier = word.multiplier.empty() && ordinal != word.entries.end();
            hundredMultiplier = inMultiplier && (*ordinal)->value == 0;
        }
    }
    if (words.front().noun) {
        CaseBits nounCases = 0;
        FormSet agreeing =
            nounAgreement(words.front().entries, nullptr, words.size() == 1, nounCases);
        if (words.front().apart && !(nounCases & caseBit(Case::Nominative)))
            agreeing &= ~m.ordinal; // a round ordinal's multiplier apart is nominative
        else if (words.size() > 1 && !words.front().apart)
            earlierCases &= nounCases;
        if ((forms & agreeing).none()) {
            result.disagreement =
                text::quote(text::wordText(text, words.front().span)) +
                (words.front().apart
                     ? " is the multiplier of " +
                           text::quote(text::wordText(text, words.back().span)) +
                           " written apart, which stays nominative"
                     : std::string(" counts one, and one is counted by the singular"));
            result.reading.word = {words.front().span.begin, words.front().span.end};
            return result;
        }
        forms &= agreeing;
    }
    if (!(earlierCases & caseBit(Case::Nominative))) {
        for (const Case c : kCases)
            if (!(earlierCases & caseBit(c)))
                forms &= ~m.ordinalInCase[static_cast<std::size_t>(c)];
        if (forms.none()) {
            const text::WordSpan last = words.back().span;
            result.disagreement = text::quote(text::wordText(text, last)) +
                                  " is an ordinal, and the words before it are not all in the "
                                  "nominative nor all in its case";
            result.reading.word = {last.begin, last.end};
            return result;
        }
    }

    // The digits, from the nominative words the forms stand for, looked up once for all;
    // when they are refused, their text is read again for the refusal, which is mapped back
    // onto the words of the text.
    thread_local std::vector<const lexicon::Meaning*> looked;
    looked.clear();
    for (const ReadWord& w : words) {
        if (w.looked) looked.push_back(w.looked);
        looked.push_back(vocabulary.nominative(w.entries.front()));
    }
    if (std::string digits = convert::readLookedUp(looked); !digits.empty()) {
        result.reading.digits = std::move(digits);
        addForms(words, forms, result);
        return result;
    }
    thread_local std::string nominative;
    thread_local std::vector<std::pair<std::size_t, std::size_t>>
        origin; // nominative word → text word
    nominative.clear();
    origin.clear();
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto put = [&](std::string_view w) {
            if (!nominative.empty()) nominative += ' ';
            origin.emplace_back(nominative.size(), i);
            nominative += w;
        };
        if (!words[i].multiplier.empty()) put(words[i].multiplier);
        const Word* w = words[i].entries.front();
        put(nominativeOf(w->role, w->value));
    }
    convert::Reading reading =
        convert::readWords(nominative, convert::Mode::Integer, convert::Strictness::Strict);
    const auto back = [&](convert::Span& span) {
        if (span.begin == span.end) return;
        std::size_t i = 0;
        while (i + 1 < origin.size() && origin[i + 1].first <= span.begin)
            ++i;
        const text::WordSpan w = words[origin[i].second].span;
        span = {w.begin, w.end};
    };
    back(reading.word);
    back(reading.next);
    result.reading = std::move(reading);
    if (result.reading.digits.empty()) return result;
    addForms(words, forms, result);
    return result;
}

namespace detail {
namespace {

// The forms of a number read, with the plural-only forms of a number not ending in a unit.
void addForms(const std::vector<ReadWord>& words, FormSet forms, FormsReading& result)
{
    // A number that does not end in a unit has no plural-only numeral of its own: it is
    // written with its cardinal (dešimt metų).
    const Word* last = words.back().entries.front();
    const bool endsInUnit = last->role == Role::Unit && last->value >= 1 && last->value <= 9;
    // A plural-only form set on the way comes later, and is no cardinal.
    if (!endsInUnit) {
        for (std::size_t i = 0; i < kForms; ++i) {
            if (!forms.test(i)) continue;
            Form f = formAt(i);
            if (f.kind == Kind::Cardinal) {
                f.kind = Kind::PluralOnly;
                forms.set(indexOf(f));
            }
        }
    }
    result.forms.reserve(forms.count());
    for (std::size_t i = 0; i < kForms; ++i)
        if (forms.test(i)) result.forms.push_back(formAt(i));
}

} // namespace
} // namespace detail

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
