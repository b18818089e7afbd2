// SPDX-License-Identifier: MIT
// The one decimal number that the window's two columns show together, as the
// library writes it: "12" and "05" are "Dvylika sveikų penkios šimtosios" and
// "12,05", for a user who copies it into a document whole.
#pragma once

#include <QString>

namespace dervolis::ui {

struct WholeNumber {
    QString words;  ///< "" when words cannot reach the number (too many digits)
    QString digits; ///< decimal comma; no leading zeros, no trailing zeros after the comma
};

/// The whole number of the integer and fraction digits of the two digit fields; both
/// members "" when both fields are empty.
WholeNumber wholeNumber(const QString& integer, const QString& fraction);

} // namespace dervolis::ui
