// SPDX-License-Identifier: MIT
#include "inflection/form.h"

#include <algorithm>
#include <iterator>

namespace dervolis::inflection {
namespace detail {
namespace {

/// The names of a case: English, Lithuanian, short Lithuanian, and the spellings that
/// are also taken (without marks, and English abbreviations).
struct CaseNames {
    std::string_view english;
    std::string_view lithuanian;
    std::string_view shortName;
    // Unused slots are empty strings, which anyOf() skips. The spellings must be in lower case
    // here, because parseCase() lowers the typed name but not these.
    std::array<std::string_view, 4> alsoTaken;
};

// The rows stand in the order of Case: the name functions index them by the enum's value, and
// parseCase() pairs row c with kCases[c]. Moving a row, or reordering either of the others alone,
// would give a case another case's names.
constexpr std::array<CaseNames, kCaseCount> kCaseNames = {{
    {"nominative", "vardininkas", "V", {"nom", "", "", ""}},
    {"genitive", "kilmininkas", "K", {"gen", "", "", ""}},
    {"dative", "naudininkas", "N", {"dat", "", "", ""}},
    {"accusative", "galininkas", "G", {"acc", "", "", ""}},
    {"instrumental", "įnagininkas", "Įn", {"ins", "instr", "inagininkas", "in"}},
    {"locative", "vietininkas", "Vt", {"loc", "", "", ""}},
    {"vocative", "šauksmininkas", "Š", {"voc", "sauksmininkas", "s", ""}},
}};

/// The text in lower case, for the ASCII letters and the capitals Į and Š that the
/// Lithuanian names hold; other bytes as they are.
std::string lowerName(std::string_view text)
{
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        char& c = out[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const auto lead = static_cast<unsigned char>(c);
        // Į is C4 AE and į is C4 AF, Š is C5 A0 and š is C5 A1, so adding one to the second byte
        // lowers either letter. The bound keeps a text cut off after its lead byte from being read
        // past its end.
        if ((lead == 0xC4 || lead == 0xC5) && i + 1 < out.size()) {
            auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
            if ((lead == 0xC4 && next == 0xAE) || (lead == 0xC5 && next == 0xA0)) ++next;
            // The second byte is done with, so the loop steps over it, whether or not it was
            // changed.
            ++i;
        }
    }
    return out;
}

// Whole names are compared, so "v" (nominative) and "vt" (locative) don't clash. As empty names
// are passed over, an empty key matches nothing.
template <typename Names> bool anyOf(const Names& names, std::string_view key)
{
    // Iterator algorithms, not std::ranges: the WebAssembly build's libc++ has none.
    return std::any_of(std::begin(names), std::end(names),
                       [&](std::string_view n) { return !n.empty() && n == key; });
}

} // namespace
} // namespace detail

std::string_view caseName(Case grammaticalCase)
{
    // The index is not range-checked: the value must be one of the seven cases.
    return detail::kCaseNames[static_cast<std::size_t>(grammaticalCase)].english;
}

std::string_view lithuanianCaseName(Case grammaticalCase)
{
    return detail::kCaseNames[static_cast<std::size_t>(grammaticalCase)].lithuanian;
}

std::string_view shortCaseName(Case grammaticalCase)
{
    return detail::kCaseNames[static_cast<std::size_t>(grammaticalCase)].shortName;
}

std::optional<Case> parseCase(std::string_view name)
{
    const std::string key = detail::lowerName(name);
    for (std::size_t c = 0; c < kCaseCount; ++c) {
        const detail::CaseNames& names = detail::kCaseNames[c];
        // The table keeps the short name's capital for display, so it is lowered here to compare
        // with the key: "Įn" becomes "įn". The string must outlive `main`, which holds a view of
        // it.
        const std::string shortName = detail::lowerName(names.shortName);
        const std::array<std::string_view, 3> main = {names.english, names.lithuanian, shortName};
        if (detail::anyOf(main, key) || detail::anyOf(names.alsoTaken, key)) return kCases[c];
    }
    return std::nullopt;
}

std::string_view genderName(Gender gender)
{
    return gender == Gender::Feminine ? "feminine" : "masculine";
}

std::optional<Gender> parseGender(std::string_view name)
{
    const std::string key = detail::lowerName(name);
    if (detail::anyOf(std::array<std::string_view, 4>{"masculine", "m", "vyriškoji", "vyriskoji"},
                      key))
        return Gender::Masculine;
    if (detail::anyOf(
            std::array<std::string_view, 4>{"feminine", "f", "moteriškoji", "moteriskoji"}, key))
        return Gender::Feminine;
    return std::nullopt;
}

std::string_view kindName(Kind kind)
{
    // Cardinal leaves the switch for the return below it, so every path returns a name.
    switch (kind) {
    case Kind::Cardinal:
        break;
    case Kind::Ordinal:
        return "ordinal";
    case Kind::PluralOnly:
        return "plural-only";
    case Kind::Collective:
        return "collective";
    }
    return "cardinal";
}

std::optional<Kind> parseKind(std::string_view name)
{
    const std::string key = detail::lowerName(name);
    // Matched against the lowered name, so these must be in lower case too.
    constexpr std::array<std::pair<std::string_view, Kind>, 9> kNames = {{
        {"cardinal", Kind::Cardinal},
        {"kiekinis", Kind::Cardinal},
        {"ordinal", Kind::Ordinal},
        {"kelintinis", Kind::Ordinal},
        {"plural-only", Kind::PluralOnly},
        {"plural_only", Kind::PluralOnly},
        {"dauginis", Kind::PluralOnly},
        {"collective", Kind::Collective},
        {"kuopinis", Kind::Collective},
    }};
    for (const auto& [text, kind] : kNames)
        if (text == key) return kind;
    return std::nullopt;
}

std::string describe(const Form& form)
{
    std::string text(kindName(form.kind));
    text += ' ';
    text += genderName(form.gender);
    // The flags are written whatever the kind, so a form that formProblem() refuses can still be
    // described: "cardinal masculine definite nominative".
    if (form.definite) text += " definite";
    if (form.plural) text += " plural";
    text += ' ';
    text += caseName(form.grammaticalCase);
    return text;
}

FormProblem formProblem(const Form& form)
{
    // Tested before the ordinal's early return and the flags, so a feminine collective that is
    // also definite reports its gender. One problem is returned at most: a cardinal both definite
    // and plural gives DefiniteNotOrdinal.
    if (form.kind == Kind::Collective && form.gender == Gender::Feminine)
        return FormProblem::CollectiveGender;
    if (form.kind == Kind::Ordinal) return FormProblem::None;
    if (form.definite) return FormProblem::DefiniteNotOrdinal;
    // The flag belongs to ordinals alone, so even a PluralOnly numeral must leave it false.
    if (form.plural) return FormProblem::PluralNotOrdinal;
    return FormProblem::None;
}

} // namespace dervolis::inflection
