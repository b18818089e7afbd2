// The one-line digit field. Over QLineEdit it adds what the window relies on:
// one change signal for every change of the text, by the user or by a write,
// raised inside the write; a write of the same text does nothing; the user can
// type and paste only digits, and only up to a length limit, while a write is
// never cut or checked; a click and a key press signal, the latter before the
// typed character lands. The field's Name is its objectName().
#pragma once

#include <QLineEdit>

namespace dervolis::ui {

class DigitsValidator;

class EditControl : public QLineEdit {
    Q_OBJECT
public:
    EditControl(const QString& name, QWidget* parent);

    /// Replaces the whole text. The same text does nothing; a new one emits
    /// changed() before this returns. Neither the length limit nor the digits rule apply.
    void writeText(const QString& text);

    /// How many characters typing and pasting may make the text hold.
    int lengthLimit() const;
    void setLengthLimit(int limit);

signals:
    void changed();
    void clicked();
    /// A key that types a character, before that character reaches the text.
    void keyPressed(const QString& character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onTextChanged();
    void undoOrRedo(bool redo);

    DigitsValidator* validator_;
};

} // namespace dervolis::ui
