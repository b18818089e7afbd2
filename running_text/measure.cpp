// SPDX-License-Identifier: MIT
// A number with a unit of measure, a percentage or a scale abbreviation after it:
// "3 km" → "trys kilometrai", "su 5 %" → "su penkiais procentais", "2,5 mln. €" →
// "du sveiki penkios dešimtosios milijono eurų". The unit's noun takes the form the
// number governs in the case that the preposition before it (or the nominative) says.
#include "numbers/words.h"
#include "running_text/say_parts.h"
#include "text/text.h"

#include <array>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace dervolis::running_text::detail {
namespace {

// Short tags for the gender column of kNouns. The gender travels with the forms into NounForms,
// and the number before the noun is said in it: "trys kilometrai", with kilometras marked
// masculine.
constexpr inflection::Gender M = inflection::Gender::Masculine;
constexpr inflection::Gender F = inflection::Gender::Feminine;

// One noun as text: each string holds six forms split by a comma and a blank, in the order that
// caseIndex counts. A form may itself hold a blank ("kubinis metras"), but a comma inside one
// would shift every case after it.
struct NounRow {
    inflection::Gender gender;
    std::string_view singular; ///< nominative, genitive, dative, accusative, instrumental, locative
    std::string_view plural;   ///< the same in the plural
};

// The nouns that numbers count in running text, in every case and both numbers.
constexpr NounRow kNouns[] = {
    {M, "kilometras, kilometro, kilometrui, kilometrą, kilometru, kilometre",
     "kilometrai, kilometrų, kilometrams, kilometrus, kilometrais, kilometruose"},
    {M, "metras, metro, metrui, metrą, metru, metre",
     "metrai, metrų, metrams, metrus, metrais, metruose"},
    {M, "centimetras, centimetro, centimetrui, centimetrą, centimetru, centimetre",
     "centimetrai, centimetrų, centimetrams, centimetrus, centimetrais, centimetruose"},
    {M, "milimetras, milimetro, milimetrui, milimetrą, milimetru, milimetre",
     "milimetrai, milimetrų, milimetrams, milimetrus, milimetrais, milimetruose"},
    {M, "kilogramas, kilogramo, kilogramui, kilogramą, kilogramu, kilograme",
     "kilogramai, kilogramų, kilogramams, kilogramus, kilogramais, kilogramuose"},
    {M, "gramas, gramo, gramui, gramą, gramu, grame",
     "gramai, gramų, gramams, gramus, gramais, gramuose"},
    {M, "litras, litro, litrui, litrą, litru, litre",
     "litrai, litrų, litrams, litrus, litrais, litruose"},
    {M, "mililitras, mililitro, mililitrui, mililitrą, mililitru, mililitre",
     "mililitrai, mililitrų, mililitrams, mililitrus, mililitrais, mililitruose"},
    {M, "hektaras, hektaro, hektarui, hektarą, hektaru, hektare",
     "hektarai, hektarų, hektarams, hektarus, hektarais, hektaruose"},
    {M, "procentas, procento, procentui, procentą, procentu, procente",
     "procentai, procentų, procentams, procentus, procentais, procentuose"},
    {M, "euras, euro, eurui, eurą, euru, eure", "eurai, eurų, eurams, eurus, eurais, euruose"},
    {M, "centas, cento, centui, centą, centu, cente",
     "centai, centų, centams, centus, centais, centuose"},
    {M, "milijonas, milijono, milijonui, milijoną, milijonu, milijone",
     "milijonai, milijonų, milijonams, milijonus, milijonais, milijonuose"},
    {M, "milijardas, milijardo, milijardui, milijardą, milijardu, milijarde",
     "milijardai, milijardų, milijardams, milijardus, milijardais, milijarduose"},
    {M, "vienetas, vieneto, vienetui, vienetą, vienetu, vienete",
     "vienetai, vienetų, vienetams, vienetus, vienetais, vienetuose"},
    {F, "tona, tonos, tonai, toną, tona, tonoje", "tonos, tonų, tonoms, tonas, tonomis, tonose"},
    {F, "valanda, valandos, valandai, valandą, valanda, valandoje",
     "valandos, valandų, valandoms, valandas, valandomis, valandose"},
    {F, "diena, dienos, dienai, dieną, diena, dienoje",
     "dienos, dienų, dienoms, dienas, dienomis, dienose"},
    {M, "laipsnis, laipsnio, laipsniui, laipsnį, laipsniu, laipsnyje",
     "laipsniai, laipsnių, laipsniams, laipsnius, laipsniais, laipsniuose"},
    {M, "amžius, amžiaus, amžiui, amžių, amžiumi, amžiuje",
     "amžiai, amžių, amžiams, amžius, amžiais, amžiuose"},
    {F, "minutė, minutės, minutei, minutę, minute, minutėje",
     "minutės, minučių, minutėms, minutes, minutėmis, minutėse"},
    {F, "sekundė, sekundės, sekundei, sekundę, sekunde, sekundėje",
     "sekundės, sekundžių, sekundėms, sekundes, sekundėmis, sekundėse"},
    {F, "savaitė, savaitės, savaitei, savaitę, savaite, savaitėje",
     "savaitės, savaičių, savaitėms, savaites, savaitėmis, savaitėse"},
    {M, "tūkstantis, tūkstančio, tūkstančiui, tūkstantį, tūkstančiu, tūkstantyje",
     "tūkstančiai, tūkstančių, tūkstančiams, tūkstančius, tūkstančiais, tūkstančiuose"},
    {M, "tūkstantmetis, tūkstantmečio, tūkstantmečiui, tūkstantmetį, tūkstantmečiu, tūkstantmetyje",
     "tūkstantmečiai, tūkstantmečių, tūkstantmečiams, tūkstantmečius, tūkstantmečiais, "
     "tūkstantmečiuose"},
    {M, "mėnuo, mėnesio, mėnesiui, mėnesį, mėnesiu, mėnesyje",
     "mėnesiai, mėnesių, mėnesiams, mėnesius, mėnesiais, mėnesiuose"},
    {M,
     "kvadratinis metras, kvadratinio metro, kvadratiniam metrui, kvadratinį metrą, kvadratiniu "
     "metru, kvadratiniame metre",
     "kvadratiniai metrai, kvadratinių metrų, kvadratiniams metrams, kvadratinius metrus, "
     "kvadratiniais metrais, kvadratiniuose metruose"},
    {M,
     "kubinis metras, kubinio metro, kubiniam metrui, kubinį metrą, kubiniu metru, kubiniame metre",
     "kubiniai metrai, kubinių metrų, kubiniams metrams, kubinius metrus, kubiniais metrais, "
     "kubiniuose metruose"},
    {M,
     "kvadratinis kilometras, kvadratinio kilometro, kvadratiniam kilometrui, kvadratinį "
     "kilometrą, kvadratiniu kilometru, kvadratiniame kilometre",
     "kvadratiniai kilometrai, kvadratinių kilometrų, kvadratiniams kilometrams, kvadratinius "
     "kilometrus, kvadratiniais kilometrais, kvadratiniuose kilometruose"},
    {M, "metai, metų, metams, metus, metais, metuose",
     "metai, metų, metams, metus, metais, metuose"},
};

/// What a unit says and how a number is said with it.
enum class UnitKind {
    // The number agrees with this noun directly, and no second unit is looked for after it.
    Measure, ///< the noun counted by the number
    Scale,   ///< tūkst., mln., mlrd.: a unit may follow, in the genitive plural
};

// One row of kUnits. `written` must not be empty, as its first byte files the row in unitAt.
// `noun` must match the first singular form of a kNouns row exactly, since nounForms throws for a
// noun it does not hold.
struct Unit {
    std::string_view written; ///< as written after the number; a full stop is part of it
    std::string_view noun;    ///< the noun's nominative singular (a row of kNouns)
    std::string_view after;   ///< words said after the noun: "Celsijaus", "per valandą"
    Follows follows = Follows::Other;
    UnitKind kind = UnitKind::Measure;
};

// Units and abbreviations after numbers; the longest that matches is taken.
constexpr Unit kUnits[] = {
    {"km/h", "kilometras", "per valandą", Follows::Other, UnitKind::Measure},
    {"km²", "kvadratinis kilometras", "", Follows::Other, UnitKind::Measure},
    {"km", "kilometras", "", Follows::Other, UnitKind::Measure},
    {"m²", "kvadratinis metras", "", Follows::Other, UnitKind::Measure},
    {"m³", "kubinis metras", "", Follows::Other, UnitKind::Measure},
    {"m", "metras", "", Follows::Other, UnitKind::Measure},
    {"cm", "centimetras", "", Follows::Other, UnitKind::Measure},
    {"mm", "milimetras", "", Follows::Other, UnitKind::Measure},
    {"kg", "kilogramas", "", Follows::Other, UnitKind::Measure},
    {"g", "gramas", "", Follows::Other, UnitKind::Measure},
    {"t", "tona", "", Follows::Other, UnitKind::Measure},
    {"l", "litras", "", Follows::Other, UnitKind::Measure},
    {"ml", "mililitras", "", Follows::Other, UnitKind::Measure},
    {"ha", "hektaras", "", Follows::Other, UnitKind::Measure},
    {"°C", "laipsnis", "Celsijaus", Follows::Other, UnitKind::Measure},
    {"° C", "laipsnis", "Celsijaus", Follows::Other, UnitKind::Measure},
    {"°", "laipsnis", "", Follows::Other, UnitKind::Measure},
    {"val.", "valanda", "", Follows::Time, UnitKind::Measure},
    {"min.", "minutė", "", Follows::Time, UnitKind::Measure},
    {"s", "sekundė", "", Follows::Time, UnitKind::Measure},
    {"sek.", "sekundė", "", Follows::Time, UnitKind::Measure},
    {"d.", "diena", "", Follows::Time, UnitKind::Measure},
    {"sav.", "savaitė", "", Follows::Time, UnitKind::Measure},
    {"mėn.", "mėnuo", "", Follows::Time, UnitKind::Measure},
    {"vnt.", "vienetas", "", Follows::Other, UnitKind::Measure},
    {"%", "procentas", "", Follows::Money, UnitKind::Measure},
    {"proc.", "procentas", "", Follows::Money, UnitKind::Measure},
    {"ct", "centas", "", Follows::Money, UnitKind::Measure},
    {"€", "euras", "", Follows::Money, UnitKind::Measure},
    {"Eur", "euras", "", Follows::Money, UnitKind::Measure},
    {"EUR", "euras", "", Follows::Money, UnitKind::Measure},
    {"tūkst.", "tūkstantis", "", Follows::Other, UnitKind::Scale},
    {"mln.", "milijonas", "", Follows::Other, UnitKind::Scale},
    {"mlrd.", "milijardas", "", Follows::Other, UnitKind::Scale},
};

// Turns a case into an index of the six forms in a NounForms array. It relies on the enumerators
// having the same order as the forms in a row, nominative first.
std::size_t caseIndex(inflection::Case c)
{
    // The rows have no vocative, so the nominative stands in for it. Without this test its value
    // would be used as an index with no form of its own behind it.
    return c == inflection::Case::Vocative ? 0 : static_cast<std::size_t>(c);
}

// Cuts a row into its six case forms without copying: the views point into the row's own text,
// which must outlive them. kNouns holds string literals, so they do.
std::array<std::string_view, 6> splitForms(std::string_view row)
{
    std::array<std::string_view, 6> forms{};
    for (std::size_t i = 0; i < 6; ++i) {
        // After the last form find gives npos, and the minimum turns that into the length of the
        // rest, so the sixth form runs to the end of the row.
        const std::size_t comma = std::min(row.find(", "), row.size());
        forms[i] = row.substr(0, comma);
        // Steps over the form and its two-byte separator. The bound matters at the last form,
        // where no separator follows and removing more than is left would be undefined; a row with
        // too few forms leaves the missing ones empty.
        row.remove_prefix(std::min(comma + 2, row.size()));
    }
    return forms;
}

// The unit written at `at` (the longest), with the end of what it takes: its full stop
// only when that does not end the sentence too.
const Unit* unitAt(std::string_view text, std::size_t at, std::size_t& end)
{
    // The units by their first byte, in the table's order, so that a word after a number
    // is matched only against the units it may be.
    struct ByFirstByte {
        // Indexes into kUnits. One byte is enough only while the table has at most 256 rows.
        std::array<std::uint8_t, std::size(kUnits)> units{};
        std::size_t count = 0;
    };
    // Built once, on the first call, and only read afterwards.
    static const auto byFirstByte = [] {
        std::array<ByFirstByte, 256> all{};
        for (std::size_t u = 0; u < std::size(kUnits); ++u) {
            // The cast keeps the index within 0 to 255: the first byte of "°" or "€" is above 127
            // and would be a negative index where char is signed.
            ByFirstByte& list = all[static_cast<unsigned char>(kUnits[u].written[0])];
            list.units[list.count++] = static_cast<std::uint8_t>(u);
        }
        return all;
    }();
    const Unit* best = nullptr;
    // A number at the very end of the text has no unit. The test must come before text[at] is
    // read.
    if (at >= text.size()) return nullptr;
    const ByFirstByte& candidates = byFirstByte[static_cast<unsigned char>(text[at])];
    for (std::size_t i = 0; i < candidates.count; ++i) {
        const Unit& unit = kUnits[candidates.units[i]];
        // Too little text is left for this unit; this also keeps text[at + same] below within
        // bounds.
        if (text.size() - at < unit.written.size()) continue;
        // The first byte is known to match, because the list was picked by it.
        std::size_t same = 1;
        while (same < unit.written.size() && text[at + same] == unit.written[same])
            ++same;
        if (same < unit.written.size()) continue;
        const std::size_t after = at + unit.written.size();
        // A unit without a full stop must not be the start of a longer word: in "5 metai" the "m"
        // matches, but a letter follows, so it is no metre. A unit that ends in a full stop is
        // already closed by it.
        if (!unit.written.ends_with('.') && after < text.size() &&
            isWordCharacter(text::characterAt(text, after).codePoint))
            continue;
        // Several units may match at one place: "km/h" gives both "km" and "km/h", and the longer
        // wins whatever the order of the table.
        if (!best || unit.written.size() > best->written.size()) best = &unit;
    }
    // `end` is left untouched here, so a caller may read it only when a unit was returned.
    if (!best) return nullptr;
    end = at + best->written.size();
    // In "5 min." at the end of a sentence the stop does two jobs. Stepping back one byte leaves
    // it in the text after the unit; sayMeasure relies on this to see that a scale closed the
    // sentence.
    if (best->written.ends_with('.') && fullStopEndsSentence(text, end - 1)) --end;
    return best;
}

} // namespace

