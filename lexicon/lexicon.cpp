// SPDX-License-Identifier: MIT
#include "lexicon/lexicon.h"

#include "lexicon/spelling.h"
#include "text/unicode.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

namespace dervolis::lexicon {
namespace unicode = text::unicode;
namespace detail {

// The tables as stored, before completion: T[4..61] hold only the prefix of
// their -lijonas word, T5..T9 are empty.
Tables storedTables()
{
    Tables t;
    t.T2 = {"Nulis",      "Vienas",     "Du",           "Trys",         "Keturi",
            "Penki",      "Šeši",       "Septyni",      "Aštuoni",      "Devyni",
            "Dešimt",     "Vienuolika", "Dvylika",      "Trylika",      "Keturiolika",
            "Penkiolika", "Šešiolika",  "Septyniolika", "Aštuoniolika", "Devyniolika"};
    t.T3 = {"",
            "",
            "Dvidešimt",
            "Trisdešimt",
            "Keturiasdešimt",
            "Penkiasdešimt",
            "Šešiasdešimt",
            "Septyniasdešimt",
            "Aštuoniasdešimt",
            "Devyniasdešimt"};
    t.T4 = {"",        "Viena",  "Dvi",       "Trys",      "Keturios",
            "Penkios", "Šešios", "Septynios", "Aštuonios", "Devynios"};
    t.T10 = {"", "Dešimtoji", "Dešimtosios", "Dešimtųjų", "Šimtoji", "Šimtosios", "Šimtųjų"};
    t.T = {"Šimtas",
           "Tūkstantis",
           "Milijonas",
           "Milijardas",
           "Tri",
           "Kvadri",
           "Kvinti",
           "Seksti",
           "Septi",
           "Okti",
           "Noni",
           "Deci",
           "Undeci",
           "Duodeci",
           "Tredeci",
           "Kvatuordeci",
           "Kvindeci",
           "Seksdeci",
           "Septendeci",
           "Oktadeci",
           "Novemdeci",
           "Viginti",
           "Unviginti",
           "Duoviginti",
           "Treviginti",
           "Kvatuorviginti",
           "Kvinviginti",
           "Seksviginti",
           "Septenviginti",
           "Oktaviginti",
           "Novemviginti",
           "Triginti",
           "Untriginti",
           "Duotriginti",
           "Tretriginti",
           "Kvatuortriginti",
           "Kvintriginti",
           "Sekstriginti",
           "Septentriginti",
           "Oktatriginti",
           "Novemtriginti",
           "Kvadraginti",
           "Unkvadraginti",
           "Duokvadraginti",
           "Trekvadraginti",
           "Kvatuorkvadraginti",
           "Kvinkvadraginti",
           "Sekskvadraginti",
           "Septenkvadraginti",
           "Oktakvadraginti",
           "Novemkvadraginti",
           "Kvinkvaginti",
           "Unkvinkvaginti",
           "Duokvinkvaginti",
           "Trekvinkvaginti",
           "Kvatuorkvinkvaginti",
           "Kvinkvinkvaginti",
           "Sekskvinkvaginti",
           "Septenkvinkvaginti",
           "Oktakvinkvaginti",
           "Novemkvinkvaginti",
           "Seksaginti"};
    return t;
}

// Endings of the regular -lijonas words, one per table they complete.
constexpr std::string_view GALAS = "lijonas";
constexpr std::string_view GALAS5 = "lijonoji";
constexpr std::string_view GALAS6 = "lijonai";
constexpr std::string_view GALAS7 = "lijonų";
constexpr std::string_view GALAS8 = "lijonosios";
constexpr std::string_view GALAS9 = "lijonųjų";

// The first index whose forms are regular.
constexpr int PRINDEKSAS = 4;

// The irregular forms of indexes 0 to 3.
void PRREIKSMES(Tables& t)
{
    t.T7[1] = "Tūkstančių";
    t.T7[2] = "Milijonų";
    t.T7[3] = "Milijardų";
    t.T6[0] = "Šimtai";
    t.T6[1] = "Tūkstančiai";
    t.T6[2] = "Milijonai";
    t.T6[3] = "Milijardai";
    t.T5[1] = "Tūkstantoji";
    t.T5[2] = "Milijonoji";
    t.T5[3] = "Milijardoji";
    t.T8[1] = "Tūkstantosios";
    t.T8[2] = "Milijonosios";
    t.T8[3] = "Milijardosios";
    t.T9[1] = "Tūkstantųjų";
    t.T9[2] = "Milijonųjų";
    t.T9[3] = "Milijardųjų";
}

// Moves stored tables into the complete state. Not repeatable: it appends in place.
void complete(Tables& t)
{
    PRREIKSMES(t);
    for (int i = PRINDEKSAS; i <= TARR; ++i) {
        const std::string& prefix = t.T[i];
        t.T6[i] = prefix + std::string(GALAS6);
        t.T7[i] = prefix + std::string(GALAS7);
        t.T5[i] = prefix + std::string(GALAS5);
        t.T8[i] = prefix + std::string(GALAS8);
        t.T9[i] = prefix + std::string(GALAS9);
        t.T[i] += GALAS; // last: the steps above read the bare prefix
    }
}

template <std::size_t N> void lowerAll(std::array<std::string, N>& table)
{
    for (std::string& entry : table)
        entry = lowercase(entry);
}

// Everything derived once from the complete tables at completion; the index of
// spellings (spelling.cpp) is built on the first lookup.
struct State {
    Tables tables;
    Tables lowered;
};

State& state()
{
    static State s = [] {
        State built;
        built.tables = storedTables();
        complete(built.tables);
        built.lowered = built.tables;
        Tables& l = built.lowered;
        lowerAll(l.T2), lowerAll(l.T3), lowerAll(l.T4), lowerAll(l.T10), lowerAll(l.T);
        lowerAll(l.T5), lowerAll(l.T6), lowerAll(l.T7), lowerAll(l.T8), lowerAll(l.T9);
        return built;
    }();
    return s;
}

} // namespace detail

void reiksmes()
{
    detail::state();
}

const Tables& tables()
{
    return detail::state().tables;
}

const Tables& lowered()
{
    return detail::state().lowered;
}

namespace detail {

// š, č, ų, ū as lowercase code points, and the ASCII letters they fold to.
char foldedLetter(std::int32_t c)
{
    switch (c) {
    case 0x161:
        return 's'; // š
    case 0x10D:
        return 'c'; // č
    case 0x173:
        return 'u'; // ų
    case 0x16B:
        return 'u'; // ū
    default:
        return 0;
    }
}

// Lowercase, code point by code point with the simple mapping and ASCII directly;
// with Fold, š, č, ų, ū are then written as s, c, u, u. Only U+0130 and U+03A3 map
// differently in the full mapping, and texts with those are mapped whole. Folding
// code points equals the byte folds after lowercasing: malformed bytes passed
// through can never pair up with a neighbour into the bytes of one of the four.
template <bool Fold> std::string mapText(std::string_view text, bool wholeTextMapping = true)
{
    const char* const s = text.data();
    const std::size_t n = text.size();
    // Room for the rest of the text is kept at all times: an ASCII byte takes one
    // byte, and before a longer letter the room is checked.
    constexpr std::size_t kMax = unicode::kMaxUtf8;
    std::string out(n + 2 * kMax, '\0');
    std::size_t w = 0;
    for (std::size_t i = 0; i < n;) {
        while (i < n && static_cast<unsigned char>(s[i]) < 0x80) {
            const char b = s[i++];
            out[w++] = b >= 'A' && b <= 'Z' ? static_cast<char>(b + ('a' - 'A')) : b;
        }
        if (i == n) break;
        if (out.size() - w < n - i + 2 * kMax)
            out.resize(out.size() * 2 + 2 * kMax); // a lowercase letter may be longer
        const unicode::Decoded decoded = unicode::decode(s + i, n - i);
        const std::int32_t c = decoded.codePoint;
        const std::size_t len = decoded.size;
        if ((c == 0x130 || c == 0x3A3) && wholeTextMapping &&
            n <= static_cast<std::size_t>(INT32_MAX)) {
            if (std::optional<std::string> full = unicode::fullLowercase(text))
                return Fold ? mapText<true>(*full, false) : *full;
            wholeTextMapping = false;
        }
        const std::int32_t lower = c < 0 ? c : unicode::toLower(c);
        if (const char folded = Fold ? foldedLetter(lower) : 0) {
            out[w++] = folded;
        } else if (lower == c) { // unchanged, or malformed bytes passed through
            std::memcpy(out.data() + w, s + i, len);
            w += len;
        } else {
            w += unicode::encode(lower, out.data() + w);
        }
        i += len;
    }
    out.resize(w);
    return out;
}

} // namespace detail

std::string lowercase(std::string_view text)
{
    return detail::mapText<false>(text);
}

std::string foldMarks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const char folded = b == 0xC5 && next == 0xA1                     ? 's'
                            : b == 0xC4 && next == 0x8D                   ? 'c'
                            : b == 0xC5 && (next == 0xB3 || next == 0xAB) ? 'u'
                                                                          : 0;
        out.push_back(folded ? folded : text[i]);
        i += folded ? 1 : 0;
    }
    return out;
}

