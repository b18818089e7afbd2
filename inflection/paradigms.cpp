// SPDX-License-Identifier: MIT
#include "inflection/paradigms.h"

#include "lexicon/lexicon.h"

#include <deque>
#include <string>
#include <vector>

namespace dervolis::inflection {
namespace detail {
namespace {

// Builds every inflected word once, on first use, by joining constant stems and endings, and then
// answers lookups from the finished tables. A single Paradigms object holds the texts; its
// constructor fills the tables with build() and then flattens them into one word list with list().
// The public functions only index or scan that object, so the views they return stay valid as long
// as it lives. The lookups check no ranges, so callers keep to those given in the header. The
// assertion ties kLastScale, which sizes the tables and bounds the loop over the lexicon's scale
// words, to the lexicon's own constant.
static_assert(kLastScale == static_cast<unsigned>(lexicon::TARR));

using Cases = std::array<std::string_view, kCaseCount>;

// ---- The words as data -------------------------------------------------------

// The cardinals 0..9, masculine and feminine, in the seven cases.
constexpr std::array<std::array<Cases, 10>, 2> kUnits = {{
    {{
        {"nulis", "nulio", "nuliui", "nulį", "nuliu", "nulyje", "nulis"},
        {"vienas", "vieno", "vienam", "vieną", "vienu", "viename", "vienas"},
        {"du", "dviejų", "dviem", "du", "dviem", "dviejuose", "du"},
        {"trys", "trijų", "trims", "tris", "trimis", "trijuose", "trys"},
        {"keturi", "keturių", "keturiems", "keturis", "keturiais", "keturiuose", "keturi"},
        {"penki", "penkių", "penkiems", "penkis", "penkiais", "penkiuose", "penki"},
        {"šeši", "šešių", "šešiems", "šešis", "šešiais", "šešiuose", "šeši"},
        {"septyni", "septynių", "septyniems", "septynis", "septyniais", "septyniuose", "septyni"},
        {"aštuoni", "aštuonių", "aštuoniems", "aštuonis", "aštuoniais", "aštuoniuose", "aštuoni"},
        {"devyni", "devynių", "devyniems", "devynis", "devyniais", "devyniuose", "devyni"},
    }},
    {{
        {"nulis", "nulio", "nuliui", "nulį", "nuliu", "nulyje", "nulis"},
        {"viena", "vienos", "vienai", "vieną", "viena", "vienoje", "viena"},
        {"dvi", "dviejų", "dviem", "dvi", "dviem", "dviejose", "dvi"},
        {"trys", "trijų", "trims", "tris", "trimis", "trijose", "trys"},
        {"keturios", "keturių", "keturioms", "keturias", "keturiomis", "keturiose", "keturios"},
        {"penkios", "penkių", "penkioms", "penkias", "penkiomis", "penkiose", "penkios"},
        {"šešios", "šešių", "šešioms", "šešias", "šešiomis", "šešiose", "šešios"},
        {"septynios", "septynių", "septynioms", "septynias", "septyniomis", "septyniose",
         "septynios"},
        {"aštuonios", "aštuonių", "aštuonioms", "aštuonias", "aštuoniomis", "aštuoniose",
         "aštuonios"},
        {"devynios", "devynių", "devynioms", "devynias", "devyniomis", "devyniose", "devynios"},
    }},
}};

// 11..19 decline as nouns in -a: the stem, then the ending.
constexpr std::array<std::string_view, 10> kTeenStems = {
    "",          "vienuolik", "dvylik",      "trylik",      "keturiolik",
    "penkiolik", "šešiolik",  "septyniolik", "aštuoniolik", "devyniolik"};
// The accusative is a plain a, not the ą of the feminine adjectives, so dvylik + a gives dvylika
// in four of the seven cases.
constexpr Cases kTeenEndings = {"a", "os", "ai", "a", "a", "oje", "a"};

// The tens: the multiplier's stem before dešimt, which declines as a noun of its own
// (the accusative and the vocative are the nominative).
constexpr std::array<std::string_view, 10> kTensStems = {
    "", "", "dvi", "tris", "keturias", "penkias", "šešias", "septynias", "aštuonias", "devynias"};
// Kept whole rather than as stem and ending because the consonant changes: dešimt-, but dešimč- in
// the dative and instrumental.
constexpr Cases kTen = {"dešimt",   "dešimties", "dešimčiai", "dešimt",
                        "dešimčia", "dešimtyje", "dešimt"};

// Nouns in -as (šimtas, milijonas and the scale words above it, the collectives),
// singular and plural; the vocative is the nominative, as for every numeral.
constexpr std::array<Cases, 2> kNounEndings = {{
    {"as", "o", "ui", "ą", "u", "e", "as"},
    {"ai", "ų", "ams", "us", "ais", "uose", "ai"},
}};
// Written out in full because the singular ends in -is and the stem alternates between tūkstant-
// and tūkstanč-, which kNounEndings cannot express.
constexpr std::array<Cases, 2> kThousand = {{
    {"tūkstantis", "tūkstančio", "tūkstančiui", "tūkstantį", "tūkstančiu", "tūkstantyje",
     "tūkstantis"},
    {"tūkstančiai", "tūkstančių", "tūkstančiams", "tūkstančius", "tūkstančiais", "tūkstančiuose",
     "tūkstančiai"},
}};

// The endings of adjectives with a hard stem, as ordinals, plural-only numerals and
// sveikas decline: [feminine][definite][plural][case].
constexpr std::array<std::array<std::array<Cases, 2>, 2>, 2> kAdjectiveEndings = {{
    {{
        {{
            {"as", "o", "am", "ą", "u", "ame", "as"},
            {"i", "ų", "iems", "us", "ais", "uose", "i"},
        }},
        {{
            {"asis", "ojo", "ajam", "ąjį", "uoju", "ajame", "asis"},
            {"ieji", "ųjų", "iesiems", "uosius", "aisiais", "uosiuose", "ieji"},
        }},
    }},
    {{
        {{
            {"a", "os", "ai", "ą", "a", "oje", "a"},
            {"os", "ų", "oms", "as", "omis", "ose", "os"},
        }},
        {{
            {"oji", "osios", "ajai", "ąją", "ąja", "ojoje", "oji"},
            {"osios", "ųjų", "osioms", "ąsias", "osiomis", "osiose", "osios"},
        }},
    }},
}};

// A stem that adjective endings are added to: `beforeI` before an ending that starts
// with i (treti, tretieji; vieneri), `other` before the rest (trečias, trečiųjų;
// vienerių). A hard stem is the same in both.
struct Stem {
    std::string_view other;
    // Drops the softening i that `other` carries: treči + ieji would double the vowel and keep the
    // č, where tret + ieji gives tretieji.
    std::string_view beforeI;
};

// The ordinals of 1..19; the tens' ordinals are their cardinal + the endings.
constexpr std::array<Stem, 20> kOrdinalStems = {{
    {"", ""},
    {"pirm", "pirm"},
    {"antr", "antr"},
    {"treči", "tret"},
    {"ketvirt", "ketvirt"},
    {"penkt", "penkt"},
    {"šešt", "šešt"},
    {"septint", "septint"},
    {"aštunt", "aštunt"},
    {"devint", "devint"},
    {"dešimt", "dešimt"},
    {"vienuolikt", "vienuolikt"},
    {"dvylikt", "dvylikt"},
    {"trylikt", "trylikt"},
    {"keturiolikt", "keturiolikt"},
    {"penkiolikt", "penkiolikt"},
    {"šešiolikt", "šešiolikt"},
    {"septyniolikt", "septyniolikt"},
    {"aštuoniolikt", "aštuoniolikt"},
    {"devyniolikt", "devyniolikt"},
}};

// The plural-only numerals 1..9, with the adjectives' plural endings.
constexpr std::array<Stem, 10> kPluralOnlyStems = {{
    {"", ""},
    {"vieneri", "viener"},
    {"dvej", "dvej"},
    {"trej", "trej"},
    {"ketveri", "ketver"},
    {"penkeri", "penker"},
    {"šešeri", "šešer"},
    {"septyneri", "septyner"},
    {"aštuoneri", "aštuoner"},
    {"devyneri", "devyner"},
}};

// The collective numerals 1..9, nouns in -as.
constexpr std::array<std::string_view, 10> kCollectiveStems = {
    "",       "vienet", "dvejet",   "trejet",   "ketvert",
    "penket", "šešet",  "septynet", "aštuonet", "devynet"};

// The multipliers 2..9 joined before a noun ordinal: dutūkstantasis, keturiašimtasis.
constexpr std::array<std::string_view, 10> kCombiningUnits = {
    "", "", "du", "tri", "keturia", "penkia", "šešia", "septynia", "aštuonia", "devynia"};
// Joined only as the multiplier 100, as in šimtatūkstantasis; the nominative šimtas is not used
// there.
constexpr std::string_view kCombiningHundred = "šimta";

// ---- The built paradigms -----------------------------------------------------

/// The index of an adjective form: [feminine][definite][plural][case].
constexpr std::size_t adjectiveIndex(Gender gender, bool definite, bool plural, Case c)
{
    // Mixed-radix index with the case running fastest. Feminine, definite, plural, genitive is ((1
    // * 2 + 1) * 2 + 1) * 7 + 1 = 50. The order of the factors must match at every use, since the
    // tables are filled and read through this function alone.
    return ((static_cast<std::size_t>(gender) * 2 + definite) * 2 + plural) * kCaseCount +
           static_cast<std::size_t>(c);
}
// Two genders, simple or definite, two numbers and seven cases: 56 forms, indexed 0..55.
constexpr std::size_t kAdjectiveForms = 2 * 2 * 2 * kCaseCount;
using AdjectiveForms = std::array<std::string_view, kAdjectiveForms>;

// Owns the built texts and the tables of views into them. Everything is filled in the constructor
// and only read afterwards.
struct Paradigms {
    // A deque because adding at its end never moves the strings already there. In a vector, growth
    // would move them, and views of short strings, whose characters usually lie inside the string
    // object, would dangle.
    std::deque<std::string> storage; // the words that are built, not stored as literals
    std::array<std::array<Cases, 10>, 2> units{};
    // Indexed by the value itself, so that slots 0..10 stay empty views.
    std::array<Cases, 20> teens{};                             // [11..19]
    std::array<Cases, 10> tens{};                              // [1..9]: 10..90
    std::array<std::array<Cases, 2>, kLastScale + 1> nouns{};  // [scale][plural]
    // Indexed by value with gaps: a value that has no single-word ordinal, such as 21, keeps empty
    // views, and list() takes emptiness as the sign to skip it.
    std::array<AdjectiveForms, 100> ordinals{};                // [1..19, 20, 30 … 90]
    // For scales from 2 up, the simple and the definite slots hold the same views.
    std::array<AdjectiveForms, kLastScale + 1> nounOrdinals{}; // [scale]
    std::array<std::array<Cases, 10>, 2> pluralOnly{};         // [feminine][1..9]
    std::array<Cases, 10> collective{};                        // [1..9]
    std::array<Cases, 2> whole{};                              // [plural]
    std::vector<Combining> combining;
    // Each entry copies a view and its description, so growth of this vector leaves the texts
    // where they are.
    std::vector<Word> words;

