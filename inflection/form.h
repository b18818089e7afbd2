// SPDX-License-Identifier: MIT
// The grammatical form a number is written in: case, gender, kind (cardinal,
// ordinal, plural-only, collective) and, for ordinals, definite or simple and
// singular or plural. "Dviejų tūkstančių" is the genitive cardinal of 2000,
// "dutūkstantasis" its definite masculine singular nominative ordinal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dervolis::inflection {

/// The seven Lithuanian cases, in the order of the grammars.
enum class Case : std::uint8_t {
    Nominative,   ///< vardininkas (V): du
    Genitive,     ///< kilmininkas (K): dviejų
    Dative,       ///< naudininkas (N): dviem
    Accusative,   ///< galininkas (G): du
    Instrumental, ///< įnagininkas (Įn): dviem
    Locative,     ///< vietininkas (Vt): dviejuose
    Vocative,     ///< šauksmininkas (Š): a numeral's vocative is its nominative
};
inline constexpr std::size_t kCaseCount = 7;

/// The gender of the noun a numeral counts or an ordinal describes.
enum class Gender : std::uint8_t { Masculine, Feminine };

/// What kind of numeral is written.
enum class Kind : std::uint8_t {
    Cardinal,   ///< du, dvi
    Ordinal,    ///< antras, antrasis, antroji
    PluralOnly, ///< for nouns without a singular: dveji metai, dvejos durys
    Collective, ///< a group as a noun: dvejetas (1 to 9 only)
};

/// A form of a numeral. The default is the masculine nominative cardinal.
struct Form {
    Case grammaticalCase = Case::Nominative;
    Gender gender = Gender::Masculine;
    Kind kind = Kind::Cardinal;
    bool definite = false; ///< ordinals: pirmasis instead of pirmas
    bool plural = false;   ///< ordinals: šeštieji instead of šeštasis
    friend bool operator==(const Form&, const Form&) = default;
};

/// Every case, in declaration order.
inline constexpr std::array<Case, kCaseCount> kCases = {
    Case::Nominative,   Case::Genitive, Case::Dative,  Case::Accusative,
    Case::Instrumental, Case::Locative, Case::Vocative};

/// The English name of a case, as the command line takes it: "genitive".
std::string_view caseName(Case grammaticalCase);

/// The Lithuanian name of a case: "kilmininkas".
std::string_view lithuanianCaseName(Case grammaticalCase);

/// The short Lithuanian name of a case as grammars abbreviate it: "K", "Įn", "Vt".
std::string_view shortCaseName(Case grammaticalCase);

/// The case a name gives: English ("genitive", or "gen"), Lithuanian ("kilmininkas",
/// also without marks: "inagininkas") or short ("K", "Įn", "In", "Vt", "Š", "S"); any
/// letter case. Nothing for another text.
std::optional<Case> parseCase(std::string_view name);

/// "masculine" or "feminine".
std::string_view genderName(Gender gender);

/// The gender a name gives: "masculine", "feminine" (also "m", "f", "vyriškoji",
/// "moteriškoji"), any letter case. Nothing for another text.
std::optional<Gender> parseGender(std::string_view name);

/// "cardinal", "ordinal", "plural-only" or "collective".
std::string_view kindName(Kind kind);

/// The kind a name gives: the names of kindName() ("plural_only" too) or the Lithuanian
/// "kiekinis", "kelintinis", "dauginis", "kuopinis"; any letter case. Nothing otherwise.
std::optional<Kind> parseKind(std::string_view name);

/// A form in words, its parts in a fixed order: "cardinal masculine genitive",
/// "ordinal feminine definite plural dative" (definite and plural only where set).
std::string describe(const Form& form);

/// Why a number has no words in a form, as data that the catalogue of messages words.
enum class FormProblem : std::uint8_t {
    None,
    CollectiveGender,   ///< a collective numeral has no gender
    DefiniteNotOrdinal, ///< only an ordinal is definite
    PluralNotOrdinal,   ///< only an ordinal is asked for in the plural
    ZeroOrdinal,        ///< zero has no ordinal
    CollectiveRange,    ///< only 1 to 9 have a collective numeral
};

/// Why a form cannot be written whatever the number, or None when it can: definite or
/// plural is asked of a kind other than ordinal, or a gender of a collective numeral
/// (which has none; its forms are masculine, the default).
FormProblem formProblem(const Form& form);

} // namespace dervolis::inflection
