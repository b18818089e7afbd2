#include "ui/memo_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace dervolis::ui {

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
    setPlainText(lines); // emits textChanged, and so changed(), before it returns
}

void MemoControl::moveCaretToEnd()
{
    moveCursor(QTextCursor::End);
}

void MemoControl::onTextChanged()
{
    // QPlainTextEdit also signals for changes that leave the text as it was.
    QString now = documentText();
    if (now == last_) return;
    last_ = std::move(now);
    emit changed();
}

void MemoControl::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty()) emit keyPressed(event->text());
    QPlainTextEdit::keyPressEvent(event);
}

void MemoControl::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace dervolis::ui
