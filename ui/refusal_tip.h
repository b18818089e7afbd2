// SPDX-License-Identifier: MIT
// A short note at a field that says why an edit of the user's was not taken: a
// tooltip under the field's caret that goes away by itself, or at the next click
// or change of focus. The window's fields show their refusals this way, so that
// the user is told instead of finding the text unchanged.
#pragma once

#include <QString>

class QWidget;

namespace dervolis::ui {

/// Shows `text` (already translated) as a tooltip under the caret of `field`.
void showRefusalTip(QWidget* field, const QString& text);

/// As showRefusalTip(), for a refused drop: the note comes once the drag has ended,
/// whose last mouse release would otherwise hide it at once.
void showRefusalTipAfterDrop(QWidget* field, const QString& text);

/// As showRefusalTipAfterDrop(), for a note that a mouse press brings about (a click
/// that takes the focus away from `field`): it comes once the button is released.
void showRefusalTipAfterClick(QWidget* field, const QString& text);

} // namespace dervolis::ui
