// SPDX-License-Identifier: MIT
#include "running_text/say_grammar.h"

#include "lexicon/lexicon.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace dervolis::running_text::detail {
namespace {

constexpr Case Nom = Case::Nominative;
constexpr Case Gen = Case::Genitive;
constexpr Case Dat = Case::Dative;
constexpr Case Acc = Case::Accusative;
constexpr Case Ins = Case::Instrumental;
constexpr Case Loc = Case::Locative;
constexpr Gender M = Gender::Masculine;
constexpr Gender F = Gender::Feminine;
constexpr bool Sg = false;
constexpr bool Pl = true;

// ---- Prepositions ---------------------------------------------------------------

struct Preposition {
    std::string_view word;
    Case governs;
};

// The prepositions that stand before a number and the case they govern. "po" and "už"
// govern by what follows (see prepositionCase).
constexpr Preposition kPrepositions[] = {
    // the genitive
    {"be", Gen},
    {"dėl", Gen},
    {"iki", Gen},
    {"ligi", Gen},
    {"nuo", Gen},
    {"prie", Gen},
    {"iš", Gen},
    {"tarp", Gen},
    {"virš", Gen},
    {"link", Gen},
    {"ant", Gen},
    {"abipus", Gen},
    {"anapus", Gen},
    {"šiapus", Gen},
    {"arti", Gen},
    {"netoli", Gen},
    {"vietoj", Gen},
    {"vietoje", Gen},
    {"šalia", Gen},
    {"greta", Gen},
    {"žemiau", Gen},
    {"aukščiau", Gen},
    {"daugiau", Gen},
    {"mažiau", Gen},
    {"vidury", Gen},
    // the accusative
    {"į", Acc},
    {"per", Acc},
    {"pro", Acc},
    {"apie", Acc},
    {"pagal", Acc},
    {"prieš", Acc},
    {"pas", Acc},
    {"aplink", Acc},
    {"palei", Acc},
    {"paskui", Acc},
    // the instrumental
    {"su", Ins},
    {"ties", Ins},
    {"sulig", Ins},
};

// ---- Noun endings ---------------------------------------------------------------

// What an ending says, most likely reading first; Case::Vocative ends the list.
struct Ending {
    std::string_view ending;
    std::array<NounReading, 3> readings;
};
constexpr NounReading kEnd{Case::Vocative, Sg, M, false};
constexpr bool Any = true;

// The endings of nouns (and of the adjectives before them, which agree alike) and what
// each says. A number's own agreement picks among the readings: after 1 (21, 101 …) only
// a singular, after 2..9 only a plural; after 0, 10..20, 30 … the noun is a genitive
// plural in every case and says nothing.
constexpr Ending kEndings[] = {
    // nominative
    {"as", {{{Nom, Sg, M, false}, {Acc, Pl, F, false}, kEnd}}},  // draugas; knygas
    {"ias", {{{Nom, Sg, M, false}, {Acc, Pl, F, false}, kEnd}}}, // kelias; vyšnias
    {"is",
     {{{Nom, Sg, M, false}, {Acc, Pl, F, false}, kEnd}}}, // brolis; naktis (feminine: see below)
    {"ys", {{{Nom, Sg, M, false}, {Nom, Pl, F, false}, kEnd}}},  // arklys; naktys
    {"us", {{{Acc, Pl, M, false}, {Nom, Sg, M, false}, kEnd}}},  // draugus; sūnus
    {"ius", {{{Acc, Pl, M, false}, {Nom, Sg, M, false}, kEnd}}}, // brolius; amžius
    {"ūs", {{{Nom, Pl, M, false}, kEnd, kEnd}}},                 // sūnūs, gražūs
    {"i", {{{Nom, Pl, M, false}, kEnd, kEnd}}},                  // dideli (draugai)
    {"ai", {{{Nom, Pl, M, false}, {Dat, Sg, F, false}, kEnd}}},  // draugai; knygai
    {"iai", {{{Nom, Pl, M, false}, {Dat, Sg, F, false}, kEnd}}}, // broliai; nakčiai
    {"a", {{{Nom, Sg, F, false}, {Ins, Sg, F, false}, kEnd}}},   // knyga
    {"ia", {{{Nom, Sg, F, false}, {Ins, Sg, F, false}, kEnd}}},  // vyšnia
    {"ė", {{{Nom, Sg, F, false}, kEnd, kEnd}}},                  // minutė
    {"os", {{{Nom, Pl, F, false}, {Gen, Sg, F, false}, kEnd}}},  // knygos
    {"ios", {{{Nom, Pl, F, false}, {Gen, Sg, F, false}, kEnd}}}, // vyšnios
    {"ės", {{{Nom, Pl, F, false}, {Gen, Sg, F, false}, kEnd}}},  // minutės
    // genitive
    {"o", {{{Gen, Sg, M, false}, kEnd, kEnd}}},    // draugo
    {"io", {{{Gen, Sg, M, false}, kEnd, kEnd}}},   // brolio
    {"aus", {{{Gen, Sg, M, false}, kEnd, kEnd}}},  // sūnaus
    {"iaus", {{{Gen, Sg, M, false}, kEnd, kEnd}}}, // amžiaus
    {"ies", {{{Gen, Sg, F, false}, kEnd, kEnd}}},  // nakties
    {"ų", {{{Gen, Pl, M, Any}, kEnd, kEnd}}},      // draugų, knygų
    {"ių", {{{Gen, Pl, M, Any}, kEnd, kEnd}}},     // brolių, minučių
    // dative
    {"ui", {{{Dat, Sg, M, false}, kEnd, kEnd}}},   // draugui
    {"iui", {{{Dat, Sg, M, false}, kEnd, kEnd}}},  // broliui
    {"ei", {{{Dat, Sg, F, false}, kEnd, kEnd}}},   // minutei
    {"ams", {{{Dat, Pl, M, false}, kEnd, kEnd}}},  // draugams
    {"iams", {{{Dat, Pl, M, false}, kEnd, kEnd}}}, // broliams
    {"ums", {{{Dat, Pl, M, false}, kEnd, kEnd}}},  // sūnums
    {"oms", {{{Dat, Pl, F, false}, kEnd, kEnd}}},  // knygoms
    {"ioms", {{{Dat, Pl, F, false}, kEnd, kEnd}}}, // vyšnioms
    {"ėms", {{{Dat, Pl, F, false}, kEnd, kEnd}}},  // minutėms
    {"ims", {{{Dat, Pl, F, false}, kEnd, kEnd}}},  // naktims
    // accusative
    {"ą", {{{Acc, Sg, M, Any}, kEnd, kEnd}}},    // draugą, knygą (vieną either way)
    {"ią", {{{Acc, Sg, M, Any}, kEnd, kEnd}}},   // kelią
    {"į", {{{Acc, Sg, M, Any}, kEnd, kEnd}}},    // brolį, naktį
    {"ę", {{{Acc, Sg, F, false}, kEnd, kEnd}}},  // minutę
    {"es", {{{Acc, Pl, F, false}, kEnd, kEnd}}}, // minutes
    // instrumental
    {"u", {{{Ins, Sg, M, false}, kEnd, kEnd}}},     // draugu
    {"iu", {{{Ins, Sg, M, false}, kEnd, kEnd}}},    // broliu
    {"umi", {{{Ins, Sg, M, false}, kEnd, kEnd}}},   // sūnumi
    {"iumi", {{{Ins, Sg, M, false}, kEnd, kEnd}}},  // amžiumi
    {"imi", {{{Ins, Sg, F, false}, kEnd, kEnd}}},   // naktimi
    {"ais", {{{Ins, Pl, M, false}, kEnd, kEnd}}},   // draugais
    {"iais", {{{Ins, Pl, M, false}, kEnd, kEnd}}},  // mokiniais
    {"umis", {{{Ins, Pl, M, false}, kEnd, kEnd}}},  // sūnumis
    {"omis", {{{Ins, Pl, F, false}, kEnd, kEnd}}},  // knygomis
    {"iomis", {{{Ins, Pl, F, false}, kEnd, kEnd}}}, // vyšniomis
    {"ėmis", {{{Ins, Pl, F, false}, kEnd, kEnd}}},  // minutėmis
    {"imis", {{{Ins, Pl, F, false}, kEnd, kEnd}}},  // naktimis
    // locative
    {"e", {{{Loc, Sg, M, false}, {Ins, Sg, F, false}, kEnd}}}, // name; minute
    {"yje", {{{Loc, Sg, M, false}, kEnd, kEnd}}},              // brolyje
    {"uje", {{{Loc, Sg, M, false}, kEnd, kEnd}}},              // sūnuje
    {"iuje", {{{Loc, Sg, M, false}, kEnd, kEnd}}},             // amžiuje
    {"oje", {{{Loc, Sg, F, false}, kEnd, kEnd}}},              // knygoje
    {"ioje", {{{Loc, Sg, F, false}, kEnd, kEnd}}},             // vyšnioje
    {"ėje", {{{Loc, Sg, F, false}, kEnd, kEnd}}},              // minutėje
    {"uose", {{{Loc, Pl, M, false}, kEnd, kEnd}}},             // namuose
    {"iuose", {{{Loc, Pl, M, false}, kEnd, kEnd}}},            // broliuose
    {"ose", {{{Loc, Pl, F, false}, kEnd, kEnd}}},              // knygose
    {"iose", {{{Loc, Pl, F, false}, kEnd, kEnd}}},             // vyšniose
    {"ėse", {{{Loc, Pl, F, false}, kEnd, kEnd}}},              // minutėse
    {"yse", {{{Loc, Pl, F, false}, kEnd, kEnd}}},              // naktyse
};

// Feminine nouns in -is (the i-stems), whose nominative singular is feminine.
constexpr std::string_view kFeminineIs[] = {
    "akis",   "ausis",  "avis",  "dalis",  "krosnis", "mintis",   "naktis", "nosis",
    "pilis",  "pirtis", "rūdis", "sritis", "šalis",   "širdis",   "ugnis",  "valtis",
    "viltis", "vinis",  "žąsis", "žuvis",  "tulžis",  "dešimtis",
};
constexpr std::array<NounReading, 3> kFeminineIsReadings = {
    {{Nom, Sg, F, false}, {Acc, Pl, F, false}, kEnd}};

// Words that follow numbers but are no nouns, though their endings look like a noun's.
constexpr std::string_view kNotNouns[] = {
    "ir",   "bei",   "ar",    "arba",    "o",      "bet",         "nes",   "kad",    "kai",
    "jei",  "jeigu", "tai",   "kas",     "kaip",   "jau",         "dar",   "tik",    "net",
    "yra",  "buvo",  "bus",   "būtų",    "su",     "be",          "per",   "po",     "iki",
    "nuo",  "prie",  "apie",  "pagal",   "prieš",  "tarp",        "ant",   "už",     "į",
    "iš",   "pas",   "pro",   "ties",    "virš",   "link",        "dėl",   "kartu",  "jie",
    "jos",  "jų",    "jam",   "jai",     "jiems",  "joms",        "juos",  "jas",    "mes",
    "jūs",  "tas",   "ta",    "tie",     "tos",    "to",          "tą",    "tuo",    "toje",
    "tame", "šis",   "ši",    "kiti",    "visi",   "visos",       "kurie", "kurios", "kuris",
    "kuri", "daug",  "mažai", "maždaug", "beveik", "apytiksliai", "vos",   "dar",    "taip",
    "ne",   "nei",   "pat",   "gi",      "juk",
    // Pronouns whose endings read as a noun's (mūsų as a genitive plural).
    "mūsų", "jūsų", "mano", "tavo", "savo", "mus", "jus", "mums", "jums", "manęs", "tavęs",
    "savęs", "kurių", "tų", "šių", "visų", "kitų", "kuriuos", "kurias", "kuriems", "kurioms",
};

// Endings of verbs in the past tense that read as a noun's (kainavo, buvo, ėjo).
constexpr std::string_view kVerbEndings[] = {"avo", "ėjo", "ojo", "ino", "uvo", "ydavo", "davo"};

// ---- Nouns with plural forms alone --------------------------------------------------

// A plural declension: the endings of the nominative, genitive, dative, accusative,
// instrumental and locative plural.
struct PluralDeclension {
    std::array<std::string_view, 6> endings;
};
constexpr PluralDeclension kAi{{"ai", "ų", "ams", "us", "ais", "uose"}};        // metai
constexpr PluralDeclension kIai{{"iai", "ių", "iams", "ius", "iais", "iuose"}}; // akiniai
constexpr PluralDeclension kYs{{"ys", "ų", "ims", "is", "imis", "yse"}};        // durys
constexpr PluralDeclension kEs{{"ės", "ių", "ėms", "es", "ėmis", "ėse"}};       // kelnės
constexpr PluralDeclension kOs{{"os", "ų", "oms", "as", "omis", "ose"}};        // lubos

struct PluralOnly {
    std::string_view stem;
    const PluralDeclension* declension;
    Gender gender;
};

// The nouns that have only plural forms and take the plural-only numeral (dveji metai,
// ketverios durys): the stem, the plural declension, the gender.
constexpr PluralOnly kPluralOnly[] = {
    {"met", &kAi, M},     {"vart", &kAi, M},      {"marškin", &kIai, M}, {"akin", &kIai, M},
    {"kailin", &kIai, M}, {"dur", &kYs, F},       {"grind", &kYs, F},    {"žirkl", &kEs, F},
    {"keln", &kEs, F},    {"rog", &kEs, F},       {"vestuv", &kEs, F},   {"lenktyn", &kEs, F},
    {"kapin", &kEs, F},   {"svarstykl", &kEs, F}, {"repl", &kEs, F},     {"laidotuv", &kEs, F},
    {"sūpuokl", &kEs, F}, {"lub", &kOs, F},       {"kalėd", &kOs, F},    {"velyk", &kOs, F},
    {"atostog", &kOs, F}, {"varžyb", &kOs, F},    {"krikštyn", &kOs, F}, {"deryb", &kOs, F},
};

// One reading per case for each plural-only noun: built once.
struct PluralOnlyReadings {
    std::array<std::array<NounReading, 1>, 6> byCase;
};

constexpr Case kPluralCases[6] = {Nom, Gen, Dat, Acc, Ins, Loc};

// ---- Dates -----------------------------------------------------------------------

constexpr std::string_view kMonthGenitives[12] = {
    "sausio", "vasario",   "kovo",    "balandžio", "gegužės",   "birželio",
    "liepos", "rugpjūčio", "rugsėjo", "spalio",    "lapkričio", "gruodžio",
};

// The beginnings of words after a date, a year or a century that make it a genitive
// depending on them: "2026 m. pradžioje", "XX a. viduryje", "2025 m. rudenį".
constexpr std::string_view kDateGenitiveWords[] = {
    "pradži",  "pradžia",   "pabaig",  "vidur",   "pirm",   "antr",  "pusėj", "pusė",
    "pavasar", "vasarą",    "vasaros", "vasarai", "vasarą", "ruden", "žiem",  "ketvirt",
    "pusmet",  "dešimtmet", "biudžet", "duomen",  "sausį",  "kovą",
};

// Abbreviations before a number whose full stop never ends a sentence.
constexpr std::string_view kAbbreviationsBeforeNumbers[] = {
    "nr", "pvz", "psl", "p", "str", "žr",  "plg", "tel",   "pr",  "al",   "sk",   "t",   "y",
    "kt", "d",   "m",   "a", "val", "min", "vnt", "tūkst", "mln", "mlrd", "proc", "amž", "apie",
};

// Abbreviations before a number that labels something rather than counting the noun after
// it: "Nr. 5 namas", "psl. 12".
constexpr std::string_view kLabels[] = {"nr", "no", "psl", "p",  "str", "tel", "kab",
                                        "g",  "pr", "al",  "sk", "d",   "t"};

// A short word in lower case, kept on the stack (words are looked up at every number). The
// capitals of Lithuanian words (ASCII and Ą Č Ę Ė Į Š Ų Ū Ž, each the code point before its
// small letter) are mapped here, the rest by the lexicon's Unicode lowercase.
class Lower {
public:
    explicit Lower(std::string_view word)
    {
        if (word.size() > buffer_.size()) {
            other_ = lexicon::lowercase(word);
            view_ = other_;
            return;
        }
        char* out = buffer_.data();
        for (std::size_t i = 0; i < word.size(); ++i) {
            const auto b = static_cast<unsigned char>(word[i]);
            if (b < 0x80) {
                out[i] = (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 32) : word[i];
                continue;
            }
            const auto t = i + 1 < word.size() ? static_cast<unsigned char>(word[i + 1]) : 0;
            const bool capital =
                (b == 0xC4 && (t == 0x84 || t == 0x8C || t == 0x98 || t == 0x96 || t == 0xAE)) ||
                (b == 0xC5 && (t == 0xA0 || t == 0xB2 || t == 0xAA || t == 0xBD));
            const bool small =
                (b == 0xC4 && (t == 0x85 || t == 0x8D || t == 0x99 || t == 0x97 || t == 0xAF)) ||
                (b == 0xC5 && (t == 0xA1 || t == 0xB3 || t == 0xAB || t == 0xBE));
            if (!capital && !small) {
                other_ = lexicon::lowercase(word);
                view_ = other_;
                return;
            }
            out[i] = word[i];
            out[i + 1] = static_cast<char>(capital ? t + 1 : t);
            ++i;
        }
        view_ = std::string_view(buffer_.data(), word.size());
    }
    Lower(const Lower&) = delete;
    Lower& operator=(const Lower&) = delete;