// Finds the forms of a noun by its nominative singular, or by "metai", whose row repeats the
// plural in both columns. The table is built on the first call and never changed, so the reference
// stays valid and callers may keep it in a static, as the clock and date code does.
const NounForms& nounForms(std::string_view nominative)
{
    static const auto table = [] {
        std::unordered_map<std::string_view, NounForms, WordHash> map;
        for (const NounRow& row : kNouns) {
            NounForms forms{splitForms(row.singular), splitForms(row.plural), row.gender};
            // The key is a view into the literal in kNouns, not into the local `forms`, so it
            // stays valid after the loop. With two rows of the same nominative, emplace would keep
            // the first.
            map.emplace(forms.singular[0], forms);
        }
        return map;
    }();
    // Throws std::out_of_range for a noun without a row: a new unit needs its noun in kNouns too.
    return table.at(nominative);
}

// Picks the noun's form after a number. Only two of the four outcomes follow the case asked for; a
// fraction and a genitive plural agreement fix the form themselves.
std::string_view countedNoun(const NounForms& noun, const Written& number, inflection::Case c)
{
    // A fraction governs the genitive singular in every case: "2,5 mln." ends in "milijono". This
    // comes first because the agreement below is worked out from the integer alone.
    if (!number.isInteger()) return noun.singular[caseIndex(inflection::Case::Genitive)];
    switch (numbers::agreementOf(number.integer)) {
    case numbers::Agreement::Singular:
        return noun.singular[caseIndex(c)];
    // The agreement's name speaks of the nominative, but the form follows the case: 5 with "su"
    // gives "procentais", and without a preposition "procentai".
    case numbers::Agreement::NominativePlural:
        return noun.plural[caseIndex(c)];
    case numbers::Agreement::GenitivePlural:
        break;
    }
    // After numbers such as 10 the noun no longer shows the case: "su 10 %" still ends in
    // "procentų".
    return noun.plural[caseIndex(inflection::Case::Genitive)];
}

