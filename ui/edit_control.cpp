// SPDX-License-Identifier: MIT
#include "ui/edit_control.h"

#include "ui/refusal_tip.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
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
    QString before;          ///< the text before the edit being judged
    bool writing = false;    ///< a write by the program, or an undo: anything goes
    mutable QString refusal; ///< why the last edit judged was refused, for the user

    State validate(QString& input, int&) const override
    {
        if (writing || isDeletion(input)) return Acceptable;
        for (const QChar c : input)
            if (c < u'0' || c > u'9') return refuse(EditControl::onlyDigitsNote());
        if (input.size() > limit) return refuse(EditControl::tooManyDigitsNote(limit));
        return Acceptable;
    }

private:
    State refuse(QString why) const
    {
        refusal = std::move(why);
        return Invalid;
    }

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

void EditControl::setSeparatorTarget(EditControl* target)
{
    separatorTarget_ = target;
}

QString EditControl::onlyDigitsNote()
{
    return QCoreApplication::translate("EditControl", "Only digits can be typed here");
}

QString EditControl::tooManyDigitsNote(int limit)
{
    return QCoreApplication::translate("EditControl", "At most %1 digits fit here").arg(limit);
}

template <class Edit> void EditControl::judged(Edit&& edit)
{
    validator_->refusal.clear();
    edit();
    if (!validator_->refusal.isEmpty()) refuse(validator_->refusal);
    validator_->refusal.clear();
}

void EditControl::refuse(const QString& why)
{
    refused_ = true;
    if (dropping_)
        showRefusalTipAfterDrop(this, why);
    else
        showRefusalTip(this, why);
}

void EditControl::insertTyped(const QString& text)
{
    if (isReadOnly()) return;
    judged([&] { insert(text); });
}

void EditControl::replaceTyped(const QString& text)
{
    if (isReadOnly()) return;
    judged([&] {
        selectAll();
        insert(text);
    });
}

void EditControl::pasteClipboard()
{
    pasteFromUser(QGuiApplication::clipboard()->text());
}

void EditControl::pasteFromUser(const QString& text)
{
    if (isReadOnly()) return;
    if (isSignalConnected(QMetaMethod::fromSignal(&EditControl::pasteRequested)))
        emit pasteRequested(text);
    else
        insertTyped(text);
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
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        event->accept();
        return;
    }
    // "12,05" is typed on into the field of the digits after the separator.
    const bool plain =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (separatorTarget_ && plain &&
        (event->text() == QLatin1String(",") || event->text() == QLatin1String("."))) {
        separatorTarget_->setFocus(Qt::OtherFocusReason);
        separatorTarget_->end(false);
        event->accept();
        return;
    }
    judged([&] { QLineEdit::keyPressEvent(event); });
}

void EditControl::inputMethodEvent(QInputMethodEvent* event)
{
    // Text composed by an input method (a dead key, a compose sequence) comes
    // without a key press of its own: its start or its end stands for one.
    if (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        emit keyPressed(event->commitString());
    judged([&] { QLineEdit::inputMethodEvent(event); });
}

void EditControl::dropEvent(QDropEvent* event)
{
    // Digits dragged within the field move as QLineEdit moves them.
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        judged([&] { QLineEdit::dropEvent(event); });
        return;
    }
    QDragLeaveEvent leave; // clears the drop caret, which QLineEdit's own drop would
    QLineEdit::dragLeaveEvent(&leave);
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    refused_ = false;
    dropping_ = true;
    pasteFromUser(event->mimeData()->text());
    dropping_ = false;
    // A drop that was refused tells its source that nothing was taken, so that a
    // move does not delete the dragged text there.
    if (refused_) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
    } else {
        event->acceptProposedAction();
    }
    refused_ = false;
}

namespace {

// Which of QLineEdit's standard actions `action` is: by its object name where Qt
// gives one, else by its text (Qt 6.4 names none), e.g. "edit-paste"; "" for others.
QString actionName(const QAction& action)
{
    if (!action.objectName().isEmpty()) return action.objectName();
    const QString text = action.text().section(u'\t', 0, 0);
    const std::pair<const char*, const char*> known[] = {{"&Undo", "edit-undo"},
                                                         {"&Redo", "edit-redo"},
                                                         {"&Paste", "edit-paste"},
                                                         {"Cu&t", "edit-cut"},
                                                         {"Delete", "edit-delete"}};
    for (const auto& [source, name] : known)
        if (text == QCoreApplication::translate("QLineEdit", source))
            return QString::fromLatin1(name);
    return {};
}

} // namespace

QMenu* EditControl::createContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const QString name = actionName(*action);
        if (name == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &EditControl::pasteClipboard);
        } else if (name == QLatin1String("edit-cut") || name == QLatin1String("edit-delete")) {
            const bool cutting = name == QLatin1String("edit-cut");
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, cutting] {
                emit userEdit();
                if (!hasSelectedText()) return; // the announcement may have emptied the field
                if (cutting)
                    cut();
                else
                    del();
            });
        } else if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo")) {
            const bool redo = name == QLatin1String("edit-redo");
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this, redo] {
                emit userEdit();
                undoOrRedo(redo);
            });
        }
    }
    emit contextMenuCreated(menu);
    return menu;
}

void EditControl::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EditControl::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X selection at the caret, which its press put there.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
        rect().contains(event->position().toPoint())) {
        pasteFromUser(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void EditControl::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) // the field's height follows its font
        resize(width(), hintedHeight());
}

// The height of QLineEdit::sizeHint(), computed as it does, without the hint's width:
// that measures a glyph, and at start-up that glyph would be the only one that the
// fields' font must load before the window is first painted (the fields are empty).
int EditControl::hintedHeight() const
{
    constexpr int kVerticalMargin = 1; // QLineEdit's own, around its text
    ensurePolished();
    const QFontMetrics metrics(font());
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QMargins text = textMargins();
    const QMargins contents = contentsMargins();
    const int height = qMax(metrics.height(), qMax(14, iconSize - 2)) + 2 * kVerticalMargin +
                       text.top() + text.bottom() + contents.top() + contents.bottom();
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width(), height), this)
        .height();
}

} // namespace dervolis::ui