std::string comparisonKey(std::string_view text)
{
    return detail::mapText<true>(text);
}

std::string looseKey(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, char>, 5> kFolds = {
        {{"ą", 'a'}, {"ę", 'e'}, {"ė", 'e'}, {"į", 'i'}, {"ž", 'z'}}};
    const std::string key = comparisonKey(text);
    std::string folded;
    folded.reserve(key.size());
    for (std::size_t i = 0; i < key.size();) {
        const auto fold = std::find_if(kFolds.begin(), kFolds.end(), [&](const auto& f) {
            return std::string_view(key).substr(i, f.first.size()) == f.first;
        });
        if (fold != kFolds.end()) {
            folded += fold->second;
            i += fold->first.size();
        } else {
            folded += key[i++];
        }
    }
    return folded;
}

namespace {
// A comparison key is lower-case ASCII: a byte beyond ASCII (a marked letter
// that is not folded) is no key of any entry.
const Meaning* findKey(std::string_view key)
{
    if (std::any_of(key.begin(), key.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return nullptr;
    const std::optional<SpellingKey> spelling = spellingKey(key);
    return spelling ? findSpelling(*spelling) : nullptr;
}
} // namespace

std::optional<Entry> findCardinal(std::string_view key)
{
    const Meaning* meaning = findKey(key);
    return meaning ? meaning->cardinal : std::nullopt;
}

std::optional<Entry> findOrdinal(std::string_view key)
{
    const Meaning* meaning = findKey(key);
    return meaning ? meaning->ordinal : std::nullopt;
}

} // namespace dervolis::lexicon
