#include "ui/edit_control.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>
#include <limits>

namespace dervolis::ui {

// Judges each edit by the user against the text that the field held before it.
// QLineEdit's own maxLength would also cut the program's writes, so the limit lives
// here. An edit that only removes characters is always allowed, so that a text
// written by the program, however long, can still be shortened.
class DigitsValidator : public QValidator {
public:
    using QValidator::QValidator;

    int limit = 32767;
    QString before;       ///< the text before the edit being judged
    bool writing = false; ///< a write by the program, or an undo: anything goes

    State validate(QString& input, int&) const override
    {
        if (writing || isDeletion(input)) return Acceptable;
        if (input.size() > limit) return Invalid;
        for (const QChar c : input)
            if (c < u'0' || c > u'9') return Invalid;
        return Acceptable;
    }

private:
    // Whether `input` is `before` with some characters taken out.
    bool isDeletion(const QString& input) const
    {
        if (input.size() >= before.size()) return false;
        qsizetype at = 0;
        for (const QChar c : before)
            if (at < input.size() && input[at] == c) ++at;
        return at == input.size();
    }
};

EditControl::EditControl(const QString& name, QWidget* parent)
    : QLineEdit(parent), validator_(new DigitsValidator(this))
{
    setObjectName(name);
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    setValidator(validator_);
    connect(this, &QLineEdit::textChanged, this, &EditControl::onTextChanged);
}

void EditControl::writeText(const QString& text)
{
    if (text == QLineEdit::text()) return;
    validator_->writing = true;
    setText(text); // emits textChanged, and so changed(), before it returns
    validator_->writing = false;
}

int EditControl::lengthLimit() const
{
    return validator_->limit;
}

void EditControl::setLengthLimit(int limit)
{
    validator_->limit = limit;
}

void EditControl::onTextChanged()
{
    // QLineEdit also signals an edit that leaves the text as it was (a digit typed
    // over the same selected digit); that is no change, as in the word areas.
    if (text() == validator_->before) return;
    validator_->before = text();
    emit changed();
}

// Undo and redo only bring back texts that the field has held since the program's
// last write, and so they pass unjudged: QLineEdit lets every later edit through
// once it has judged the current text invalid.
void EditControl::undoOrRedo(bool redo)
{
    validator_->writing = true;
    redo ? QLineEdit::redo() : QLineEdit::undo();
    validator_->writing = false;
}

void EditControl::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty()) emit keyPressed(event->text());
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (!isReadOnly()) undoOrRedo(event->matches(QKeySequence::Redo));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditControl::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        const bool redo = action->objectName() == QLatin1String("edit-redo");
        if (!redo && action->objectName() != QLatin1String("edit-undo")) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, redo] { undoOrRedo(redo); });
    }
    menu->popup(event->globalPos());
}

void EditControl::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void EditControl::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) // the field's height follows its font
        resize(width(), sizeHint().height());
}

} // namespace dervolis::ui
