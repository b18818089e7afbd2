// SPDX-License-Identifier: MIT
// Ordinals written with digits and an ending, as the language norms write them:
// "2026-ųjų", "1-asis", "3-iasis", "60-osios", "30-tūkstantasis". The ending is the
// ending of the ordinal's last word in its form (the soft stem's i with it).
#pragma once

#include "inflection/form.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dervolis::inflection {

/// The ending that the ordinal of `digits` (no leading zeros, not "0") has in `form`:
/// "ųjų" for 2026 definite plural genitive, "iasis" for 3 definite masculine nominative.
std::string ordinalEnding(std::string_view digits, const Form& form);

/// The last word of the ordinal of `digits` (no leading zeros, not "0") in `form`, lower
/// case with its marks: "šeštieji" for 2026 definite masculine plural nominative.
std::string_view ordinalLastWord(std::string_view digits, const Form& form);

/// An ordinal with digits read: the number and the form its ending names.
struct DigitOrdinal {
    std::string digits;
    Form form;
};

/// Why a digit ordinal names no form, as data for the catalogue of messages.
struct OrdinalProblem {
    enum class Kind : std::uint8_t { None, Zero, NoSuchEnding };
    Kind kind = Kind::None;
    std::string ending;                 ///< NoSuchEnding: the ending as typed
    std::string digits;                 ///< NoSuchEnding: the number
    std::array<std::string, 3> endings; ///< NoSuchEnding: three of the number's endings
    bool empty() const { return kind == Kind::None; }
};

/// Reads "2026-ųjų" or "30-tūkstantasis" (digits, a hyphen, an ending or a joined round
/// ordinal's noun); the form is the first, in the order of kCases, masculine before
/// feminine, definite before simple, singular before plural, whose words end so. Nothing
/// when `text` is not digits and a hyphen; otherwise `problem` says what is wrong when the
/// ending is none of the number's.
std::optional<DigitOrdinal> readDigitOrdinal(std::string_view text, OrdinalProblem& problem);

/// The same, with the problem in English words ("zero has no ordinal") for a caller that
/// shows no message.
std::optional<DigitOrdinal> readDigitOrdinal(std::string_view text, std::string& problem);

} // namespace dervolis::inflection