    std::string_view view() const { return view_; }

private:
    std::array<char, 64> buffer_;
    std::string other_;
    std::string_view view_;
};

} // namespace

std::optional<Case> prepositionCase(std::string_view word, Follows follows)
{
    if (word.empty() || word.size() > 16) return std::nullopt;
    // Most words before a number are no preposition: their length in bytes and first letter
    // say so before they are lowered and looked up.
    static const auto mayBe = [] {
        std::array<std::array<bool, 256>, 17> all{};
        const auto add = [&](std::string_view preposition) {
            const auto first = static_cast<unsigned char>(preposition[0]);
            all[preposition.size()][first] = true;
            if (first >= 'a' && first <= 'z') all[preposition.size()][first - 32] = true;
            if (first == 0xC4 || first == 0xC5) all[preposition.size()][first] = true; // Į, Š
        };
        for (const Preposition& p : kPrepositions)
            add(p.word);
        add("po");
        add("už");
        return all;
    }();
    // (A letter outside ASCII and the Latin Extended-A block may lower into other bytes.)
    const bool plain = std::all_of(word.begin(), word.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0xC0 || b == 0xC4 || b == 0xC5;
    });
    if (plain && !mayBe[word.size()][static_cast<unsigned char>(word[0])]) return std::nullopt;
    const Lower lowered(word);
    const std::string_view w = lowered.view();
    if (w == "po") return follows == Follows::Time ? Gen : Acc;
    if (w == "už") return follows == Follows::Money ? Acc : Gen;
    static const auto byWord = [] {
        std::unordered_map<std::string_view, Case, WordHash> map;
        for (const Preposition& p : kPrepositions)
            map.emplace(p.word, p.governs);
        return map;
    }();
    if (const auto found = byWord.find(w); found != byWord.end()) return found->second;
    return std::nullopt;
}

