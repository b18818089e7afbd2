// SPDX-License-Identifier: MIT
#include "ui/refusal_tip.h"

#include <QRect>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace dervolis::ui {
namespace {

// Long enough to read a sentence; the tip also goes at the next click.
constexpr int kShownFor = 6000; // milliseconds

} // namespace

void showRefusalTip(QWidget* field, const QString& text)
{
    if (field == nullptr || text.isEmpty()) return;
    // The caret's place as the field tells input methods; a field without one
    // gives an empty rectangle, and the tip then stands at the field's left edge.
    QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (!field->rect().contains(caret.center())) caret = QRect(0, 0, 1, field->height());
    QToolTip::showText(field->mapToGlobal(caret.bottomLeft()), text, field, {}, kShownFor);
}

} // namespace dervolis::ui