    Paradigms()
    {
        // Must run before list(), which reads the finished tables and would otherwise record empty
        // words.
        build();
        list();
    }
    // Declaring the copy operations also keeps the compiler from generating moves, so the object
    // stays where it was constructed.
    Paradigms(const Paradigms&) = delete; // the lists point into storage
    Paradigms& operator=(const Paradigms&) = delete;

    // Takes ownership of the text and returns a view of the stored string, valid for the life of
    // this object.
    std::string_view keep(std::string text) { return storage.emplace_back(std::move(text)); }

    // Makes one stored word, for example dvylik + os = dvylikos. The arguments are copied, so they
    // need not outlive the call.
    std::string_view join(std::string_view stem, std::string_view ending)
    {
        std::string text(stem);
        text += ending;
        return keep(std::move(text));
    }

    // Declines one stem in all 56 forms. A form's place comes from adjectiveIndex(), so the order
    // of the loops does not matter to readers.
    AdjectiveForms adjective(const Stem& stem)
    {
        AdjectiveForms forms{};
        for (const Gender g : {Gender::Masculine, Gender::Feminine})
            for (const bool definite : {false, true})
                for (const bool plural : {false, true})
                    for (const Case c : kCases) {
                        const std::string_view ending =
                            kAdjectiveEndings[static_cast<std::size_t>(g)][definite][plural]
                                             [static_cast<std::size_t>(c)];
                        // The ending's first letter picks the stem: for treči/tret, "iems" gives
                        // tretiems and "ų" gives trečių.
                        forms[adjectiveIndex(g, definite, plural, c)] =
                            join(ending.starts_with('i') ? stem.beforeI : stem.other, ending);
                    }
        return forms;
    }