// Appends the number, a blank and the noun to what `out` already holds, so calls can be chained,
// as sayClock does for hours, minutes and seconds. On false the noun has not been added, and the
// callers here give up the whole reading.
bool appendCountedWords(const Written& number, const NounForms& noun, inflection::Case c,
                        std::string& out)
{
    if (!appendNumberWords(number, Form{c, noun.gender, Kind::Cardinal, false, false}, out))
        return false;
    out += ' ';
    out += countedNoun(noun, number, c);
    return true;
}

// Reads the unit after the number, then a second one after a scale, and only then asks for the
// case, because a preposition may depend on what is counted. The number agrees with the first
// noun; a second noun has a fixed form. Gives nullopt when no unit follows or the number has no
// words.
std::optional<Said> sayMeasure(std::string_view text, std::size_t begin, std::size_t numberEnd,
                               const Written& number, std::string& spare)
{
    std::size_t end = 0;
    // Blanks are optional here: "5%" and "5 %" are read alike.
    const Unit* unit = unitAt(text, numberEnd + blanksAt(text, numberEnd), end);
    if (!unit) return std::nullopt;
    // A scale abbreviation, and a unit after it in the genitive plural: 5 tūkst. €.
    const Unit* counted = nullptr;
    std::size_t countedEnd = 0;
    // unitAt normally ends past the scale's full stop. A stop still standing at `end` means it was
    // left to close the sentence, so a unit found beyond it would belong to the next one.
    if (unit->kind == UnitKind::Scale && end < text.size() && text[end] == '.') {
        // the scale's full stop was left as the sentence's: nothing follows
    } else if (unit->kind == UnitKind::Scale) {
        const std::size_t blanks = blanksAt(text, end);
        // After a scale a blank is required, unlike after the number: "5 mln. €" takes the euro,
        // while "5 mln.€" is said as the scale alone.
        if (blanks > 0) counted = unitAt(text, end + blanks, countedEnd);
        // A second scale is not something counted, so it is dropped and stays in the text after
        // `end`.
        if (counted && counted->kind == UnitKind::Scale) counted = nullptr;
    }
    // The unit that is counted in the end decides: in "po 5 mln. €" the preposition is judged by
    // money, from "€", not by the scale's own Follows::Other.
    CaseChoice choice = caseByPreposition(text, begin, counted ? counted->follows : unit->follows);
    const NounForms& noun = nounForms(unit->noun);
    std::string words = takeWords(spare);
    if (!appendCountedWords(number, noun, choice.grammaticalCase, words)) return std::nullopt;
    if (!unit->after.empty()) {
        words += ' ';
        words += unit->after;
    }
    Why why = choice.why;
    why += "; unit ";
    why += unit->written;
    if (counted) {
        words += ' ';
        // Always the genitive plural, whatever the number and the case: "du sveiki penkios
        // dešimtosios milijono eurų".
        words += nounForms(counted->noun).plural[caseIndex(inflection::Case::Genitive)];
        if (!counted->after.empty()) {
            words += ' ';
            words += counted->after;
        }
        why += " ";
        why += counted->written;
        // `end` moves only when the second unit was said. Otherwise the blanks looked past after
        // the scale remain in the text.
        end = countedEnd;
    }
    // The form reported is that of the first noun, which the number agrees with, not of the unit
    // after a scale.
    return Said{begin, end, std::move(words), std::move(why),
                Form{choice.grammaticalCase, noun.gender, Kind::Cardinal, false, false}};
}

} // namespace dervolis::running_text::detail
