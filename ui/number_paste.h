// SPDX-License-Identifier: MIT
// What a text pasted or dropped into a digit field becomes. Digits alone go in
// where they are put, as typed ones do. A number as people write it ("1 234,56",
// ",5", "12.") fills both digit fields when it has a decimal separator: its
// integer part the integer field, its fraction part the fraction field (none
// empties it); without one, its digits go in where they are put. A sign, and
// text that is no written number, are refused with the reason.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace dervolis::numbers {
struct Refusal;
enum class Language : std::uint8_t;
} // namespace dervolis::numbers

namespace dervolis::ui {

struct NumberPaste {
    enum class Kind {
        Insert,  ///< `integer` goes in where the text was put, as typed digits do
        Both,    ///< `integer` and `fraction` replace the two digit fields
        Refused, ///< `why` says what is wrong
    };
    Kind kind = Kind::Refused;
    QString integer;
    QString fraction;
    QString why;
};

/// Reads pasted `text` for a digit field (a line end at its end is dropped); the
/// limits are the two fields' lengths.
NumberPaste readNumberPaste(const QString& pasted, int integerLimit, int fractionLimit);

/// The note for text that is no written number, in the window's language: the
/// text as quoted, then what is wrong and where, e.g. "12a": 'a' at column 3 is not a digit.
QString refusalNote(const numbers::Refusal& refusal);

/// The language the window words the core's refusals in: its own language, through the
/// core's catalogue of refusals (numbers/catalogue.h).
numbers::Language noteLanguage();

} // namespace dervolis::ui