    // One number of a noun in -as: šimt with plural set gives šimtai, šimtų, šimtams and so on.
    // The flag serves directly as the row of kNounEndings.
    Cases noun(std::string_view stem, bool plural)
    {
        Cases cases{};
        for (std::size_t c = 0; c < kCaseCount; ++c)
            cases[c] = join(stem, kNounEndings[plural][c]);
        return cases;
    }

    void build();
    void list();
};

// Fills the tables in dependency order: the tens come before the ordinals made from them, and both
// the teens and the tens before the combining forms.
void Paradigms::build()
{
    // These views point at string literals, so nothing goes into storage for them.
    units = kUnits;
    // The stems start at 10, hence v - 10: 12 takes stem 2, dvylik.
    for (std::size_t v = 11; v <= 19; ++v)
        for (std::size_t c = 0; c < kCaseCount; ++c)
            teens[v][c] = join(kTeenStems[v - 10], kTeenEndings[c]);
    // For t = 1 the stem is empty and the result is dešimt itself.
    for (std::size_t t = 1; t <= 9; ++t)
        for (std::size_t c = 0; c < kCaseCount; ++c)
            tens[t][c] = join(kTensStems[t], kTen[c]);

    nouns[0] = {noun("šimt", false), noun("šimt", true)};
    nouns[1] = kThousand;
    // Unlike the larger scales, šimtas keeps its simple ordinal forms, so the text "šimtas" is
    // listed both as a noun and as a noun ordinal.
    nounOrdinals[0] = adjective({"šimt", "šimt"});
    // The ordinal has the hard stem throughout, without the č of the noun, and its simple form
    // tūkstantas differs from the cardinal tūkstantis.
    nounOrdinals[1] = adjective({"tūkstant", "tūkstant"});
    const lexicon::Tables& lower = lexicon::lowered();
    for (unsigned k = 2; k <= kLastScale; ++k) {
        std::string_view name = lower.T[k]; // milijonas
        // Cuts two bytes without looking at them: milijonas becomes milijon. Every scale word from
        // 2 up must therefore end in -as.
        name.remove_suffix(std::string_view("as").size());
        nouns[k] = {noun(name, false), noun(name, true)};
        // The simple ordinal would be the cardinal (milijonas): the definite is written.
        AdjectiveForms forms = adjective({name, name});
        // Overwrites each simple slot with the definite view of the same gender, number and case.
        // For the masculine singular nominative, slot 0 takes slot 14, milijonasis. A lookup then
        // needs no special case for large scales.
        for (const Gender g : {Gender::Masculine, Gender::Feminine})
            for (const bool plural : {false, true})
                for (const Case c : kCases)
                    forms[adjectiveIndex(g, false, plural, c)] =
                        forms[adjectiveIndex(g, true, plural, c)];
        nounOrdinals[k] = forms;
    }

    // Covers 10 as well, so the loop over the tens below starts at 20.
    for (std::size_t v = 1; v <= 19; ++v)
        ordinals[v] = adjective(kOrdinalStems[v]);
    for (std::size_t t = 2; t <= 9; ++t) {
        // This view points into storage and stays valid while adjective() adds more strings there.
        const std::string_view stem = tens[t][0]; // dvidešimt
        ordinals[10 * t] = adjective({stem, stem});
    }

    for (std::size_t v = 1; v <= 9; ++v) {
        for (const Gender g : {Gender::Masculine, Gender::Feminine})
            for (const Case c : kCases) {
                // The fixed indices 0 and 1 select the simple plural endings, the only ones these
                // numerals take.
                const std::string_view ending = kAdjectiveEndings[static_cast<std::size_t>(g)][0][1]
                                                                 [static_cast<std::size_t>(c)];
                const Stem& stem = kPluralOnlyStems[v];
                // The same choice of stem as in adjective(): penker + i gives penkeri, penkeri + ų
                // gives penkerių.
                pluralOnly[static_cast<std::size_t>(g)][v][static_cast<std::size_t>(c)] =
                    join(ending.starts_with('i') ? stem.beforeI : stem.other, ending);
            }
        // Built in the singular only; there is no table of plural collectives.
        collective[v] = noun(kCollectiveStems[v], false);
    }
    for (const bool plural : {false, true})
        for (const Case c : kCases)
            whole[plural][static_cast<std::size_t>(c)] =
                join("sveik", kAdjectiveEndings[0][0][plural][static_cast<std::size_t>(c)]);

    // The empty text makes combiningForm(1) return an empty view rather than no value. Anyone who
    // walks the list to match prefixes meets this entry too, and an empty prefix matches every
    // word.
    combining.push_back({"", 1});
    for (std::uint16_t v = 2; v <= 9; ++v)
        combining.push_back({kCombiningUnits[v], v});
    combining.push_back({tens[1][0], 10});
    for (std::uint16_t v = 11; v <= 19; ++v)
        combining.push_back({teens[v][0], v});
    // The cast is needed because 10 * t is computed as int, which braces do not narrow silently.
    for (std::uint16_t t = 2; t <= 9; ++t)
        combining.push_back({tens[t][0], static_cast<std::uint16_t>(10 * t)});
    combining.push_back({kCombiningHundred, 100});
}

// Every word with every form it is written in.
void Paradigms::list()
{
    // The narrowing to eight bits loses nothing: the largest value passed is 90, and scales end at
    // 61.
    const auto add = [&](std::string_view text, Role role, unsigned value, Form form,
                         bool plural = false) {
        words.push_back({text, role, static_cast<std::uint8_t>(value), form, plural});
    };
    // A word without a gender of its own, under both genders.
    const auto addBoth = [&](std::string_view text, Role role, unsigned value, Form form,
                             bool plural = false) {
        for (const Gender g : {Gender::Masculine, Gender::Feminine}) {
            // The form is a copy, so setting the gender here leaves the caller's form as it was.
            form.gender = g;
            add(text, role, value, form, plural);
        }
    };
    // With the case outermost, entries with the same text in different cases, such as dviem, are
    // not adjacent. One pass adds 1045 entries, so the whole list has 7315.
    for (const Case c : kCases) {
        const auto ci = static_cast<std::size_t>(c);
        // The masculine here is a placeholder that addBoth() replaces; only sveikas, added
        // directly, keeps it.
        const Form cardinal{c, Gender::Masculine, Kind::Cardinal, false, false};
        // The masculine and feminine rows for zero hold the same words, so one row is enough.
        addBoth(units[0][0][ci], Role::Unit, 0, cardinal);
        for (unsigned v = 1; v <= 9; ++v)
            for (const Gender g : {Gender::Masculine, Gender::Feminine})
                add(units[static_cast<std::size_t>(g)][v][ci], Role::Unit, v,
                    {c, g, Kind::Cardinal, false, false});
        for (unsigned v = 11; v <= 19; ++v)
            addBoth(teens[v][ci], Role::Teen, v, cardinal);
        for (unsigned t = 1; t <= 9; ++t)
            addBoth(tens[t][ci], Role::Tens, 10 * t, cardinal);
        // The number of a noun goes into Word::plural; its Form keeps plural false, as that field
        // is for ordinals.
        for (unsigned k = 0; k <= kLastScale; ++k)
            for (const bool plural : {false, true})
                addBoth(nouns[k][plural][ci], Role::Noun, k, cardinal, plural);
        for (unsigned v = 1; v <= 9; ++v) {
            // The form says plural = false although the words are plural: these numerals have no
            // singular to tell apart.
            for (const Gender g : {Gender::Masculine, Gender::Feminine})
                add(pluralOnly[static_cast<std::size_t>(g)][v][ci], Role::PluralOnly, v,
                    {c, g, Kind::PluralOnly, false, false});
            // A collective numeral has no gender: it is listed once, under the masculine
            // that stands for none.
            add(collective[v][ci], Role::Collective, v,
                {c, Gender::Masculine, Kind::Collective, false, false});
        }
        for (const bool plural : {false, true})
            add(whole[plural][ci], Role::Whole, 0, cardinal, plural);
        for (const Gender g : {Gender::Masculine, Gender::Feminine})
            for (const bool definite : {false, true})
                for (const bool plural : {false, true}) {
                    // Here the number is part of the form, and Word::plural stays false.
                    const Form form{c, g, Kind::Ordinal, definite, plural};
                    const std::size_t i = adjectiveIndex(g, definite, plural, c);
                    for (unsigned v = 1; v < 100; ++v)
                        if (!ordinals[v][i].empty()) add(ordinals[v][i], Role::Ordinal, v, form);
                    // For scales from 2 up the same text is added twice, once as simple and once
                    // as definite, so milijonasis can be read as either.
                    for (unsigned k = 0; k <= kLastScale; ++k)
                        add(nounOrdinals[k][i], Role::NounOrdinal, k, form);
                }
    }
}

// The tables are built on the first call, and the language makes concurrent first calls wait for
// that one construction. Later calls return the same object.
const Paradigms& paradigms()
{
    static const Paradigms built;
    return built;
}

std::size_t at(Case c)
{
    return static_cast<std::size_t>(c);
}

} // namespace
} // namespace detail

std::span<const Word> paradigmWords()
{
    return detail::paradigms().words;
}

std::span<const Combining> combiningForms()
{
    return detail::paradigms().combining;
}

// Scans the short list: 20 gives dvidešimt, while 0 and 21 have no entry and give no value.
std::optional<std::string_view> combiningForm(unsigned multiplier)
{
    for (const Combining& c : detail::paradigms().combining)
        if (c.multiplier == multiplier) return c.text;
    return std::nullopt;
}

std::string_view unitWord(unsigned value, Gender gender, Case grammaticalCase)
{
    return detail::paradigms()
        .units[static_cast<std::size_t>(gender)][value][detail::at(grammaticalCase)];
}

std::string_view teenWord(unsigned value, Case grammaticalCase)
{
    return detail::paradigms().teens[value][detail::at(grammaticalCase)];
}

// The division drops the last digit, so 40 reads row 4; a value such as 47 would read that row too
// and is not rejected.
std::string_view tensWord(unsigned value, Case grammaticalCase)
{
    return detail::paradigms().tens[value / 10][detail::at(grammaticalCase)];
}

std::string_view nounWord(unsigned scale, bool plural, Case grammaticalCase)
{
    return detail::paradigms().nouns[scale][plural][detail::at(grammaticalCase)];
}

// The value is the index itself, so a value in a gap, such as 21, gives an empty view.
std::string_view ordinalWord(unsigned value, const Form& form)
{
    return detail::paradigms().ordinals[value][detail::adjectiveIndex(
        form.gender, form.definite, form.plural, form.grammaticalCase)];
}

// For scales from 2 up, form.definite makes no difference to the word returned.
std::string_view nounOrdinalWord(unsigned scale, const Form& form)
{
    return detail::paradigms().nounOrdinals[scale][detail::adjectiveIndex(
        form.gender, form.definite, form.plural, form.grammaticalCase)];
}

std::string_view pluralOnlyWord(unsigned value, Gender gender, Case grammaticalCase)
{
    return detail::paradigms()
        .pluralOnly[static_cast<std::size_t>(gender)][value][detail::at(grammaticalCase)];
}

std::string_view collectiveWord(unsigned value, Case grammaticalCase)
{
    return detail::paradigms().collective[value][detail::at(grammaticalCase)];
}

std::string_view wholeWord(bool plural, Case grammaticalCase)
{
    return detail::paradigms().whole[plural][detail::at(grammaticalCase)];
}

} // namespace dervolis::inflection
