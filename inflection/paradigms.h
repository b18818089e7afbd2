// SPDX-License-Identifier: MIT
// The paradigms of the Lithuanian numerals as data: every word that numbers are
// written with, in every case, gender and number, with the value it names.
//
// Two uses. The writer (inflection/integer.h) looks words up by value and form
// (unitWord, nounWord, ordinalWord …). A reader enumerates paradigmWords(): every
// written word, once per form in which it is written, so that a map from word to
// its (role, value, form) entries gives every reading of a word ("dviem": unit 2,
// dative and instrumental, both genders). Joined round ordinals (dutūkstantasis,
// šimtatūkstantoji) are a combining form (combiningForms()) followed by a noun
// ordinal, without a space.
//
// All words are lower case with their marks; a written number capitalises only its
// first letter.
#pragma once

#include "inflection/form.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace dervolis::inflection {

/// The last scale index: scale word k names 10^(3k), k = 1 (tūkstantis) … 61.
inline constexpr unsigned kLastScale = 61;

/// What a word of the paradigms names; the meaning of its value depends on it.
enum class Role : std::uint8_t {
    Unit,        ///< cardinal 0..9: nulis, vienas … devyni (value 0..9)
    Teen,        ///< cardinal 11..19: vienuolika … devyniolika (value 11..19)
    Tens,        ///< cardinal 10, 20 … 90: dešimt, dvidešimt … (value 10..90)
    Noun,        ///< šimtas (value 0, names 100) or scale word k (value k, names 10^(3k))
    Ordinal,     ///< ordinal of value 1..19 or 10, 20 … 90: pirmas, dvidešimtasis
    NounOrdinal, ///< ordinal of šimtas (value 0: šimtasis) or of scale word k (tūkstantasis)
    PluralOnly,  ///< plural-only numeral of value 1..9: vieneri … devyneri
    Collective,  ///< collective numeral of value 1..9: vienetas … devynetas
    Whole,       ///< sveikas, the word between a decimal's integer and fraction (value 0)
};

/// A word as written, what it names and one form in which it is written.
struct Word {
    std::string_view text; ///< lower case, with its marks
    Role role;
    std::uint8_t value; ///< read with the role
    /// The form: kind, case, and for ordinals gender, definite and plural. Words that have
    /// no gender of their own (nulis, teens, tens, nouns) are listed under both genders,
    /// since a number of either gender can contain them; a collective numeral, which is a
    /// number of no gender, only under the masculine (Form's default).
    Form form;
    /// Noun and Whole: the word is plural (šimtai, tūkstančių, sveiki); false otherwise.
    bool plural = false;
};

/// Every word of the paradigms, one entry per word and form: units, teens, tens, šimtas
/// and every scale word, the ordinals of all of them (simple and definite, singular and
/// plural, both genders), the plural-only and collective numerals and sveikas, each in
/// all seven cases. The same text appears in several entries (dviem: dative and
/// instrumental). The simple ordinal of a scale word above tūkstantis is written as its
/// definite (milijonasis; milijonas is the cardinal), and is listed so.
std::span<const Word> paradigmWords();

/// A multiplier as it is joined before a noun ordinal: "du" (2) in dutūkstantasis.
struct Combining {
    std::string_view text;
    std::uint16_t multiplier;
};

/// The combining forms: du, tri, keturia, penkia, šešia, septynia, aštuonia, devynia (2..9),
/// the teens and tens as they stand (vienuolika, dešimt, trisdešimt), šimta (100). A
/// multiplier of one is written with none (tūkstantasis), other multipliers stay apart.
std::span<const Combining> combiningForms();

/// The combining form of `multiplier`: "" for 1, nothing for a multiplier that is not joined.
std::optional<std::string_view> combiningForm(unsigned multiplier);

// ---- Lookups by value and form; arguments outside the ranges given are not allowed.

/// Cardinal 0..9 (nulis has no gender).
std::string_view unitWord(unsigned value, Gender gender, Case grammaticalCase);
/// Cardinal 11..19: vienuolika, vienuolikos …
std::string_view teenWord(unsigned value, Case grammaticalCase);
/// Cardinal 10, 20 … 90: dešimt, dešimties, dešimčiai …
std::string_view tensWord(unsigned value, Case grammaticalCase);
/// šimtas (scale 0) or scale word 1..kLastScale, singular or plural.
std::string_view nounWord(unsigned scale, bool plural, Case grammaticalCase);
/// Ordinal of 1..19 or 10, 20 … 90 in `form` (its kind is not looked at).
std::string_view ordinalWord(unsigned value, const Form& form);
/// Ordinal of šimtas (scale 0) or of scale word 1..kLastScale in `form`.
std::string_view nounOrdinalWord(unsigned scale, const Form& form);
/// Plural-only numeral 1..9.
std::string_view pluralOnlyWord(unsigned value, Gender gender, Case grammaticalCase);
/// Collective numeral 1..9.
std::string_view collectiveWord(unsigned value, Case grammaticalCase);
/// sveikas (singular) or sveiki (plural) in a case.
std::string_view wholeWord(bool plural, Case grammaticalCase);

/// The form of a noun counted by a group of digits: after a group ending in 1 (not 11)
/// the singular in the numeral's case, after 2..9 (not 12..19) the plural in its case,
/// after 0 or 10..19 the genitive plural in every case.
enum class Agreement : std::uint8_t { Singular, Plural, GenitivePlural };

/// The agreement after a group whose last two digits are `lastTwo` (0..99).
constexpr Agreement agreementAfter(unsigned lastTwo)
{
    const unsigned unit = lastTwo % 10;
    if (unit == 0 || (lastTwo >= 11 && lastTwo <= 19)) return Agreement::GenitivePlural;
    return unit == 1 ? Agreement::Singular : Agreement::Plural;
}

} // namespace dervolis::inflection
