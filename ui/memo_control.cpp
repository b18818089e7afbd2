// SPDX-License-Identifier: MIT
#include "ui/memo_control.h"

#include "ui/refusal_tip.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>

namespace dervolis::ui {
namespace {

// Length in UTF-8 bytes of `text` as text() would hold it: every line end (CR LF,
// CR, LF or the document's paragraph separator) counts as the two bytes of CR LF.
qsizetype storedLength(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator)
            bytes += 2;
        else if (c < 0x80)
            bytes += 1;
        else if (c < 0x800 || QChar::isSurrogate(c)) // a surrogate pair makes 4
            bytes += 2;
        else
            bytes += 3;
    }
    return bytes;
}

} // namespace

MemoControl::MemoControl(const QString& name, QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoControl::onTextChanged);
}

QString MemoControl::text() const
{
    return last_;
}

QString MemoControl::documentText() const
{
    // toPlainText() would turn no-break spaces into spaces; the raw text keeps every
    // character and separates the lines by U+2029.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return raw;
}

void MemoControl::writeText(const QString& text)
{
    if (text == this->text()) return;
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    writing_ = true;
    setPlainText(lines); // emits textChanged, and so changed(), before it returns
    writing_ = false;
}

void MemoControl::moveCaretToEnd()
{
    moveCursor(QTextCursor::End);
}

QMenu* MemoControl::createContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    emit contextMenuCreated(menu);
    return menu;
}

void MemoControl::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void MemoControl::onTextChanged()
{
    // QPlainTextEdit also signals for changes that leave the text as it was.
    QString now = documentText();
    if (now == last_) return;
    last_ = std::move(now);
    emit changed();
    // A change by the user: a paste or a typed character was announced before it
    // came, anything else (a cut from the menu, text dragged away) is announced
    // now. Once the change is done: the edit that made it may still be under way.
    if (!writing_) QTimer::singleShot(0, this, &MemoControl::userEdit);
}

bool MemoControl::fits(const QString& removed, const QString& inserted) const
{
    // Each UTF-16 unit is at least one byte: most refusals need no counting.
    if (inserted.size() > kMaxTextBytes) return false;
    return storedLength(last_) - storedLength(removed) + storedLength(inserted) <= kMaxTextBytes;
}

void MemoControl::refuseTooLong(bool drop)
{
    // An explicit context: lupdate cannot tell tr()'s namespaced one here.
    if (drop)
        showRefusalTipAfterDrop(
            this, QCoreApplication::translate("MemoControl", "Not dropped: the text here would be "
                                                             "longer than 64 KB, far more than the "
                                                             "words of any number."));
    else
        showRefusalTip(this, QCoreApplication::translate(
                                 "MemoControl", "Not pasted: the text here would be longer "
                                                "than 64 KB, far more than the words of any "
                                                "number."));
}

// The door of every paste and drop. Qt 6.4 reads the first format of the data
// without looking whether there is one, and an X selection that nobody owns hands
// over data with none; only text goes in, and only if there is some.
void MemoControl::insertFromMimeData(const QMimeData* source)
{
    const QString inserted = source != nullptr ? source->text() : QString();
    if (inserted.isEmpty()) return;
    if (!fits(textCursor().selectedText(), inserted)) {
        refuseTooLong(false);
        return;
    }
    emit userEdit();
    QMimeData text;
    text.setText(inserted);
    QPlainTextEdit::insertFromMimeData(&text);
}

// A drop that would be refused is refused here, so that its source learns that
// nothing was taken and a move does not delete the text there.
void MemoControl::dropEvent(QDropEvent* event)
{
    const QMimeData* source = event->mimeData();
    const QString dropped = source != nullptr ? source->text() : QString();
    // A move inside the area takes out what it puts in.
    const bool inside = event->source() == this && event->dropAction() == Qt::MoveAction;
    if (!dropped.isEmpty() && !fits(inside ? dropped : QString(), dropped)) {
        QDragLeaveEvent leave; // clears the drop caret
        QPlainTextEdit::dragLeaveEvent(&leave);
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        refuseTooLong(true);
        return;
    }
    if (!dropped.isEmpty()) emit userEdit();
    QPlainTextEdit::dropEvent(event);
}

void MemoControl::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty()) emit keyPressed(event->text());
    QPlainTextEdit::keyPressEvent(event);
}

void MemoControl::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method (a dead key, a compose sequence) comes
    // without a key press of its own: its start or its end stands for one.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        emit keyPressed(event->commitString());
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoControl::mouseMoveEvent(QMouseEvent* event)
{
    // When a drag of the selected words has ended (its drop took the button's
    // release), X11 still hands the area a move with the button down. Taken as it
    // is, that move starts the drag again, and a later click drops the words
    // wherever it falls. A move with a button that the application no longer
    // holds is such a leftover.
    if ((event->buttons() & ~QGuiApplication::mouseButtons()) != Qt::NoButton) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
}

void MemoControl::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace dervolis::ui