NounSaid readNoun(std::string_view word)
{
    if (word.empty() || word.size() > 64) return {};
    const Lower lowered(word);
    const std::string_view w = lowered.view();
    // The words of the lists, looked up at once: those that are never nouns, the forms of
    // plural-only nouns (which of them, which case), the feminine nouns in -is.
    struct WholeWord {
        enum { NotNoun, PluralOnly, FeminineIs } what;
        std::size_t noun = 0;
        std::size_t grammaticalCase = 0;
    };
    static const auto pluralOnlyWords = [] {
        std::vector<std::string> words;
        words.reserve(std::size(kPluralOnly) * 6);
        for (const PluralOnly& noun : kPluralOnly)
            for (std::size_t c = 0; c < 6; ++c)
                words.push_back(std::string(noun.stem) + std::string(noun.declension->endings[c]));
        return words;
    }();
    static const auto wholeWords = [] {
        std::unordered_map<std::string_view, WholeWord, WordHash> map;
        for (const std::string_view notNoun : kNotNouns)
            map.emplace(notNoun, WholeWord{WholeWord::NotNoun});
        for (std::size_t n = 0; n < std::size(kPluralOnly); ++n)
            for (std::size_t c = 0; c < 6; ++c)
                map.emplace(pluralOnlyWords[n * 6 + c], WholeWord{WholeWord::PluralOnly, n, c});
        for (const std::string_view feminine : kFeminineIs)
            map.emplace(feminine, WholeWord{WholeWord::FeminineIs});
        return map;
    }();
    const auto whole = wholeWords.find(w);
    if (whole != wholeWords.end() && whole->second.what == WholeWord::NotNoun) return {};
    static const auto endsVerb = [] {
        std::array<bool, 256> all{};
        for (const std::string_view verb : kVerbEndings)
            all[static_cast<unsigned char>(verb.back())] = true;
        return all;
    }();
    if (endsVerb[static_cast<unsigned char>(w.back())])
        for (const std::string_view verb : kVerbEndings)
            if (w.ends_with(verb)) return {};
    // Plural-only nouns by their forms.
    static const auto pluralOnlyReadings = [] {
        std::array<PluralOnlyReadings, std::size(kPluralOnly)> all{};
        for (std::size_t n = 0; n < std::size(kPluralOnly); ++n)
            for (std::size_t c = 0; c < 6; ++c)
                all[n].byCase[c][0] =
                    NounReading{kPluralCases[c], Pl, kPluralOnly[n].gender, false};
        return all;
    }();
    if (whole != wholeWords.end() && whole->second.what == WholeWord::PluralOnly) {
        const std::size_t n = whole->second.noun, c = whole->second.grammaticalCase;
        return {pluralOnlyReadings[n].byCase[c], true, kPluralOnly[n].declension->endings[c]};
    }
    if (whole != wholeWords.end() && whole->second.what == WholeWord::FeminineIs)
        return {std::span<const NounReading>(kFeminineIsReadings.data(), 2), false, "is"};
    // The longest ending that leaves a stem of two letters or more. Only a byte that begins
    // an ending of the table is looked up from.
    static const auto byEnding = [] {
        std::unordered_map<std::string_view, const Ending*, WordHash> map;
        for (const Ending& e : kEndings)
            map.emplace(e.ending, &e);
        return map;
    }();
    static const auto beginsEnding = [] {
        std::array<bool, 256> all{};
        for (const Ending& e : kEndings)
            all[static_cast<unsigned char>(e.ending[0])] = true;
        return all;
    }();
    const Ending* best = nullptr;
    std::size_t wordLetters = 0;
    for (const char c : w)
        wordLetters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    std::size_t letters = 0; // of the ending tried, from the end
    for (std::size_t at = w.size(); at > 0 && letters < 5;) {
        --at;
        if ((static_cast<unsigned char>(w[at]) & 0xC0) == 0x80) continue;
        ++letters;
        if (wordLetters - letters < 2) break; // the stem's letters
        if (!beginsEnding[static_cast<unsigned char>(w[at])]) continue;
        if (const auto found = byEnding.find(w.substr(at)); found != byEnding.end())
            best = found->second;
    }
    if (!best) return {};
    std::size_t count = 0;
    while (count < best->readings.size() && best->readings[count].grammaticalCase != Case::Vocative)
        ++count;
    return {std::span<const NounReading>(best->readings.data(), count), false, best->ending};
}

