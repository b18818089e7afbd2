// SPDX-License-Identifier: MIT
#include "inflection/vocabulary.h"

#include "lexicon/lexicon.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace dervolis::inflection::detail {
namespace {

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

// The forms a noun (šimtas, a scale word) may agree with, after a word that counts it by
// `agreement` (Singular when there is none or it is a larger scale word: the noun counts
// one), in every case alike: penki tūkstančiai, penkiems tūkstančiams, dvidešimt
// tūkstančių. Its ordinal readings (šimta, šimtą) count only when it is the `last` word,
// and then each for its own form alone. `cases` gets the cases in which the noun agrees,
// by bit.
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

} // namespace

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

Vocabulary::Vocabulary()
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
        const bool keySpelled =
            std::any_of(list.begin(), list.end(), [&](const Word* w) { return w->text == key; });
        if (const std::optional<Key> k = keyOfTyped(key))
            placed.push_back({*k, all, nounOrdinals, rarity(entries, keySpelled)});
        for (const Word* w : list) {
            if (w->text == key || !foundByKey(w->text) || !spelled.insert(w->text).second) continue;
            const std::optional<Key> k = keyOfTyped(w->text);
            if (!k) continue;
            if (auto subset = spelledBy(w->text, entries)) {
                const std::vector<const Word*>& kept = spellings_.emplace_back(std::move(*subset));
                placed.push_back({*k,
                                  knownOf(Entries(kept.data(), kept.size()), false, sets_, abouts_),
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
        auto at = static_cast<std::size_t>(hashOf(p.key) >> shift_);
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

const Vocabulary& vocabulary()
{
    static const Vocabulary built;
    return built;
}

namespace {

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

} // namespace

LookedUp lookUpFolded(std::string_view written, Narrowed& room)
{
    const Vocabulary& words = vocabulary();
    char bytes[kKeyRoom];
    if (const std::optional<std::size_t> length = foldInPlace(written, bytes)) {
        const std::string_view key(bytes, *length);
        const Vocabulary::Found found = words.find(key);
        if (!found.all) return lookUpJoined(key);
        if (*length == written.size()) return {found.all};
        const Entries entries = words.about(*found.all).entries;
        // A mark on a letter that has none in any reading (vigintilijonąs) spells no word.
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const Word* w) { return spellsWord(written, w->text); }))
            return {};
        auto subset = spelledBy(written, entries);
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
    if (const std::optional<Key> key = keyOfTyped(written))
        if (const Vocabulary::Found found = vocabulary().find(*key); found.all) return {found.all};
    return lookUpFolded(written, room);
}

const About& aboutOf(const Known& word, const Narrowed* room)
{
    return word.narrowed ? room->abouts.front() : vocabulary().about(word);
}

} // namespace dervolis::inflection::detail
