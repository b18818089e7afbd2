// SPDX-License-Identifier: MIT
// The multi-line word area. Over QPlainTextEdit it adds what the window relies
// on: text() joins the lines by CR LF; a write compares first (setPlainText alone
// would signal even for the same text); one change signal per change of the text,
// by the user or by a write, raised inside the write; click and key press signals,
// the latter before the typed character lands. Lines wrap at word boundaries, the
// vertical scroll bar shows only when needed, Return starts a new line and Tab
// moves the focus. The area's Name is its objectName().
//
// Every paste and drop (keys, context menu, middle button, drag and drop) passes
// insertFromMimeData(): data without text inserts nothing, and text that would
// make the area longer than kMaxTextBytes is refused with a note at the area.
#pragma once

#include <QPlainTextEdit>

class QMenu;

namespace dervolis::ui {

class MemoControl : public QPlainTextEdit {
    Q_OBJECT
public:
    /// The most text, in UTF-8 bytes with line ends as CR LF, that a paste or drop
    /// may leave in the area. The words of the longest number take a few KB, and
    /// Qt lays out a longer paragraph in time that grows with its square.
    static constexpr qsizetype kMaxTextBytes = 64 * 1024;

    MemoControl(const QString& name, QWidget* parent);

    /// The whole text, lines joined by CR LF, with no line end after the last line.
    QString text() const;

    /// Replaces the whole text. The same text does nothing; a new one emits
    /// changed() before this returns. CR LF, CR and LF all end a line.
    void writeText(const QString& text);

    /// Puts the caret behind the last character.
    void moveCaretToEnd();

    /// The context menu: QPlainTextEdit's standard one, with what contextMenuCreated() adds.
    QMenu* createContextMenu();

signals:
    void changed();
    void clicked();
    /// A key that types a character, or text that an input method composes, before
    /// it reaches the text.
    void keyPressed(const QString& character);
    /// The user is about to paste or drop text, or has just changed the text in a
    /// way that nothing announced (a cut or delete from the context menu, text
    /// dragged away); never for writeText(), nor for a key that types a character.
    void userEdit();
    /// A context menu has been built; the receiver may add actions to it.
    void contextMenuCreated(QMenu* menu);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void onTextChanged();
    /// Whether the text, with `removed` taken out and `inserted` put in, fits.
    bool fits(const QString& removed, const QString& inserted) const;
    /// Shows why a paste or drop of too much text was not taken.
    void refuseTooLong(bool drop);
    /// The text built from the document: its lines joined by CR LF.
    QString documentText() const;

    /// The text at the last changed(). Every change of the document passes through
    /// onTextChanged(), so this is the current text, built once per change.
    QString last_;
    bool writing_ = false; ///< inside writeText(): the change is the program's
};

} // namespace dervolis::ui
