// SPDX-License-Identifier: MIT
// The one-line digit field. Over QLineEdit it adds what the window relies on:
// one change signal for every change of the text, by the user or by a write,
// raised inside the write; a write of the same text does nothing; the user can
// type and paste only digits, and only up to a length limit, while a write is
// never cut or checked; a click and a key press signal, the latter before the
// typed character lands. The field's Name is its objectName().
//
// Whatever the user puts in by keys, paste (Ctrl+V, the context menu, the middle
// button) or drop is never refused silently: a note at the field says why. Pastes
// and drops go to pasteRequested() when the window listens, so that it can read a
// written number such as "1 234,56" into both digit fields; ',' and '.' can move
// the focus to the field that holds the digits after the separator.
#pragma once

#include <QLineEdit>

class QMenu;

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

    /// The field that ',' and '.' typed here move the focus to, caret at its end;
    /// null (the default) refuses them as any other non-digit.
    void setSeparatorTarget(EditControl* target);

    /// Puts `text` in place of the selection as typing does: refused, with a note
    /// at the field, unless the result is digits within the length limit.
    void insertTyped(const QString& text);
    /// Replaces the whole text as the user would: undoable, judged as insertTyped().
    void replaceTyped(const QString& text);
    /// What Ctrl+V and the context menu's Paste do: the clipboard's text, as a paste.
    void pasteClipboard();
    /// The context menu, with its editing actions routed through this field: Paste as
    /// pasteClipboard(), and Cut, Delete, Undo and Redo announced by userEdit() first;
    /// then what contextMenuCreated() adds.
    QMenu* createContextMenu();

    /// Leaves the text as it is and shows `why` in a note at the field.
    void refuse(const QString& why);

    /// The notes for refused input, also used by the window for its own refusals.
    static QString onlyDigitsNote();
    static QString tooManyDigitsNote(int limit);

signals:
    void changed();
    void clicked();
    /// A key that types a character, or text that an input method composes, before
    /// it reaches the text.
    void keyPressed(const QString& character);
    /// The user pastes or drops `text` here; the receiver decides what it becomes.
    /// Without a receiver the text is put in as insertTyped() does.
    void pasteRequested(const QString& text);
    /// The user is about to change the text from the context menu (Cut, Delete, Undo,
    /// Redo), which no key press or paste announces.
    void userEdit();
    /// A context menu has been built; the receiver may add actions to it.
    void contextMenuCreated(QMenu* menu);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    /// The height that QLineEdit's size hint gives for the field's font.
    int hintedHeight() const;
    void onTextChanged();
    void undoOrRedo(bool redo);
    void pasteFromUser(const QString& text);
    /// Runs an edit of the user's, and shows the note if the validator refused it.
    template <class Edit> void judged(Edit&& edit);

    EditControl* separatorTarget_ = nullptr;
    bool dropping_ = false;
    bool refused_ = false; ///< refuse() was called since the drop being handled began
    DigitsValidator* validator_;
};

} // namespace dervolis::ui
