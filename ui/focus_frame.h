// SPDX-License-Identifier: MIT
// A frame around the field that has the keyboard focus, drawn in one fixed dark
// colour over the field's own border: the fields keep their light colours in
// every desktop theme, and so must the mark of the focus, in the digit fields and
// the word areas alike, whatever the style draws (or does not) by itself.
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

namespace dervolis::ui {

/// The focus frame's colour: dark blue, at least 3:1 against the fields' colours.
inline const QColor kFocusFrameColor(0, 84, 166);
/// The focus frame's width in pixels, drawn inside the field's rectangle.
inline constexpr int kFocusFrameWidth = 2;

/// A child of the window laid over the focused field, drawn on top of it and
/// transparent to the mouse.
class FieldFocusFrame : public QWidget {
    Q_OBJECT
public:
    /// Frames whichever of `fields` (children of `window`) has the focus, and none
    /// while none of them has it.
    FieldFocusFrame(QList<QWidget*> fields, QWidget* window);

    /// The field framed now, or null.
    QWidget* field() const { return field_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* old, QWidget* now);
    void cover();

    QList<QWidget*> fields_;
    QWidget* field_ = nullptr;
};

} // namespace dervolis::ui
