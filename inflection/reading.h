// SPDX-License-Identifier: MIT
// Integer words in any form read back: "dviejų tūkstančių dvidešimt šeštųjų" is
// 2026, a definite plural ordinal in the genitive. Each word is looked up in the
// paradigms (any letter case, every mark optional), its form is checked against the
// words around it, and the digits are built by the strict word reader of convert/
// from the nominative words the forms stand for.
#pragma once

#include "convert/to_digits.h"
#include "inflection/form.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dervolis::inflection {

/// Why the forms of words disagree, as data that the catalogue of messages words.
struct Disagreement {
    enum class Kind : std::uint8_t {
        None,
        ShouldBeAfter,    ///< `word` after `other` should be one of `wanted`
        ShouldBeAlone,    ///< `word` with no number before it should be one of `wanted`
        MultiplierApart,  ///< `word` is the multiplier of `other` apart, which stays nominative
        OrdinalCases,     ///< `word` is an ordinal whose earlier words mix their cases
        HoldsMultiplier,  ///< `word` cannot stand before `other`, which holds its multiplier
        CasesDiffer,      ///< `word` is in `cases`, `other` after it in `otherCases`
        CasesDifferAfter, ///< `word` is in `cases`, the words after it in `otherCases`
    };
    Kind kind = Kind::None;
    convert::Span word;                   ///< the word at fault
    convert::Span other;                  ///< the word it is read with
    std::vector<std::string_view> wanted; ///< the forms that would agree, from the paradigms
    std::uint8_t cases = 0;               ///< bit c for Case c
    std::uint8_t otherCases = 0;
    bool empty() const { return kind == Kind::None; }
};

/// What reading integer words in any form gives.
struct FormsReading {
    /// The digits, or a refusal with the word it names (spans in the text read); a
    /// refusal of Refusal::None with empty digits is a disagreement of forms.
    convert::Reading reading;
    std::vector<Form> forms;   ///< every form the words can be in, when read
    Disagreement disagreement; ///< why the forms disagree: "dviem" is dative or ...
};

/// Reads integer words in any case, gender and kind, definite or not, singular or plural.
/// Beside the writer's words it takes: round ordinals apart (du tūkstantasis; the multiplier
/// nominative) as well as joined; an ordinal's earlier words all in the nominative or all in
/// its case; a multiplier of either gender; vienas before a noun counting one, written or
/// not. A hundreds or scale word must be the form the word before it calls for, in every
/// case (penki tūkstančiai, penkiems tūkstančiams, dvidešimt tūkstančių); one that is not
/// is refused, naming it and the form wanted.
FormsReading readIntegerForms(std::string_view text);

/// Forms as a set, one bit for each form there is: the forms of a reading without a list.
struct FormBits {
    std::array<std::uint64_t, 2> bits{};

    bool empty() const { return (bits[0] | bits[1]) == 0; }
    /// Whether f(form) is true for one of the forms, tried in the order describeForms lists
    /// them (the first that is ends the walk).
    template <typename F> bool any(F&& f) const;
    /// The forms, in the order describeForms lists them.
    std::vector<Form> list() const;
};

/// The form of bit `n` of FormBits.
const Form& formOfBit(std::size_t n);

template <typename F> bool FormBits::any(F&& f) const
{
    for (std::size_t half = 0; half < 2; ++half)
        for (std::uint64_t b = bits[half]; b; b &= b - 1)
            if (f(formOfBit(64 * half + static_cast<std::size_t>(std::countr_zero(b)))))
                return true;
    return false;
}

/// Reads as readIntegerForms(text) does, for a caller that only needs to know whether the
/// words read and which word a refusal names: the digits ("" when refused) and, on a
/// refusal, `word` (the other fields say nothing then); the forms go into `forms`, none on
/// a refusal.
convert::Reading readIntegerForms(std::string_view text, FormBits& forms);

/// Whether a word typed in any letter case, with some or none of its marks, may be `word`
/// (lower case, with its marks): "simtu" may be "šimtų", "šimtų" may not be "šimtu".
bool spells(std::string_view typed, std::string_view word);

/// The forms as text: describe() of each, joined by '|'.
std::string describeForms(const std::vector<Form>& forms);

} // namespace dervolis::inflection