int monthOfGenitive(std::string_view word)
{
    if (word.size() < 4 || word.size() > 10) return 0;
    // Most words are no month: their last letter says so (every genitive ends in -o or -s).
    static const auto endsMonth = [] {
        std::array<bool, 256> all{};
        for (const std::string_view month : kMonthGenitives)
            all[static_cast<unsigned char>(month.back())] = true;
        return all;
    }();
    auto last = static_cast<unsigned char>(word.back());
    if (last >= 'A' && last <= 'Z') last = static_cast<unsigned char>(last + 32);
    if (!endsMonth[last]) return 0;
    static const auto byWord = [] {
        std::unordered_map<std::string_view, int, WordHash> map;
        for (int m = 0; m < 12; ++m)
            map.emplace(kMonthGenitives[m], m + 1);
        return map;
    }();
    const Lower lowered(word);
    const auto found = byWord.find(lowered.view());
    return found == byWord.end() ? 0 : found->second;
}

std::string_view monthGenitive(int month)
{
    return month >= 1 && month <= 12 ? kMonthGenitives[month - 1] : std::string_view();
}

bool takesDateGenitive(std::string_view word)
{
    if (word.empty() || word.size() > 64) return false;
    const Lower lowered(word);
    const std::string_view w = lowered.view();
    if (monthOfGenitive(w) != 0) return true;
    return std::any_of(std::begin(kDateGenitiveWords), std::end(kDateGenitiveWords),
                       [&](std::string_view start) { return w.starts_with(start); });
}

bool isLabel(std::string_view word)
{
    if (word.empty() || word.size() > 8) return false;
    const Lower lowered(word);
    const std::string_view w = lowered.view();
    return std::find(std::begin(kLabels), std::end(kLabels), w) != std::end(kLabels);
}

bool isAbbreviationBeforeNumber(std::string_view word)
{
    if (word.empty() || word.size() > 12) return false;
    std::size_t letters = 0;
    for (const char c : word)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (letters == 1) return true;
    const Lower lowered(word);
    const std::string_view w = lowered.view();
    return std::find(std::begin(kAbbreviationsBeforeNumbers), std::end(kAbbreviationsBeforeNumbers),
                     w) != std::end(kAbbreviationsBeforeNumbers);
}

} // namespace dervolis::running_text::detail
