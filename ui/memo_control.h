// The multi-line word area. Over QPlainTextEdit it adds what the window relies
// on: text() joins the lines by CR LF; a write compares first (setPlainText alone
// would signal even for the same text); one change signal per change of the text,
// by the user or by a write, raised inside the write; click and key press signals,
// the latter before the typed character lands. Lines wrap at word boundaries, the
// vertical scroll bar shows only when needed, Return starts a new line and Tab
// moves the focus. The area's Name is its objectName().
#pragma once

#include <QPlainTextEdit>

namespace dervolis::ui {

class MemoControl : public QPlainTextEdit {
    Q_OBJECT
public:
    MemoControl(const QString& name, QWidget* parent);

    /// The whole text, lines joined by CR LF, with no line end after the last line.
    QString text() const;

    /// Replaces the whole text. The same text does nothing; a new one emits
    /// changed() before this returns. CR LF, CR and LF all end a line.
    void writeText(const QString& text);

    /// Puts the caret behind the last character.
    void moveCaretToEnd();

signals:
    void changed();
    void clicked();
    /// A key that types a character, before that character reaches the text.
    void keyPressed(const QString& character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void onTextChanged();
    /// The text built from the document: its lines joined by CR LF.
    QString documentText() const;

    /// The text at the last changed(). Every change of the document passes through
    /// onTextChanged(), so this is the current text, built once per change.
    QString last_;
};

} // namespace dervolis::ui
